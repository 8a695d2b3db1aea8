// How the programs that write files meet the signals that end them.
#pragma once

// SIGINT, SIGTERM and SIGHUP (each unless it is ignored already, as under nohup) remove every
// temporary output of the TempFileRegistry and then end the program as the signal would, so its
// status is the signal's usual one. SIGXFSZ is ignored: a file-size limit ends a write with an
// error, which the program reports, instead of killing it mid-way.
void InstallSignalCleanup();
