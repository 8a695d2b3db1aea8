// What a map window remembers from one run to the next, per user: its size, place and maximized
// state, the view last shown, the folders last used to open and to save. Each value is checked as
// it is read: a broken or foreign one (a negative size, text where a number belongs, a folder that
// is gone) reads as none, and the window opens as it would the first time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "survey/os/SettingsStore.h"

// A rectangle on the desktop, in pixels.
struct TScreenRect {
  int Left;
  int Top;
  int Width;
  int Height;
  friend constexpr bool operator==(const TScreenRect&, const TScreenRect&) = default;
};

struct TWindowPlace {
  // The window's frame as it is when not maximized.
  TScreenRect Frame;
  bool Maximized = false;
  friend constexpr bool operator==(const TWindowPlace&, const TWindowPlace&) = default;
};

// A monitor's work area (less the task bar), as the system gives it.
struct TMonitorArea {
  TScreenRect Work;
  bool Primary = false;
};

struct TRemembered {
  std::optional<TWindowPlace> Place;
  // The name of the view last shown, as --view takes it; the window checks that it offers it.
  std::optional<std::string> View;
  std::optional<std::string> OpenFolder;
  std::optional<std::string> SaveFolder;
};

TRemembered ReadRemembered(const TSettingsStore& Store);
void RememberPlace(TSettingsStore& Store, const TWindowPlace& Place);
void RememberView(TSettingsStore& Store, const std::string& Name);
void RememberOpenFolder(TSettingsStore& Store, const std::string& Folder);
void RememberSaveFolder(TSettingsStore& Store, const std::string& Folder);

// Where the window opens. Its size is Given (the command line's, which wins), else the remembered
// one, else Default. It opens at the remembered place where a grip of its title bar lies on a
// monitor that is there, maximized when it was so (unless the command line gave a size); else
// centred on the primary monitor's work area, no larger than it.
TWindowPlace OpeningPlace(const std::optional<TWindowPlace>& Remembered, int DefaultWidth, int DefaultHeight,
                          const std::optional<std::pair<int, int>>& Given, const std::vector<TMonitorArea>& Monitors);
