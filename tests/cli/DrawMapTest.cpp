// kestovar-convert --draw-map: the map of the CIR file just written, its usage errors, nothing
// written over the report or its files, and kestovar-map found and run for PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

TEST(ConvertAndDraw, TheMapOfTheCirFileJustWritten) {
  TTempDir Dir;
  WriteBytes(Dir / "np04.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"np04.txt", "-o", "plan.cir", "--draw-map", "plan.svg"});
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "np04.bla np04.txt plan.cir plan.svg");
  EXPECT_NE(ReadBytes(Dir / "plan.svg").find("class=\"well\" data-name=\"BRAVO-3 (Offset Design: BRAVO-3 OH)\""),
            std::string::npos);
}

TEST(ConvertAndDraw, OneReportAMapExtensionAndAWritablePlace) {
  TTempDir Dir;
  WriteBytes(Dir / "a.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
  const struct {
    std::vector<std::string> Arguments;
    std::string Message;
  } Cases[] = {
      {{"--draw-map", "m.svg", "a.txt", "a.txt"}, "--draw-map: goes with one REPORT only"},
      {{"--draw-map", "m.cir", "a.txt"}, "--draw-map: the file's extension must be .svg, .png, .pdf or .dxf"},
  };
  for (const auto& Case : Cases) {
    const TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, Case.Arguments);
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Stderr, "Usage: kestovar-convert [OPTIONS] REPORT...  (--help for more)\n" + Case.Message + "\n");
  }
  EXPECT_EQ(ListFolder(Dir.Path()), "a.txt");

  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"--draw-map", "no/m.svg", "a.txt"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_TRUE(Run.Stderr.ends_with("\nno/m.svg: Invalid filename. (there is no folder no/)\n")) << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "a.bla a.cir a.txt");
}

// The map may take the place of neither the report nor the files converted from it: a usage
// error, before anything is written.
TEST(ConvertAndDraw, TheMapNeverReplacesTheReportOrItsFiles) {
  TTempDir Dir;
  const std::string Report = ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt");
  WriteBytes(Dir / "rep.png", Report);
  WriteBytes(Dir / "a.txt", Report);
  for (const auto& [Arguments, Message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--draw-map", "rep.png", "rep.png"}, "--draw-map: would replace the report rep.png"},
           {{"--side", "x.svg", "--draw-map", "./x.svg", "a.txt"}, "--draw-map: would replace the side file ./x.svg"},
           {{"--side", "s.dxf", "--draw-map", "s.dxf", "a.txt"}, "--draw-map: would replace the side file s.dxf"}}) {
    const TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, Arguments);
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Stderr, "Usage: kestovar-convert [OPTIONS] REPORT...  (--help for more)\n" + Message + "\n");
  }
  EXPECT_EQ(ListFolder(Dir.Path()), "a.txt rep.png");
  EXPECT_EQ(ReadBytes(Dir / "rep.png"), Report);
}

// kestovar-convert copied into tool/, with stand-ins for kestovar-map that log how they were run.
class MapToolLookup : public testing::Test {
protected:
  void SetUp() override {
    for (const char* Folder : {"tool", "path", "work"})
      std::filesystem::create_directory(Dir / Folder);
    std::filesystem::copy_file(KESTOVAR_CONVERT, Dir / "tool/kestovar-convert");
    WriteBytes(Dir / "work/np04.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
  }

  // A kestovar-map that writes Where and its arguments, one a line, to tool.log, then exits with Status.
  void StandIn(const std::string& Folder, const std::string& Where, int Status) {
    const std::string Path = Dir / (Folder + "/kestovar-map");
    WriteBytes(Path, "#!/bin/sh\n{ echo " + Where + "; printf '%s\\n' \"$@\"; } > tool.log\n"
                     "[ " + std::to_string(Status) + " = 0 ] || echo 'stand-in failed' >&2\nexit " +
                     std::to_string(Status) + "\n");
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all);
  }

  TRun Convert(const std::string& MapPath) {
    return RunProgram(Dir / "work", Dir / "tool/kestovar-convert", {"np04.txt", "--draw-map", MapPath},
                      {"PATH=" + Dir / "path"});
  }

  TTempDir Dir;
};

TEST_F(MapToolLookup, BesideFirstWithTheNamesPassedAsTheyAre) {
  StandIn("tool", "beside", 0);
  StandIn("path", "path", 0);
  const TRun Run = Convert("m $(touch x) 'q'.png");
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  EXPECT_EQ(ReadBytes(Dir / "work/tool.log"), "beside\n--output=m $(touch x) 'q'.png\n--\nnp04.cir\n");
  EXPECT_EQ(ListFolder(Dir / "work"), "np04.bla np04.cir np04.txt tool.log");
}

TEST_F(MapToolLookup, ThenPathAndItsFailureIsTheCommandsFailure) {
  StandIn("path", "path", 1);
  const TRun Run = Convert("m.PNG");
  EXPECT_EQ(Run.Status, 1);
  EXPECT_TRUE(Run.Stderr.ends_with("\nstand-in failed\n")) << Run.Stderr;
  EXPECT_EQ(ReadBytes(Dir / "work/tool.log"), "path\n--output=m.PNG\n--\nnp04.cir\n");
}

TEST_F(MapToolLookup, NotRunForTheFormatsDrawnInProcess) {
  StandIn("tool", "beside", 1);
  for (const char* MapPath : {"m.svg", "m.pdf", "m.dxf"})
    EXPECT_EQ(Convert(MapPath).Status, 0) << MapPath;
  EXPECT_EQ(ListFolder(Dir / "work"), "m.dxf m.pdf m.svg np04.bla np04.cir np04.txt");
}

TEST_F(MapToolLookup, NeitherBesideNorOnPath) {
  const TRun Run = Convert("m.png");
  EXPECT_EQ(Run.Status, 1);
  EXPECT_TRUE(Run.Stderr.ends_with(
      "\nm.png: kestovar-map draws PNG maps, and it is neither beside kestovar-convert nor on PATH.\n"))
      << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir / "work"), "np04.bla np04.cir np04.txt");
}

}  // namespace
