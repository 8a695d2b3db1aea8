// The views a map window offers (the map alone for a CIR file), the one shown, and each view's own
// zoom and pan.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "map/draw/Views.h"
#include "map/window/WindowSource.h"

class TViewTabs {
public:
  // Every view from a report; those that need none (the map) otherwise.
  explicit TViewTabs(bool FromReport);

  const std::vector<TView>& Views() const { return Views_; }
  TView Shown() const { return Shown_; }
  // Shows View when it is offered; false, and nothing changed, when it is not.
  bool Show(TView View);
  // Offers what a report or a CIR file offers, as the constructor does; the view shown falls back
  // to the map when it is offered no more. Zooms are kept.
  void Offer(bool FromReport);

  // The shown view's zoom and pan (none: the whole view).
  const TDrawingZoom& Zoom() const { return Zooms_[Index(Shown_)]; }
  const TDrawingZoom& ZoomOf(TView View) const { return Zooms_[Index(View)]; }
  void SetZoom(const TDrawingZoom& Zoom) { Zooms_[Index(Shown_)] = Zoom; }

private:
  static std::size_t Index(TView View) { return static_cast<std::size_t>(View); }

  std::vector<TView> Views_;
  TView Shown_ = TView::Map;
  std::array<TDrawingZoom, ViewCount> Zooms_{};
};
