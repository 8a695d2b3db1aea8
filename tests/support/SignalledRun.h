// Runs a program until it has created a file of a given name start, then sends it a signal: how an
// interrupted run is tested.
#pragma once

#include <string>
#include <vector>

struct TSignalledRun {
  // False when the program ended before any such file appeared (it was never signalled).
  bool SawFile = false;
  // The signal that ended the program; 0 when it exited by itself.
  int EndingSignal = 0;
};

// Starts Program with Arguments in Folder (its output dropped, SIGINT, SIGTERM and SIGHUP at their
// default), waits until a name in Folder begins with NameStart, sends Signal, and waits for the end.
TSignalledRun RunAndSignal(const std::string& Folder, const std::string& Program,
                           const std::vector<std::string>& Arguments, const std::string& NameStart, int Signal);
