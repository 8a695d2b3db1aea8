// The map window on Windows: the system's side of the presenter's screen.
#include "map/window/win32/WinMapWindow.h"

#include <commctrl.h>
#include <commdlg.h>
#include <windowsx.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "form/DisplayScale.h"
#include "map/desktop/AboutText.h"
#include "map/window/MapSave.h"
#include "map/window/win32/DepthDialog.h"
#include "map/window/win32/WinCopyAndPrint.h"
#include "survey/Errors.h"
#include "survey/FileSystem.h"
#include "survey/os/WindowsSettings.h"
#include "survey/os/WindowsText.h"
#include "survey/os/WindowsWindowProcedure.h"

namespace {

constexpr wchar_t ClassName[] = L"KestovarMapWindow";
// Private to this window: posted by WakeForPicture and handled in HandleMessage. Numbers from
// WM_APP up are not used by the system.
constexpr UINT PictureArrived = WM_APP + 1;
constexpr UINT_PTR SettleTimer = 1;
// At 96 dots per inch; larger on a denser display.
constexpr SIZE DefaultWindow{1200, 800};
// A command's identifier: its row's place in the command table, above the identifiers the system's
// own commands use.
constexpr WORD FirstCommand = 100;
// The recent files' entries, one identifier each, above the commands'.
constexpr WORD FirstRecent = 900;

// A class is registered once for each process, so a second window finds it here and shares the
// first one's procedure.
void RegisterClassOnce(HINSTANCE Instance, WNDPROC Procedure) {
  WNDCLASSEXW Class{};
  if (GetClassInfoExW(Instance, ClassName, &Class))
    return;
  Class.cbSize = sizeof Class;
  // Without CS_DBLCLKS no WM_LBUTTONDBLCLK would arrive. No background brush is set, as Paint
  // covers the whole map area itself.
  Class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = Instance;
  Class.hIcon = ProgramIcon(Instance, GetSystemMetrics(SM_CXICON));
  Class.hIconSm = ProgramIcon(Instance, GetSystemMetrics(SM_CXSMICON));
  Class.lpszClassName = ClassName;
  RegisterClassExW(&Class);
}

// The filters of Types, as the save dialog takes them: "PNG picture (*.png)", "*.png", ...
std::wstring FiltersOf(const std::vector<TMapFormat>& Types) {
  std::wstring Filters;
  for (const TMapFormat Format : Types) {
    const TSaveType& Type = SaveTypeOf(Format);
    const std::wstring Extension = Utf8ToWide(std::string(Type.Extension));
    // Each type adds two null-ended strings. The nulls are added as characters, since a literal
    // L"\0" would append nothing; the list's closing empty string comes from the null that c_str()
    // adds.
    Filters += Utf8ToWide(std::string(Type.Name)) + L" (*." + Extension + L")" + L'\0' + L"*." + Extension + L'\0';
  }
  return Filters;
}

WORD VirtualKeyOf(TKey Key) {
  switch (Key) {
  case TKey::Tab: return VK_TAB;
  case TKey::Up: return VK_UP;
  case TKey::Down: return VK_DOWN;
  case TKey::PageUp: return VK_PRIOR;
  case TKey::PageDown: return VK_NEXT;
  case TKey::Escape: return VK_ESCAPE;
  case TKey::F1: return VK_F1;
  case TKey::F5: return VK_F5;
  // The other keys are passed on by value, so a TKey not listed above must equal its Windows
  // virtual key code, as capital letters and digits do in ASCII.
  default: return static_cast<WORD>(Key);
  }
}

// The accelerator table of every command with a key; the caller destroys it.
HACCEL CreateKeyTable() {
  std::vector<ACCEL> Table;
  WORD Command = FirstCommand;
  // Command advances for rows without a key too, so an identifier is FirstCommand plus the row's
  // index: the row at index 2 has 102. HandleMessage subtracts to get the row back, and AppendRows
  // must count the same way.
  for (const TMapCommandRow& Row : MapCommands()) {
    const BYTE Held = static_cast<BYTE>(FVIRTKEY | (Row.Key.Ctrl ? FCONTROL : 0) | (Row.Key.Shift ? FSHIFT : 0));
    if (Row.Key.Key != TKey::None)
      Table.push_back(ACCEL{Held, VirtualKeyOf(Row.Key.Key), Command});
    ++Command;
  }
  // The system keeps its own copy of the entries, so the vector may go when this returns.
  return CreateAcceleratorTableW(Table.data(), static_cast<int>(Table.size()));
}

// Menu's items: the rows of Which, each its label and its key after a tab; Recent the submenu that
// stands for the recent files' row.
void AppendRows(HMENU Menu, TMapMenu Which, HMENU Recent) {
  WORD Command = FirstCommand;
  for (const TMapCommandRow& Row : MapCommands()) {
    if (Row.Menu == Which) {
      // A separator is left out at the top of a menu, where it would have nothing above it to
      // divide.
      if (Row.Apart && GetMenuItemCount(Menu) > 0)
        AppendMenuW(Menu, MF_SEPARATOR, 0, nullptr);
      const std::string Key = KeyText(Row.Key);
      if (Row.Command == TMapCommand::RecentFiles)
        AppendMenuW(Menu, MF_POPUP, reinterpret_cast<UINT_PTR>(Recent), Utf8ToWide(Row.Label).c_str());
      else
        AppendMenuW(Menu, MF_STRING, Command, Utf8ToWide(Row.Label + (Key.empty() ? "" : "\t" + Key)).c_str());
    }
    ++Command;
  }
}

// The menu bar, with Recent as File's submenu of recent files; the window it is given to destroys it.
HMENU CreateMenuBar(HMENU Recent) {
  const HMENU Bar = CreateMenu();
  for (const TMapMenuTitle& Title : MapMenus) {
    const HMENU Items = CreatePopupMenu();
    AppendRows(Items, Title.Menu, Recent);
    AppendMenuW(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(Items), Utf8ToWide(Title.Title).c_str());
  }
  return Bar;
}

// "Reports (*.txt)", "*.txt", ... as the open dialog takes them.
std::wstring FiltersOf(const std::vector<TOpenFilter>& Filters) {
  std::wstring List;
  for (const TOpenFilter& Filter : Filters) {
    // "*" alone becomes "*.*", the usual Windows pattern for all files.
    const std::wstring Pattern = Utf8ToWide(Filter.Pattern == "*" ? "*.*" : Filter.Pattern);
    List += Utf8ToWide(Filter.Name) + L" (" + Pattern + L")" + L'\0' + Pattern + L'\0';
  }
  return List;
}

// Every monitor's work area.
BOOL CALLBACK AddMonitor(HMONITOR Monitor, HDC, LPRECT, LPARAM Into) {
  MONITORINFO Info{};
  Info.cbSize = sizeof Info;
  if (GetMonitorInfoW(Monitor, &Info)) {
    const RECT& Work = Info.rcWork;
    // Turned from edges into origin and size. The origin may be negative, for a monitor to the
    // left of or above the primary one.
    reinterpret_cast<std::vector<TMonitorArea>*>(Into)->push_back(
        {{Work.left, Work.top, Work.right - Work.left, Work.bottom - Work.top}, (Info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  }
  // FALSE would end the enumeration, so a monitor that gives no information is merely left out.
  return TRUE;
}

// The painter's red, green, blue and alpha as the DIB's blue, green, red and unused byte.
void SwapRedAndBlue(std::vector<uint8_t>& Pixels) {
  // Works on whole pixels of four bytes; a shorter remainder at the end is left as it is. The
  // fourth byte is not touched.
  for (std::size_t At = 0; At + 3 < Pixels.size(); At += 4)
    std::swap(Pixels[At], Pixels[At + 2]);
}

BITMAPINFO TopDownInfo(int Width, int Height) {
  BITMAPINFO Info{};
  // The negative height says that the rows run from the top down, as the painter's do. At 32 bits
  // a pixel every row is a multiple of four bytes and needs no padding.
  Info.bmiHeader = {sizeof Info.bmiHeader, Width, -Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  return Info;
}

}  // namespace

TWinMapWindow::TWinMapWindow(HINSTANCE Instance, TWindowSource Source, const std::string& Path,
                             std::optional<TMapSize> MapSize, TView First, TBatchOptions Reading)
    : Presenter_(*this, std::move(Source), Path, First, std::move(Reading)) {
  // The classes of the status bar and the tab strip must be registered before either control is
  // created below.
  INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&Controls);
  RegisterClassOnce(Instance,
                    ObjectWindowProcedure<TWinMapWindow, &TWinMapWindow::Window_, &TWinMapWindow::HandleMessage>);
  const std::wstring Title = Utf8ToWide(Path) + L" - kestovar-map";
  // There is no window yet to ask for its density, so the system's sizes it; ScaleTo takes the
  // window's own further down.
  const auto Scale = static_cast<int>(SystemDpi());
  // Made before the menu bar, which takes it in as File's submenu. From then on it is destroyed
  // along with the window's menu, so the destructor leaves it alone.
  Recent_ = CreatePopupMenu();
  Window_ = CreateWindowExW(0, ClassName, Title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            ScaledLength(DefaultWindow.cx, Scale), ScaledLength(DefaultWindow.cy, Scale), nullptr,
                            CreateMenuBar(Recent_), Instance, this);
  if (!Window_)
    throw EKestovarError("The map window cannot be created");
  Drop_ = std::make_unique<TFileDropTarget>(Window_, TMapPresenter::TakesDrop,
                                            [this](const TFileDropTarget::TPaths& Paths) { Presenter_.Drop(Paths); });
  Instance_ = Instance;
  Keys_ = CreateKeyTable();
  // The status bar must be made before the tab strip: HandleMessage starts its own handling as
  // soon as TabStrip_ is set, and Layout and MapArea then use both.
  StatusBar_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, Window_, nullptr,
                               Instance, nullptr);
  // Made without WS_VISIBLE, so MapTop is 0 until ShowTabs has more than one name to show.
  TabStrip_ = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, Window_, nullptr,
                              Instance, nullptr);
  // Needs both bars, since it gives them their font and then lays them out.
  ScaleTo(DpiOfWindow(Window_));
  // A tracking tooltip, placed by the window beside the station under the pointer.
  Tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0,
                             0, Window_, nullptr, Instance, nullptr);
  TOOLINFOW Tool{};
  // The size without the structure's last member, which common controls of an older version would
  // refuse.
  Tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // TTF_TRACK leaves showing and hiding to TTM_TRACKACTIVATE, and TTF_ABSOLUTE puts the tip
  // exactly where TTM_TRACKPOSITION says. The tool is known by its window and its identifier, here
  // 0; SetTooltip must give the same pair.
  Tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  Tool.hwnd = Window_;
  Tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(Tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
  // Setting a width also lets the tip have several lines, so line breaks in its text take effect.
  SendMessageW(Tooltip_, TTM_SETMAXTIPWIDTH, 0, 1000);
  // Comes after the controls are made, because the methods the presenter can call on this window
  // send messages to them.
  Presenter_.Start();
  // MapSize is the size of the map alone, not of the window. It is applied after Start, so that a
  // tab strip shown by then is counted.
  if (MapSize) {
    const int Dpi = static_cast<int>(Dpi_);
    SetMapArea({ScaledLength(MapSize->Width, Dpi), ScaledLength(MapSize->Height, Dpi)});
  }
}

TWinMapWindow::~TWinMapWindow() {
  if (Picture_)
    DeleteObject(Picture_);
  if (Back_)
    DeleteObject(Back_);
  if (Font_)
    DeleteObject(Font_);
  if (Change_)
    FindCloseChangeNotification(Change_);
  if (Keys_)
    DestroyAcceleratorTable(Keys_);
  if (Window_) {
    // DestroyWindow sends its messages before it returns, so the window's user data is cleared
    // first.
    SetWindowLongPtrW(Window_, GWLP_USERDATA, 0);
    DestroyWindow(Window_);
  }
}

void TWinMapWindow::Show(int ShowCommand) {
  ShowWindow(Window_, ShowCommand);
  // Paints at once, instead of when the message queue has nothing else to give.
  UpdateWindow(Window_);
}

bool TWinMapWindow::WatchFile(const std::string& Path) {
  // Another file opened: the last one's folder is watched no more.
  if (Change_)
    FindCloseChangeNotification(Change_);
  // Windows watches folders, not single files, so a change to a neighbouring file signals too.
  // Changes of name are included for programs that save by writing a new file and renaming it.
  Change_ = FindFirstChangeNotificationW(
      Utf8ToWide(FolderOf(Path)).c_str(), FALSE,
      FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE);
  // This call reports failure with INVALID_HANDLE_VALUE. It is turned into null because the
  // destructor and PumpMapWindow test for null.
  if (Change_ == INVALID_HANDLE_VALUE)
    Change_ = nullptr;
  return Change_ != nullptr;
}

void TWinMapWindow::FolderChanged() {
  // Armed again before the presenter is told, so that a change made while it works signals anew.
  // Without this call the handle would stay signalled and the message loop would wake without
  // pause.
  FindNextChangeNotification(Change_);
  Presenter_.FileChanged();
}

void TWinMapWindow::StartTimer(int Milliseconds) {
  // Setting a timer that is already running starts its time afresh. It then fires again and again
  // until StopTimer.
  SetTimer(Window_, SettleTimer, static_cast<UINT>(Milliseconds), nullptr);
}

void TWinMapWindow::StopTimer() { KillTimer(Window_, SettleTimer); }

// Posted rather than sent, so the caller finishes its work before the window begins to close.
void TWinMapWindow::Close() { PostMessageW(Window_, WM_CLOSE, 0, 0); }

// The strip's own height is where it would show a selected tab's page, which this window does not
// use: the map area begins there.
int TWinMapWindow::MapTop() const {
  // Its own style, not IsWindowVisible: the strip counts before the window is shown.
  if (!(GetWindowLongPtrW(TabStrip_, GWL_STYLE) & WS_VISIBLE))
    return 0;
  // The rectangle's size does not matter, as only its top is read: it starts at 0, and the strip
  // moves it down by the height of its tabs and border. That height depends on the strip's font.
  RECT Page{0, 0, 1000, 1000};
  TabCtrl_AdjustRect(TabStrip_, FALSE, &Page);
  return Page.top;
}

SIZE TWinMapWindow::MapArea() const {
  RECT Client{}, Bar{};
  GetClientRect(Window_, &Client);
  GetWindowRect(StatusBar_, &Bar);
  // The bar's rectangle is in screen coordinates, so only its height is used. With a client area
  // 700 high, tabs of 30 and a bar of 22, the map gets 648. A minimized window has no client area,
  // and the result is held at 0.
  return {Client.right, std::max<LONG>(0, Client.bottom - MapTop() - (Bar.bottom - Bar.top))};
}

TMapArea TWinMapWindow::Area() const {
  const SIZE Area = MapArea();
  // At 144 dots per inch the scale is 144 / 96 = 1.5.
  return {static_cast<int>(Area.cx), static_cast<int>(Area.cy), double(Dpi_) / USER_DEFAULT_SCREEN_DPI, 1};
}

TPoint TWinMapWindow::InArea(LPARAM Client) const {
  // The macros keep the sign, which LOWORD would lose: while the mouse is captured, a pointer 5
  // pixels left of the window gives -5, not 65531. A point over the tabs gets a negative Y.
  return {double(GET_X_LPARAM(Client)), double(GET_Y_LPARAM(Client) - MapTop())};
}

void TWinMapWindow::Layout() {
  // A status bar places itself along its parent's bottom edge when it gets WM_SIZE, whatever the
  // parameters, so it needs no coordinates.
  SendMessageW(StatusBar_, WM_SIZE, 0, 0);
  RECT Client{};
  GetClientRect(Window_, &Client);
  SetWindowPos(TabStrip_, nullptr, 0, 0, Client.right, MapTop(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinMapWindow::ScaleTo(UINT Dpi) {
  Dpi_ = Dpi;
  const HFONT Old = Font_;
  Font_ = MessageFontAtDpi(Dpi);
  SendMessageW(TabStrip_, WM_SETFONT, reinterpret_cast<WPARAM>(Font_), TRUE);
  SendMessageW(StatusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(Font_), TRUE);
  // The controls use the font handle without copying it, so the old font is deleted only once both
  // have the new one.
  if (Old)
    DeleteObject(Old);
  Icons_.Set(Window_, Instance_, Dpi);
  // Last, as the tabs' height follows from the font just set.
  Layout();
}

void TWinMapWindow::SetMapArea(SIZE Area) {
  const SIZE Now = MapArea();
  RECT Frame{};
  GetWindowRect(Window_, &Frame);
  // The window changes by the difference between the area wanted and the present one, so borders,
  // menu and bars need not be measured. A frame of 1216 by 859 around a map of 1200 by 778 becomes
  // 1016 by 781 for a map of 1000 by 700.
  SetWindowPos(Window_, nullptr, 0, 0, Frame.right - Frame.left + Area.cx - Now.cx,
               Frame.bottom - Frame.top + Area.cy - Now.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinMapWindow::ShowTabs(const std::vector<std::string>& Names) {
  TabCtrl_DeleteAllItems(TabStrip_);
  for (std::size_t At = 0; At < Names.size(); ++At) {
    // A named string, since pszText wants a writable pointer that is still valid when the item is
    // inserted.
    std::wstring Name = Utf8ToWide(Names[At]);
    TCITEMW Item{};
    Item.mask = TCIF_TEXT;
    Item.pszText = Name.data();
    TabCtrl_InsertItem(TabStrip_, static_cast<int>(At), &Item);
  }
  // A single name needs no strip. Showing or hiding it moves the map's top edge, so the layout
  // follows and then the whole client area is redrawn, not just the map.
  ShowWindow(TabStrip_, Names.size() > 1 ? SW_SHOWNA : SW_HIDE);
  Layout();
  InvalidateRect(Window_, nullptr, FALSE);
}

bool TWinMapWindow::TranslateKey(MSG& Message) const {
  // A key found in the table is sent to this window as WM_COMMAND, even when a child control has
  // the focus. True means the message is used up and must not be dispatched as well.
  return Keys_ && TranslateAcceleratorW(Window_, Keys_, &Message);
}

void TWinMapWindow::Invalidate() {
  const SIZE Area = MapArea();
  const int Top = MapTop();
  // Leaves out the tabs and the status bar, which paint themselves.
  const RECT MapRect{0, Top, Area.cx, Top + Area.cy};
  InvalidateRect(Window_, &MapRect, FALSE);
}

void TWinMapWindow::SetStatus(const std::string& Text) {
  SendMessageW(StatusBar_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(Utf8ToWide(Text).c_str()));
}

void TWinMapWindow::SetTooltip(const std::string& Text, TPoint At) {
  TOOLINFOW Tool{};
  Tool.cbSize = TTTOOLINFOW_V2_SIZE;
  Tool.hwnd = Window_;
  // An empty text hides the tip and leaves its last text and place as they were.
  if (Text.empty()) {
    SendMessageW(Tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&Tool));
    return;
  }
  const std::wstring Wide = Utf8ToWide(Text);
  Tool.lpszText = const_cast<wchar_t*>(Wide.c_str());
  SendMessageW(Tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&Tool));
  // At is in the map area, so the tabs' height is added before the point becomes a screen
  // position. The 16 pixels keep the tip clear of the pointer: (100, 50) under tabs of 30 gives
  // (116, 96) in the client area.
  POINT Beside{static_cast<LONG>(At.X) + 16, static_cast<LONG>(At.Y) + MapTop() + 16};
  ClientToScreen(Window_, &Beside);
  SendMessageW(Tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(Beside.x, Beside.y));
  // Activated last, so the tip appears with its new text and already in its place.
  SendMessageW(Tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&Tool));
}

// PostMessageW only queues, so this may be called from a thread other than the window's; the
// presenter hears of it on the window's thread, from HandleMessage.
void TWinMapWindow::WakeForPicture() { PostMessageW(Window_, PictureArrived, 0, 0); }

// The picture is kept as the screen keeps pixels, so that showing it moved or scaled is the
// screen's own copy.
void TWinMapWindow::TakePicture(int Width, int Height, std::vector<uint8_t> Pixels) {
  // Pixels came by value, so the swap in place changes this method's own vector.
  SwapRedAndBlue(Pixels);
  const BITMAPINFO Info = TopDownInfo(Width, Height);
  const HDC Screen = GetDC(Window_);
  // Made from the window's device context: a bitmap compatible with a fresh memory context would
  // be black and white.
  const HBITMAP Picture = CreateCompatibleBitmap(Screen, Width, Height);
  SetDIBits(Screen, Picture, 0, static_cast<UINT>(Height), Pixels.data(), &Info, DIB_RGB_COLORS);
  ReleaseDC(Window_, Screen);
  if (Picture_)
    DeleteObject(Picture_);
  Picture_ = Picture;
  PictureSize_ = {Width, Height};
}

// Drawn off screen first, so nothing flickers.
void TWinMapWindow::Paint() {
  // BeginPaint and EndPaint run even when there is no area to draw, because they mark the window
  // as painted; otherwise WM_PAINT would keep coming.
  PAINTSTRUCT Paint{};
  const HDC Screen = BeginPaint(Window_, &Paint);
  const TMapPaint Plan = Presenter_.Paint();
  const SIZE Area = MapArea();
  if (Area.cx > 0 && Area.cy > 0) {
    // The off-screen picture is kept from one step to the next: a window of millions of pixels
    // would otherwise get a new one for each wheel notch.
    if (!Back_ || BackSize_.cx != Area.cx || BackSize_.cy != Area.cy) {
      if (Back_)
        DeleteObject(Back_);
      Back_ = CreateCompatibleBitmap(Screen, Area.cx, Area.cy);
      BackSize_ = Area;
    }
    const HDC Memory = CreateCompatibleDC(Screen);
    // The bitmap selected before is put back at the end, as Back_ outlives this context and cannot
    // be deleted while selected into one.
    const HGDIOBJ Old = SelectObject(Memory, Back_);
    // Both are needed: the presenter wants the picture shown, and one has been taken.
    const bool Shown = Plan.Picture && Picture_;
    // White where no picture will cover the area.
    if (!Shown || PictureSize_.cx != Area.cx || PictureSize_.cy != Area.cy) {
      const RECT All{0, 0, Area.cx, Area.cy};
      FillRect(Memory, &All, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    if (Shown)
      PaintPicture(Memory, Plan);
    if (Plan.Ring)
      PaintRing(Memory, *Plan.Ring);
    // The order decides what covers what: the picture lies lowest, then the ring, and the notice
    // on top.
    PaintNotice(Memory, Area);
    // The off-screen picture begins at the map's own corner, so the tabs' height is added only
    // here.
    BitBlt(Screen, 0, MapTop(), Area.cx, Area.cy, Memory, 0, 0, SRCCOPY);
    SelectObject(Memory, Old);
    DeleteDC(Memory);
  }
  EndPaint(Window_, &Paint);
}

void TWinMapWindow::PaintPicture(HDC Memory, const TMapPaint& Plan) {
  const int Width = PictureSize_.cx, Height = PictureSize_.cy;
  const HDC Source = CreateCompatibleDC(Memory);
  const HGDIOBJ Old = SelectObject(Source, Picture_);
  const auto Draw = [&](const TPictureMove& Move) {
    StretchBlt(Memory, static_cast<int>(Move.X + 0.5), static_cast<int>(Move.Y + 0.5),
               static_cast<int>(Width * Move.ScaleX + 0.5), static_cast<int>(Height * Move.ScaleY + 0.5), Source, 0,
               0, Width, Height, SRCCOPY);
  };
  // COLORONCOLOR drops surplus rows and columns without mixing them. The default mode would
  // combine their bits, which spoils colours.
  SetStretchBltMode(Memory, COLORONCOLOR);
  // The picture is drawn first with a default move. Outside Plan.Inside this drawing stays;
  // inside, the moved one replaces it.
  Draw({});
  if (Plan.Moved) {
    const auto Pixel = [](double At) { return static_cast<LONG>(At); };
    // Rounded inwards, so that only whole pixels within Inside are touched: a left edge of 10.2
    // becomes 11 and a right edge of 99.7 becomes 99.
    const RECT Inside{Pixel(std::ceil(Plan.Inside.Left)), Pixel(std::ceil(Plan.Inside.Top)),
                      Pixel(std::floor(Plan.Inside.Right)), Pixel(std::floor(Plan.Inside.Bottom))};
    // The clipping must be undone before returning, since PaintRing and PaintNotice draw into the
    // same context.
    const int Saved = SaveDC(Memory);
    IntersectClipRect(Memory, Inside.left, Inside.top, Inside.right, Inside.bottom);
    // White first, because the moved picture may leave part of the rectangle uncovered, where the
    // first drawing would show through.
    FillRect(Memory, &Inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Draw(*Plan.Moved);
    RestoreDC(Memory, Saved);
  }
  // Takes Picture_ out of the context, so that TakePicture and the destructor can delete it.
  SelectObject(Source, Old);
  DeleteDC(Source);
}

void TWinMapWindow::PaintNotice(HDC Memory, SIZE Area) {
  const TPicture* Notice = Presenter_.NoticePicture(static_cast<int>(Area.cx));
  if (!Notice)
    return;
  // A copy, because the picture is the presenter's and must keep its order of colours for the next
  // paint.
  std::vector<uint8_t> Pixels = Notice->Pixels;
  SwapRedAndBlue(Pixels);
  const BITMAPINFO Info = TopDownInfo(Notice->Width, Notice->Height);
  // Copied pixel for pixel from the top left corner, without stretching. The fourth byte is
  // ignored, so the notice hides whatever is under it.
  SetDIBitsToDevice(Memory, 0, 0, static_cast<DWORD>(Notice->Width), static_cast<DWORD>(Notice->Height), 0, 0, 0,
                    static_cast<UINT>(Notice->Height), Pixels.data(), &Info, DIB_RGB_COLORS);
}

// Black over white, so that it shows on any colour.
void TWinMapWindow::PaintRing(HDC Memory, const THoverRing& Ring) {
  const int Radius = static_cast<int>(Ring.Radius + 0.5);
  const int X = static_cast<int>(Ring.At.X + 0.5), Y = static_cast<int>(Ring.At.Y + 0.5);
  // An empty brush leaves the inside of the circle as it is; Ellipse would otherwise fill it.
  const HGDIOBJ OldBrush = SelectObject(Memory, GetStockObject(NULL_BRUSH));
  // The wide white line goes first and the narrower black one over its middle, leaving white on
  // both sides. At a scale of 1.5 the widths are 6 and 3 pixels.
  for (const auto& [Colour, Width] : {std::pair{RGB(255, 255, 255), 4.0}, {RGB(0, 0, 0), 2.0}}) {
    const HPEN Pen = CreatePen(PS_SOLID, static_cast<int>(Width * Ring.Scale + 0.5), Colour);
    const HGDIOBJ OldPen = SelectObject(Memory, Pen);
    // Ellipse leaves out its right and bottom edges, hence the 1 added: around X 50 with radius 6
    // it is given 44 and 57 and covers 44 to 56, even on both sides.
    Ellipse(Memory, X - Radius, Y - Radius, X + Radius + 1, Y + Radius + 1);
    // A pen still selected into a context cannot be deleted, so the old one goes back first.
    SelectObject(Memory, OldPen);
    DeleteObject(Pen);
  }
  SelectObject(Memory, OldBrush);
}

std::optional<std::string> TWinMapWindow::AskDepth(const std::string& Initial) {
  // AskDepth_, when set, answers in place of the dialog. PrintDialog_, SaveDialog_, OpenDialog_
  // and MessageBox_ stand in for their dialogs in the same way.
  return AskDepth_ ? AskDepth_() : AskDepthText(Window_, Initial);
}

bool TWinMapWindow::PutViewOnClipboard(const TCopiedView& Copied) { return PutOnClipboard(Window_, Copied); }

// The :: is needed, as inside the class this method's name hides the free function.
bool TWinMapWindow::PutTextOnClipboard(const std::string& Text) { return ::PutTextOnClipboard(Window_, Text); }

std::unique_ptr<TPagePrinter> TWinMapWindow::AskPrinter(const std::string& Name, std::string& Why) {
  return PrintDialog_ ? PrintDialog_() : RunPrintDialog(Window_, Utf8ToWide(Name), Why);
}

TSaveAnswer TWinMapWindow::AskSaveName(const TSaveQuestion& Question) {
  return SaveDialog_ ? SaveDialog_(Question) : RunSaveDialog(Question);
}

// The system's dialog appends the extension of the type chosen to a name typed without one (a
// default extension asks it to), before it asks whether to replace an earlier file of that name.
TSaveAnswer TWinMapWindow::RunSaveDialog(const TSaveQuestion& Question) {
  std::wstring File = Utf8ToWide(Question.Suggested);
  // The buffer both offers the suggested name, ended by the first null of the padding, and
  // receives the answer. Its size has room for the longest path Windows allows.
  File.resize(32768, L'\0');
  const std::wstring Filters = FiltersOf(Question.Types);
  const std::wstring Title = Utf8ToWide(Question.Title);
  const std::wstring Extension = Utf8ToWide(std::string(SaveTypeOf(Question.Selected).Extension));
  OPENFILENAMEW Dialog{};
  Dialog.lStructSize = sizeof Dialog;
  Dialog.hwndOwner = Window_;
  Dialog.lpstrFilter = Filters.c_str();
  // The dialog counts filters from 1, so the type at position 0 is filter 1.
  Dialog.nFilterIndex = static_cast<DWORD>(
      std::find(Question.Types.begin(), Question.Types.end(), Question.Selected) - Question.Types.begin() + 1);
  Dialog.lpstrFile = File.data();
  Dialog.nMaxFile = static_cast<DWORD>(File.size());
  Dialog.lpstrTitle = Title.c_str();
  Dialog.lpstrDefExt = Extension.c_str();
  // OFN_NOCHANGEDIR keeps the process's current folder, on which relative paths depend, from
  // following the user through the dialog.
  Dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  // A cancelled dialog gives an empty name, with the type left as it was asked.
  if (!GetSaveFileNameW(&Dialog))
    return {{}, Question.Selected};
  // The dialog has put the user's filter here, again counted from 1: filter 2 is Types[1]. 0 is
  // taken as the first type and a number too high as the last, so Types must not be empty.
  const std::size_t Chosen = Dialog.nFilterIndex >= 1 ? Dialog.nFilterIndex - 1 : 0;
  return {WideToUtf8(File.c_str()), Question.Types[std::min(Chosen, Question.Types.size() - 1)]};
}

std::optional<std::string> TWinMapWindow::AskOpenName(const TOpenQuestion& Question) {
  if (OpenDialog_)
    return OpenDialog_(Question);
  std::wstring File(32768, L'\0');
  const std::wstring Filters = FiltersOf(Question.Filters);
  const std::wstring Title = Utf8ToWide(Question.Title);
  const std::wstring StartFolder = Utf8ToWide(Question.Folder);
  OPENFILENAMEW Dialog{};
  Dialog.lStructSize = sizeof Dialog;
  Dialog.hwndOwner = Window_;
  Dialog.lpstrFilter = Filters.c_str();
  Dialog.nFilterIndex = 1;
  Dialog.lpstrFile = File.data();
  Dialog.nMaxFile = static_cast<DWORD>(File.size());
  // Null leaves the starting folder to Windows.
  Dialog.lpstrInitialDir = StartFolder.empty() ? nullptr : StartFolder.c_str();
  Dialog.lpstrTitle = Title.c_str();
  Dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&Dialog))
    return std::nullopt;
  // Reading through c_str() stops at the first null and so drops the unused rest of the buffer.
  return WideToUtf8(File.c_str());
}

void TWinMapWindow::ShowMessage(const std::string& Text) {
  if (MessageBox_)
    return MessageBox_(Text);
  MessageBoxW(Window_, Utf8ToWide(Text).c_str(), L"kestovar-map", MB_OK | MB_ICONWARNING);
}

namespace {

constexpr int CopyVersionButton = 100;

// The copy button copies and leaves the box open.
HRESULT CALLBACK AboutCallback(HWND Box, UINT Note, WPARAM Button, LPARAM, LONG_PTR) {
  // S_FALSE keeps a task dialog open after a click; S_OK lets the click on OK close it.
  if (Note == TDN_BUTTON_CLICKED && static_cast<int>(Button) == CopyVersionButton) {
    PutTextOnClipboard(Box, AboutVersionText());
    return S_FALSE;
  }
  return S_OK;
}

}  // namespace

void TWinMapWindow::ShowAbout() {
  const std::wstring Text = Utf8ToWide(AboutText(false));
  const TASKDIALOG_BUTTON Copy{CopyVersionButton, L"&Copy version"};
  TASKDIALOGCONFIG Box{};
  Box.cbSize = sizeof Box;
  Box.hwndParent = Window_;
  Box.hInstance = Instance_;
  Box.dwCommonButtons = TDCBF_OK_BUTTON;
  Box.pszWindowTitle = L"About Kestovar";
  Box.pszContent = Text.c_str();
  Box.cButtons = 1;
  Box.pButtons = &Copy;
  Box.nDefaultButton = IDOK;
  Box.pfCallback = AboutCallback;
  // Returns only when the box is closed, so the local text and button it points to stay valid for
  // as long as it needs them.
  TaskDialogIndirect(&Box, nullptr, nullptr, nullptr);
}

void TWinMapWindow::ShowFileName(const std::string& Path) {
  SetWindowTextW(Window_, (Utf8ToWide(Path) + L" - kestovar-map").c_str());
}

void TWinMapWindow::ShowRecentFiles(const std::vector<TRecentItem>& Items) {
  // The menu is emptied, not replaced, because the File menu holds this very handle. The command
  // rows at its end go too and are added again below.
  while (GetMenuItemCount(Recent_) > 0)
    DeleteMenu(Recent_, 0, MF_BYPOSITION);
  RecentPaths_.clear();
  for (std::size_t Index = 0; Index < Items.size(); ++Index) {
    // The ampersand makes the number the entry's access key: the first file is chosen with 1.
    const std::wstring Text = L"&" + std::to_wstring(Index + 1) + L" " + Utf8ToWide(Items[Index].Text);
    // The identifier carries the position: the third file has 902. RecentPaths_ is filled in the
    // same order, greyed entries included, so that HandleMessage can use the position for the path
    // and for OpenRecent.
    AppendMenuW(Recent_, MF_STRING | (Items[Index].Enabled ? 0 : MF_GRAYED), FirstRecent + Index, Text.c_str());
    RecentPaths_.push_back(Items[Index].Path);
  }
  AppendRows(Recent_, TMapMenu::RecentFiles, nullptr);
}

void TWinMapWindow::AddToSystemRecent(const std::string& Path) {
  SHAddToRecentDocs(SHARD_PATHW, Utf8ToWide(Path).c_str());
}

bool TWinMapWindow::OpenInBrowser(const std::string& Path) {
  // ShellExecuteW reports success with a value above 32; its handle type has no other meaning.
  return reinterpret_cast<INT_PTR>(
             ShellExecuteW(Window_, L"open", Utf8ToWide(Path).c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

std::string TWinMapWindow::ProgramFolder() const { return WideToUtf8(RunningProgramFolder()); }

void TWinMapWindow::ShowPlaced(bool SizeGiven) {
  std::vector<TMonitorArea> Monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&Monitors));
  RECT Frame{};
  GetWindowRect(Window_, &Frame);
  const TWindowPlace Place =
      Presenter_.OpeningPlace(Frame.right - Frame.left, Frame.bottom - Frame.top, SizeGiven, Monitors);
  // Placed while still hidden, so the window does not jump after it appears. When it is shown
  // maximized, this frame is the one it returns to.
  SetWindowPos(Window_, nullptr, Place.Frame.Left, Place.Frame.Top, Place.Frame.Width, Place.Frame.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  Show(Place.Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

LRESULT TWinMapWindow::HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
  // Until its controls are made, the window is the system's alone.
  if (!TabStrip_)
    return DefWindowProcW(Window_, Message, WParam, LParam);
  switch (Message) {
  case WM_PAINT:
    Paint();
    return 0;
  case WM_ERASEBKGND:
    // Claims the background as erased; clearing it before Paint copies the finished picture would
    // make the map flicker.
    return 1;
  case WM_SIZE:
    Layout();
    Presenter_.Resized();
    return 0;
  case WM_DPICHANGED: {
    // On a monitor of another density: the bars' font and the window as the system suggests; the
    // map area's new size brings its sharp picture at the new density.
    ScaleTo(HIWORD(WParam));
    // ScaleTo has already set the new font, so the layout that follows the resizing measures the
    // tabs as they now are.
    const auto* Suggested = reinterpret_cast<const RECT*>(LParam);
    SetWindowPos(Window_, nullptr, Suggested->left, Suggested->top, Suggested->right - Suggested->left,
                 Suggested->bottom - Suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Said outright, because a window that keeps its size in pixels gets no WM_SIZE.
    Presenter_.Resized();
    return 0;
  }
  case WM_NOTIFY: {
    const auto* Note = reinterpret_cast<const NMHDR*>(LParam);
    // The selection is -1 when no tab is selected, which must not reach the cast to an unsigned
    // index.
    if (Note->hwndFrom == TabStrip_ && Note->code == TCN_SELCHANGE && TabCtrl_GetCurSel(TabStrip_) >= 0)
      Presenter_.PickTab(static_cast<std::size_t>(TabCtrl_GetCurSel(TabStrip_)));
    return 0;
  }
  case PictureArrived:
    Presenter_.PictureArrived();
    return 0;
  case WM_TIMER:
    if (WParam == SettleTimer)
      Presenter_.TimerFired();
    return 0;
  case WM_MOUSEWHEEL: {
    // Unlike the other mouse messages, the wheel's gives the pointer in screen coordinates, so
    // InArea cannot be used as it stands.
    POINT At{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    ScreenToClient(Window_, &At);
    // A notch counts 120: a delta of -240 is -2 notches, and a finer wheel's 60 is 0.5.
    Presenter_.Wheel({double(At.x), double(At.y - MapTop())}, GET_WHEEL_DELTA_WPARAM(WParam) / double(WHEEL_DELTA),
                     GET_KEYSTATE_WPARAM(WParam) & MK_SHIFT);
    return 0;
  }
  case WM_SETCURSOR:
    // Only the map area gets the window's own pointer; the borders keep their resizing pointers
    // and the child controls theirs.
    if (reinterpret_cast<HWND>(WParam) == Window_ && LOWORD(LParam) == HTCLIENT) {
      SetCursor(LoadCursorW(nullptr, Pointer_ == TPointerShape::Arrow ? IDC_ARROW : IDC_HAND));
      return TRUE;
    }
    return DefWindowProcW(Window_, Message, WParam, LParam);
  case WM_LBUTTONDOWN:
    Presenter_.Press(InArea(LParam), std::max(GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG)));
    // With the mouse captured, moves and the release still arrive here when the pointer leaves the
    // window during a drag.
    SetCapture(Window_);
    return 0;
  case WM_MOUSEMOVE:
    // A request for WM_MOUSELEAVE serves once. The flag saves asking at every move, and
    // WM_MOUSELEAVE clears it, so the next move asks again.
    if (!TrackingLeave_) {
      TRACKMOUSEEVENT Track{sizeof Track, TME_LEAVE, Window_, 0};
      TrackingLeave_ = TrackMouseEvent(&Track);
    }
    Presenter_.Move(InArea(LParam));
    return 0;
  case WM_MOUSELEAVE:
    TrackingLeave_ = false;
    Presenter_.Leave();
    return 0;
  case WM_LBUTTONUP:
    ReleaseCapture();
    Presenter_.Release(InArea(LParam));
    return 0;
  // The second press of a double click comes as this message in place of WM_LBUTTONDOWN, so the
  // presenter gets a Release after it without a Press.
  case WM_LBUTTONDBLCLK:
    Presenter_.DoubleClick();
    return 0;
  case WM_DROPFILES:
    Drop_->DroppedFiles(reinterpret_cast<HDROP>(WParam));
    return 0;
  case WM_MENUSELECT: {
    // A recent file's entry under the pointer: its full path in the status bar.
    const std::size_t Entry = LOWORD(WParam) - std::size_t{FirstRecent};
    // For a submenu the low word is a position and not an identifier, hence the test for MF_POPUP.
    // It also turns away the message sent when the menu closes, whose flags are all set.
    if ((HIWORD(WParam) & MF_POPUP) == 0 && LOWORD(WParam) >= FirstRecent && Entry < RecentPaths_.size())
      SetStatus(RecentPaths_[Entry]);
    return 0;
  }
  case WM_COMMAND: {
    // For an identifier below FirstRecent the subtraction wraps round to a huge number; the
    // comparison in the next line rules that out. 902 is entry 2 and 103 is command row 3. The two
    // ranges stay apart while there are at most 800 command rows.
    const std::size_t Entry = LOWORD(WParam) - std::size_t{FirstRecent};
    if (LOWORD(WParam) >= FirstRecent && Entry < RecentPaths_.size()) {
      Presenter_.OpenRecent(Entry);
      return 0;
    }
    const std::size_t Row = LOWORD(WParam) - std::size_t{FirstCommand};
    // Identifiers that belong to neither range are left to the system.
    if (LOWORD(WParam) < FirstCommand || Row >= MapCommands().size())
      return DefWindowProcW(Window_, Message, WParam, LParam);
    Presenter_.Run(MapCommands()[Row].Command);
    return 0;
  }
  case WM_DESTROY: {
    // Its place remembered: the frame it has when not maximized.
    WINDOWPLACEMENT Placement{};
    Placement.length = sizeof Placement;
    // rcNormalPosition is the restored frame even while the window is maximized, and showCmd tells
    // which of the two it is.
    GetWindowPlacement(Window_, &Placement);
    const RECT& Normal = Placement.rcNormalPosition;
    Presenter_.Closing({{Normal.left, Normal.top, Normal.right - Normal.left, Normal.bottom - Normal.top},
                        Placement.showCmd == SW_SHOWMAXIMIZED});
    // Released while the window's handle is still valid, as it is during WM_DESTROY.
    Drop_.reset();
    PostQuitMessage(0);
    return 0;
  }
  default:
    return DefWindowProcW(Window_, Message, WParam, LParam);
  }
}

// One step of the message loop: waits up to Milliseconds, then handles all that is queued. Gives
// the exit status once WM_QUIT is met, and nothing while the window lives on.
std::optional<int> PumpMapWindow(TWinMapWindow& Window, DWORD Milliseconds) {
  const HANDLE Change = Window.ChangeSignal();
  // MWMO_INPUTAVAILABLE also wakes for messages already in the queue that an earlier look has seen
  // but not removed; without it they could wait for the next new input.
  const DWORD Woke =
      MsgWaitForMultipleObjectsEx(Change ? 1 : 0, &Change, Milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  // With no handle to wait for, WAIT_OBJECT_0 means that a message came, so Change is tested too.
  // With one handle, a message gives WAIT_OBJECT_0 + 1.
  if (Change && Woke == WAIT_OBJECT_0)
    Window.FolderChanged();
  MSG Message{};
  // The queue is emptied after a folder change or a timeout as well, so messages do not wait for
  // another round.
  while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
    if (Message.message == WM_QUIT)
      return static_cast<int>(Message.wParam);
    if (Window.TranslateKey(Message))
      continue;
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
  return std::nullopt;
}

int RunMapWindow(TWinMapWindow& Window) {
  // INFINITE lets the thread sleep until a message or a folder change comes, so an idle window
  // uses no processor time.
  for (;;)
    if (const std::optional<int> Status = PumpMapWindow(Window, INFINITE))
      return *Status;
}
