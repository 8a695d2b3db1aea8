// The commands' entry on POSIX: the arguments are already bytes of the user's (UTF-8) locale. The
// signals that end a program are met here, once, for every command.
#include "survey/os/Os.h"

#include <csignal>
#include <initializer_list>

#include "survey/os/TempFiles.h"

namespace {

void RemoveTempFilesAndEnd(int Signal) {
  RemoveRegisteredTempFiles();
  // The handler was reset on entry, so the signal, delivered again once the handler returns, ends
  // the program with its default action and its usual status.
  raise(Signal);
}

// SIGINT, SIGTERM and SIGHUP (each unless it is ignored already, as under nohup) remove every
// temporary output, then end the program as the signal would. A file-size limit must end the write
// with an error, not kill the program mid-way.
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

}  // namespace

int main(int argc, char** argv) {
  InstallSignalCleanup();
  return KestovarMain(argc, argv);
}
