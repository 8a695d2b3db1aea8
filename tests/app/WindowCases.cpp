// The cases both windows must meet alike, and how a case is run through either face.
#include "WindowCases.h"

#include <type_traits>

#include "support/ReportBuilder.h"

namespace {

// Holds tables of window cases and, for each table, a runner that plays one case through a
// TProbedFace and returns what went wrong as text. A runner goes on after a mismatch, so one run
// can report several faults, and an empty list means the case passed. The tables are plain data;
// the runners that need files make a temporary folder of their own and put its path in at run
// time. A fresh window is expected for each case, because the boxes recorded earlier are not
// cleared.
const std::string Examples = std::string(KESTOVAR_SOURCE_DIR) + "/examples/";

// The stages of a conversion that succeeds, in order. They are compared as a whole list, so an
// extra, missing or repeated stage is a fault.
const std::vector<std::string> SuccessfulStages{
    "Status: Starting...", "Status: Reading Gyrel Report", "Status: Parsing Compass Gyrel Report",
    "Status: Good Stuff",  "Status: Writing CIR File",     "Status: Good Stuff, too"};

std::string SmallReport() { return ReportText({"MWD"}, WellpathBlock("Beta 2", {DataRow({})})); }

std::string ReportWithDepth(const char* RefDepth) {
  TRowFields Broken;
  Broken.RefDepth = RefDepth;
  return ReportText({"MWD"}, WellpathBlock("Beta 2", {DataRow(Broken)}));
}

// Two texts a and b read {"a", "b"}, and an empty list reads {}. Quotes inside a text are not
// escaped, as this is only for fault messages.
std::string Listed(const std::vector<std::string>& Texts) {
  std::string Out = "{";
  for (std::size_t i = 0; i < Texts.size(); ++i)
    Out += (i > 0 ? ", \"" : "\"") + Texts[i] + "\"";
  return Out + "}";
}

// Adds a fault to Faults when Found is not Expected.
template <class T>
void Compare(std::vector<std::string>& Faults, const std::string& What, const T& Expected, const T& Found) {
  // Lists are equal only with the same length and order.
  if (Found == Expected)
    return;
  // Chosen at compile time, because Listed takes no single string and a list cannot be joined with
  // +. Expected and Found must have the same type, so callers build a std::string or a vector
  // where a literal would not match.
  if constexpr (std::is_same_v<T, std::string>)
    Faults.push_back(What + ": expected \"" + Expected + "\", found \"" + Found + "\"");
  else
    Faults.push_back(What + ": expected " + Listed(Expected) + ", found " + Listed(Found));
}

std::string InFolder(std::string Text, const TTempDir& Folder) {
  const std::string Mark = "{folder}";
  // The search goes on after the inserted path, so a mark inside the path itself would not be
  // replaced again. With the folder "/tmp/a", "{folder}/plan7.txt" is matched at 0 and searched
  // again from 6.
  for (std::size_t At = Text.find(Mark); At != std::string::npos; At = Text.find(Mark, At + Folder.Path().size()))
    Text.replace(At, Mark.size(), Folder.Path());
  return Text;
}

// The order is relied on elsewhere: Derived in PickerCases lists its texts the same way, and
// RunHeaderLineCase skips the first two, the file paths, to reach the four header boxes.
std::vector<std::string> PickerBoxes(const TProbedFace& Window) {
  std::vector<std::string> Texts;
  for (const char* Name : {"eRondFile", "eDXFFile", "EField", "EWell", "EFrom", "ETo"})
    Texts.push_back(Window.Text(Name));
  return Texts;
}

}  // namespace

// Built on the first call and kept until the program ends, so references to its cases stay valid.
// It uses Examples and SuccessfulStages, so the first call must come after those globals are
// initialised. A step gives the typed CIR path, the stages, the boxes, the folder's listing and
// the panels, in that order.
const std::vector<TConvertCase>& ConvertCases() {
  static const std::vector<TConvertCase> Cases{
      {.Name = "WritesBothFiles",
       .Report = TwoRowReport("MWD 0-2500", "Beta 2"),
       .Steps = {{"plan7.cir", SuccessfulStages, {}, "plan7.bla plan7.cir plan7.txt",
                  {"Status: Good Stuff, too", "Beta 2", "v0.9.2 Beta"}}},
       .SurveyProgram = "MWD 0-2500\r\n",
       .CirHolds = "MWD 0-2500"},
      {.Name = "EmptyReportPathIsTold",
       .TypeReport = false,
       .Steps = {{"plan7.cir",
                  {"Status: Starting...", "Status: Reading Gyrel Report", "Status: Input File dunna bad, bad thing!"},
                  {"Kestovar|no icon|Input File not found. Please try again.|OK"},
                  "",
                  {}}}},
      {.Name = "EmptyOutputPathIsTold",
       .Report = TwoRowReport("MWD 0-2500", "Beta 2"),
       .Steps = {{std::nullopt,
                  {"Status: Starting...", "Status: Reading Gyrel Report", "Status: Parsing Compass Gyrel Report",
                   "Status: Good Stuff", "Status: Writing CIR File", "Status: Output File dunna bad, bad thing, again!"},
                  {"Kestovar|no icon|Output File could not be created. Please try again.|OK"},
                  "plan7.txt",
                  {}}}},
      // The error box, and then the window goes on: the next Convert writes both files.
      {.Name = "MissingOutputFolderShowsTheErrorBoxAndTheWindowGoesOn",
       .Report = TwoRowReport("MWD 0-2500", "Beta 2"),
       .Steps = {{"missing/plan7.cir",
                  {"Status: Starting...", "Status: Reading Gyrel Report", "Status: Parsing Compass Gyrel Report",
                   "Status: Good Stuff", "Status: Writing CIR File"},
                  {"Kestovar|stop|Invalid filename.|OK"},
                  "plan7.txt",
                  {"Status: Writing CIR File"}},
                 {"plan7.cir", SuccessfulStages, {"Kestovar|stop|Invalid filename.|OK"}, "plan7.bla plan7.cir plan7.txt",
                  {}}}},
      {.Name = "UnreadableNumberShowsTheConversionError",
       .Report = ReportWithDepth("12x4.00"),
       .Steps = {{"plan7.cir",
                  {"Status: Starting...", "Status: Reading Gyrel Report", "Status: Parsing Compass Gyrel Report"},
                  {"Kestovar|stop|Invalid variant type conversion.\n\nLine 26, columns 3-11: \"12x4.00\" is not a "
                   "number.|OK"},
                  "plan7.txt",
                  {"Status: Parsing Compass Gyrel Report"}}}},
      // The tests' computer writes its numbers with full stops.
      {.Name = "ACommaReportSaysWhatToDo",
       .Report = ReportWithDepth("1748,50"),
       .Steps = {{"plan7.cir",
                  {"Status: Starting...", "Status: Reading Gyrel Report", "Status: Parsing Compass Gyrel Report"},
                  {"Kestovar|stop|Invalid variant type conversion.\n\nLine 26, columns 3-11: \"1748,50\" is not a "
                   "number.\nThe report writes its numbers with commas, this computer with full stops: convert it "
                   "with kestovar-convert --decimal-separator , on the command line.|OK"},
                  "plan7.txt",
                  {"Status: Parsing Compass Gyrel Report"}}}},
      // The command line's own test holds kestovar-convert to the same expected files.
      {.Name = "ExampleReportGivesTheExpectedFiles",
       .Report = ReadBytes(Examples + "np04-tc-report.txt"),
       .ReportName = "np04-tc-report.txt",
       .Pick = true,
       .Steps = {{std::nullopt,
                  SuccessfulStages,
                  {"Kestovar|no icon|Warning: BRAVO-3 (Offset Design: BRAVO-3 OH)>>   364.04   No error m|OK",
                   "Kestovar|no icon|Warning: BRAVO-3 (Offset Design: BRAVO-3 OH)>>   371.10 Definitive s|OK"},
                  "np04-tc-report.bla np04-tc-report.cir np04-tc-report.txt",
                  {}}},
       .Expected = "np04-tc-report"},
  };
  return Cases;
}

// Sets up the report once, then presses BBConvert once per step in the same window and folder, so
// a later step sees the files and boxes an earlier one left. The step number, counted from 1,
// opens the faults found within a step.
std::vector<std::string> RunConvertCase(const TConvertCase& Case, TProbedFace& Window) {
  std::vector<std::string> Faults;
  TTempDir Folder;
  const std::string Report = Folder / Case.ReportName;
  // A case without a report text writes no file, which leaves the folder empty.
  if (!Case.Report.empty())
    WriteBytes(Report, Case.Report);
  // Pick wins over TypeReport, which need not be turned off for it. With neither, the report box
  // keeps its initial content.
  if (Case.Pick) {
    // Queued first, because the click opens the dialog at once and takes its answer from the
    // queue.
    Window.AnswerDialogWithFile(Report);
    Window.Click("SBRondFile");
  } else if (Case.TypeReport) {
    Window.Type("eRondFile", Report);
  }
  // Keeps the last typed path for the CirHolds check after the loop, so a case that sets CirHolds
  // needs a step with TypedCir.
  std::string Cir;
  for (std::size_t i = 0; i < Case.Steps.size(); ++i) {
    const TConvertStep& Step = Case.Steps[i];
    const std::string At = "step " + std::to_string(i + 1) + ": ";
    // Without a typed path the box stays as it is: untouched in the case of the empty output path,
    // filled in by the pick in the example report's case.
    if (Step.TypedCir) {
      Cir = Window.PathIn(Folder, *Step.TypedCir);
      Window.Type("eDXFFile", Cir);
    }
    // Drops the stages of earlier steps and of the pick, so a step lists only its own. Boxes have
    // no such reset: the second step after a missing folder expects the first step's error box
    // again.
    Window.ForgetStages();
    Window.Click("BBConvert");
    Compare(Faults, At + "the stages", Step.Stages, Window.Stages());
    Compare(Faults, At + "the boxes", Step.Boxes, Window.Boxes());
    // The whole listing is compared, so a file left behind or not written is a fault even when the
    // stages agree.
    Compare(Faults, At + "the folder", Step.Listing, ListFolder(Folder.Path()));
    // Panels are checked from 0 up, as far as the step lists them: one text checks panel 0 alone,
    // and an empty list checks none.
    for (std::size_t Panel = 0; Panel < Step.Panels.size(); ++Panel)
      Compare(Faults, At + "panel " + std::to_string(Panel), Step.Panels[Panel],
              Window.Panel(static_cast<int>(Panel)));
  }
  if (Case.SurveyProgram)
    Compare(Faults, "the survey program", *Case.SurveyProgram, Window.SurveyProgram());
  if (Case.CirHolds && ReadBytes(Cir).find(*Case.CirHolds) == std::string::npos)
    Faults.push_back("the CIR file does not hold \"" + *Case.CirHolds + "\"");
  // Compared byte for byte. Expected is the stem of both files, the converted and the expected
  // one, so it has to match the stem the output takes from the picked report.
  if (Case.Expected)
    for (const char* Extension : {".cir", ".bla"})
      if (ReadBytes(Folder / (*Case.Expected + Extension)) !=
          ReadBytes(Examples + "expected/" + *Case.Expected + Extension))
        Faults.push_back(*Case.Expected + Extension + " differs from the expected file");
  return Faults;
}

// The fields run: name, report text, texts typed beforehand, act, the picker's boxes afterwards,
// panel 0, stages, folder listing and, for a drop, the dropped names. No value for the boxes means
// they must stay as they were, and an empty dropped name means the folder itself.
const std::vector<TPickerCase>& PickerCases() {
  // In the order of PickerBoxes; the mark is replaced when a case runs, since the folder does not
  // exist before that.
  const std::vector<std::string> Derived{"{folder}/plan7.txt", "{folder}/plan7.cir", "North Sea Block 7",
                                         "NS7-A12",           "1500.00",            "3250.50"};
  static const std::vector<TPickerCase> Cases{
      {"CancelWithAnEmptyPathChangesNoBox", "", {}, TPickerAct::Cancel, std::nullopt,
       "Status: File Does Not Exist!", {"Status: File Does Not Exist!"}, ""},
      {"CancelWithAnExistingReportDerivesTheBoxesAgain", SmallReport(),
       {{"eRondFile", "{folder}/plan7.txt"}, {"eDXFFile", "typed"}, {"EField", "typed"}, {"EWell", "typed"},
        {"EFrom", "typed"}, {"ETo", "typed"}},
       TPickerAct::Cancel, Derived, "Status: Idle", {}, "plan7.txt"},
      {"APathNamingAFolderDoesNotExist", "", {{"eRondFile", "{folder}"}}, TPickerAct::Cancel, std::nullopt,
       "Status: File Does Not Exist!", {"Status: File Does Not Exist!"}, ""},
      // "kestovar REPORT.txt": the report taken as if picked, nothing converted.
      {"AReportGivenToTheProgramIsTakenAsIfPicked", SmallReport(), {}, TPickerAct::TakeReport, Derived,
       "Status: Idle", {}, "plan7.txt"},
      {"SuccessfulPickLeavesTheStageAsItWas", SmallReport(), {}, TPickerAct::Pick, Derived, "Status: Idle", {},
       "plan7.txt"},
      // A report dropped on the window: the picker's own action with the dropped file.
      {"AReportDroppedIsTakenAsIfPicked", SmallReport(), {{"eRondFile", "typed"}}, TPickerAct::Drop, Derived,
       "Status: Idle", {}, "plan7.txt", {"plan7.txt"}},
      // Anything else is refused: no box changes, not even the one it was dropped on.
      {"TwoReportsDroppedAreRefused", SmallReport(), {{"eRondFile", "typed"}}, TPickerAct::Drop, std::nullopt,
       "Status: Idle", {}, "plan7.txt", {"plan7.txt", "plan7.txt"}},
      {"AFolderDroppedIsRefused", "", {{"eRondFile", "typed"}}, TPickerAct::Drop, std::nullopt, "Status: Idle", {},
       "", {""}},
      {"AFileNotNamedAsAReportIsRefused", SmallReport(), {{"eRondFile", "typed"}}, TPickerAct::Drop, std::nullopt,
       "Status: Idle", {}, "plan7.txt", {"plan7.txt.bak"}},
  };
  return Cases;
}

// Types the starting texts, carries out one act and compares the boxes, the status, the folder and
// the script's misses. Stages are not cleared first, so a stage set while typing would be a fault
// as well.
std::vector<std::string> RunPickerCase(const TPickerCase& Case, TProbedFace& Window) {
  std::vector<std::string> Faults;
  TTempDir Folder;
  if (!Case.Report.empty())
    WriteBytes(Folder / "plan7.txt", Case.Report);
  for (const auto& [Box, Text] : Case.Typed)
    Window.Type(Box, InFolder(Text, Folder));
  // Taken after the typing and before the act, so that a refused drop or a cancel can be held to
  // exactly these texts.
  const std::vector<std::string> Before = PickerBoxes(Window);
  switch (Case.Act) {
  case TPickerAct::Cancel:
    Window.AnswerDialogWithCancel();
    Window.Click("SBRondFile");
    break;
  case TPickerAct::Pick:
    Window.AnswerDialogWithFile(Folder / "plan7.txt");
    Window.Click("SBRondFile");
    break;
  case TPickerAct::TakeReport:
    Window.TakeReport(Folder / "plan7.txt");
    break;
  case TPickerAct::Drop: {
    std::vector<std::string> Paths;
    // Names become full paths here. The same name given twice makes two paths, which is how the
    // case of two reports needs only one file.
    for (const std::string& Name : Case.Dropped)
      Paths.push_back(Name.empty() ? Folder.Path() : Folder / Name);
    Window.Drop(Paths);
    break;
  }
  }
  std::vector<std::string> Expected = Before;
  if (Case.PickerBoxes) {
    Expected.clear();
    for (const std::string& Text : *Case.PickerBoxes)
      Expected.push_back(InFolder(Text, Folder));
  }
  Compare(Faults, "the picker's boxes", Expected, PickerBoxes(Window));
  Compare(Faults, "panel 0", Case.Panel0, Window.Panel(0));
  Compare(Faults, "the stages", Case.Stages, Window.Stages());
  // No case here expects a message box, whichever way the report comes in.
  Compare(Faults, "the boxes", std::vector<std::string>{}, Window.Boxes());
  Compare(Faults, "the folder", Case.Listing, ListFolder(Folder.Path()));
  // A missed dialog is cancelled, which could pass for a planned cancel; this count tells them
  // apart.
  Compare(Faults, "the dialogs the script missed", std::to_string(0), std::to_string(Window.ScriptMisses()));
  return Faults;
}

// The expected texts are the field, the well and the two depths. The field starts at column 21: a
// line of 20 characters gives an empty one, and a line of 21 gives its last character. It ends at
// column 130: after 20 blanks and 110 "A", the 20 "B" that follow are cut off.
const std::vector<THeaderLineCase>& HeaderLineCases() {
  static const std::vector<THeaderLineCase> Cases{
      {"Line10Of20Characters", 10, std::string(20, 'F'), {"", "NS7-A12", "1500.00", "3250.50"}},
      {"Line10Of21Characters", 10, std::string(20, ' ') + 'N', {"N", "NS7-A12", "1500.00", "3250.50"}},
      {"Line10LongerThan130Characters", 10, std::string(20, ' ') + std::string(110, 'A') + std::string(20, 'B'),
       {std::string(110, 'A'), "NS7-A12", "1500.00", "3250.50"}},
      {"Line10OfBlanksAfterColumn20", 10, "  Field:" + std::string(30, ' '), {"", "NS7-A12", "1500.00", "3250.50"}},
      {"Line12EndingBeforeColumn63", 12, "  Well:              NS7-B3 ",
       {"North Sea Block 7", "NS7-B3", "1500.00", "3250.50"}},
      {"Line17EndingAtColumn30", 17, "  Depth:            1500.00 to", {"North Sea Block 7", "NS7-A12", "1500.00", ""}},
  };
  return Cases;
}

// Puts one altered line into a header, picks the report and checks the four boxes filled from it.
// The file holds the header lines alone, as nothing is converted here.
std::vector<std::string> RunHeaderLineCase(const THeaderLineCase& Case, TProbedFace& Window) {
  std::vector<std::string> Header = HeaderLines();
  // Every other line is long, so that nothing of a longer line may show up in a shorter one.
  for (std::size_t i = 0; i < Header.size(); ++i)
    if (i != 9 && i != 11 && i != 16)
      Header[i] = std::string(130, 'x');
  Header[static_cast<std::size_t>(Case.LineNumber - 1)] = Case.Line;
  TTempDir Folder;
  WriteBytes(Folder / "plan7.txt", JoinLines(Header));
  // A box the pick fails to fill then still reads "before", instead of passing where an empty text
  // is expected.
  for (const char* Name : {"EField", "EWell", "EFrom", "ETo"})
    Window.Type(Name, "before");
  Window.AnswerDialogWithFile(Folder / "plan7.txt");
  Window.Click("SBRondFile");
  std::vector<std::string> Faults;
  const std::vector<std::string> Boxes = PickerBoxes(Window);
  // Leaves out the two file paths, which differ with the temporary folder.
  Compare(Faults, "the header boxes", Case.Expected, std::vector<std::string>(Boxes.begin() + 2, Boxes.end()));
  return Faults;
}

// The header boxes' text also has 40000 more characters, so a limit on length would show there;
// the panels are tested with the bytes alone.
const std::vector<TRoundTripCase>& RoundTripCases() {
  static const std::vector<TRoundTripCase> Cases{
      {"HeaderBoxesGiveBackEveryByte", TTextPlace::HeaderBox, EveryLineByte() + std::string(40000, 'x')},
      {"StatusPanelsGiveBackEveryByte", TTextPlace::StatusPanel, EveryLineByte()},
  };
  return Cases;
}

// Works on the window's operations directly, with no file and no click. A fault names only the box
// or panel by number, as the texts are too long and hold too many odd bytes to print.
std::vector<std::string> RunRoundTripCase(const TRoundTripCase& Case, TProbedFace& Window) {
  std::vector<std::string> Faults;
  TWindowOps& Ops = Window.Ops();
  if (Case.Place == TTextPlace::HeaderBox) {
    // A box is read back before the next one is set, so this does not show whether setting one box
    // changes another.
    for (const TControl Box : {TControl::EWell, TControl::EField, TControl::ERig, TControl::EClient, TControl::EPlanNum,
                               TControl::EMapNum, TControl::EScale, TControl::EFrom, TControl::ETo}) {
      Ops.SetEditText(Box, Case.Text);
      if (Ops.GetEditText(Box) != Case.Text)
        Faults.push_back("header box " + std::to_string(static_cast<int>(Box)) + " gave back other bytes");
    }
  } else {
    for (const int Panel : {StatusPanelStage, StatusPanelWellName}) {
      Ops.SetStatusText(Panel, Case.Text);
      if (Ops.GetStatusText(Panel) != Case.Text)
        Faults.push_back("status panel " + std::to_string(Panel) + " gave back other bytes");
    }
  }
  return Faults;
}

// Each case gives the text set and the text expected back. CR, LF and CR LF each count as one
// break and come back as CR LF, while LF CR counts as two. In "A\r\r\nB" the first CR stands alone
// and the second pairs with the LF, which makes two breaks. A final break is neither added nor
// dropped.
const std::vector<TMemoBreakCase>& MemoBreakCases() {
  static const std::vector<TMemoBreakCase> Cases{
      {"Empty", "", ""},
      {"OneEmptyLine", "\r\n", "\r\n"},
      {"CrAlone", "A\rB\r", "A\r\nB\r\n"},
      {"LfAlone", "A\nB\n", "A\r\nB\r\n"},
      {"CrLf", "A\r\nB\r\n", "A\r\nB\r\n"},
      {"LfCrIsTwoBreaks", "A\n\rB", "A\r\n\r\nB"},
      {"NoBreakAtTheEnd", "A\r\nB", "A\r\nB"},
      {"EmptyLinesBetween", "A\r\r\nB", "A\r\n\r\nB"},
  };
  return Cases;
}

// Compared through the same operations that set the text, so it shows what the memo gives back,
// not how it is drawn.
std::vector<std::string> RunMemoBreakCase(const TMemoBreakCase& Case, TProbedFace& Window) {
  std::vector<std::string> Faults;
  Window.Ops().SetSurveyProgram(Case.Text);
  Compare(Faults, "the memo", Case.Kept, Window.Ops().GetSurveyProgram());
  return Faults;
}
