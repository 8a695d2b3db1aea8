// kestovar-genreport: writes a large, realistic travelling cylinder report for the benchmarks.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "ReportGenerator.h"

// Takes the report's shape and output path from the command line and streams the generated pieces
// straight into the file, so the whole report is not held in memory. A bad option ends the run
// inside CLI11_PARSE, before the output file is touched. After that, a failed open, write or close
// gives exit code 1.
int main(int argc, char** argv) {
  CLI::App App("Writes a seeded travelling cylinder report of WELLS x STATIONS data rows.", "kestovar-genreport");
  TReportShape Shape;
  std::string Output;
  App.add_option("--wells", Shape.Wells, "Offset wellpaths")->capture_default_str()->check(CLI::NonNegativeNumber);
  App.add_option("--stations", Shape.Stations, "Data rows per wellpath")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  App.add_option("--seed", Shape.Seed, "Seed; the same seed gives the same report")->capture_default_str();
  App.add_flag("--closing-in", Shape.ClosingIn,
               "Wells that close in: each well's separation factor falls to its smallest at one station, "
               "the wells' smallest going round 0.75, 1.25, 2.5, 0.95, 1.45 and none (blank separations), "
               "so that every warning band shows");
  App.add_option("-o,--output", Output, "Report file to write")->required();
  CLI11_PARSE(App, argc, argv);

  std::FILE* File = std::fopen(Output.c_str(), "wb");
  if (File == nullptr) {
    std::cerr << "kestovar-genreport: " << Output << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  bool Written = true;
  GenerateReport(Shape, [&](std::string_view Piece) {
    // After a first short write the later pieces are still generated but no longer written, and
    // Written stays false.
    Written = Written && std::fwrite(Piece.data(), 1, Piece.size(), File) == Piece.size();
  });
  // fclose stands first so that the file is closed even after a failed write. It also flushes, so
  // a full disk may show only here.
  Written = std::fclose(File) == 0 && Written;
  if (!Written) {
    std::cerr << "kestovar-genreport: " << Output << ": could not write the whole report\n";
    std::remove(Output.c_str());
    return 1;
  }
  return 0;
}
