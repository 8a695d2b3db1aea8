// kestovar-map --watch with --closest or --at: the table follows its file on a terminal, without a
// window (also in a build without one), for a rig's console or log.
#pragma once

#include "map/tool/MapOptions.h"

// Prints "Read at HH:MM:SS: REPORT" and the table at each read that counts as current, and the
// notice on a line of its own whenever what was printed last stops being the file's; ends on
// Ctrl+C or SIGTERM. Gives the exit status: 0 when asked to end, 2 for a CIR file (it holds no
// separations).
int RunTerminalWatch(const TMapRequest& Request);
