// A command run without a console: its failure told with what it wrote to std::cerr, its success
// in silence, and the streams given back.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "survey/os/WithoutConsole.h"

namespace {

int Fails(int argc, char** argv) {
  std::cout << "table\n";
  std::cerr << argv[argc - 1] << ": Input File not found. Please try again.\n";
  return 1;
}

int FailsSilently(int, char**) { return 4; }

int Succeeds(int, char**) {
  std::cout << "table\n";
  std::cerr << "a warning\n";
  return 0;
}

TEST(WithoutConsole, AFailureIsToldWithWhatTheCommandWroteToStderr) {
  const struct {
    int (*Main)(int, char**);
    std::optional<std::pair<std::string, std::string>> Told;
    int Status;
  } Cases[] = {
      {Fails, std::pair<std::string, std::string>{"kestovar-mapw", "bad.txt: Input File not found. Please try again.\n"},
       1},
      {FailsSilently, std::pair<std::string, std::string>{"kestovar-mapw", "kestovar-mapw ended with exit status 4."}, 4},
      {Succeeds, std::nullopt, 0},
  };
  for (const auto& Case : Cases) {
    std::optional<std::pair<std::string, std::string>> Told;
    std::ostringstream Seen;
    std::streambuf* Own = std::cerr.rdbuf(Seen.rdbuf());
    const int Status = RunWithoutConsole(Case.Main, {"C:/Programs/Kestovar/kestovar-mapw.exe", "bad.txt"},
                                         [&Told](const std::string& Program, const std::string& Text) {
                                           Told = std::pair{Program, Text};
                                         });
    std::cerr << "after";
    std::cerr.rdbuf(Own);
    EXPECT_EQ(Status, Case.Status);
    EXPECT_EQ(Told, Case.Told);
    // Nothing reached the streams while it ran, and they are the caller's again after.
    EXPECT_EQ(Seen.str(), "after");
  }
}

}  // namespace
