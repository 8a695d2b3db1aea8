// What the pointer is over in a map window, apart from any toolkit: the places a view draws its
// stations at, the nearest of them within reach of the pointer, and what the window tells of it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <memory>

#include "map/window/ViewOnScreen.h"
#include "map/window/ViewTabs.h"
#include "paint/Geometry.h"

// How far from a station's place the pointer finds it, in device-independent pixels.
inline constexpr double HoverReach = 6;

enum class THoverKind { Station, Circle, Point };

// A place the pointer can find: a station of a report's well, or a CIR file's circle or trace point
// (which is all a CIR file holds of a station).
struct THoverTarget {
  THoverKind Kind;
  std::size_t Well;
  std::size_t Item;  // the station, the circle or the point, in its well's order
  // On the map, the place in plot units; on a chart, the depth and the value.
  double X, Y;
  bool operator==(const THoverTarget&) const = default;
};

// The places View draws of Source, in the order they are drawn (the later on top): on the map, each
// station drawn as a circle or a trace point (from a CIR file, each circle's centre, then each
// trace point, well after well); on the ladder each station at its distance, on the SF plot each
// station with an SF; none on the table.
std::vector<THoverTarget> HoverTargets(const TWindowSource& Source, TView View);

// The target nearest to Pointer within Reach pixels, of those that Place puts on the screen
// (nothing for a target the view does not show); of several as near, the last, drawn on top.
std::optional<std::size_t> NearestTarget(const std::vector<THoverTarget>& Targets,
                                         const std::function<std::optional<TPoint>(const THoverTarget&)>& Place,
                                         TPoint Pointer, double Reach);

// What the window tells of Target, in UTF-8: a station's readout; of a CIR file, what it holds:
// "ALPHA-1: no-go circle, radius 47.00 report units", "ALPHA-1: trace point, tic at 1700.00".
std::string HoverText(const TWindowSource& Source, const THoverTarget& Target);

// What the pointer is over in a window, kept from one move to the next: the targets of the source
// and view shown (worked out once for each), the one found, and its text.
class THover {
public:
  // Finds the target at the pixel Pointer of View of Source shown as Screen at Zoom, within Reach
  // pixels; true when that is another than before (or none after one).
  bool Update(const std::shared_ptr<const TWindowSource>& Source, TView View, const TViewOnScreen& Screen,
              const TDrawingZoom& Zoom, TPoint Pointer, double Reach);
  // The pointer is gone: true when it was over a target.
  bool Clear();

  const std::optional<THoverTarget>& Target() const { return Target_; }
  // Its readout; empty without one.
  const std::string& Text() const { return Text_; }
  // Where the target lies, pixels, at the time it was found.
  TPoint At() const { return At_; }

private:
  std::shared_ptr<const TWindowSource> Source_;
  TView View_ = TView::Map;
  std::vector<THoverTarget> Targets_;
  std::optional<THoverTarget> Target_;
  std::string Text_;
  TPoint At_{0, 0};
};
