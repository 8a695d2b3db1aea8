// A fresh Windows window against the control table: every control at its place with its text,
// kind and enabled state; the client area, fonts, icon, status bar, list controls and memo; the
// focus order, Enter and Escape; the decimal separator read again when the regional settings change.
#include "ProbedWindow.h"
#include "form/ControlTable.h"
#include "survey/os/Os.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The zeroed buffer makes a failed call come back as an empty name, which then matches no expected
// class.
std::wstring ClassOf(HWND Control) {
  wchar_t Name[64] = {};
  GetClassNameW(Control, Name, 64);
  return Name;
}

// The general WS_ bits and the control's own BS_, ES_, SS_ or CBS_ bits share this one value, so
// callers mask out the part they compare.
LONG_PTR StyleOf(HWND Control) { return GetWindowLongPtrW(Control, GWL_STYLE); }

// Where a control sits in the window's client area.
RECT ClientBounds(HWND Window, HWND Control) {
  RECT Bounds{};
  GetWindowRect(Control, &Bounds);
  // GetWindowRect answers in screen coordinates. The count 2 maps both corners, the RECT being
  // read as two POINTs; with 1 the right and bottom edges would stay on the screen's scale.
  MapWindowPoints(HWND_DESKTOP, Window, reinterpret_cast<POINT*>(&Bounds), 2);
  return Bounds;
}

// Right and bottom lie just outside the rectangle, so plain differences give the size: top 358 and
// bottom 377 make a height of 19.
TBounds FromRect(const RECT& Rect) {
  return {Rect.left, Rect.top, Rect.right - Rect.left, Rect.bottom - Rect.top};
}

// The class and style bits each kind of control is made of.
struct TKindLook {
  const wchar_t* Class;
  // The bits that tell this kind from others of the same window class; Type is the value they must
  // have once masked.
  LONG_PTR TypeMask;
  LONG_PTR Type;
};

// Button types are numbers within BS_TYPEMASK, not separate flags, so the whole field is compared.
// A single-bit test would confuse BS_AUTOCHECKBOX (3) with BS_DEFPUSHBUTTON (1).
TKindLook LookOf(TControlKind Kind) {
  switch (Kind) {
  case TControlKind::GroupBox:
  case TControlKind::RadioGroup:
    return {L"Button", BS_TYPEMASK, BS_GROUPBOX};
  case TControlKind::Label:
    return {L"Static", SS_TYPEMASK, SS_LEFTNOWORDWRAP};
  case TControlKind::Edit:
    // Edit and memo are the same window class; the multiline bit, clear here and set for the memo,
    // is what separates them.
    return {L"Edit", ES_MULTILINE, 0};
  case TControlKind::Memo:
    return {L"Edit", ES_MULTILINE, ES_MULTILINE};
  case TControlKind::CheckBox:
    return {L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX};
  case TControlKind::ComboBox:
    // CBS_DROPDOWNLIST (3) covers both type bits, so the mask tells CBS_DROPDOWN (2), whose text
    // can be typed, from a pure list (3).
    return {L"ComboBox", CBS_DROPDOWNLIST, CBS_DROPDOWN};
  case TControlKind::SpeedButton:
    return {L"Button", BS_TYPEMASK, BS_PUSHBUTTON};
  case TControlKind::Button:
    return {L"Button", BS_TYPEMASK, BS_DEFPUSHBUTTON};
  }
  return {};
}

// Asks the control for the font it draws with. Height is filled only when a caller passes a
// pointer; a negative value is the character height in pixels, without the internal leading.
std::wstring FontFace(HWND Control, LONG* Height = nullptr) {
  LOGFONTW Font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0)), sizeof(Font), &Font);
  if (Height != nullptr)
    *Height = Font.lfHeight;
  return Font.lfFaceName;
}

// Turns a focus handle back into a readable name: first the control table, then the two radio
// items, which have no row of their own. Any other handle gives "?", so a failed comparison shows
// where the focus strayed.
std::string NameOf(const TProbedWindow& Window, HWND Focused) {
  for (const TControlSpec& Design : Controls())
    if (Window.Control(Design.Name) == Focused)
      return std::string(Design.Name);
  for (int i = 0; i < 2; ++i)
    if (Window.RadioItem(i) == Focused)
      return "RGInputType item " + std::to_string(i);
  return "?";
}

// A key as the message loop hands it to the window's dialog handling.
bool PressKey(TProbedWindow& Window, WPARAM Key) {
  // The message is built by hand for the control that has the focus now and never passes through
  // the queue, so the focus must be set first. The result says whether the window's key handling
  // took the key.
  MSG Message{GetFocus(), WM_KEYDOWN, Key, 0, 0, {}};
  return Window.PreTranslate(Message);
}

}  // namespace

// A row shows as its name in the test's messages.
void PrintTo(const TControlSpec& Design, std::ostream* Out) { *Out << Design.Name; }

// Runs once for each row of the control table, so a failure names the control concerned.
class ControlRow : public testing::TestWithParam<TControlSpec> {};

TEST_P(ControlRow, SitsAtItsPlaceWithItsTextAndState) {
  const TControlSpec& Design = GetParam();
  TProbedWindow Window;
  HWND Control = Window.Control(Design.Name);
  ASSERT_NE(Control, nullptr);
  // Each control is a direct child of the main window, even one drawn inside a group frame, so one
  // client-area origin serves them all.
  EXPECT_EQ(GetParent(Control), Window.Handle());
  const TKindLook Look = LookOf(Design.Kind);
  // Windows treats class names without regard to case, so the comparison does too.
  EXPECT_EQ(_wcsicmp(ClassOf(Control).c_str(), Look.Class), 0) << Utf8(ClassOf(Control));
  EXPECT_EQ(StyleOf(Control) & Look.TypeMask, Look.Type);
  EXPECT_TRUE(AtDesignedPlace(Design, FromRect(ClientBounds(Window.Handle(), Control)), InClientArea(Design)));
  EXPECT_EQ(IsWindowEnabled(Control) != FALSE, Design.Enabled);
  // Tab stops are the controls of the focus order; a radio group's stop is its first item.
  const auto Order = FocusOrder();
  // Matched by name, because GetParam hands out the test's own copy of the row and its address is
  // not the table's.
  const bool InFocusOrder =
      std::any_of(Order.begin(), Order.end(), [&](const TControlSpec* Stop) { return Stop->Name == Design.Name; });
  EXPECT_EQ((StyleOf(Control) & WS_TABSTOP) != 0, InFocusOrder && Design.Kind != TControlKind::RadioGroup);
  const std::string Shown = Design.Kind == TControlKind::Memo ? Window.GetSurveyProgram() : Window.Text(Design.Name);
  // The picker's text is its name for screen readers: a picture button with a blank picture shows
  // neither (a styled button without a picture would show its text).
  EXPECT_EQ(Shown, Design.Kind == TControlKind::SpeedButton ? ReportPickerHint : Design.Text);
  if (Design.Kind == TControlKind::SpeedButton) {
    // GetIconInfo creates new bitmaps that the caller owns, hence the deletes below; the button's
    // icon itself is left alone.
    ICONINFO Picture{};
    ASSERT_TRUE(GetIconInfo(reinterpret_cast<HICON>(SendMessageW(Control, BM_GETIMAGE, IMAGE_ICON, 0)), &Picture));
    // A mask that keeps everything: monochrome, the mask over no colour.
    BITMAP Mask{};
    GetObjectW(Picture.hbmMask, sizeof Mask, &Mask);
    // Each row of a one-pixel-wide monochrome bitmap is padded to two bytes, so four bytes hold
    // two rows. The leftmost pixel is the top bit of the first byte, and a 1 there leaves the
    // screen as it is.
    BYTE Bits[4] = {};
    GetBitmapBits(Picture.hbmMask, sizeof Bits, Bits);
    EXPECT_EQ(Mask.bmWidth, 1);
    EXPECT_EQ(Bits[0] & 0x80, 0x80);
    DeleteObject(Picture.hbmMask);
    // A monochrome icon has no colour bitmap, so this handle may be null.
    if (Picture.hbmColor)
      DeleteObject(Picture.hbmColor);
  }
  // Rows tied to a form box are read through the form's own accessor as well, which must agree
  // with the live control.
  if (Design.Box) {
    EXPECT_EQ(Window.GetEditText(*Design.Box), Design.Text);
  }
}

// The generator turns the control's name into the test's name; googletest wants these unique and
// made of letters, digits and underscores, so a new row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Table, ControlRow, testing::ValuesIn(Controls().begin(), Controls().end()),
                         [](const testing::TestParamInfo<TControlSpec>& Info) { return std::string(Info.param.Name); });

TEST(Window, HasItsCaptionClientAreaFontsAndIcon) {
  TProbedWindow Window;
  wchar_t Caption[32] = {};
  GetWindowTextW(Window.Handle(), Caption, 32);
  EXPECT_EQ(Utf8(Caption), MainWindow.Caption);
  RECT Client{};
  GetClientRect(Window.Handle(), &Client);
  // Written out as numbers rather than taken from MainWindow, so a slip in the design table shows
  // here too.
  EXPECT_EQ(FromRect(Client), (TBounds{0, 0, 342, 377}));
  LONG Height = 0;
  EXPECT_EQ(FontFace(Window.Control("eRondFile"), &Height), L"MS Sans Serif");
  EXPECT_EQ(Height, -11);
  EXPECT_EQ(FontFace(Window.Control("MSurveyProgram")), L"Courier New");
  EXPECT_EQ(FontFace(Window.StatusBar()), L"MS Sans Serif");
  EXPECT_NE(GetClassLongPtrW(Window.Handle(), GCLP_HICON), 0U);
  ICONINFO Icon{};
  // The icon belongs to the window class and is not destroyed here; only the two bitmap copies
  // are. The width is read from the colour bitmap.
  ASSERT_TRUE(GetIconInfo(reinterpret_cast<HICON>(GetClassLongPtrW(Window.Handle(), GCLP_HICON)), &Icon));
  BITMAP Colour{};
  GetObjectW(Icon.hbmColor, sizeof(Colour), &Colour);
  EXPECT_EQ(Colour.bmWidth, 32);
  DeleteObject(Icon.hbmColor);
  DeleteObject(Icon.hbmMask);
}

TEST(Window, StatusBarShowsThreePanelsAlongTheBottom) {
  TProbedWindow Window;
  int Edges[4] = {};
  // The call returns the number of panels and fills in their right edges: 0 to 150, 150 to 250,
  // and -1 for a last panel reaching the bar's end.
  ASSERT_EQ(SendMessageW(Window.StatusBar(), SB_GETPARTS, 4, reinterpret_cast<LPARAM>(Edges)), 3);
  EXPECT_EQ(Edges[0], 150);
  EXPECT_EQ(Edges[1], 250);
  EXPECT_EQ(Edges[2], -1);
  // 358 + 19 = 377, so the bar ends exactly at the bottom of the client area.
  EXPECT_EQ(FromRect(ClientBounds(Window.Handle(), Window.StatusBar())), (TBounds{0, 358, 342, 19}));
  const std::vector<std::string> Shown{Window.ShownPanel(0), Window.ShownPanel(1), Window.ShownPanel(2)};
  EXPECT_EQ(Shown, (std::vector<std::string>{"Status: Idle", "", "v0.9.2 Beta"}));
  EXPECT_EQ(Window.GetStatusText(StatusPanelVersion), "v0.9.2 Beta");
  EXPECT_THROW(Window.GetStatusText(3), std::out_of_range);
}

TEST(Window, RadioGroupHoldsCompassSelectedAndDisabled) {
  TProbedWindow Window;
  const TControlSpec& Group = ControlSpec("RGInputType");
  for (int i = 0; i < 2; ++i) {
    HWND Item = Window.RadioItem(i);
    EXPECT_EQ(Utf8([&] {
                wchar_t Text[32] = {};
                GetWindowTextW(Item, Text, 32);
                return std::wstring(Text);
              }()),
              Group.Items[static_cast<std::size_t>(i)]);
    EXPECT_EQ(StyleOf(Item) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
    EXPECT_FALSE(IsWindowEnabled(Item));
    // The item's bounds count from the group's corner, so the group's own place is added before
    // comparing in client coordinates.
    TBounds Expected = RadioItemBounds(Group, i);
    Expected.Left += InClientArea(Group).Left;
    Expected.Top += InClientArea(Group).Top;
    EXPECT_EQ(FromRect(ClientBounds(Window.Handle(), Item)), Expected);
  }
  EXPECT_EQ(Window.GetInputType(), InputTypeCompass);
}

TEST(Window, ComboBoxesShowTheirTextWithNoItemSelected) {
  TProbedWindow Window;
  for (const char* Name : {"CBTics", "CBCircles", "CBScale"}) {
    SCOPED_TRACE(Name);
    HWND Combo = Window.Control(Name);
    const TControlSpec& Design = ControlSpec(Name);
    // Stops the test on a wrong count, since the loop below asks for each designed index.
    ASSERT_EQ(SendMessageW(Combo, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(Design.Items.size()));
    for (std::size_t i = 0; i < Design.Items.size(); ++i) {
      wchar_t Item[32] = {};
      SendMessageW(Combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(Item));
      EXPECT_EQ(Utf8(Item), Design.Items[i]);
    }
    // The text showing is the edit part's own and selects nothing in the list, so CB_ERR is the
    // right answer even when that text equals an item.
    EXPECT_EQ(SendMessageW(Combo, CB_GETCURSEL, 0, 0), CB_ERR);
    // Index 0 asks for the height of the list's items; -1 would ask for the edit part's.
    EXPECT_EQ(SendMessageW(Combo, CB_GETITEMHEIGHT, 0, 0), 13);
  }
}

TEST(Window, MemoHasNoWordWrapAndNoScrollBars) {
  TProbedWindow Window;
  const LONG_PTR Style = StyleOf(Window.Control("MSurveyProgram"));
  // A multiline edit wraps its lines unless it scrolls sideways, so this bit is what turns
  // wrapping off. ES_WANTRETURN lets Enter reach the memo instead of the default button.
  EXPECT_NE(Style & ES_AUTOHSCROLL, 0);
  EXPECT_NE(Style & ES_WANTRETURN, 0);
  EXPECT_EQ(Style & (WS_HSCROLL | WS_VSCROLL), 0);
  EXPECT_EQ(Window.GetSurveyProgram(), "\r\n");
}

TEST(Window, TabVisitsTheHeaderInItsOwnOrder) {
  TProbedWindow Window;
  Window.Show(SW_SHOWNORMAL);
  SetForegroundWindow(Window.Handle());
  SetFocus(Window.Control("eRondFile"));
  std::vector<std::string> Visited{NameOf(Window, GetFocus())};
  // Twelve stops and twelve steps: the last Tab leaves the memo and must land on the first box
  // again, which proves the ring is closed.
  for (int Step = 0; Step < 12; ++Step) {
    EXPECT_TRUE(PressKey(Window, VK_TAB));
    Visited.push_back(NameOf(Window, GetFocus()));
  }
  const std::vector<std::string> Expected{"eRondFile", "eDXFFile", "EMapNum",   "EPlanNum",       "EClient",
                                          "EWell",     "EField",   "ERig",      "EFrom",          "ETo",
                                          "BBConvert", "MSurveyProgram", "eRondFile"};
  EXPECT_EQ(Visited, Expected);
}

TEST(Window, PickerButtonLeavesTheFocusWhereItWas) {
  TProbedWindow Window;
  Window.Show(SW_SHOWNORMAL);
  SetForegroundWindow(Window.Handle());
  SetFocus(Window.Control("eDXFFile"));
  // The answer has to be queued before the click, because the dialog runs inside it.
  Window.AnswerDialogWithCancel();
  Window.Click("SBRondFile");
  EXPECT_EQ(Window.DialogRuns.size(), 1U);
  EXPECT_EQ(NameOf(Window, GetFocus()), "eDXFFile");
}

TEST(Window, EnterPressesConvertAndEscapeCloses) {
  TProbedWindow Window;
  Window.Show(SW_SHOWNORMAL);
  SetForegroundWindow(Window.Handle());
  SetFocus(Window.Control("EMapNum"));
  EXPECT_TRUE(PressKey(Window, VK_RETURN));
  EXPECT_EQ(Window.Boxes, std::vector<std::string>{"Kestovar|no icon|Input File not found. Please try again.|OK"});
  // In the memo Enter starts a new line.
  SetFocus(Window.Control("MSurveyProgram"));
  PressKey(Window, VK_RETURN);
  MSG Message;
  // Lets messages posted by the key press reach the memo before its text is read.
  while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE))
    DispatchMessageW(&Message);
  // Still the one box from before: Enter in the memo did not press Convert. The text grew from the
  // initial line break to two.
  EXPECT_EQ(Window.Boxes.size(), 1U);
  EXPECT_EQ(Window.GetSurveyProgram(), "\r\n\r\n");

  SetFocus(Window.Control("EMapNum"));
  EXPECT_TRUE(PressKey(Window, VK_ESCAPE));
  // Closing may destroy the window while the queue is being emptied, so the loop checks the handle
  // before each message and stops once it is gone.
  while (IsWindow(Window.Handle()) && PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE))
    DispatchMessageW(&Message);
  EXPECT_FALSE(IsWindow(Window.Handle()));
}

TEST(Window, RegionalSettingsChangeReadsTheDecimalSeparatorAgain) {
  TProbedWindow Window;
  // A marker that shows whether the separator was read again: it must survive a change of
  // "Environment" and be replaced after "intl".
  Window.Form().DecimalSeparator = '#';
  SendMessageW(Window.Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"));
  EXPECT_EQ(Window.Form().DecimalSeparator, '#');
  SendMessageW(Window.Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  EXPECT_EQ(Window.Form().DecimalSeparator, DecimalSeparatorFromEnvironment());
}
