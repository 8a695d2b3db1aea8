// The depth cursor's steps and texts.
#include "map/window/WindowCursor.h"

#include <algorithm>
#include <cmath>

#include "map/window/ViewOnScreen.h"
#include "verdict/AtDepthTable.h"
#include "verdict/SfLevels.h"

// Keeps the cursor's depth apart from the sorted station depths it steps through, so the cursor
// may lie between stations or outlast a change of source. Step finds its neighbours by binary
// search and stores the result through Set, as a clicked or typed depth should be. The text
// functions read the cursor and give an empty string where there is no depth to tell of.
void TDepthCursor::Offer(const TWindowSource& Source) {
  Depths_.clear();
  if (!Source.Scan)
    return;
  // NaN depths are left out, as they would break the order that the sort and Step's searches rely
  // on.
  for (const TScanWell& Well : Source.Scan->Wells)
    for (const TScanStation& Station : Well.Stations)
      if (!std::isnan(Station.RefDepth))
        Depths_.push_back(Station.RefDepth);
  std::sort(Depths_.begin(), Depths_.end());
  Depths_.erase(std::unique(Depths_.begin(), Depths_.end()), Depths_.end());
}

bool TDepthCursor::Step(int Steps) {
  if (Steps == 0)
    return false;
  const auto Size = static_cast<std::ptrdiff_t>(Depths_.size());
  std::ptrdiff_t To;
  if (Steps > 0) {
    // The first depth below the cursor is one step.
    const std::ptrdiff_t First =
        Depth_ ? std::upper_bound(Depths_.begin(), Depths_.end(), *Depth_) - Depths_.begin() : 0;
    if (First >= Size)
      return false;
    // With depths 1700, 1710, 1720 and the cursor at 1705, First is 1: two steps reach 1720, and
    // ten stop there too.
    To = std::min(First + Steps - 1, Size - 1);
  } else {
    // The last depth strictly above the cursor; without a cursor, the deepest one.
    const std::ptrdiff_t First =
        (Depth_ ? std::lower_bound(Depths_.begin(), Depths_.end(), *Depth_) - Depths_.begin() : Size) - 1;
    if (First < 0)
      return false;
    To = std::max<std::ptrdiff_t>(First + Steps + 1, 0);
  }
  const std::optional<double> Before = Depth_;
  Set(Depths_[static_cast<std::size_t>(To)]);
  return Depth_ != Before;
}

std::string MapWindowHintFor(const TWindowSource& Source) {
  std::string Hint(MapWindowHint);
  if (Source.Scan)
    Hint += "   Click a chart or Ctrl+G: depth cursor (Up/Down: stations, Esc: clear)";
  return Hint;
}

void TDepthCursor::Set(double Depth) { Depth_ = ParseDecimal(FormatHundredths(Depth)).value_or(Depth); }

TTypedDepth ReadTypedDepth(const std::string& Text, char Separator) {
  std::string Trimmed = Text;
  // For blank text the first erase empties the string, and npos + 1 wraps to 0, which keeps the
  // second in range.
  Trimmed.erase(0, Trimmed.find_first_not_of(" \t"));
  Trimmed.erase(Trimmed.find_last_not_of(" \t") + 1);
  // Text that already has a full stop is left alone: with a comma as Separator, "1748,5" becomes
  // "1748.5" but "1,748.5" keeps its comma.
  if (Separator != '.' && Trimmed.find('.') == std::string::npos)
    std::replace(Trimmed.begin(), Trimmed.end(), Separator, '.');
  if (const std::optional<double> Depth = ParseDecimal(Trimmed))
    return {Depth, ""};
  const std::string Such = Separator == '.' ? "1748.5, with a full stop" : std::string("1748.5 or 1748") + Separator + "5";
  return {std::nullopt, "Expected a reference depth such as " + Such + ": \"" + Text + "\""};
}

std::string DepthShown(const TDepthCursor& Cursor) {
  return Cursor.Depth() ? FormatHundredths(*Cursor.Depth()) : std::string();
}

std::string ReadoutCopied(const TDepthCursor& Cursor) {
  return "Copied the readout at " + FormatHundredths(Cursor.Depth().value_or(0));
}

std::string CursorText(const TWindowSource& Source, const TDepthCursor& Cursor) {
  if (!Source.Scan || !Cursor.Depth())
    return {};
  return AtDepthTable(*Source.Scan, *Cursor.Depth(), Source.Levels, {});
}

std::string CursorLine(const TWindowSource& Source, const TDepthCursor& Cursor) {
  if (!Source.Scan || !Cursor.Depth())
    return {};
  return AtDepthLine(*Source.Scan, *Cursor.Depth(), Source.Levels);
}
