// The main window on Windows: builds the table's controls as native controls, implements the
// window operations over them and runs the two actions behind the one error handler.
#include "app/win32/Gyrel.h"

#include "convert/NumberErrors.h"
#include "form/DisplayScale.h"
#include "form/LabelFit.h"
#include "survey/os/WindowsText.h"
#include "survey/os/WindowsWindowProcedure.h"
#include "survey/os/Os.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <stdexcept>

namespace {

constexpr wchar_t WindowClassName[] = L"KestovarFMain";
// Control identifiers: a table row's index, or a radio item's, above the dialog's own IDOK/IDCANCEL.
constexpr int FirstControlId = 1000;
constexpr int FirstRadioItemId = 2000;
constexpr int StatusBarId = 3000;
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW;
// No clipping of the children: the face colour shows through the group frames, which paint no
// background of their own.
constexpr DWORD WindowExStyle = WS_EX_CONTROLPARENT;
// Room for any path the system can name.
constexpr std::size_t PathCapacity = 32768;

// Table texts are plain ASCII.
std::wstring Wide(std::string_view Text) { return AnsiToWide(Text); }

// The two path boxes hold UTF-8, so that any file name opens; every other text is single-byte.
bool IsPathBox(TControl Control) { return Control == TControl::eRondFile || Control == TControl::eDXFFile; }

std::wstring WindowText(HWND Window) {
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return Text;
}

// Where a control's container puts it: the offsets of the group boxes it sits in.
POINT Origin(const TControlSpec& Design) {
  if (Design.Parent.empty())
    return {0, 0};
  const TControlSpec& Parent = ControlSpec(Design.Parent);
  const POINT Outer = Origin(Parent);
  return {Outer.x + Parent.Bounds.Left, Outer.y + Parent.Bounds.Top};
}

// Bounds within Design's container, in the window's client area.
TBounds InWindow(const TControlSpec& Design, TBounds Bounds) {
  const POINT At = Origin(Design);
  return {At.x + Bounds.Left, At.y + Bounds.Top, Bounds.Width, Bounds.Height};
}

HFONT MakeFont(std::string_view Face, DWORD PitchAndFamily, UINT Dpi) {
  return CreateFontW(-ScaledLength(MainWindow.FontPixels, static_cast<int>(Dpi)), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, PitchAndFamily,
                     Wide(Face).c_str());
}

// The window's outer size at Dpi.
SIZE FrameSize(UINT Dpi) {
  const int Scale = static_cast<int>(Dpi);
  return FrameSizeAtDpi({ScaledLength(MainWindow.ClientWidth, Scale), ScaledLength(MainWindow.ClientHeight, Scale)},
                        WindowStyle, WindowExStyle, Dpi);
}

// The designed place on the screen at Dpi, moved onto the work area of its monitor where the window
// would reach out of it.
POINT ScreenPlace(SIZE Frame, UINT Dpi) {
  const TBounds& Designed = MainWindow.Frame;
  POINT At{ScaledLength(Designed.Left, static_cast<int>(Dpi)), ScaledLength(Designed.Top, static_cast<int>(Dpi))};
  const RECT Work = WorkAreaNear(At);
  At.x = std::max(Work.left, std::min(At.x, Work.right - Frame.cx));
  At.y = std::max(Work.top, std::min(At.y, Work.bottom - Frame.cy));
  return At;
}

// Tab and Escape leave the memo, as from every other control of the window; Enter stays a new line.
LRESULT CALLBACK MemoProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR) {
  if (Message != WM_GETDLGCODE)
    return DefSubclassProc(Window, Message, WParam, LParam);
  LRESULT Code = DefSubclassProc(Window, Message, WParam, LParam);
  const auto* Key = reinterpret_cast<const MSG*>(LParam);
  if (Key != nullptr && Key->message == WM_KEYDOWN && (Key->wParam == VK_TAB || Key->wParam == VK_ESCAPE))
    Code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
  return Code;
}

// The picker button takes no focus: a click leaves it where the user was typing.
LRESULT CALLBACK NoFocusProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR) {
  if (Message == WM_SETFOCUS && WParam != 0) {
    SetFocus(reinterpret_cast<HWND>(WParam));
    return 0;
  }
  return DefSubclassProc(Window, Message, WParam, LParam);
}

bool FolderExists(const std::wstring& Path) {
  const DWORD Attributes = GetFileAttributesW(Path.c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// "Name\0Pattern\0" for every entry, closed by a second NUL.
std::wstring FilterList(const TOpenDialogSpec& Design) {
  std::wstring List;
  for (const TFileFilter& Filter : Design.Filters) {
    List += Wide(Filter.Name);
    List += L'\0';
    List += Wide(Filter.Pattern);
    List += L'\0';
  }
  return List;
}

// How wide Text is drawn in Font, in pixels.
int TextWidth(std::string_view Text, HFONT Font) {
  const std::wstring Shown = Wide(Text);
  HDC Screen = GetDC(nullptr);
  const HGDIOBJ Before = SelectObject(Screen, Font);
  SIZE Extent{};
  GetTextExtentPoint32W(Screen, Shown.c_str(), static_cast<int>(Shown.size()), &Extent);
  SelectObject(Screen, Before);
  ReleaseDC(nullptr, Screen);
  return Extent.cx;
}

TModalRunner SystemModalRunner() {
  return {[](HWND Owner, const std::wstring& Text, const std::wstring& Caption, UINT Style) {
            return MessageBoxW(Owner, Text.c_str(), Caption.c_str(), Style);
          },
          [](OPENFILENAMEW& Dialog) { return GetOpenFileNameW(&Dialog) != FALSE; }};
}

}  // namespace

TFMain::TFMain(HINSTANCE Instance)
    : Instance_(Instance), Form_(*this), RunModal_(SystemModalRunner()),
      DialogFile_(Wide(OpenDialogSpec().InitialName)) {
  const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&Classes);
  WNDCLASSEXW Class{};
  if (!GetClassInfoExW(Instance_, WindowClassName, &Class)) {
    Class.cbSize = sizeof(Class);
    Class.lpfnWndProc = ObjectWindowProcedure<TFMain, &TFMain::Window_, &TFMain::HandleMessage>;
    Class.hInstance = Instance_;
    Class.hIcon = ProgramIcon(Instance_, GetSystemMetrics(SM_CXICON));
    Class.hIconSm = ProgramIcon(Instance_, GetSystemMetrics(SM_CXSMICON));
    Class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = WindowClassName;
    if (!RegisterClassExW(&Class))
      throw std::runtime_error("the window class cannot be registered");
  }
  // An icon of one pixel, wholly transparent: its mask keeps what lies under it, its colour adds none.
  const BYTE Keep = 0xFF, NoColour = 0;
  BlankPicture_ = CreateIcon(Instance_, 1, 1, 1, 1, &Keep, &NoColour);
  // Made at the system's density, then laid out for its monitor's, which differs only where the
  // monitors differ.
  const SIZE Frame = FrameSize(SystemDpi());
  const POINT Place = ScreenPlace(Frame, SystemDpi());
  Window_ = CreateWindowExW(WindowExStyle, WindowClassName, Wide(MainWindow.Caption).c_str(), WindowStyle, Place.x,
                            Place.y, Frame.cx, Frame.cy, nullptr, nullptr, Instance_, this);
  if (Window_ == nullptr)
    throw std::runtime_error("the main window cannot be created");
  BuildControls();
  BuildStatusBar();
  SetFocusOrder();
  ScaleTo(DpiOfWindow(Window_));
  // A report dropped: the picker's own action with the dropped file for the dialog's answer.
  Drop_ = std::make_unique<TFileDropTarget>(Window_, IsDroppedReport,
                                            [this](const TFileDropTarget::TPaths& Paths) { TakeReport(Paths.front()); });
  Form_.DecimalSeparator = DecimalSeparatorFromEnvironment();
}

TFMain::~TFMain() {
  if (Window_ != nullptr)
    DestroyWindow(Window_);
  DestroyIcon(BlankPicture_);
  DeleteObject(Font_);
  DeleteObject(MemoFont_);
}

void TFMain::Show(int ShowCommand) {
  ShowWindow(Window_, ShowCommand);
  UpdateWindow(Window_);
  SetFocus(Control("eRondFile"));
}

bool TFMain::PreTranslate(MSG& Message) { return IsDialogMessageW(Window_, &Message) != FALSE; }

HWND TFMain::Control(std::string_view Name) const {
  const auto Table = Controls();
  return Controls_.at(static_cast<std::size_t>(&ControlSpec(Name) - Table.data()));
}

void TFMain::BuildControls() {
  const auto Table = Controls();
  for (std::size_t i = 0; i < Table.size(); ++i)
    Controls_.push_back(BuildControl(Table[i], FirstControlId + static_cast<int>(i)));
}

HWND TFMain::BuildControl(const TControlSpec& Design, int Id) {
  const wchar_t* Class = L"BUTTON";
  DWORD Style = WS_CHILD | WS_VISIBLE | WS_GROUP;
  DWORD ExStyle = 0;
  switch (Design.Kind) {
  case TControlKind::GroupBox:
  case TControlKind::RadioGroup:
    // Below every other control, and clipped by them, so that its frame never paints over them.
    Style |= BS_GROUPBOX | WS_CLIPSIBLINGS;
    break;
  case TControlKind::Label:
    Class = L"STATIC";
    Style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX;
    break;
  case TControlKind::Edit:
    Class = L"EDIT";
    Style |= ES_AUTOHSCROLL;
    ExStyle = WS_EX_CLIENTEDGE;
    break;
  case TControlKind::Memo:
    Class = L"EDIT";
    // No word wrap and no scroll bars: long lines scroll sideways, as typed.
    Style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    ExStyle = WS_EX_CLIENTEDGE;
    break;
  case TControlKind::CheckBox:
    Style |= BS_AUTOCHECKBOX;
    break;
  case TControlKind::ComboBox:
    Class = L"COMBOBOX";
    Style |= CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;
    break;
  case TControlKind::SpeedButton:
    // A picture button whose picture is wholly transparent shows nothing, as designed, while its
    // text is the name that screen readers give it. (Without a picture the system's styled buttons
    // show the text.)
    Style |= BS_PUSHBUTTON | BS_ICON;
    break;
  case TControlKind::Button:
    // The default button: Enter presses it, as in a dialog.
    Style |= BS_DEFPUSHBUTTON;
    break;
  }
  // Group frames hold tab stops but are none; a radio group's stop is its first item.
  if (Design.TabOrder != NoTabOrder && Design.Kind != TControlKind::GroupBox && Design.Kind != TControlKind::RadioGroup)
    Style |= WS_TABSTOP;
  if (!Design.Enabled)
    Style |= WS_DISABLED;
  const std::wstring Text = Design.Kind == TControlKind::Memo          ? std::wstring()
                            : Design.Kind == TControlKind::SpeedButton ? Wide(ReportPickerHint)
                                                                        : Wide(Design.Text);
  // Placed by ScaleTo.
  HWND Control = CreateWindowExW(ExStyle, Class, Text.c_str(), Style, 0, 0, 0, 0, Window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)), Instance_, nullptr);
  if (Control == nullptr)
    throw std::runtime_error("the control " + std::string(Design.Name) + " cannot be created");
  switch (Design.Kind) {
  case TControlKind::Edit:
    // No length limit.
    SendMessageW(Control, EM_SETLIMITTEXT, 0, 0);
    break;
  case TControlKind::Memo:
    SendMessageW(Control, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(Control, MemoProc, 0, 0);
    SetWindowTextW(Control, AnsiToWide(NormaliseLineBreaks(Design.Text)).c_str());
    break;
  case TControlKind::RadioGroup:
    BuildRadioItems(Design);
    break;
  case TControlKind::SpeedButton:
    SendMessageW(Control, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(BlankPicture_));
    SetWindowSubclass(Control, NoFocusProc, 0, 0);
    AddTooltip(Control, ReportPickerHint);
    break;
  case TControlKind::ComboBox:
    for (const char* Item : Design.Items)
      SendMessageW(Control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(Item).c_str()));
    SendMessageW(Control, CB_SETCURSEL, static_cast<WPARAM>(Design.ItemIndex), 0);
    SetWindowTextW(Control, Text.c_str());
    break;
  default:
    break;
  }
  return Control;
}

void TFMain::BuildRadioItems(const TControlSpec& Design) {
  for (std::size_t i = 0; i < RadioItems_.size(); ++i) {
    // The first item opens the group and is its tab stop; the arrow keys move between the items.
    DWORD Style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0);
    if (!Design.Enabled)
      Style |= WS_DISABLED;
    RadioItems_[i] = CreateWindowExW(
        0, L"BUTTON", Wide(Design.Items[i]).c_str(), Style, 0, 0, 0, 0, Window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstRadioItemId + static_cast<int>(i))), Instance_, nullptr);
  }
  SendMessageW(RadioItems_.at(static_cast<std::size_t>(Design.ItemIndex)), BM_SETCHECK, BST_CHECKED, 0);
}

void TFMain::BuildStatusBar() {
  // Placed by the window itself at the designed height, which the bar would make taller for its font.
  StatusBar1_ = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN,
                                0, 0, 0, 0, Window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(StatusBarId)),
                                Instance_, nullptr);
  SetStatusParts();
  for (std::size_t i = 0; i < std::size(StatusPanels); ++i)
    SetStatusText(static_cast<int>(i), std::string(StatusPanels[i].Text));
}

void TFMain::SetStatusParts() {
  // Each part's right edge; the last one reaches to the bar's end.
  std::array<int, std::size(StatusPanels)> Edges{};
  int Right = 0;
  for (std::size_t i = 0; i < Edges.size(); ++i) {
    Right += StatusPanels[i].Width;
    Edges[i] = i + 1 == Edges.size() ? -1 : Scaled(Right);
  }
  SendMessageW(StatusBar1_, SB_SETPARTS, Edges.size(), reinterpret_cast<LPARAM>(Edges.data()));
}

int TFMain::Scaled(int Length) const { return ScaledLength(Length, static_cast<int>(Dpi_)); }

void TFMain::ScaleTo(UINT Dpi, std::optional<POINT> To) {
  Dpi_ = Dpi;
  const HFONT OldFont = Font_;
  const HFONT OldMemoFont = MemoFont_;
  Font_ = MakeFont(MainWindow.FontFace, DEFAULT_PITCH | FF_SWISS, Dpi);
  MemoFont_ = MakeFont(MainWindow.MemoFontFace, FIXED_PITCH | FF_MODERN, Dpi);
  const auto Table = Controls();
  for (std::size_t i = 0; i < Table.size(); ++i)
    PlaceControl(Table[i], Controls_[i]);
  const TControlSpec& Group = ControlSpec("RGInputType");
  for (std::size_t i = 0; i < RadioItems_.size(); ++i) {
    TBounds Item = RadioItemBounds(Group, static_cast<int>(i));
    Item.Left += Group.Bounds.Left;
    Item.Top += Group.Bounds.Top;
    const TBounds At = ScaledBounds(InWindow(Group, Item), static_cast<int>(Dpi));
    SetWindowPos(RadioItems_[i], nullptr, At.Left, At.Top, At.Width, At.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(RadioItems_[i], WM_SETFONT, reinterpret_cast<WPARAM>(Font_), TRUE);
  }
  SendMessageW(StatusBar1_, WM_SETFONT, reinterpret_cast<WPARAM>(Font_), TRUE);
  SetStatusParts();
  Icons_.Set(Window_, Instance_, Dpi);
  SIZE Frame = FrameSize(Dpi);
  SetWindowPos(Window_, nullptr, To ? To->x : 0, To ? To->y : 0, Frame.cx, Frame.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | (To ? 0 : SWP_NOMOVE));
  // Where the frame is not drawn at the window's density (Wine draws it at the system's), the
  // client area comes out another size: the frame is made up for it.
  RECT Client{};
  GetClientRect(Window_, &Client);
  const int Width = Scaled(MainWindow.ClientWidth);
  const int Height = Scaled(MainWindow.ClientHeight);
  if (Client.right != Width || Client.bottom != Height) {
    Frame.cx += Width - Client.right;
    Frame.cy += Height - Client.bottom;
    SetWindowPos(Window_, nullptr, 0, 0, Frame.cx, Frame.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    GetClientRect(Window_, &Client);
  }
  PlaceStatusBar(Client.right, Client.bottom);
  DeleteObject(OldFont);
  DeleteObject(OldMemoFont);
}

void TFMain::PlaceControl(const TControlSpec& Design, HWND Control) {
  TBounds At = ScaledBounds(InWindow(Design, Design.Bounds), static_cast<int>(Dpi_));
  if (Design.Kind == TControlKind::Label)
    // The designed sizes fit the designed font only: a wider text grows its label beside it.
    At.Width = FittedLabelWidth(Design, TextWidth(Design.Text, Font_), static_cast<int>(Dpi_));
  // A combo box's height is its field's with the list dropped down below it.
  const bool Combo = Design.Kind == TControlKind::ComboBox;
  const int ListHeight = Combo ? static_cast<int>(Design.Items.size()) * Scaled(MainWindow.ComboItemHeight) + Scaled(2) : 0;
  SetWindowPos(Control, nullptr, At.Left, At.Top, At.Width, At.Height + ListHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(Design.Kind == TControlKind::Memo ? MemoFont_ : Font_),
               TRUE);
  if (Combo) {
    // The field's height makes the box as high as designed: the designed height less the box's
    // edges, then less what the system's frame turns out to add beyond them at this density.
    const int Field = At.Height - 2 * SystemMetricAtDpi(SM_CYEDGE, Dpi_) - Scaled(2);
    SendMessageW(Control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Field);
    RECT Box{};
    GetWindowRect(Control, &Box);
    if (Box.bottom - Box.top != At.Height)
      SendMessageW(Control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Field + At.Height - (Box.bottom - Box.top));
    // Windows takes the list's item height as given; Wine keeps its font's.
    SendMessageW(Control, CB_SETITEMHEIGHT, 0, Scaled(MainWindow.ComboItemHeight));
  }
}

// Along the bottom edge, as wide as the window, at the designed height.
void TFMain::PlaceStatusBar(int ClientWidth, int ClientHeight) {
  const int Height = Scaled(MainWindow.StatusBarHeight);
  MoveWindow(StatusBar1_, 0, ClientHeight - Height, ClientWidth, Height, TRUE);
}

// Tab follows the order of the window's children: the controls in their focus order first, the
// labels after them and the group frames last, at the bottom.
void TFMain::SetFocusOrder() {
  constexpr UINT Keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  HWND Previous = HWND_TOP;
  const auto Follow = [&](HWND Control) {
    SetWindowPos(Control, Previous, 0, 0, 0, 0, Keep);
    Previous = Control;
  };
  for (const TControlSpec* Design : FocusOrder()) {
    if (Design->Kind == TControlKind::RadioGroup)
      for (HWND Item : RadioItems_)
        Follow(Item);
    else
      Follow(Control(Design->Name));
  }
  // Backwards through the table, so that a group box lies above the one that holds it.
  const auto Table = Controls();
  for (auto Design = Table.rbegin(); Design != Table.rend(); ++Design)
    if (Design->Kind == TControlKind::GroupBox || Design->Kind == TControlKind::RadioGroup)
      SetWindowPos(Control(Design->Name), HWND_BOTTOM, 0, 0, 0, 0, Keep);
}

std::string TFMain::GetEditText(TControl Box) const {
  const std::wstring Text = WindowText(Control(ControlSpec(Box).Name));
  return IsPathBox(Box) ? WideToUtf8(Text) : WideToAnsi(Text);
}

void TFMain::SetEditText(TControl Box, const std::string& Text) {
  SetWindowTextW(Control(ControlSpec(Box).Name), (IsPathBox(Box) ? Utf8ToWide(Text) : AnsiToWide(Text)).c_str());
}

std::string TFMain::GetStatusText(int Panel) const { return StatusTexts_.at(static_cast<std::size_t>(Panel)); }

void TFMain::SetStatusText(int Panel, const std::string& Text) {
  StatusTexts_.at(static_cast<std::size_t>(Panel)) = Text;
  SendMessageW(StatusBar1_, SB_SETTEXTW, static_cast<WPARAM>(Panel), reinterpret_cast<LPARAM>(AnsiToWide(Text).c_str()));
  // Shown at once: an action runs to its end before the message loop paints again.
  UpdateWindow(StatusBar1_);
}

int TFMain::GetInputType() const {
  for (std::size_t i = 0; i < RadioItems_.size(); ++i)
    if (SendMessageW(RadioItems_[i], BM_GETCHECK, 0, 0) == BST_CHECKED)
      return static_cast<int>(i);
  return -1;
}

void TFMain::SetSurveyProgram(const std::string& Text) {
  SetWindowTextW(Control("MSurveyProgram"), AnsiToWide(NormaliseLineBreaks(Text)).c_str());
}

std::string TFMain::GetSurveyProgram() const {
  return NormaliseLineBreaks(WideToAnsi(WindowText(Control("MSurveyProgram"))));
}

void TFMain::ShowMessage(const std::string& Text) { ShowBox(Text, 0); }

std::optional<std::string> TFMain::RunOpenDialog() {
  const TOpenDialogSpec& Design = OpenDialogSpec();
  const std::wstring Title = Wide(Design.Title);
  const std::wstring Filters = FilterList(Design);
  const std::wstring DefaultExt = Wide(Design.DefaultExt);
  const std::wstring InitialFolder = Wide(Design.InitialFolder);
  std::wstring File = DialogFile_;
  File.resize(PathCapacity, L'\0');
  OPENFILENAMEW Dialog{};
  Dialog.lStructSize = sizeof(Dialog);
  Dialog.hwndOwner = Window_;
  Dialog.lpstrFilter = Filters.c_str();
  Dialog.nFilterIndex = 1;
  Dialog.lpstrFile = File.data();
  Dialog.nMaxFile = static_cast<DWORD>(File.size());
  Dialog.lpstrInitialDir = FolderExists(InitialFolder) ? InitialFolder.c_str() : nullptr;
  Dialog.lpstrTitle = Title.c_str();
  Dialog.lpstrDefExt = DefaultExt.c_str();
  Dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ENABLESIZING |
                 OFN_NOCHANGEDIR;
  if (!RunModal_.OpenDialog(Dialog))
    return std::nullopt;
  DialogFile_ = File.c_str();
  return WideToUtf8(DialogFile_);
}

void TFMain::AddTooltip(HWND Control, std::string_view Text) {
  if (Tooltips_ == nullptr)
    Tooltips_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, Window_, nullptr, Instance_, nullptr);
  std::wstring Tip = Wide(Text);
  TOOLINFOW Tool{};
  Tool.cbSize = sizeof Tool;
  Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  Tool.hwnd = Window_;
  Tool.uId = reinterpret_cast<UINT_PTR>(Control);
  Tool.lpszText = Tip.data();
  SendMessageW(Tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
}

void TFMain::TakeReport(const std::string& Path) {
  RunAction([&Path](TFormState& Form) { ::TakeReport(Form, Path); });
}

void TFMain::RunAction(const std::function<void(TFormState&)>& Action) {
  try {
    Action(Form_);
  } catch (const std::exception& Error) {
    ShowBox(WindowErrorText(Error, Form_.DecimalSeparator), MB_ICONSTOP);
  }
}

void TFMain::ShowBox(const std::string& Text, UINT Icon) {
  RunModal_.Box(Window_, AnsiToWide(Text), Wide(MainWindow.Caption), MB_OK | Icon);
}

LRESULT TFMain::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case WM_COMMAND: {
    const int Id = LOWORD(WParam);
    if (Id == IDCANCEL) {
      // Escape closes the window, as it closes a dialog.
      PostMessageW(Window_, WM_CLOSE, 0, 0);
      return 0;
    }
    const std::size_t Row = static_cast<std::size_t>(Id - FirstControlId);
    if (HIWORD(WParam) == BN_CLICKED && Id >= FirstControlId && Row < Controls().size())
      if (const TAction Action = ClickAction(Controls()[Row].Name))
        RunAction(Action);
    return 0;
  }
  case WM_DROPFILES:
    Drop_->DroppedFiles(reinterpret_cast<HDROP>(WParam));
    return 0;
  case DM_GETDEFID:
    return MAKELRESULT(GetDlgCtrlID(Control("BBConvert")), DC_HASDEFID);
  case WM_SIZE:
    PlaceStatusBar(LOWORD(LParam), HIWORD(LParam));
    return 0;
  case WM_DPICHANGED: {
    // On a monitor of another density: laid out for it, where the system suggests.
    const auto* Suggested = reinterpret_cast<const RECT*>(LParam);
    ScaleTo(HIWORD(WParam), POINT{Suggested->left, Suggested->top});
    return 0;
  }
  case WM_SETTINGCHANGE:
    if (LParam != 0 && std::wcscmp(reinterpret_cast<const wchar_t*>(LParam), L"intl") == 0)
      Form_.DecimalSeparator = DecimalSeparatorFromEnvironment();
    return 0;
  case WM_ACTIVATE:
    // The focus comes back to the control that had it.
    if (LOWORD(WParam) == WA_INACTIVE) {
      LastFocus_ = GetFocus();
    } else if (LastFocus_ != nullptr) {
      SetFocus(LastFocus_);
      return 0;
    }
    break;
  case WM_DESTROY:
    Drop_.reset();
    // Closing the window ends the program.
    PostQuitMessage(0);
    return 0;
  case WM_NCDESTROY: {
    HWND Closing = Window_;
    Window_ = nullptr;
    SetWindowLongPtrW(Closing, GWLP_USERDATA, 0);
    return DefWindowProcW(Closing, Message, WParam, LParam);
  }
  default:
    break;
  }
  return DefWindowProcW(Window_, Message, WParam, LParam);
}
