// The remembered places: the frame as "left,top,width,height,maximized", the view's name, and two
// folders, each read back only when it is what this program writes.
#include "map/desktop/RememberedPlaces.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>

#include "survey/os/Os.h"

namespace {

// A window larger than this, or smaller than a pixel, is no window this program made.
constexpr int LargestSide = 1 << 16;
// How much of the title bar must lie on a monitor for the user to grab it: its height, and this
// far across.
constexpr int TitleGrip = 24;
constexpr int GripWidth = 48;

// A whole number that is all of Text.
std::optional<int> Number(std::string_view Text) {
  int Value = 0;
  const auto [Stop, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // from_chars stops at the first character that is no digit, so "12px" yields 12 but leaves Stop
  // short of the end, and is refused. A number too large for int comes back as an error.
  if (Error != std::errc() || Stop != Text.data() + Text.size() || Text.empty())
    return std::nullopt;
  return Value;
}

std::optional<TWindowPlace> ParsePlace(std::string_view Text) {
  std::array<int, 5> Fields{};
  for (std::size_t i = 0; i < Fields.size(); ++i) {
    const std::size_t Comma = Text.find(',');
    const bool Last = i + 1 == Fields.size();
    // The first four fields must have a comma after them and the fifth none, so "10,20,800,600"
    // and "10,20,800,600,0,1" are both refused.
    if (Last != (Comma == std::string_view::npos))
      return std::nullopt;
    const std::optional<int> Value = Number(Text.substr(0, Comma));
    if (!Value)
      return std::nullopt;
    Fields[i] = *Value;
    Text.remove_prefix(Last ? Text.size() : Comma + 1);
  }
  const bool SizeFits = Fields[2] > 0 && Fields[3] > 0 && Fields[2] <= LargestSide && Fields[3] <= LargestSide;
  // These limits also keep sums of a parsed place small: Left + Width is at most 65535 + 65536,
  // far from overflowing an int.
  const bool PlaceFits = Fields[0] > -LargestSide && Fields[0] < LargestSide && Fields[1] > -LargestSide &&
                         Fields[1] < LargestSide;
  if (!SizeFits || !PlaceFits || (Fields[4] != 0 && Fields[4] != 1))
    return std::nullopt;
  return TWindowPlace{{Fields[0], Fields[1], Fields[2], Fields[3]}, Fields[4] == 1};
}

// A folder deleted since, or a path that is now a file, counts as none remembered.
std::optional<std::string> ExistingFolder(const std::optional<std::string>& Folder) {
  if (!Folder || Folder->empty() || !OsEntryOf(*Folder).IsFolder)
    return std::nullopt;
  return Folder;
}

bool GripIsOn(const TScreenRect& Frame, const TScreenRect& Work) {
  // The width the two share, negative when they lie apart. With Work from 0 to 1920, a frame 800
  // wide at -700 shares 100 and passes; at -760 it shares 40, less than GripWidth, and fails.
  const int Across = std::min(Frame.Left + Frame.Width, Work.Left + Work.Width) - std::max(Frame.Left, Work.Left);
  return Across >= std::min(GripWidth, Frame.Width) && Frame.Top >= Work.Top &&
         Frame.Top + TitleGrip <= Work.Top + Work.Height;
}

// A size beyond the work area is cut to it first, so the margins are never negative. 1200 x 800 in
// a 1920 x 1040 area at 0,0 lands at 360,120.
TScreenRect CentredIn(const TScreenRect& Work, int Width, int Height) {
  Width = std::min(Width, Work.Width);
  Height = std::min(Height, Work.Height);
  return {Work.Left + (Work.Width - Width) / 2, Work.Top + (Work.Height - Height) / 2, Width, Height};
}

}  // namespace

// Each value is judged alone: a damaged place does not lose the view or the folders.
TRemembered ReadRemembered(const TSettingsStore& Store) {
  TRemembered Remembered;
  if (const std::optional<std::string> Place = Store.Read("Place"))
    Remembered.Place = ParsePlace(*Place);
  if (std::optional<std::string> View = Store.Read("View"); View && !View->empty())
    Remembered.View = std::move(View);
  Remembered.OpenFolder = ExistingFolder(Store.Read("OpenFolder"));
  Remembered.SaveFolder = ExistingFolder(Store.Read("SaveFolder"));
  return Remembered;
}

// The order of the fields must stay the one ParsePlace reads, with maximized as 1 or 0.
void RememberPlace(TSettingsStore& Store, const TWindowPlace& Place) {
  const TScreenRect& F = Place.Frame;
  Store.Write("Place", std::to_string(F.Left) + "," + std::to_string(F.Top) + "," + std::to_string(F.Width) + "," +
                           std::to_string(F.Height) + "," + (Place.Maximized ? "1" : "0"));
}

void RememberView(TSettingsStore& Store, const std::string& Name) { Store.Write("View", Name); }

void RememberOpenFolder(TSettingsStore& Store, const std::string& Folder) { Store.Write("OpenFolder", Folder); }

void RememberSaveFolder(TSettingsStore& Store, const std::string& Folder) { Store.Write("SaveFolder", Folder); }

TWindowPlace OpeningPlace(const std::optional<TWindowPlace>& Remembered, int DefaultWidth, int DefaultHeight,
                          const std::optional<std::pair<int, int>>& Given, const std::vector<TMonitorArea>& Monitors) {
  int Width = DefaultWidth, Height = DefaultHeight;
  if (Given)
    std::tie(Width, Height) = *Given;
  else if (Remembered)
    std::tie(Width, Height) = std::pair{Remembered->Frame.Width, Remembered->Frame.Height};
  // A given size overrules a remembered maximized state, but not the remembered corner, which is
  // still tried below with the new size.
  const bool Maximized = Remembered && Remembered->Maximized && !Given;
  if (Remembered) {
    const TScreenRect Frame{Remembered->Frame.Left, Remembered->Frame.Top, Width, Height};
    // One monitor with the grip on it is enough, and the frame is then kept as it is, even where
    // it hangs over an edge. If its monitor is gone, the window is centred on the primary one
    // instead.
    if (std::any_of(Monitors.begin(), Monitors.end(), [&](const TMonitorArea& M) { return GripIsOn(Frame, M.Work); }))
      return {Frame, Maximized};
  }
  const auto Primary = std::find_if(Monitors.begin(), Monitors.end(), [](const TMonitorArea& M) { return M.Primary; });
  // With no primary monitor listed, or no monitors at all, there is no work area to centre in or
  // cut the size to.
  if (Primary == Monitors.end())
    return {{0, 0, Width, Height}, Maximized};
  return {CentredIn(Primary->Work, Width, Height), Maximized};
}
