// kestovar-convert --draw-map: the map of the CIR file just written, its usage errors, nothing
// written over the report or its files, and every format drawn in process.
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

// kestovar-convert copied alone into tool/, with a kestovar-map stand-in beside it and on PATH that
// logs any run: every format is drawn in process, and no other program is started.
class MapInProcess : public testing::Test {
protected:
  void SetUp() override {
    for (const char* Folder : {"tool", "path", "work"})
      std::filesystem::create_directory(Dir / Folder);
    std::filesystem::copy_file(KESTOVAR_CONVERT, Dir / "tool/kestovar-convert");
    WriteBytes(Dir / "work/np04.txt", ReadBytes(KESTOVAR_SOURCE_DIR "/examples/np04-tc-report.txt"));
    for (const char* Folder : {"tool", "path"}) {
      const std::string Path = Dir / (std::string(Folder) + "/kestovar-map");
      WriteBytes(Path, "#!/bin/sh\necho ran > tool.log\nexit 1\n");
      std::filesystem::permissions(Path, std::filesystem::perms::owner_all);
    }
  }

  TRun Convert(const std::string& MapPath) {
    return RunProgram(Dir / "work", Dir / "tool/kestovar-convert", {"np04.txt", "--draw-map", MapPath},
                      {"PATH=" + Dir / "path"});
  }

  TTempDir Dir;
};

TEST_F(MapInProcess, EveryFormatWithoutAnotherProgram) {
  for (const char* MapPath : {"m.svg", "m.pdf", "m.dxf", "m $(touch x) 'q'.png", "m.PNG"}) {
    const TRun Run = Convert(MapPath);
    EXPECT_EQ(Run.Status, 0) << MapPath << ": " << Run.Stderr;
  }
  EXPECT_EQ(ListFolder(Dir / "work"), "m $(touch x) 'q'.png m.PNG m.dxf m.pdf m.svg np04.bla np04.cir np04.txt");
  // The signature, then the header's width and height: 1600 x 1000.
  EXPECT_EQ(ReadBytes(Dir / "work/m.PNG").substr(0, 24),
            std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x06\x40\0\0\x03\xe8", 24));
}

TEST_F(MapInProcess, APngThatCannotBeWrittenIsTheCommandsFailure) {
  const TRun Run = Convert("no/m.png");
  EXPECT_EQ(Run.Status, 1);
  EXPECT_TRUE(Run.Stderr.ends_with("\nno/m.png: Invalid filename. (there is no folder no/)\n")) << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir / "work"), "np04.bla np04.cir np04.txt");
}

}  // namespace
