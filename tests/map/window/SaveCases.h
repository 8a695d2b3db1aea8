// Ctrl+S in a map window, as both windows must meet it (the Qt window's tests and the Windows
// window's run the same table): each name picked in turn, or the dialog cancelled; what the status
// bar says afterwards; the bytes kestovar-map writes, and no other file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "map/window/ViewTabs.h"
#include "support/FaultText.h"
#include "support/TempDir.h"

// Save(Name) presses Ctrl+S with Name picked in the dialog (empty: the dialog cancelled) and gives
// the status bar's text afterwards. Source is what the window shows, on its map view; Others the
// files Dir held before. Gives the faults found, none when the window did what the table says.
std::vector<std::string> RunSaveCases(const TTempDir& Dir, const TWindowSource& Source,
                                      std::vector<std::string> Others,
                                      const std::function<std::string(const std::string& Name)>& Save);
