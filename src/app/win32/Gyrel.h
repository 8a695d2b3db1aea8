// The Kestovar main window on Windows: every control of the control table as a native control,
// the window operations over them, and the two buttons that run Convert and the report picker. Its
// places, sizes and fonts are the designed ones at the display's pixel density (exactly the designed
// pixels at 96 dots per inch), made again when the window moves to a monitor of another density.
#pragma once

#include "convert/Actions.h"
#include "form/ControlTable.h"
#include "form/FormState.h"
#include "survey/os/WindowsDisplay.h"
#include "survey/os/WindowsFileDrop.h"

#include <windows.h>

#include <commdlg.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Runs the window's message boxes and its open-file dialog. The window's own runner calls
// MessageBoxW and GetOpenFileNameW; a test puts its own in their place and answers them.
struct TModalRunner {
  // Shows a box (as MessageBoxW) and gives the button that dismissed it.
  std::function<int(HWND Owner, const std::wstring& Text, const std::wstring& Caption, UINT Style)> Box;
  // Runs the open-file dialog (as GetOpenFileNameW): true when the user confirmed a file, which
  // then stands in the dialog's file buffer.
  std::function<bool(OPENFILENAMEW& Dialog)> OpenDialog;
};

class TFMain : public TWindowOps {
public:
  // Registers the window class, creates the window with its controls; shown by Show().
  explicit TFMain(HINSTANCE Instance);
  ~TFMain() override;
  TFMain(const TFMain&) = delete;
  TFMain& operator=(const TFMain&) = delete;

  HWND Handle() const { return Window_; }
  // The pixel density the window is laid out for, in dots per inch.
  UINT Dpi() const { return Dpi_; }
  TFormState& Form() { return Form_; }
  void Show(int ShowCommand);
  void SetModalRunner(TModalRunner Runner) { RunModal_ = std::move(Runner); }
  // Tab, Enter and Escape as a dialog handles them; true when Message was one of those.
  bool PreTranslate(MSG& Message);

  // The native control of a table row, and of a radio group's item.
  HWND Control(std::string_view Name) const;
  HWND RadioItem(int Index) const { return RadioItems_.at(static_cast<std::size_t>(Index)); }
  HWND StatusBar() const { return StatusBar1_; }
  // The tooltips of the window's controls.
  HWND Tooltips() const { return Tooltips_; }
  // What the system asks while files are dragged over the window.
  IDropTarget& DropTarget() { return Drop_->Target(); }
  // The report at Path (UTF-8) taken as if picked: paths and header filled, nothing converted.
  void TakeReport(const std::string& Path);

  std::string GetEditText(TControl Control) const override;
  void SetEditText(TControl Control, const std::string& Text) override;
  std::string GetStatusText(int Panel) const override;
  void SetStatusText(int Panel, const std::string& Text) override;
  int GetInputType() const override;
  void SetSurveyProgram(const std::string& Text) override;
  std::string GetSurveyProgram() const override;
  void ShowMessage(const std::string& Text) override;
  std::optional<std::string> RunOpenDialog() override;

private:
  LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);
  void BuildControls();
  HWND BuildControl(const TControlSpec& Design, int Id);
  void BuildRadioItems(const TControlSpec& Design);
  void BuildStatusBar();
  void SetFocusOrder();
  // Lays the window out for Dpi: its fonts, every control's place and size, the status bar's parts,
  // its icons and its own size; at the place To when given.
  void ScaleTo(UINT Dpi, std::optional<POINT> To = std::nullopt);
  void PlaceControl(const TControlSpec& Design, HWND Control);
  void PlaceStatusBar(int ClientWidth, int ClientHeight);
  // The status bar's panels at their designed widths, at the window's density.
  void SetStatusParts();
  int Scaled(int Length) const;
  // Runs an action; whatever error ends it is shown in the error box, and the window goes on.
  void RunAction(const std::function<void(TFormState&)>& Action);
  void AddTooltip(HWND Control, std::string_view Text);
  void ShowBox(const std::string& Text, UINT Icon);

  HINSTANCE Instance_;
  HWND Window_ = nullptr;
  UINT Dpi_ = USER_DEFAULT_SCREEN_DPI;
  TWindowIcons Icons_;
  HFONT Font_ = nullptr;
  // The report picker's picture: none to see.
  HICON BlankPicture_ = nullptr;
  HFONT MemoFont_ = nullptr;
  std::vector<HWND> Controls_;
  std::array<HWND, 2> RadioItems_{};
  HWND StatusBar1_ = nullptr;
  HWND Tooltips_ = nullptr;
  // The panels' texts, kept whole: the bar itself holds only what it can show.
  std::array<std::string, std::size(StatusPanels)> StatusTexts_;
  // The control that had the focus when the window was last deactivated.
  HWND LastFocus_ = nullptr;
  TFormState Form_;
  TModalRunner RunModal_;
  // The dialog opens on the last confirmed file, else on the designed name.
  std::wstring DialogFile_;
  // A report dropped on the window is taken as if picked; anything else is refused.
  std::unique_ptr<TFileDropTarget> Drop_;
};
