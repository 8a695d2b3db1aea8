// The scripted main window of the Windows window tests.
#include "ProbedWindow.h"

#include "support/WindowsDrop.h"
#include "survey/os/WindowsText.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// The style packs buttons, icon and other flags into one number, so the icon bits are masked out
// first. A style of MB_OK | MB_ICONSTOP gives "stop".
std::string IconName(UINT Style) {
  switch (Style & MB_ICONMASK) {
  case 0:
    return "no icon";
  case MB_ICONSTOP:
    return "stop";
  default:
    return "other icon";
  }
}

// Building a std::wstring from a null pointer is undefined, and dialog fields that were not set
// may be null.
std::wstring OrEmpty(const wchar_t* Text) { return Text != nullptr ? Text : L""; }

}  // namespace

std::string Utf8(const std::wstring& Text) { return WideToUtf8(Text); }

TProbedWindow::TProbedWindow() : TFMain(GetModuleHandleW(nullptr)) {
  // Both callbacks hold this object's address, so they are valid no longer than the window object
  // itself.
  SetModalRunner({[this](HWND, const std::wstring& Text, const std::wstring& Caption, UINT Style) {
                    return AnswerBox(Text, Caption, Style);
                  },
                  [this](OPENFILENAMEW& Dialog) { return AnswerDialog(Dialog); }});
}

TProbedWindow::~TProbedWindow() {
  // A quit message belongs to the thread, not to the window, so it outlives the window and would
  // end the next window's message loop. The filter takes out quit messages and leaves others
  // queued.
  DestroyWindow(Handle());
  MSG Message;
  while (PeekMessageW(&Message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

void TProbedWindow::AnswerDialogWithFile(const std::string& Path) { DialogAnswers_.emplace_back(Path); }

// An empty optional in the queue stands for a cancel. Answers are used first in, first out, one
// for each dialog.
void TProbedWindow::AnswerDialogWithCancel() { DialogAnswers_.emplace_back(std::nullopt); }

// SendMessageW returns after the click has been handled, so results can be read at once, but
// dialog answers must already be queued.
void TProbedWindow::Click(std::string_view Name) { SendMessageW(Control(Name), BM_CLICK, 0, 0); }

void TProbedWindow::Type(std::string_view Name, const std::string& Text) {
  SetWindowTextW(Control(Name), Utf8ToWide(Text).c_str());
}

std::string TProbedWindow::Text(std::string_view Name) const {
  HWND Window = Control(Name);
  // One more character makes room for the closing NUL. The announced length can exceed the real
  // one, so the buffer is cut to the count actually copied.
  std::wstring Buffer(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Buffer.resize(static_cast<std::size_t>(GetWindowTextW(Window, Buffer.data(), static_cast<int>(Buffer.size()))));
  return WideToUtf8(Buffer);
}

std::string TProbedWindow::ShownPanel(int Panel) const {
  // The low word holds the length; the high word tells how the panel is drawn and must be dropped.
  const auto Length = LOWORD(SendMessageW(StatusBar(), SB_GETTEXTLENGTHW, static_cast<WPARAM>(Panel), 0));
  std::wstring Buffer(static_cast<std::size_t>(Length) + 1, L'\0');
  SendMessageW(StatusBar(), SB_GETTEXTW, static_cast<WPARAM>(Panel), reinterpret_cast<LPARAM>(Buffer.data()));
  Buffer.resize(Length);
  return WideToAnsi(Buffer);
}

void TProbedWindow::SetStatusText(int Panel, const std::string& Text) {
  // The text is recorded before it is passed on, and repeated texts are kept as separate entries.
  if (Panel == StatusPanelStage)
    Stages.push_back(Text);
  TFMain::SetStatusText(Panel, Text);
}

int TProbedWindow::AnswerBox(const std::wstring& Text, const std::wstring& Caption, UINT Style) {
  const std::string Buttons = (Style & MB_TYPEMASK) == MB_OK ? "OK" : "other";
  Boxes.push_back(WideToAnsi(Caption) + "|" + IconName(Style) + "|" + WideToAnsi(Text) + "|" + Buttons);
  return IDOK;
}

bool TProbedWindow::AnswerDialog(OPENFILENAMEW& Dialog) {
  TDialogRun Run;
  Run.Title = OrEmpty(Dialog.lpstrTitle);
  // The list ends at its double NUL.
  for (const wchar_t* Entry = Dialog.lpstrFilter; Entry != nullptr && *Entry != L'\0'; Entry += wcslen(Entry) + 1)
    Run.Filter += std::wstring(Entry) + L"|";
  Run.FilterIndex = Dialog.nFilterIndex;
  Run.DefaultExt = OrEmpty(Dialog.lpstrDefExt);
  Run.File = OrEmpty(Dialog.lpstrFile);
  Run.InitialFolder = OrEmpty(Dialog.lpstrInitialDir);
  Run.Flags = Dialog.Flags;
  Run.HasOwner = Dialog.hwndOwner == Handle();
  // The run is recorded before an answer is sought, so cancelled and unanswered dialogs are listed
  // too.
  DialogRuns.push_back(Run);
  if (DialogAnswers_.empty()) {
    ++ScriptMisses;
    return false;
  }
  const std::optional<std::string> Answer = DialogAnswers_.front();
  DialogAnswers_.pop_front();
  if (!Answer)
    return false;
  const std::wstring Path = Utf8ToWide(*Answer);
  // nMaxFile counts the closing NUL: a buffer of 10 takes a path of at most 9 characters. A longer
  // one counts as a miss and leaves the buffer untouched.
  if (Path.size() >= Dialog.nMaxFile) {
    ++ScriptMisses;
    return false;
  }
  std::copy(Path.c_str(), Path.c_str() + Path.size() + 1, Dialog.lpstrFile);
  return true;
}

TProbedFace::TProbedFace() : Window_(std::make_unique<TProbedWindow>()) {}

// Defined here because the shared header just declares TProbedWindow, and unique_ptr needs the
// complete type to delete it.
TProbedFace::~TProbedFace() = default;

std::string TProbedFace::PathIn(const TTempDir& Folder, std::string_view Relative) const {
  std::string Path = Folder / Relative;
  // Just the tail that came from Relative is changed; the folder's own part stays as TTempDir gave
  // it.
  std::replace(Path.end() - static_cast<std::ptrdiff_t>(Relative.size()), Path.end(), '/', '\\');
  return Path;
}

void TProbedFace::Type(const char* Box, const std::string& Text) { Window_->Type(Box, Text); }

std::string TProbedFace::Text(const char* Box) const { return Window_->Text(Box); }

void TProbedFace::Click(const char* Button) { Window_->Click(Button); }

void TProbedFace::AnswerDialogWithFile(const std::string& Path) { Window_->AnswerDialogWithFile(Path); }

void TProbedFace::AnswerDialogWithCancel() { Window_->AnswerDialogWithCancel(); }

void TProbedFace::TakeReport(const std::string& Path) { Window_->TakeReport(Path); }

void TProbedFace::Drop(const std::vector<std::string>& Paths) { DropFiles(Window_->Handle(), Paths); }

std::vector<std::string> TProbedFace::Stages() const { return Window_->Stages; }

void TProbedFace::ForgetStages() { Window_->Stages.clear(); }

std::vector<std::string> TProbedFace::Boxes() const { return Window_->Boxes; }

std::string TProbedFace::Panel(int Index) const { return Window_->ShownPanel(Index); }

std::string TProbedFace::SurveyProgram() const { return Window_->GetSurveyProgram(); }

int TProbedFace::ScriptMisses() const { return Window_->ScriptMisses; }

// The reference is valid while the face lives, since the face owns the window.
TWindowOps& TProbedFace::Ops() { return *Window_; }

TBounds InClientArea(const TControlSpec& Design) {
  TBounds Bounds = Design.Bounds;
  // Walks outwards through the group boxes, adding each one's corner: a control at 5, 6 in a group
  // at 10, 20 ends at 15, 26. Width and height stay as designed.
  for (std::string_view Parent = Design.Parent; !Parent.empty(); Parent = ControlSpec(Parent).Parent) {
    Bounds.Left += ControlSpec(Parent).Bounds.Left;
    Bounds.Top += ControlSpec(Parent).Bounds.Top;
  }
  return Bounds;
}

bool AtDesignedPlace(const TControlSpec& Design, const TBounds& Shown, const TBounds& Designed) {
  if (Design.Kind != TControlKind::Label)
    return Shown == Designed;
  return Shown.Left == Designed.Left && Shown.Top == Designed.Top && Shown.Height == Designed.Height &&
         Shown.Width >= Designed.Width;
}
