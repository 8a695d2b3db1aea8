// The map window on Windows.
#include "map/window/win32/WinMapWindow.h"

#include <commctrl.h>
#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "form/DisplayScale.h"
#include "map/window/MapReload.h"
#include "map/window/MapSave.h"
#include "map/window/MapViewSteps.h"
#include "map/window/win32/DepthDialog.h"
#include "map/window/win32/MapKeys.h"
#include "map/window/win32/WinHandOn.h"
#include "survey/Errors.h"
#include "survey/FileSystem.h"
#include "survey/os/WindowsText.h"
#include "survey/os/WindowsWindowProcedure.h"

namespace {

constexpr wchar_t ClassName[] = L"KestovarMapWindow";
// The message only says that something has come; the pixels wait in Arrived_ under ArrivedMutex_.
// Private messages begin at WM_APP, so this number meets none of the system's or the controls'
// own.
constexpr UINT PictureArrived = WM_APP + 1;
constexpr UINT_PTR SettleTimer = 1;
// A writer may need a moment to finish the file; changes within it are read once.
constexpr UINT SettleMilliseconds = 150;
// At 96 dots per inch; larger on a denser display.
constexpr SIZE DefaultWindow{1200, 800};

void RegisterClassOnce(HINSTANCE Instance, WNDPROC Procedure) {
  WNDCLASSEXW Class{};
  if (GetClassInfoExW(Instance, ClassName, &Class))
    return;
  Class.cbSize = sizeof Class;
  // Without CS_DBLCLKS the window would never get WM_LBUTTONDBLCLK, which fits the map to the
  // window. The two redraw styles invalidate the whole client area on a change of size.
  Class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = Instance;
  Class.hIcon = ProgramIcon(Instance, GetSystemMetrics(SM_CXICON));
  Class.hIconSm = ProgramIcon(Instance, GetSystemMetrics(SM_CXSMICON));
  Class.lpszClassName = ClassName;
  RegisterClassExW(&Class);
}

// The folder that holds Path, as the system names it.
std::wstring WatchedFolder(const std::string& Path) {
  // For "maps\a.x" with C:\work as the current folder, Full becomes "C:\work\maps\a.x" and Name
  // points at "a.x", so the result is "C:\work\maps\", its backslash kept. A Length of at least
  // the buffer's size means the path did not fit; a path ending in a backslash leaves Name null.
  // Both give the current folder.
  const std::wstring Wide = Utf8ToWide(Path);
  std::wstring Full(MAX_PATH * 4, L'\0');
  wchar_t* Name = nullptr;
  const DWORD Length = GetFullPathNameW(Wide.c_str(), static_cast<DWORD>(Full.size()), Full.data(), &Name);
  if (Length == 0 || Length >= Full.size() || !Name)
    return L".";
  return Full.substr(0, static_cast<std::size_t>(Name - Full.data()));
}

// The time of day, as the notice of a map read earlier gives it: "14:02:31".
std::string TimeOfDay() {
  SYSTEMTIME Now{};
  GetLocalTime(&Now);
  char Text[16];
  std::snprintf(Text, sizeof Text, "%02u:%02u:%02u", Now.wHour, Now.wMinute, Now.wSecond);
  return Text;
}

// The filters of Types, as the save dialog takes them: "PNG picture (*.png)", "*.png", ...
std::wstring FiltersOf(const std::vector<TMapFormat>& Types) {
  std::wstring Filters;
  for (const TMapFormat Format : Types) {
    const TSaveType& Type = SaveTypeOf(Format);
    const std::wstring Extension = Utf8ToWide(std::string(Type.Extension));
    // Description and pattern each end in a null character, added as a single character because a
    // literal with a null inside would be cut there. The string's own terminator then closes the
    // list with the second null the dialog looks for.
    Filters += Utf8ToWide(std::string(Type.Name)) + L" (*." + Extension + L")" + L'\0' + L"*." + Extension + L'\0';
  }
  return Filters;
}

// Text with Windows' line ends, as the clipboard's text has them.
std::wstring WithCrLf(const std::string& Text) {
  std::string Lines;
  // Text must come with bare line feeds: "a\nb" grows from 3 to 4 characters, but an existing
  // "\r\n" would become "\r\r\n". Going byte by byte is sound in UTF-8, where no byte of a longer
  // character equals a line feed.
  for (const char C : Text) {
    if (C == '\n')
      Lines += '\r';
    Lines += C;
  }
  return Utf8ToWide(Lines);
}

}  // namespace

TWinMapWindow::TWinMapWindow(HINSTANCE Instance, TWindowSource Source, const std::string& Path,
                             std::optional<TMapSize> MapSize, TBatchOptions Reading)
    : Path_(Path), Reading_(std::move(Reading)),
      Source_(std::make_shared<const TWindowSource>(std::move(Source))), Tabs_(Source_->Scan.has_value()),
      Drawer_(std::make_unique<TBackgroundPicture>(
          [this](uint64_t Number, int Width, int Height, std::vector<uint8_t> Pixels) {
            {
              // The lock is held just for the hand-over and let go before the message is posted. A
              // picture not yet taken is replaced by the newer one, so two messages may find a
              // single picture, and TakeArrived() returns when it finds none.
              const std::lock_guard Lock(ArrivedMutex_);
              Arrived_ = TArrived{Number, Width, Height, std::move(Pixels)};
            }
            PostMessageW(Window_, PictureArrived, 0, 0);
          })) {
  INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&Controls);
  RegisterClassOnce(Instance,
                    ObjectWindowProcedure<TWinMapWindow, &TWinMapWindow::Window_, &TWinMapWindow::HandleMessage>);
  const std::wstring Title = Utf8ToWide(Path) + L" - kestovar-map";
  // The window's own density is unknown until it exists, so its first size follows the system's;
  // ScaleTo() below then takes the density of the monitor it landed on.
  const auto Scale = static_cast<int>(SystemDpi());
  Window_ = CreateWindowExW(0, ClassName, Title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            ScaledLength(DefaultWindow.cx, Scale), ScaledLength(DefaultWindow.cy, Scale), nullptr,
                            CreateMapMenu(), Instance, this);
  if (!Window_)
    throw EKestovarError("The map window cannot be created");
  Instance_ = Instance;
  Keys_ = CreateMapKeyTable();
  StatusBar_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, Window_, nullptr,
                               Instance, nullptr);
  TabStrip_ = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, Window_, nullptr,
                              Instance, nullptr);
  // Comes after both bars are made and Instance_ is set: it hands the bars their font, sets the
  // icons from that instance and lays the bars out.
  ScaleTo(DpiOfWindow(Window_));
  // A tracking tooltip, placed by the window beside the station under the pointer.
  Tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0,
                             0, Window_, nullptr, Instance, nullptr);
  TOOLINFOW Tool{};
  // The older size, without the last reserved field, is accepted by version 5 of the common
  // controls too, which refuses the full structure. HoverAt() and ForgetHover() must name the tool
  // by the same size, window and zero id, or the tooltip does not find it.
  Tool.cbSize = TTTOOLINFOW_V2_SIZE;
  Tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  Tool.hwnd = Window_;
  Tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(Tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
  // A maximum width, even one this large, is what lets a tooltip break its text into lines;
  // without it line breaks are not honoured.
  SendMessageW(Tooltip_, TTM_SETMAXTIPWIDTH, 0, 1000);
  // The tabs are settled before the map area gets its size: a strip that shows takes its height
  // from the client area, and SetMapArea() measures what is left through MapArea().
  Cursor_.Offer(*Source_);
  ShowTabs();
  if (MapSize) {
    const int Dpi = static_cast<int>(Dpi_);
    SetMapArea({ScaledLength(MapSize->Width, Dpi), ScaledLength(MapSize->Height, Dpi)});
  }
  File_.Read(TimeOfDay());
  ShowHint();
}

TWinMapWindow::~TWinMapWindow() {
  // The drawer goes first, because its callback writes Arrived_ and posts to Window_; both must
  // still be there while it can run.
  Drawer_.reset();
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
    // DestroyWindow sends its messages before it returns, when this object's handles are already
    // deleted; the window's user data is cleared before that.
    SetWindowLongPtrW(Window_, GWLP_USERDATA, 0);
    DestroyWindow(Window_);
  }
}

void TWinMapWindow::Show(int ShowCommand) {
  ShowWindow(Window_, ShowCommand);
  UpdateWindow(Window_);
}

void TWinMapWindow::Watch() {
  // Watches the folder without its subfolders. Changes of names count as well as writes, so a
  // writer that makes a new file and renames it over the old one is noticed. A change to another
  // file in the folder also wakes the window and leads to a reload.
  Change_ = FindFirstChangeNotificationW(
      WatchedFolder(Path_).c_str(), FALSE,
      FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE);
  if (Change_ == INVALID_HANDLE_VALUE) {
    // The failure value is not null, and the destructor and PumpMapWindow() take a handle that is
    // not null for a live one.
    Change_ = nullptr;
    SetStatus(Path_ + ": its folder cannot be watched; the map is not redrawn when the file changes");
  }
}

void TWinMapWindow::FolderChanged() {
  // Arms the signal again; without this call later changes would go unreported. Setting a timer
  // that already runs starts it afresh: changes at 0, 100 and 180 ms give one reload, at about 330
  // ms.
  FindNextChangeNotification(Change_);
  SetTimer(Window_, SettleTimer, SettleMilliseconds, nullptr);
}

void TWinMapWindow::Reload() {
  // While the window is blank no earlier map is passed along, since Source_ then holds nothing
  // that was read from the file. Loaded and Failed are looked at separately below: without a
  // Loaded map the current one stays on show, and only the notice and the status change.
  TReloadedMap Reloaded = ReloadMap(Path_, Blank_ ? nullptr : &Source_->Map, Reading_);
  if (Reloaded.Loaded) {
    // Reads Scan before the next line moves the loaded map away. That line puts a new object in
    // Source_ instead of changing the old one, which is const and shared with the drawing
    // requests.
    Tabs_.Offer(Reloaded.Loaded->Scan.has_value());
    Source_ = std::make_shared<const TWindowSource>(TWindowSource{std::move(*Reloaded.Loaded), Source_->Levels});
    // The view asked for at the start, now that the file offers its views.
    if (Blank_)
      Tabs_.Show(First_);
    Blank_ = false;
    Cursor_.Offer(*Source_);
    ForgetHover();
    ShowTabs();
    Redraw();
  }
  if (Reloaded.Failed)
    File_.Unreadable(Reloaded.Status);
  else
    File_.Read(TimeOfDay());
  // Comes last, because ForgetHover() may have put the hint on the status bar, and the outcome of
  // the reading must stand there in the end.
  ShowFileState(Reloaded.Status);
}

void TWinMapWindow::ShowUnread(const std::string& Why, TView View) {
  // A fresh state drops the successful reading that the constructor noted. Blank_ then keeps Ask()
  // from requesting pictures and the save, copy and print commands from running, until Reload()
  // loads the map and shows First_.
  File_ = {};
  File_.Unreadable(Why);
  Blank_ = true;
  First_ = View;
  ShowFileState(Why);
}

void TWinMapWindow::ShowFileState(const std::string& Status) {
  // A width of zero matches no real area, so PaintNotice() renders the notice anew even though the
  // window has kept its size; otherwise the old text would stay.
  NoticeWidth_ = 0;
  InvalidateRect(Window_, nullptr, FALSE);
  if (Status.empty())
    ShowHint();
  else
    SetStatus(Status);
}

// The strip's own height is where it would show a selected tab's page, which this window does not
// use: the map area begins there.
int TWinMapWindow::MapTop() const {
  // Its own style, not IsWindowVisible: the strip counts before the window is shown.
  if (!(GetWindowLongPtrW(TabStrip_, GWL_STYLE) & WS_VISIBLE))
    return 0;
  RECT Page{0, 0, 1000, 1000};
  TabCtrl_AdjustRect(TabStrip_, FALSE, &Page);
  return Page.top;
}

SIZE TWinMapWindow::MapArea() const {
  RECT Client{}, Bar{};
  GetClientRect(Window_, &Client);
  GetWindowRect(StatusBar_, &Bar);
  // With a client height of 800, tabs of 26 and a bar of 22, the map gets 752. A minimised window
  // has an empty client area, where the difference would be negative; it is held at 0, and Ask()
  // and Paint() pass over an empty area.
  return {Client.right, std::max<LONG>(0, Client.bottom - MapTop() - (Bar.bottom - Bar.top))};
}

void TWinMapWindow::Layout() {
  // A status bar places itself along its parent's bottom edge when it gets WM_SIZE, whatever the
  // numbers sent. The tab strip does not, so it is sized here, to a height of zero while it is
  // hidden.
  SendMessageW(StatusBar_, WM_SIZE, 0, 0);
  RECT Client{};
  GetClientRect(Window_, &Client);
  SetWindowPos(TabStrip_, nullptr, 0, 0, Client.right, MapTop(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinMapWindow::ScaleTo(UINT Dpi) {
  Dpi_ = Dpi;
  // The controls do not own their font: the old one is deleted only after both have the new one.
  // The layout follows because the font decides the height of the bars.
  const HFONT Old = Font_;
  Font_ = MessageFontAtDpi(Dpi);
  SendMessageW(TabStrip_, WM_SETFONT, reinterpret_cast<WPARAM>(Font_), TRUE);
  SendMessageW(StatusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(Font_), TRUE);
  if (Old)
    DeleteObject(Old);
  Icons_.Set(Window_, Instance_, Dpi);
  Layout();
}

void TWinMapWindow::SetMapArea(SIZE Area) {
  // Grows the window by what the area lacks, so borders, menu and bars need not be known: a frame
  // 1216 wide around an area of 1200, asked for 1000, becomes 1216 + 1000 - 1200 = 1016.
  const SIZE Now = MapArea();
  RECT Frame{};
  GetWindowRect(Window_, &Frame);
  SetWindowPos(Window_, nullptr, 0, 0, Frame.right - Frame.left + Area.cx - Now.cx,
               Frame.bottom - Frame.top + Area.cy - Now.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinMapWindow::ShowTabs() {
  TabCtrl_DeleteAllItems(TabStrip_);
  const std::vector<TView>& Views = Tabs_.Views();
  for (std::size_t At = 0; At < Views.size(); ++At) {
    std::wstring Name = Utf8ToWide(TViewTabs::Name(Views[At]));
    TCITEMW Item{};
    Item.mask = TCIF_TEXT;
    Item.pszText = Name.data();
    TabCtrl_InsertItem(TabStrip_, static_cast<int>(At), &Item);
    if (Views[At] == Tabs_.Shown())
      TabCtrl_SetCurSel(TabStrip_, static_cast<int>(At));
  }
  // A single view needs no strip. SW_SHOWNA leaves the focus where it is, and either call changes
  // the visible style that MapTop() reads, so Layout() must follow it.
  ShowWindow(TabStrip_, Views.size() > 1 ? SW_SHOWNA : SW_HIDE);
  Layout();
  InvalidateRect(Window_, nullptr, FALSE);
}

void TWinMapWindow::ShowView(TView View) {
  if (!Tabs_.Show(View))
    return;
  ForgetHover();
  const std::vector<TView>& Views = Tabs_.Views();
  // A key changes the view without touching the strip, so the tab is selected here. Selecting it
  // from code sends no TCN_SELCHANGE, so this does not come back through WM_NOTIFY.
  TabCtrl_SetCurSel(TabStrip_, static_cast<int>(std::find(Views.begin(), Views.end(), View) - Views.begin()));
  Redraw();
}

void TWinMapWindow::ShowNeighbourView(int Step) {
  const std::vector<TView>& Views = Tabs_.Views();
  const auto Count = static_cast<int>(Views.size());
  const auto At = static_cast<int>(std::find(Views.begin(), Views.end(), Tabs_.Shown()) - Views.begin());
  // Goes round at both ends. C++ keeps the sign in a remainder: of 3 views, one step back from 0
  // gives -1 % 3 = -1, then -1 + 3 = 2, the last view. There must be at least one view.
  ShowView(Views[static_cast<std::size_t>(((At + Step) % Count + Count) % Count)]);
}

bool TWinMapWindow::TranslateKey(MSG& Message) const {
  return Keys_ && TranslateAcceleratorW(Window_, Keys_, &Message);
}

TWinMapWindow::TShown TWinMapWindow::Now() const {
  // This is what a picture is judged by: Ask() compares it with the last request, Sharp() with the
  // picture held. Anything new that changes how the map is drawn must be added here, or a stale
  // picture passes for a sharp one.
  const SIZE Area = MapArea();
  return {Source_, Tabs_.Shown(), Area.cx, Area.cy, Tabs_.Zoom(), Cursor_.Depth()};
}

bool TWinMapWindow::Sharp() const { return PictureShows_ && *PictureShows_ == Now(); }

void TWinMapWindow::Ask() {
  if (Blank_)
    return;
  const TShown Shown = Now();
  if (Shown.Width <= 0 || Shown.Height <= 0)
    return;
  // Runs on each paint and redraw, so the same state is not requested twice. An AskedNumber_ of 0
  // means nothing has been requested yet.
  if (!(Shown == Asked_) || AskedNumber_ == 0) {
    Asked_ = Shown;
    AskedNumber_ = Drawer_->Request({Source_, Tabs_.Shown(), Shown.Width, Shown.Height, Tabs_.Zoom(), Cursor_.Depth()});
  }
}

void TWinMapWindow::Redraw() {
  // Asks first, then marks the map area alone, so the tabs and the status bar are not repainted.
  // Until the new picture arrives, Paint() makes do with the last one.
  Ask();
  const SIZE Area = MapArea();
  const int Top = MapTop();
  const RECT MapRect{0, Top, Area.cx, Top + Area.cy};
  InvalidateRect(Window_, &MapRect, FALSE);
}

TViewOnScreen TWinMapWindow::OnScreen() {
  const SIZE Area = MapArea();
  return {Places_.Of(Source_, Tabs_.Shown(), Cursor_.Depth()), static_cast<int>(Area.cx), static_cast<int>(Area.cy)};
}

// The station under the pointer has moved from under it: it is found again when the pointer moves.
void TWinMapWindow::SetZoom(const TDrawingZoom& Zoom) {
  if (Zoom == Tabs_.Zoom())
    return;
  Tabs_.SetZoom(Zoom);
  ForgetHover();
  Redraw();
}

// The painter's red, green, blue and alpha become the DIB's blue, green, red and unused byte; the
// picture is kept as the screen keeps pixels, so that showing it moved or scaled is the screen's own
// copy.
void TWinMapWindow::TakeArrived() {
  std::optional<TArrived> Arrived;
  {
    const std::lock_guard Lock(ArrivedMutex_);
    Arrived.swap(Arrived_);
  }
  // A picture overtaken by a later request is dropped. This check is also what makes it right to
  // record Asked_ below as what the picture shows: the number proves it was drawn for that very
  // state.
  if (!Arrived || Arrived->Number != AskedNumber_)
    return;
  std::vector<uint8_t>& Pixels = Arrived->Pixels;
  for (std::size_t At = 0; At + 3 < Pixels.size(); At += 4)
    std::swap(Pixels[At], Pixels[At + 2]);
  BITMAPINFO Info{};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Arrived->Width;
  // A negative height means rows from the top down, as the pixels come; a positive one would turn
  // the picture upside down.
  Info.bmiHeader.biHeight = -Arrived->Height;
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  const HDC Screen = GetDC(Window_);
  const HBITMAP Picture = CreateCompatibleBitmap(Screen, Arrived->Width, Arrived->Height);
  SetDIBits(Screen, Picture, 0, static_cast<UINT>(Arrived->Height), Pixels.data(), &Info, DIB_RGB_COLORS);
  ReleaseDC(Window_, Screen);
  // A bitmap cannot be deleted while a device context holds it; PaintLastPicture() puts the old
  // object back before it returns, so the earlier picture is free here.
  if (Picture_)
    DeleteObject(Picture_);
  Picture_ = Picture;
  PictureShows_ = Asked_;
  Redraw();
}

// The sharp picture as it is; until it comes, the last one moved and scaled from its view to this
// one (the same fit when the size is the same); nothing of another view. Drawn off screen first, so
// nothing flickers.
void TWinMapWindow::Paint() {
  PAINTSTRUCT Paint{};
  const HDC Screen = BeginPaint(Window_, &Paint);
  Ask();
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
    const HGDIOBJ Old = SelectObject(Memory, Back_);
    const bool Shown = !Blank_ && PictureShows_ && PictureShows_->Shown == Tabs_.Shown();
    // White where no picture will cover the area.
    if (!Shown || PictureShows_->Width != Area.cx || PictureShows_->Height != Area.cy) {
      const RECT All{0, 0, Area.cx, Area.cy};
      FillRect(Memory, &All, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    if (Shown) {
      PaintLastPicture(Memory, Area);
      PaintHover(Memory);
    }
    PaintNotice(Memory, Area);
    // The off-screen picture starts at the map area's corner, not the window's, so what is painted
    // into Memory leaves MapTop() out and this copy adds it once.
    BitBlt(Screen, 0, MapTop(), Area.cx, Area.cy, Memory, 0, 0, SRCCOPY);
    // Back_ outlives this context and is selected into a new one at the next paint, so it must be
    // let go before the context is deleted.
    SelectObject(Memory, Old);
    DeleteDC(Memory);
  }
  EndPaint(Window_, &Paint);
}

void TWinMapWindow::PaintLastPicture(HDC Memory, SIZE Area) {
  const int Width = PictureShows_->Width, Height = PictureShows_->Height;
  const HDC Source = CreateCompatibleDC(Memory);
  const HGDIOBJ Old = SelectObject(Source, Picture_);
  const auto Draw = [&](const TPictureMove& Move) {
    StretchBlt(Memory, static_cast<int>(Move.X + 0.5), static_cast<int>(Move.Y + 0.5),
               static_cast<int>(Width * Move.ScaleX + 0.5), static_cast<int>(Height * Move.ScaleY + 0.5), Source, 0,
               0, Width, Height, SRCCOPY);
  };
  // Shrinking with this mode simply drops rows and columns; the default mode would combine the
  // colours of neighbouring pixels and darken the map.
  SetStretchBltMode(Memory, COLORONCOLOR);
  Draw({});
  // The picture was first drawn whole and unscaled, so what lies outside the drawing's frame stays
  // put while the inside follows the zoom. After a change of size the frame would lie elsewhere,
  // and the plain picture has to do.
  if (Width == Area.cx && Height == Area.cy && !(PictureShows_->Zoom == Tabs_.Zoom())) {
    const TViewOnScreen Screen = OnScreen();
    const TPixelRect Drawing = Screen.Area();
    // Inside the area's frame line, which stays.
    const auto Pixel = [](double At) { return static_cast<LONG>(At); };
    // Rounds inwards and then one pixel further: a left edge of 40.3 gives 41 + 1 = 42, a right
    // edge of 760.7 gives 760 - 1 = 759, and as the right side is exclusive, 758 is the last
    // column painted.
    const RECT Inside{Pixel(std::ceil(Drawing.Left)) + 1, Pixel(std::ceil(Drawing.Top)) + 1,
                      Pixel(std::floor(Drawing.Right)) - 1, Pixel(std::floor(Drawing.Bottom)) - 1};
    // The clip would otherwise remain on Memory and cut off the hover ring and the notice, which
    // are painted after this.
    const int Saved = SaveDC(Memory);
    IntersectClipRect(Memory, Inside.left, Inside.top, Inside.right, Inside.bottom);
    FillRect(Memory, &Inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Draw(Screen.Move(PictureShows_->Zoom, Tabs_.Zoom()));
    RestoreDC(Memory, Saved);
  }
  SelectObject(Source, Old);
  DeleteDC(Source);
}

void TWinMapWindow::PaintNotice(HDC Memory, SIZE Area) {
  const std::string Notice = File_.Notice();
  if (Notice.empty())
    return;
  // The notice is rendered once for a width and kept, with red and blue swapped for the DIB;
  // ShowFileState() discards it when the text may have changed.
  if (NoticeWidth_ != Area.cx) {
    NoticeWidth_ = Area.cx;
    const TPicture Picture = NoticePicture(Notice, Area.cx, NoticeHeight);
    NoticePicture_ = Picture.Pixels;
    for (std::size_t At = 0; At + 3 < NoticePicture_.size(); At += 4)
      std::swap(NoticePicture_[At], NoticePicture_[At + 2]);
  }
  BITMAPINFO Info{};
  Info.bmiHeader = {sizeof Info.bmiHeader, Area.cx, -NoticeHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  SetDIBitsToDevice(Memory, 0, 0, static_cast<DWORD>(Area.cx), NoticeHeight, 0, 0, 0, NoticeHeight,
                    NoticePicture_.data(), &Info, DIB_RGB_COLORS);
}

void TWinMapWindow::PaintHover(HDC Memory) {
  const std::optional<THoverTarget>& Target = Hover_.Target();
  if (!Target)
    return;
  const std::optional<TPoint> At = OnScreen().Pixel(Tabs_.Zoom(), Tabs_.Shown(), Target->X, Target->Y);
  if (!At)
    return;
  const double Scale = double(Dpi_) / USER_DEFAULT_SCREEN_DPI;
  const int Radius = static_cast<int>((HoverReach + 1) * Scale + 0.5);
  const int X = static_cast<int>(At->X + 0.5), Y = static_cast<int>(At->Y + 0.5);
  const HGDIOBJ OldBrush = SelectObject(Memory, GetStockObject(NULL_BRUSH));
  // Black over white, so that it shows on any colour.
  for (const auto& [Colour, Width] : {std::pair{RGB(255, 255, 255), 4.0}, {RGB(0, 0, 0), 2.0}}) {
    // At 144 dots per inch the scale is 1.5, so the white ring is 6 pixels wide and the black one
    // 3; both follow the same line, which leaves a white rim on either side of the black.
    const HPEN Pen = CreatePen(PS_SOLID, static_cast<int>(Width * Scale + 0.5), Colour);
    const HGDIOBJ OldPen = SelectObject(Memory, Pen);
    // Ellipse leaves out the right and bottom edges of its box; the added 1 keeps the ring centred
    // on the station.
    Ellipse(Memory, X - Radius, Y - Radius, X + Radius + 1, Y + Radius + 1);
    SelectObject(Memory, OldPen);
    DeleteObject(Pen);
  }
  SelectObject(Memory, OldBrush);
}

bool TWinMapWindow::HasCursor() {
  if (Blank_)
    return false;
  if (Source_->Scan)
    return true;
  SetStatus(CursorWithoutReport);
  return false;
}

void TWinMapWindow::SetCursorDepth(double Depth) {
  if (!HasCursor())
    return;
  Cursor_.Set(Depth);
  CursorMoved();
}

void TWinMapWindow::ClearCursor() {
  Cursor_.Clear();
  CursorMoved();
}

void TWinMapWindow::StepCursor(int Steps) {
  // A step that leaves the cursor where it was changes neither the status line nor the picture.
  if (HasCursor() && Cursor_.Step(Steps))
    CursorMoved();
}

void TWinMapWindow::CursorMoved() {
  const std::string Line = CursorLine(*Source_, Cursor_);
  if (Line.empty())
    ShowHint();
  else
    SetStatus(Line);
  // The cursor's depth is part of Now(), so moving it asks for a new picture; the last one shows
  // the old depth until then.
  Redraw();
}

void TWinMapWindow::AskDepth() {
  // AskDepth_, when set, answers in place of the dialog. No value means cancelled and leaves
  // everything as it was, while text that cannot be read as a depth puts its error on the status
  // bar.
  const std::optional<std::string> Typed = AskDepth_ ? AskDepth_() : AskDepthText(Window_, DepthShown(Cursor_));
  if (!Typed)
    return;
  const TTypedDepth Depth = ReadTypedDepth(*Typed);
  if (Depth.Depth)
    SetCursorDepth(*Depth.Depth);
  else
    SetStatus(Depth.Error);
}

void TWinMapWindow::CopyReadout() {
  const std::string Text = CursorText(*Source_, Cursor_);
  if (Text.empty()) {
    SetStatus(NoCursorToCopy);
    return;
  }
  const std::wstring Wide = WithCrLf(Text);
  // The clipboard's text must end with a null character, hence the 1: "a\r\nb" takes (4 + 1) * 2 =
  // 10 bytes. Its memory must also be movable.
  const std::size_t Bytes = (Wide.size() + 1) * sizeof(wchar_t);
  const HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, Bytes);
  bool Copied = false;
  if (Memory) {
    std::memcpy(GlobalLock(Memory), Wide.c_str(), Bytes);
    GlobalUnlock(Memory);
    if (OpenClipboard(Window_)) {
      EmptyClipboard();
      Copied = SetClipboardData(CF_UNICODETEXT, Memory) != nullptr;
      CloseClipboard();
    }
    // Once SetClipboardData succeeds the memory belongs to the system and must not be freed here;
    // when the clipboard could not be opened or refused it, it is still ours.
    if (!Copied)
      GlobalFree(Memory);
  }
  SetStatus(Copied ? ReadoutCopied(Cursor_) : "The readout could not be put on the clipboard");
}

void TWinMapWindow::HoverAt(POINT At) {
  // Windows reports the pointer's leaving once per request, so WM_MOUSELEAVE clears the flag and
  // the next move asks again.
  if (!TrackingLeave_) {
    TRACKMOUSEEVENT Track{sizeof Track, TME_LEAVE, Window_, 0};
    TrackingLeave_ = TrackMouseEvent(&Track);
  }
  const bool Changed = Hover_.Update(Source_, Tabs_.Shown(), OnScreen(), Tabs_.Zoom(),
                                     {double(At.x), double(At.y - MapTop())}, HoverReach * Dpi_ / USER_DEFAULT_SCREEN_DPI);
  // Moving about within reach of the same station ends here, so the tooltip stays where it first
  // appeared and nothing is repainted.
  if (!Changed)
    return;
  TOOLINFOW Tool{};
  Tool.cbSize = TTTOOLINFOW_V2_SIZE;
  Tool.hwnd = Window_;
  if (Hover_.Target()) {
    const std::wstring Text = Utf8ToWide(Hover_.Text());
    Tool.lpszText = const_cast<wchar_t*>(Text.c_str());
    SendMessageW(Tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&Tool));
    // A tracking tooltip is placed in screen coordinates, while At counts from the client area.
    // The 16 pixels keep it clear of the pointer.
    POINT Beside{At.x + 16, At.y + 16};
    ClientToScreen(Window_, &Beside);
    SendMessageW(Tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(Beside.x, Beside.y));
    SendMessageW(Tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&Tool));
    SetStatus(Hover_.Text());
  } else {
    SendMessageW(Tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&Tool));
    ShowHint();
  }
  Redraw();
}

void TWinMapWindow::ForgetHover() {
  // Called on many occasions with no station under the pointer; returning then keeps ShowHint()
  // from wiping a message off the status bar.
  if (!Hover_.Clear())
    return;
  TOOLINFOW Tool{};
  Tool.cbSize = TTTOOLINFOW_V2_SIZE;
  Tool.hwnd = Window_;
  SendMessageW(Tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&Tool));
  ShowHint();
  Redraw();
}

void TWinMapWindow::Released(POINT At) {
  if (!Gesture_.Release())
    return;
  if (const std::optional<TChartPixels> Chart = OnScreen().Chart(Tabs_.Zoom().Range))
    SetCursorDepth(Chart->DepthAt(At.x));
}

void TWinMapWindow::FitToWindow() { SetZoom({}); }

// Posted rather than sent, so that the command or key that asked for it finishes before the window
// is destroyed.
void TWinMapWindow::Close() { PostMessageW(Window_, WM_CLOSE, 0, 0); }

void TWinMapWindow::SetStatus(const std::string& Text) {
  StatusText_ = Text;
  SendMessageW(StatusBar_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(Utf8ToWide(Text).c_str()));
}

void TWinMapWindow::ShowHint() {
  SetStatus(Path_ + "   " + MapWindowHintFor(*Source_));
}

// The system's dialog appends the extension of the type chosen to a name typed without one (a
// default extension asks it to), before it asks whether to replace an earlier file of that name.
TWinSaveAnswer TWinMapWindow::RunSaveDialog(const TWinSaveQuestion& Question) {
  std::wstring File = Utf8ToWide(Question.Suggested);
  // The dialog reads the suggested name from this buffer and writes the chosen path over it. The
  // strings made below must also live until the call returns, for Dialog holds only pointers to
  // them.
  File.resize(32768, L'\0');
  const std::wstring Filters = FiltersOf(Question.Types);
  const std::wstring Title = Utf8ToWide(Question.Title);
  const std::wstring Extension = Utf8ToWide(std::string(SaveTypeOf(Question.Selected).Extension));
  OPENFILENAMEW Dialog{};
  Dialog.lStructSize = sizeof Dialog;
  Dialog.hwndOwner = Window_;
  Dialog.lpstrFilter = Filters.c_str();
  // The dialog counts filters from 1: the first type is 1, and Chosen below takes the 1 off again.
  // Types must not be empty, since the answer is always one of them.
  Dialog.nFilterIndex = static_cast<DWORD>(
      std::find(Question.Types.begin(), Question.Types.end(), Question.Selected) - Question.Types.begin() + 1);
  Dialog.lpstrFile = File.data();
  Dialog.nMaxFile = static_cast<DWORD>(File.size());
  Dialog.lpstrTitle = Title.c_str();
  Dialog.lpstrDefExt = Extension.c_str();
  // OFN_NOCHANGEDIR matters beyond the dialog: Path_ may be relative, and a changed current folder
  // would make the next Reload() look elsewhere.
  Dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  if (!GetSaveFileNameW(&Dialog))
    return {{}, Question.Selected};
  const std::size_t Chosen = Dialog.nFilterIndex >= 1 ? Dialog.nFilterIndex - 1 : 0;
  return {WideToUtf8(File.c_str()), Question.Types[std::min(Chosen, Question.Types.size() - 1)]};
}

std::string TWinMapWindow::AskSaveName(const TWinSaveQuestion& Question) {
  const TWinSaveAnswer Answer = SaveDialog_ ? SaveDialog_(Question) : RunSaveDialog(Question);
  // A cancelled dialog gives an empty name, which must stay empty: with an extension added it
  // would pass for a file to write.
  return Answer.Name.empty() ? std::string() : WithExtension(Answer.Name, Answer.Chosen);
}

void TWinMapWindow::SaveMap() {
  if (Blank_)
    return;
  std::vector<TMapFormat> Types;
  for (const TSaveType& Type : SaveTypes)
    Types.push_back(Type.Format);
  const std::string Name = AskSaveName(
      {"Save view as", SuggestedName(Path_, Tabs_.Shown(), FirstSaveFormat), Types, FirstSaveFormat});
  if (!Name.empty())
    SetStatus(SaveMapAs(*Source_, Tabs_.Shown(), Name, Cursor_.Depth()));
}

void TWinMapWindow::SaveAllViews() {
  if (Blank_)
    return;
  const std::string Name = AskSaveName({"Save all views as PDF", SuggestedName(Path_, TView::All, TMapFormat::Pdf),
                                        {TMapFormat::Pdf}, TMapFormat::Pdf});
  if (!Name.empty())
    SetStatus(SaveAllViewsAs(*Source_, Name, Cursor_.Depth()));
}

TDrawing TWinMapWindow::Drawing(TView View, const std::optional<TVerdict>& Verdict) const {
  // The zoom is that of the View asked for, not of the one on show, so printing all views gives
  // each its own.
  return DrawingOf(*Source_, View, Verdict, Tabs_.ZoomOf(View), File_.DrawnNotice());
}

void TWinMapWindow::CopyView() {
  if (Blank_)
    return;
  const SIZE Area = MapArea();
  const std::optional<TVerdict> Verdict = VerdictOf(*Source_, Cursor_.Depth());
  const TCopiedView Copied =
      ::CopyView(Drawing(Tabs_.Shown(), Verdict), static_cast<int>(Area.cx), static_cast<int>(Area.cy), 1);
  SetStatus(PutOnClipboard(Window_, Copied) ? "Copied the view: a picture of " + std::to_string(Copied.Picture.Width) +
                                                  " x " + std::to_string(Copied.Picture.Height) + " pixels and SVG"
                                            : "The clipboard could not be had: nothing was copied");
}

void TWinMapWindow::Print(bool All) {
  if (Blank_)
    return;
  std::string Why;
  const std::string Views = All ? "all views" : TViewTabs::Name(Tabs_.Shown());
  const std::wstring Name = Utf8ToWide(BaseNameOf(Path_) + " - " + Views);
  const std::unique_ptr<TPagePrinter> Printer = PrintDialog_ ? PrintDialog_() : RunPrintDialog(Window_, Name, Why);
  // An empty Why means the user cancelled, and the status bar keeps its text.
  if (!Printer) {
    if (!Why.empty())
      SetStatus(Why + ": nothing was printed");
    return;
  }
  // Taken after the dialog, which runs a message loop of its own: a settle timer already started
  // can reload the map meanwhile. One verdict then serves all the drawings.
  const std::optional<TVerdict> Verdict = VerdictOf(*Source_, Cursor_.Depth());
  std::vector<TDrawing> Drawings;
  for (const TView View : PrintedViews(Tabs_, All))
    Drawings.push_back(Drawing(View, Verdict));
  SetStatus(!PrintDrawings(Drawings, *Printer) ? "The printer failed: nothing or not all was printed"
            : All                              ? "Printed every view"
                                               : "Printed the view");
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
    // Claims the background as erased; Paint() covers the whole map area, and erasing it first
    // would flicker.
    return 1;
  case WM_SIZE:
    Layout();
    Redraw();
    return 0;
  case WM_DPICHANGED: {
    // On a monitor of another density: the bars' font and the window as the system suggests; the
    // map area's new size brings its sharp picture at the new density.
    ScaleTo(HIWORD(WParam));
    const auto* Suggested = reinterpret_cast<const RECT*>(LParam);
    SetWindowPos(Window_, nullptr, Suggested->left, Suggested->top, Suggested->right - Suggested->left,
                 Suggested->bottom - Suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    Redraw();
    return 0;
  }
  case WM_NOTIFY: {
    const auto* Note = reinterpret_cast<const NMHDR*>(LParam);
    if (Note->hwndFrom == TabStrip_ && Note->code == TCN_SELCHANGE) {
      const int At = TabCtrl_GetCurSel(TabStrip_);
      if (At >= 0 && static_cast<std::size_t>(At) < Tabs_.Views().size())
        ShowView(Tabs_.Views()[static_cast<std::size_t>(At)]);
    }
    return 0;
  }
  case PictureArrived:
    TakeArrived();
    return 0;
  case WM_TIMER:
    if (WParam == SettleTimer) {
      // A Windows timer repeats until it is killed; without this the file would be read again
      // every 150 ms.
      KillTimer(Window_, SettleTimer);
      Reload();
    }
    return 0;
  case WM_MOUSEWHEEL: {
    if (Blank_)
      return 0;
    // The wheel gives screen coordinates, unlike the button and move messages. One notch is 120: a
    // delta of 240 counts as 2 steps, and -60 from a finer wheel as -0.5.
    POINT At{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    ScreenToClient(Window_, &At);
    SetZoom(OnScreen().Wheel(Tabs_.Zoom(), GET_WHEEL_DELTA_WPARAM(WParam) / double(WHEEL_DELTA), At.x,
                             At.y - MapTop(), GET_KEYSTATE_WPARAM(WParam) & MK_SHIFT));
    return 0;
  }
  case WM_SETCURSOR:
    if (LOWORD(LParam) == HTCLIENT) {
      POINT At{};
      GetCursorPos(&At);
      ScreenToClient(Window_, &At);
      // The hand stays during a drag even when the pointer leaves the drawing. Outside the client
      // area the system picks the cursor, such as the arrows on the borders.
      const bool Pans = Gesture_.Pressed() || (!Blank_ && OnScreen().InArea(At.x, At.y - MapTop()));
      SetCursor(LoadCursorW(nullptr, Pans ? IDC_HAND : IDC_ARROW));
      return TRUE;
    }
    return DefWindowProcW(Window_, Message, WParam, LParam);
  case WM_LBUTTONDOWN:
    if (!Blank_ && OnScreen().InArea(GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam) - MapTop())) {
      // Press() and Move() both take client coordinates without MapTop() removed, and must go on
      // agreeing. The capture brings the moves and the release here even when the pointer is
      // outside the window.
      Gesture_.Press({double(GET_X_LPARAM(LParam)), double(GET_Y_LPARAM(LParam))},
                     std::max(GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG)));
      SetCapture(Window_);
    }
    return 0;
  case WM_MOUSEMOVE: {
    const POINT To{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    if (!Gesture_.Pressed()) {
      if (!Blank_)
        HoverAt(To);
    } else if (const std::optional<TPoint> Pan = Gesture_.Move({double(To.x), double(To.y)})) {
      ForgetHover();
      SetZoom(OnScreen().Drag(Tabs_.Zoom(), Pan->X, Pan->Y));
    }
    return 0;
  }
  case WM_MOUSELEAVE:
    TrackingLeave_ = false;
    ForgetHover();
    return 0;
  case WM_LBUTTONUP:
    ReleaseCapture();
    Released({GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam) - MapTop()});
    return 0;
  case WM_LBUTTONDBLCLK:
    FitToWindow();
    return 0;
  case WM_COMMAND:
    // Menu items and the keys that TranslateKey() turns into commands both arrive here, with their
    // number in the low word.
    if (RunMapKey(*this, LOWORD(WParam)))
      return 0;
    return DefWindowProcW(Window_, Message, WParam, LParam);
  case WM_DESTROY:
    PostQuitMessage(0);
    return 0;
  default:
    return DefWindowProcW(Window_, Message, WParam, LParam);
  }
}

std::optional<int> PumpMapWindow(TWinMapWindow& Window, DWORD Milliseconds) {
  const HANDLE Change = Window.ChangeSignal();
  // MWMO_INPUTAVAILABLE also wakes for messages already seen in the queue but not removed;
  // otherwise the wait could sleep on them. With no Change the count is 0 and WAIT_OBJECT_0 then
  // means input, which is why the test below looks at Change too.
  const DWORD Woke =
      MsgWaitForMultipleObjectsEx(Change ? 1 : 0, &Change, Milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  if (Change && Woke == WAIT_OBJECT_0)
    Window.FolderChanged();
  MSG Message{};
  // Empties the queue before waiting again. A key that is an accelerator goes no further, or it
  // would act as a command and as a keystroke as well.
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
  // With no time limit each round sleeps until a message or a change in the folder, and the loop
  // ends with the code given to PostQuitMessage.
  for (;;)
    if (const std::optional<int> Status = PumpMapWindow(Window, INFINITE))
      return *Status;
}
