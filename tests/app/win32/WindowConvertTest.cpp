// Convert through the Windows window's button: the stage texts, the messages, the error box, the
// Trellan message and the files.
#include "ProbedWindow.h"
#include "support/ReportBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

const std::string Examples = std::string(KESTOVAR_SOURCE_DIR) + "/examples/";

const std::vector<std::string> SuccessfulStages{
    "Status: Starting...", "Status: Reading Gyrel Report", "Status: Parsing Compass Gyrel Report",
    "Status: Good Stuff",  "Status: Writing CIR File",     "Status: Good Stuff, too"};

using TStages = std::vector<std::string>;

}  // namespace

TEST(WindowConvert, WritesBothFiles) {
  TTempDir Folder;
  WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
  TProbedWindow Window;
  Window.Type("eRondFile", Folder / "plan7.txt");
  Window.Type("eDXFFile", Folder / "plan7.cir");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Stages, SuccessfulStages);
  EXPECT_EQ(Window.Boxes, TStages());
  EXPECT_EQ(ListFolder(Folder.Path()), "plan7.bla plan7.cir plan7.txt");
  EXPECT_NE(ReadBytes(Folder / "plan7.cir").find("MWD 0-2500"), std::string::npos);
  EXPECT_EQ(Window.GetSurveyProgram(), "MWD 0-2500\r\n");
  EXPECT_EQ(Window.ShownPanel(0), "Status: Good Stuff, too");
  EXPECT_EQ(Window.ShownPanel(1), "Beta 2");
  EXPECT_EQ(Window.ShownPanel(2), "v0.9.2 Beta");
}

// "Å€" typed into the Client box: the ANSI code page's bytes, C5 80 under Windows-1252, as
// kestovar-convert.exe --client "Å€" writes them.
TEST(WindowConvert, EuroTypedIntoAHeaderBoxIsItsAnsiCodePageByte) {
  ASSERT_EQ(GetACP(), 1252U) << "the test prefix's ANSI code page";
  TTempDir Folder;
  WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
  TProbedWindow Window;
  Window.Type("eRondFile", Folder / "plan7.txt");
  Window.Type("eDXFFile", Folder / "plan7.cir");
  Window.Type("EClient", "\u00C5\u20AC");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Boxes, TStages());
  EXPECT_NE(ReadBytes(Folder / "plan7.cir").find("$Head\r\n\"\xC5\x80\","), std::string::npos);
}

// The command line's own test holds kestovar-convert to the same expected files.
TEST(WindowConvert, ExampleReportGivesTheExpectedFiles) {
  TTempDir Folder;
  WriteBytes(Folder / "np04-tc-report.txt", ReadBytes(Examples + "np04-tc-report.txt"));
  TProbedWindow Window;
  Window.AnswerDialogWithFile(Folder / "np04-tc-report.txt");
  Window.Click("SBRondFile");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Boxes,
            (TStages{"Kestovar|no icon|Warning: BRAVO-3 (Offset Design: BRAVO-3 OH)>>   364.04   No error m|OK",
                     "Kestovar|no icon|Warning: BRAVO-3 (Offset Design: BRAVO-3 OH)>>   371.10 Definitive s|OK"}));
  EXPECT_EQ(Window.Stages, SuccessfulStages);
  EXPECT_EQ(ReadBytes(Folder / "np04-tc-report.cir"), ReadBytes(Examples + "expected/np04-tc-report.cir"));
  EXPECT_EQ(ReadBytes(Folder / "np04-tc-report.bla"), ReadBytes(Examples + "expected/np04-tc-report.bla"));
}

TEST(WindowConvert, EmptyReportPathIsTold) {
  TTempDir Folder;
  TProbedWindow Window;
  Window.Type("eDXFFile", Folder / "plan7.cir");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Boxes, TStages{"Kestovar|no icon|Input File not found. Please try again.|OK"});
  EXPECT_EQ(Window.Stages, (TStages{"Status: Starting...", "Status: Reading Gyrel Report",
                                    "Status: Input File dunna bad, bad thing!"}));
  EXPECT_EQ(ListFolder(Folder.Path()), "");
}

TEST(WindowConvert, EmptyOutputPathIsTold) {
  TTempDir Folder;
  WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
  TProbedWindow Window;
  Window.Type("eRondFile", Folder / "plan7.txt");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Boxes, TStages{"Kestovar|no icon|Output File could not be created. Please try again.|OK"});
  EXPECT_EQ(Window.Stages,
            (TStages{"Status: Starting...", "Status: Reading Gyrel Report", "Status: Parsing Compass Gyrel Report",
                     "Status: Good Stuff", "Status: Writing CIR File", "Status: Output File dunna bad, bad thing, again!"}));
  EXPECT_EQ(ListFolder(Folder.Path()), "plan7.txt");
}

TEST(WindowConvert, MissingOutputFolderShowsTheErrorBoxAndTheWindowGoesOn) {
  TTempDir Folder;
  WriteBytes(Folder / "plan7.txt", TwoRowReport("MWD 0-2500", "Beta 2"));
  TProbedWindow Window;
  Window.Type("eRondFile", Folder / "plan7.txt");
  Window.Type("eDXFFile", Folder / "missing\\plan7.cir");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Boxes, TStages{"Kestovar|stop|Invalid filename.|OK"});
  EXPECT_EQ(Window.ShownPanel(0), "Status: Writing CIR File");
  EXPECT_EQ(ListFolder(Folder.Path()), "plan7.txt");

  Window.Stages.clear();
  Window.Type("eDXFFile", Folder / "plan7.cir");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Stages, SuccessfulStages);
  EXPECT_EQ(Window.Boxes.size(), 1U);
  EXPECT_EQ(ListFolder(Folder.Path()), "plan7.bla plan7.cir plan7.txt");
}

TEST(WindowConvert, UnreadableNumberShowsTheConversionError) {
  TTempDir Folder;
  TRowFields Broken;
  Broken.RefDepth = "12x4.00";
  WriteBytes(Folder / "plan7.txt", ReportText({"MWD"}, WellpathBlock("Beta 2", {DataRow(Broken)})));
  TProbedWindow Window;
  Window.Type("eRondFile", Folder / "plan7.txt");
  Window.Type("eDXFFile", Folder / "plan7.cir");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Boxes, TStages{"Kestovar|stop|Invalid variant type conversion.|OK"});
  EXPECT_EQ(Window.ShownPanel(0), "Status: Parsing Compass Gyrel Report");
  EXPECT_EQ(ListFolder(Folder.Path()), "plan7.txt");
}

TEST(WindowConvert, TrellanShowsItsMessageAndReadsNothing) {
  TTempDir Folder;
  WriteBytes(Folder / "plan7.dat", TwoRowReport("MWD 0-2500", "Beta 2"));
  TProbedWindow Window;
  SendMessageW(Window.RadioItem(InputTypeCompass), BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageW(Window.RadioItem(InputTypeTrellan), BM_SETCHECK, BST_CHECKED, 0);
  ASSERT_EQ(Window.GetInputType(), InputTypeTrellan);
  Window.Type("eRondFile", Folder / "plan7.dat");
  Window.Type("eDXFFile", Folder / "plan7.cir");
  Window.Click("BBConvert");
  EXPECT_EQ(Window.Boxes, TStages{"Kestovar|no icon|This feature has yet to be implemented. Sorry!|OK"});
  EXPECT_EQ(Window.GetSurveyProgram(), "\r\n");
  EXPECT_EQ(Window.Stages.back(), "Status: Good Stuff, too");
}
