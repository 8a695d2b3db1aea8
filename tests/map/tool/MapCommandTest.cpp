// kestovar-map end to end, as any build has it: every format, usage errors and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

const std::string TwoWells = KESTOVAR_SOURCE_DIR "/tests/map/two-wells.cir";

TRun RunMap(const TTempDir& Dir, const std::vector<std::string>& Arguments,
            const std::vector<std::string>& Environment = {}) {
  return RunProgram(Dir.Path(), KESTOVAR_MAP, Arguments, Environment);
}

TEST(MapCommand, EveryFormatByItsExtensionInAnyCase) {
  TTempDir Dir;
  ASSERT_EQ(RunMap(Dir, {TwoWells, "-o", "map.SVG"}).Status, 0);
  ASSERT_EQ(RunMap(Dir, {TwoWells, "-o", "map.Png", "--size", "800x500"}).Status, 0);
  // The signature, then the header's width and height.
  EXPECT_EQ(ReadBytes(Dir / "map.Png").substr(0, 24),
            std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x03\x20\0\0\x01\xf4", 24));
  ASSERT_EQ(RunMap(Dir, {TwoWells, "-o", "map.Dxf"}).Status, 0);
  ASSERT_EQ(RunMap(Dir, {TwoWells, "-o", "map.Pdf", "--size", "600x400"}).Status, 0);
  EXPECT_TRUE(ReadBytes(Dir / "map.Pdf").starts_with("%PDF-1.4\n"));
  EXPECT_NE(ReadBytes(Dir / "map.Pdf").find("/MediaBox [0 0 600 400]"), std::string::npos);
  EXPECT_NE(ReadBytes(Dir / "map.SVG").find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1600\" height=\"1000\""),
            std::string::npos);
  EXPECT_EQ(ReadBytes(Dir / "map.Dxf").rfind("  0\r\nEOF\r\n"), ReadBytes(Dir / "map.Dxf").size() - 10);
}

TEST(MapCommand, UsageErrorsExitWithTwoAndSayWhy) {
  TTempDir Dir;
  const std::string Extension = "--output: the file's extension must be .svg, .png, .pdf or .dxf";
  const std::string Size = "--size: expected WxH, such as 1600x1000";
  const struct {
    std::vector<std::string> Arguments;
    std::string Message;
  } Cases[] = {
      {{}, "REPORT|CIR is required"},
      {{TwoWells, "-o", "map.txt"}, Extension},
      {{TwoWells, "-o", "map"}, Extension},
      {{TwoWells, "-o", "map.png", "--size", "800"}, Size},
      {{TwoWells, "-o", "map.png", "--size", "0x500"}, Size},
      {{TwoWells, "-o", "map.png", "--size", "800x500x2"}, Size},
#ifndef _WIN32
      // Windows always has its desktop.
      {{TwoWells}, "--output: no display to show the map on: give a file to write"},
#endif
      {{TwoWells, "-o", "map.png", "--watch"}, "--watch: only the window redraws: give no --output"},
  };
  for (const auto& Case : Cases) {
    const TRun Run = RunMap(Dir, Case.Arguments, {"-DISPLAY", "-WAYLAND_DISPLAY", "-QT_QPA_PLATFORM"});
    EXPECT_EQ(Run.Status, 2) << Run.Stderr;
    EXPECT_EQ(Run.Stderr, "Usage: kestovar-map REPORT|CIR [-o OUT] [--size WxH] [--watch] [--view VIEW] [--closest[=csv]]  "
                          "(--help for more)\n" +
                              Case.Message + "\n");
  }
  EXPECT_EQ(ListFolder(Dir.Path()), "");
}

TEST(MapCommand, FailuresGetOneLineAndExitWithOne) {
  TTempDir Dir;
  WriteBytes(Dir / "bad.cir", "$SurvProg\r\n\r\n$Head\r\n\"\",\"\",\"\",\"\"\r\n\"\",\"\"\r\n\"20\",\"2\"\r\n"
                              "\"\",\"\"\r\n$Circle\r\n1,\"All Circles\"\r\n5.0,0.0\r\n");
  const struct {
    std::vector<std::string> Arguments;
    std::string Stderr;
  } Cases[] = {
      {{"bad.cir", "-o", "map.png"}, "bad.cir:10: expected 3 numbers, found 2.\n"},
      {{"none.cir", "-o", "map.png"}, "none.cir: File not found.\n"},
      {{TwoWells, "-o", "no/map.svg"}, "no/map.svg: Invalid filename. (there is no folder no/)\n"},
  };
  for (const auto& Case : Cases) {
    const TRun Run = RunMap(Dir, Case.Arguments);
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Stderr, Case.Stderr);
  }
  EXPECT_EQ(ListFolder(Dir.Path()), "bad.cir");
}

TEST(MapCommand, NothingInTheWayIsLost) {
  TTempDir Dir;
  // A folder where the map should go: the map is refused and the folder stays.
  std::filesystem::create_directory(Dir / "map.svg");
  TRun Run = RunMap(Dir, {TwoWells, "-o", "map.svg"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Stderr, "map.svg: File access denied.\n");
  EXPECT_EQ(ListFolder(Dir.Path()), "map.svg");

  // A CIR file that the map would overwrite.
  WriteBytes(Dir / "plan.png", ReadBytes(TwoWells));
  Run = RunMap(Dir, {"plan.png", "-o", "./plan.png"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Stderr, "./plan.png: The map would overwrite the CIR file.\n");
  EXPECT_EQ(ReadBytes(Dir / "plan.png"), ReadBytes(TwoWells));
}

TEST(MapCommand, AReportIsDrawnAsItsConvertedCirFileWithoutWritingOne) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
  TRun Run = RunMap(Dir, {"np04.txt", "-o", "direct.svg"});
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "direct.svg np04.txt");

  // kestovar-convert draws its map from the same conversion: the closest approaches marked alike.
  ASSERT_EQ(RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"np04.txt", "--draw-map", "via-convert.svg"}).Status, 0);
  EXPECT_EQ(ReadBytes(Dir / "direct.svg"), ReadBytes(Dir / "via-convert.svg"));
  EXPECT_NE(ReadBytes(Dir / "direct.svg").find("class=\"marker\""), std::string::npos);
  // The CIR file holds no separations: its map has no marks.
  ASSERT_EQ(RunMap(Dir, {"np04.cir", "-o", "via-cir.svg"}).Status, 0);
  EXPECT_EQ(ReadBytes(Dir / "via-cir.svg").find("class=\"marker\""), std::string::npos);
  // In PNG too: kestovar-convert draws it in process, the same picture as kestovar-map's of the
  // report, marks and all.
  ASSERT_EQ(RunMap(Dir, {"np04.txt", "-o", "direct.png"}).Status, 0);
  ASSERT_EQ(RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"np04.txt", "--draw-map", "via-convert.png"}).Status, 0);
  ASSERT_EQ(RunMap(Dir, {"np04.cir", "-o", "via-cir.png"}).Status, 0);
  EXPECT_EQ(ReadBytes(Dir / "direct.png"), ReadBytes(Dir / "via-convert.png"));
  EXPECT_NE(ReadBytes(Dir / "direct.png"), ReadBytes(Dir / "via-cir.png"));
  // The report's own warnings come as kestovar-convert gives them.
  EXPECT_NE(Run.Stderr.find("np04.txt: Warning: "), std::string::npos) << Run.Stderr;

  Run = RunMap(Dir, {"none.TXT", "-o", "none.svg"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Stderr, "none.TXT: File not found.\n");
}

// A report written with full stops, drawn where the locale takes the comma (scripts/install-deps.sh
// generates de_DE.UTF-8): the option reads it as kestovar-convert's does.
TEST(MapCommand, AReportIsReadWithTheDecimalSeparatorGiven) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
  TRun Run = RunMap(Dir, {"np04.txt", "-o", "comma.svg"}, {"LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_TRUE(Run.Stderr.ends_with("np04.txt:34: Invalid variant type conversion. (columns 3-11: \"480.00\") "
                                   "(the report writes its numbers with full stops: try --decimal-separator .)\n"))
      << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "np04.txt");

  Run = RunMap(Dir, {"np04.txt", "-o", "stop.svg", "--decimal-separator", "."}, {"LC_ALL=de_DE.UTF-8"});
  ASSERT_EQ(Run.Status, 0) << Run.Stderr;
  ASSERT_EQ(RunMap(Dir, {"np04.txt", "-o", "c.svg"}, {"LC_ALL=C"}).Status, 0);
  EXPECT_EQ(ReadBytes(Dir / "stop.svg"), ReadBytes(Dir / "c.svg"));
}

// The first line tells a CIR file from a report, whatever the file is called.
TEST(MapCommand, AFileIsReadAsACirFileOrAReportByItsContent) {
  TTempDir Dir;
  const std::string Report = ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt");
  WriteBytes(Dir / "np04.txt", Report);
  ASSERT_EQ(RunMap(Dir, {"np04.txt", "-o", "expected.svg"}).Status, 0);
  ASSERT_EQ(RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"-o", "np04.cir", "np04.txt"}).Status, 0);
  WriteBytes(Dir / "report.dat", Report);
  WriteBytes(Dir / "cir.txt", ReadBytes(Dir / "np04.cir"));

  ASSERT_EQ(RunMap(Dir, {"np04.cir", "-o", "expected-cir.svg"}).Status, 0);

  // The same drawing but for the file's name in the title block.
  const struct {
    std::string Name, Expected, ExpectedName;
  } Cases[] = {{"report.dat", "expected.svg", "np04.txt"}, {"cir.txt", "expected-cir.svg", "np04.cir"}};
  for (const auto& [Name, Expected, ExpectedName] : Cases) {
    const TRun Run = RunMap(Dir, {Name, "-o", "drawn.svg"});
    EXPECT_EQ(Run.Status, 0) << Name << ": " << Run.Stderr;
    std::string Drawn = ReadBytes(Dir / "drawn.svg");
    const std::string Named = ">" + Name + "</text>";
    ASSERT_NE(Drawn.find(Named), std::string::npos) << Name;
    Drawn.replace(Drawn.find(Named), Named.size(), ">" + ExpectedName + "</text>");
    EXPECT_EQ(Drawn, ReadBytes(Dir / Expected)) << Name;
  }
}

// Under a file-size limit the write fails and kestovar-map says so, instead of dying of SIGXFSZ
// with its temporary left behind.
TEST(MapCommand, AFileSizeLimitEndsWithAnErrorAndLeavesTheFolderAsItWas) {
  TTempDir Dir;
  WriteBytes(Dir / "big.cir", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/expected/np04-tc-report.cir"));
  WriteBytes(Dir / "big.png", "an earlier map");
  const TChildResult Run =
      RunProgram(TChildLimit::FileSize, Dir.Path(), KESTOVAR_MAP, {"big.cir", "-o", "big.png", "--size", "2000x2000"});
  if (!Run.LimitApplied)
    GTEST_SKIP() << Run.Output;
  EXPECT_EQ(Run.ExitStatus, 1);
  EXPECT_EQ(Run.Output, "big.png: I/O error 27.\n");
  EXPECT_EQ(ListFolder(Dir.Path()), "big.cir big.png");
  EXPECT_EQ(ReadBytes(Dir / "big.png"), "an earlier map");
}

}  // namespace
