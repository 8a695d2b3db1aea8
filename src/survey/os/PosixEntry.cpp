// The commands' entry on POSIX: the arguments are already bytes of the user's (UTF-8) locale.
#include "survey/os/Os.h"

#include <csignal>

int main(int argc, char** argv) {
  // A file-size limit must end the write with an error, not kill the program mid-way.
  std::signal(SIGXFSZ, SIG_IGN);
  return KestovarMain(argc, argv);
}
