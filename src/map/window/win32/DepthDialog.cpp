// A dialog template written into memory word by word, as DLGTEMPLATE and DLGITEMTEMPLATE lay it out,
// and its dialog procedure.
#include "map/window/win32/DepthDialog.h"

#include <vector>

#include "map/window/WindowCursor.h"
#include "survey/os/WindowsText.h"

namespace {

constexpr WORD TypedBox = 100;
constexpr WORD StaticClass = 0x0082, EditClass = 0x0081, ButtonClass = 0x0080;

class TTemplate {
public:
  // Words: a DWORD as two, each aligned as the template needs it.
  void Word(WORD W) { Words_.push_back(W); }
  void Long(DWORD D) {
    Word(LOWORD(D));
    Word(HIWORD(D));
  }
  void Text(const wchar_t* T) {
    for (; *T; ++T)
      Word(static_cast<WORD>(*T));
    Word(0);
  }
  void AlignToLong() {
    if (Words_.size() % 2)
      Word(0);
  }
  // One control: its place in dialog units, identifier, class atom and text.
  void Item(DWORD Style, short X, short Y, short Width, short Height, WORD Id, WORD Class, const wchar_t* Caption) {
    AlignToLong();
    Long(Style | WS_CHILD | WS_VISIBLE);
    Long(0);
    for (const short V : {X, Y, Width, Height})
      Word(static_cast<WORD>(V));
    Word(Id);
    Word(0xFFFF);
    Word(Class);
    Text(Caption);
    Word(0);
  }
  const DLGTEMPLATE* Get() {
    // The template begins on a DWORD boundary: the vector's storage is aligned for more.
    return reinterpret_cast<const DLGTEMPLATE*>(Words_.data());
  }

private:
  std::vector<WORD> Words_;
};

struct TAnswer {
  std::wstring Initial;
  std::optional<std::string> Typed;
};

INT_PTR CALLBACK DialogProcedure(HWND Dialog, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case WM_INITDIALOG: {
    SetWindowLongPtrW(Dialog, DWLP_USER, LParam);
    auto* Answer = reinterpret_cast<TAnswer*>(LParam);
    SetDlgItemTextW(Dialog, TypedBox, Answer->Initial.c_str());
    SendDlgItemMessageW(Dialog, TypedBox, EM_SETSEL, 0, -1);
    SetFocus(GetDlgItem(Dialog, TypedBox));
    return FALSE;
  }
  case WM_COMMAND:
    if (LOWORD(WParam) == IDOK) {
      auto* Answer = reinterpret_cast<TAnswer*>(GetWindowLongPtrW(Dialog, DWLP_USER));
      std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(GetDlgItem(Dialog, TypedBox))) + 1, L'\0');
      GetDlgItemTextW(Dialog, TypedBox, Text.data(), static_cast<int>(Text.size()));
      Answer->Typed = WideToUtf8(Text.c_str());
      EndDialog(Dialog, IDOK);
      return TRUE;
    }
    if (LOWORD(WParam) == IDCANCEL) {
      EndDialog(Dialog, IDCANCEL);
      return TRUE;
    }
    return FALSE;
  default:
    return FALSE;
  }
}

}  // namespace

std::optional<std::string> AskDepthText(HWND Owner, const std::string& Initial) {
  TTemplate T;
  T.Long(DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  T.Long(0);
  T.Word(4);  // controls
  for (const int V : {0, 0, 180, 62})
    T.Word(static_cast<WORD>(V));
  T.Word(0);  // no menu
  T.Word(0);  // the system's dialog class
  T.Text(Utf8ToWide(DepthQuestionTitle).c_str());
  T.Word(8);
  T.Text(L"MS Shell Dlg");
  T.Item(SS_LEFT, 7, 7, 166, 10, 0xFFFF, StaticClass, Utf8ToWide(DepthQuestionLabel).c_str());
  T.Item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 19, 166, 14, TypedBox, EditClass, L"");
  T.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 69, 41, 50, 14, IDOK, ButtonClass, L"OK");
  T.Item(BS_PUSHBUTTON | WS_TABSTOP, 123, 41, 50, 14, IDCANCEL, ButtonClass, L"Cancel");
  TAnswer Answer{Utf8ToWide(Initial), std::nullopt};
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), T.Get(), Owner, DialogProcedure,
                          reinterpret_cast<LPARAM>(&Answer));
  return Answer.Typed;
}
