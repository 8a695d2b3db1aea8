// A map window's "Save map as": the whole map written as kestovar-map writes it, in the format the
// name's extension chooses, and what happened put in one line for the status bar.
#pragma once

#include <string>

#include "cir/CirMap.h"

// Writes Map to Path all or nothing; gives "Saved PATH", or PATH and why it was not saved.
std::string SaveMapAs(const TCirMap& Map, const std::string& Path);
