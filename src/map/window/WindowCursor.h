// A map window's depth cursor, apart from any toolkit: the reference depth the user asks about, set
// by a click on a chart or typed, stepped through the depths at which any well has a station, and
// kept when the file is read again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/window/ViewTabs.h"

// Ten steps a page.
inline constexpr int CursorPageSteps = 10;

// What a window says when asked for the depth cursor of a CIR file.
inline constexpr const char* CursorWithoutReport =
    "The depth cursor needs the report: a CIR file holds no separations";

class TDepthCursor {
public:
  // The depths Source's wells have stations at, for the steps; none from a CIR file. The depth
  // stays as it is.
  void Offer(const TWindowSource& Source);

  const std::optional<double>& Depth() const { return Depth_; }
  // The depth shown is the depth held: Depth to two decimals, as DepthShown prints it, so that the
  // readout is --at's of the depth the window shows.
  void Set(double Depth);
  void Clear() { Depth_.reset(); }

  // Moves the depth Steps station depths deeper (negative: shallower), stopping at the deepest and
  // the shallowest; from no depth, a step deeper lands on the shallowest and a step shallower on
  // the deepest. False when it cannot move (no stations, or at the end already).
  bool Step(int Steps);

private:
  std::vector<double> Depths_;  // ascending, each once
  std::optional<double> Depth_;
};

// What the status bar of a map window tells of its keys and mouse, the same on every system.
inline constexpr std::string_view MapWindowHint =
    "Wheel: zoom (Shift: the values)   Drag: pan   F or double click: fit to window   Ctrl+S: save the view";

// The status bar's usual hint in a window showing Source: MapWindowHint, and the depth cursor's
// keys where Source has a cursor (a report's).
std::string MapWindowHintFor(const TWindowSource& Source);

// The depth typed into the window, read as --at reads it, with a full stop or with the computer's
// own decimal separator, Separator; or why it is not one.
struct TTypedDepth {
  std::optional<double> Depth;
  std::string Error;
};
TTypedDepth ReadTypedDepth(const std::string& Text, char Separator);

// The question a window asks for the cursor's depth (Ctrl+G): its title and its label; its box
// holds the cursor's depth at first (nothing without one).
inline constexpr const char* DepthQuestionTitle = "Depth cursor";
inline constexpr const char* DepthQuestionLabel = "Reference depth:";
std::string DepthShown(const TDepthCursor& Cursor);

// What the status bar says of Ctrl+Shift+C without a cursor, and once the cursor's readout is
// copied.
inline constexpr const char* NoCursorToCopy = "No depth cursor to copy: click a chart or press Ctrl+G";
std::string ReadoutCopied(const TDepthCursor& Cursor);

// What the window copies of the cursor (the --at text of Source at its depth, UTF-8) and what its
// status bar says of it (the text's first line); empty without a depth or a scan.
std::string CursorText(const TWindowSource& Source, const TDepthCursor& Cursor);
std::string CursorLine(const TWindowSource& Source, const TDepthCursor& Cursor);
