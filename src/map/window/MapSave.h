// A map window's "Save as": the whole of the view shown written as kestovar-map writes it, in the
// format the name's extension chooses, and what happened put in one line for the status bar.
#pragma once

#include <string>

#include "map/window/ViewTabs.h"

// Writes View of Source to Path all or nothing; gives "Saved PATH", or PATH and why it was not saved.
std::string SaveMapAs(const TWindowSource& Source, TView View, const std::string& Path);
