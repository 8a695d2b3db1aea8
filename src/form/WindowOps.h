// What the core knows of the main window: the operations through which the reader, the writer and
// the actions reach its controls. The Qt window, the command line's headless window and the tests'
// fake window each implement them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The edit boxes, under their control names.
enum class TControl { eRondFile, eDXFFile, EWell, EField, ERig, EClient, EPlanNum, EMapNum, EScale, EFrom, ETo };

// Indexes of the data-source radio group.
inline constexpr int InputTypeCompass = 0;
inline constexpr int InputTypeTrellan = 1;

// Status bar panels: the stage of the current action, the kept wellpath name, the version.
inline constexpr int StatusPanelStage = 0;
inline constexpr int StatusPanelWellName = 1;
inline constexpr int StatusPanelVersion = 2;

class TWindowOps {
public:
  virtual ~TWindowOps() = default;

  virtual std::string GetEditText(TControl Control) const = 0;
  virtual void SetEditText(TControl Control, const std::string& Text) = 0;
  virtual std::string GetStatusText(int Panel) const = 0;
  virtual void SetStatusText(int Panel, const std::string& Text) = 0;
  // The selected index of the data-source radio group.
  virtual int GetInputType() const = 0;
  // Replaces the survey-program memo's whole text; every line break is kept as CR LF
  // (see NormaliseLineBreaks).
  virtual void SetSurveyProgram(const std::string& Text) = 0;
  // The memo's whole text, line breaks as CR LF.
  virtual std::string GetSurveyProgram() const = 0;
  // A modal message box; returns when the user has dismissed it.
  virtual void ShowMessage(const std::string& Text) = 0;
  // The open-file dialog: the confirmed file's full path, or nothing when the user cancelled.
  virtual std::optional<std::string> RunOpenDialog() = 0;
};

// The memo's line-break rule: a CR alone, an LF alone and a CR LF pair each become one CR LF.
std::string NormaliseLineBreaks(std::string_view Text);

// The memo's text when the window opens: one empty line.
inline constexpr const char* StartSurveyProgram = "\r\n";
