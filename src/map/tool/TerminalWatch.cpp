// The terminal watch: looks at the file as often as the settle rule asks, until the user ends it.
#include "map/tool/TerminalWatch.h"

#include <iostream>

#include "map/files/WatchedMap.h"
#include "options/CommandLine.h"
#include "survey/os/FileLook.h"

// Looks at the file through one TWatchedMap in a loop: each look says whether there is a read to
// show, a notice or nothing new, and the wait after it ends the loop once the user asks. Messages
// go to standard error, so that redirected output holds only the tables and notices.
int RunTerminalWatch(const TMapRequest& Request) {
  OsCatchEndRequests();
  const TVerdictOptions& Judged = Request.Judged;
  TWatchedMap Watched(Request.Input, Request.Reading, Request.SettleMilliseconds);
  do {
    const TWatchedMap::TChange Change = Watched.Look();
    std::cerr << Watched.TakeMessages() << std::flush;
    if (Change == TWatchedMap::TChange::Shown) {
      const TLoadedMap Shown = *Watched.TakeShown();
      // Checked at each read: a watched report may be replaced by a CIR file later on.
      if (!Shown.Scan)
        return MapUsageError(Request.Input + ": " + NeedsReportMessage(Judged.At ? "--at" : "--closest"));
      std::cout << "Read at " << Watched.ReadAt() << ": " << Request.Input << "\n"
                << VerdictTable(*Shown.Scan, Judged, {Judged.Closest.value_or(TTableFormat::Text), std::nullopt, true})
                << std::flush;
    } else if (Change == TWatchedMap::TChange::Notice && !Watched.Notice().empty()) {
      std::cout << Watched.Notice() << "\n" << std::flush;
    }
  } while (OsWaitUnlessEnded(Watched.LookEveryMilliseconds()));
  return ExitDone;
}
