// What the Qt window and the Windows window must do alike, as tables of cases that both faces'
// tests run through their own window (tests/app and tests/app/win32): Convert pressed after the
// paths are typed or the report picked, the report picker, and texts through the controls. Each run gives the faults it found
// as texts, none when the window did all the case expects.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "form/WindowOps.h"
#include "support/FaultText.h"
#include "support/TempDir.h"

class TProbedWindow;

// A face's scripted window (TProbedWindow of tests/app or of tests/app/win32) as the cases drive it:
// declared once here, its members defined by each face over its own window. Texts are UTF-8, paths
// as the face's system writes them.
class TProbedFace {
public:
  TProbedFace();
  ~TProbedFace();

  // Relative ("missing/plan7.cir") inside Folder, with the system's separators.
  std::string PathIn(const TTempDir& Folder, std::string_view Relative) const;
  void Type(const char* Box, const std::string& Text);
  std::string Text(const char* Box) const;
  void Click(const char* Button);
  void AnswerDialogWithFile(const std::string& Path);
  void AnswerDialogWithCancel();
  // As "kestovar REPORT.txt" gives it.
  void TakeReport(const std::string& Path);
  // Files dragged from a file manager and dropped on the report path's box.
  void Drop(const std::vector<std::string>& Paths);
  // Panel 0's texts since the window was made or last forgot them.
  std::vector<std::string> Stages() const;
  void ForgetStages();
  // Every box shown, as "caption|icon|text|buttons".
  std::vector<std::string> Boxes() const;
  std::string Panel(int Index) const;
  std::string SurveyProgram() const;
  // Dialogs the script had no answer for.
  int ScriptMisses() const;
  // The window's operations, as the core calls them.
  TWindowOps& Ops();

private:
  std::unique_ptr<TProbedWindow> Window_;
};

// One press of Convert, and what it must give.
struct TConvertStep {
  // Typed into the CIR file's box first, inside the folder; nothing typed when not given.
  std::optional<std::string> TypedCir{};
  std::vector<std::string> Stages{};
  // Every box shown since the case began.
  std::vector<std::string> Boxes{};
  // The folder's files afterwards.
  std::string Listing{};
  // The status panels from 0 on, as far as given.
  std::vector<std::string> Panels{};
};

struct TConvertCase {
  const char* Name = "";
  // The report written into an empty folder under ReportName; none when empty.
  std::string Report{};
  std::string ReportName = "plan7.txt";
  // Picked with the open-file dialog (the CIR file's box follows it); else its path is typed.
  bool Pick = false;
  // The report's path typed or not (an empty box) when it is not picked.
  bool TypeReport = true;
  std::vector<TConvertStep> Steps{};
  // The survey program shown after the last step, and a text the last CIR file typed must hold,
  // when given.
  std::optional<std::string> SurveyProgram{};
  std::optional<std::string> CirHolds{};
  // The expected files (examples/expected/NAME.cir and .bla) the outputs must equal, when given.
  std::optional<std::string> Expected{};
};

const std::vector<TConvertCase>& ConvertCases();
std::vector<std::string> RunConvertCase(const TConvertCase& Case, TProbedFace& Window);

// The report picker's small button, the report given to the program, or files dropped.
enum class TPickerAct { Cancel, Pick, TakeReport, Drop };

struct TPickerCase {
  const char* Name;
  // Written as plan7.txt into an empty folder; none when empty.
  std::string Report;
  // Typed into the boxes first; "{folder}" stands for the folder's path.
  std::vector<std::pair<const char*, std::string>> Typed;
  TPickerAct Act;
  // The report path, the CIR path, field, well, from and to afterwards, "{folder}" as above; when
  // not given, the boxes as they were before the act.
  std::optional<std::vector<std::string>> PickerBoxes;
  std::string Panel0;
  std::vector<std::string> Stages;
  std::string Listing;
  // The names in the folder dropped by Drop; an empty name drops the folder itself.
  std::vector<std::string> Dropped{};
};

const std::vector<TPickerCase>& PickerCases();
std::vector<std::string> RunPickerCase(const TPickerCase& Case, TProbedFace& Window);

// The header lines the picker reads (10 field, 12 well, 17 depths), each case one line of the
// report replaced: the field, well, from and to boxes it gives.
struct THeaderLineCase {
  const char* Name;
  int LineNumber;
  std::string Line;
  std::vector<std::string> Expected;
};

const std::vector<THeaderLineCase>& HeaderLineCases();
std::vector<std::string> RunHeaderLineCase(const THeaderLineCase& Case, TProbedFace& Window);

// Texts set through the window's operations that must come back byte for byte: every byte of the
// files' code page in each header box (longer than a box's usual limit) or each status panel.
enum class TTextPlace { HeaderBox, StatusPanel };

struct TRoundTripCase {
  const char* Name;
  TTextPlace Place;
  std::string Text;
};

const std::vector<TRoundTripCase>& RoundTripCases();
std::vector<std::string> RunRoundTripCase(const TRoundTripCase& Case, TProbedFace& Window);

// The memo's line breaks: set as Text, kept as Kept (every break a CR LF).
struct TMemoBreakCase {
  const char* Name;
  std::string Text, Kept;
};

const std::vector<TMemoBreakCase>& MemoBreakCases();
std::vector<std::string> RunMemoBreakCase(const TMemoBreakCase& Case, TProbedFace& Window);

// A case as a test's listing and messages name it: by its name.
inline std::ostream& operator<<(std::ostream& Out, const TConvertCase& Case) { return Out << Case.Name; }
inline std::ostream& operator<<(std::ostream& Out, const TPickerCase& Case) { return Out << Case.Name; }
inline std::ostream& operator<<(std::ostream& Out, const THeaderLineCase& Case) { return Out << Case.Name; }
inline std::ostream& operator<<(std::ostream& Out, const TRoundTripCase& Case) { return Out << Case.Name; }
inline std::ostream& operator<<(std::ostream& Out, const TMemoBreakCase& Case) { return Out << Case.Name; }
