// Signal handlers over POSIX sigaction.
#include "survey/SignalCleanup.h"

#include <csignal>
#include <initializer_list>

#include "survey/TempFileRegistry.h"

namespace {

void RemoveTempFilesAndEnd(int Signal) {
  RemoveRegisteredTempFiles();
  // The handler was reset on entry, so the signal, delivered again once the handler returns, ends
  // the program with its default action.
  raise(Signal);
}

}  // namespace

void InstallSignalCleanup() {
  for (const int Signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction Current {};
    if (sigaction(Signal, nullptr, &Current) != 0 || Current.sa_handler == SIG_IGN)
      continue;
    struct sigaction Cleanup {};
    Cleanup.sa_handler = RemoveTempFilesAndEnd;
    sigemptyset(&Cleanup.sa_mask);
    Cleanup.sa_flags = SA_RESETHAND;
    sigaction(Signal, &Cleanup, nullptr);
  }
  std::signal(SIGXFSZ, SIG_IGN);
}
