// The designed main window: one row a control.
#include "form/ControlTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using K = TControlKind;
// Fills the Items place of every row that has no list; only the radio group and the combo boxes
// pass an array of their own.
constexpr std::span<const char* const> NoItems;

// The radio group's row gives InputTypeCompass as its selected index into this list, so the order
// of the texts must agree with that constant.
constexpr const char* InputTypeItems[] = {"Compass", "Trellan"};
constexpr const char* TicsItems[] = {"All", "500", "1000"};
constexpr const char* CirclesItems[] = {"None", "No Interp", "100", "200", "500", "1000"};
constexpr const char* ScaleItems[] = {"5", "10", "20"};

// A label gets NoTabOrder, which keeps it out of the focus order, and no Box, so it can be looked
// up by name only. Buddy, when given, is the Name of another row.
constexpr TControlSpec Label(std::string_view Name, std::string_view Parent, TBounds Bounds, std::string_view Text,
                             std::string_view Buddy = {}) {
  return {Name, K::Label, Parent, Bounds, Text, NoItems, NoItemSelected, true, NoTabOrder, std::nullopt, Buddy};
}

constexpr TControlSpec Group(std::string_view Name, TBounds Bounds, std::string_view Text, int TabOrder) {
  return {Name, K::GroupBox, {}, Bounds, Text, NoItems, NoItemSelected, true, TabOrder, std::nullopt, {}};
}

// The one helper that fills Box, which is what lets ControlSpec(TControl) find the row.
constexpr TControlSpec Edit(TControl Box, std::string_view Name, std::string_view Parent, TBounds Bounds,
                            std::string_view Text, int TabOrder, bool Enabled = true) {
  return {Name, K::Edit, Parent, Bounds, Text, NoItems, NoItemSelected, Enabled, TabOrder, Box, {}};
}

// Each combo box is disabled and shows its text with no list item selected.
constexpr TControlSpec Combo(std::string_view Name, TBounds Bounds, std::span<const char* const> Items,
                             std::string_view Text, int TabOrder) {
  return {Name, K::ComboBox, "GBDrawingOptions", Bounds, Text, Items, NoItemSelected, false, TabOrder, std::nullopt, {}};
}

// Rows are matched to their container by comparing text, so these must stay spelled exactly as the
// group rows' names. A Parent that names no group would drop its controls from FocusOrder.
constexpr const char* FileInformation = "GBFileInformation";
constexpr const char* Header = "GBHeader";
constexpr const char* DrawingOptions = "GBDrawingOptions";

// Bounds are left, top, width and height within the parent: EWell at {8, 32} in GBHeader at {0,
// 120} lies at 8, 152 in the window. TabOrder likewise counts afresh inside each container, and
// gaps in it do no harm, since it is only sorted by.
constexpr TControlSpec Table[] = {
    Group("GBFileInformation", {0, 0, 337, 113}, "File Information", 0),
    Group("GBHeader", {0, 120, 337, 105}, "Header Data", 1),
    Label("lblSvyPrgm", {}, {0, 232, 75, 13}, "Survey Program", "MSurveyProgram"),
    {"MSurveyProgram", K::Memo, {}, {0, 248, 337, 41}, StartSurveyProgram, NoItems, NoItemSelected, true, 4,
     std::nullopt, {}},
    Group("GBDrawingOptions", {0, 296, 233, 57}, "Drawing Options", 5),
    {"BBConvert", K::Button, {}, {248, 304, 75, 25}, "Convert", NoItems, NoItemSelected, true, 3, std::nullopt, {}},

    {"RGInputType", K::RadioGroup, FileInformation, {8, 16, 97, 89}, "Data Source", InputTypeItems,
     InputTypeCompass, false, 2, std::nullopt, {}},
    Label("lblRondFile", FileInformation, {112, 8, 105, 13}, "Travelling Cylinder File", "eRondFile"),
    Edit(TControl::eRondFile, "eRondFile", FileInformation, {112, 24, 193, 21}, "", 0),
    {"SBRondFile", K::SpeedButton, FileInformation, {312, 24, 23, 22}, "", NoItems, NoItemSelected, true,
     NoTabOrder, std::nullopt, {}},
    Label("lblDXFFile", FileInformation, {112, 48, 144, 13}, "Drawing Exchange Format File", "eDXFFile"),
    Edit(TControl::eDXFFile, "eDXFFile", FileInformation, {112, 64, 217, 21}, "", 1),
    {"CBDesignCadYes", K::CheckBox, FileInformation, {112, 88, 145, 17}, "Open DXF in DesignCAD", NoItems,
     NoItemSelected, false, 3, std::nullopt, {}},

    Label("lblWell", Header, {8, 16, 21, 13}, "Well"),
    Label("lblField", Header, {88, 16, 22, 13}, "Field"),
    Label("lblRig", Header, {168, 16, 16, 13}, "Rig"),
    Label("LClient", Header, {248, 16, 29, 13}, "Client "),
    Edit(TControl::EWell, "EWell", Header, {8, 32, 73, 21}, "", 4),
    Edit(TControl::EField, "EField", Header, {88, 32, 73, 21}, "", 5),
    Edit(TControl::ERig, "ERig", Header, {168, 32, 73, 21}, "myRig", 6),
    Edit(TControl::EClient, "EClient", Header, {248, 32, 81, 21}, "Quarlex", 3),
    Label("LPlanNum", Header, {8, 56, 31, 13}, "Plan #"),
    Label("LScale", Header, {56, 56, 27, 13}, "Scale"),
    Label("LMapNum", Header, {104, 56, 31, 13}, "Map #"),
    Label("lblFrom", Header, {168, 56, 55, 13}, "From Depth"),
    Label("lblTo", Header, {248, 56, 45, 13}, "To Depth"),
    Edit(TControl::EPlanNum, "EPlanNum", Header, {8, 72, 41, 21}, "x", 1),
    Edit(TControl::EScale, "EScale", Header, {56, 72, 41, 21}, "20", 2, false),
    Edit(TControl::EMapNum, "EMapNum", Header, {104, 72, 41, 21}, "xxM-xxx", 0),
    Edit(TControl::EFrom, "EFrom", Header, {168, 72, 73, 21}, "", 7),
    Edit(TControl::ETo, "ETo", Header, {248, 72, 81, 21}, "", 8),

    Label("lblTics", DrawingOptions, {8, 16, 65, 13}, "Tics Blackout"),
    Label("Label1", DrawingOptions, {80, 16, 65, 13}, "No Go Circles"),
    Label("lblScale", DrawingOptions, {152, 16, 27, 13}, "Scale"),
    Combo("CBTics", {8, 32, 65, 21}, TicsItems, "500", 0),
    Combo("CBCircles", {80, 32, 65, 21}, CirclesItems, "No Interp", 1),
    Combo("CBScale", {152, 32, 65, 21}, ScaleItems, "20", 2),
};

constexpr TFileFilter Filters[] = {{"Compass File", "*.txt"}, {"Trellan", "*.dat"}};
constexpr TOpenDialogSpec OpenDialog{"Travelling Cylinder Report", Filters, "txt", "test", "D:\\Temp"};

// The controls of one container with a focus place, in focus order.
std::vector<const TControlSpec*> TabChildren(std::string_view Parent) {
  // The pointers lead into the constant Table, so they stay valid after this vector is gone.
  std::vector<const TControlSpec*> Children;
  for (const TControlSpec& Design : Table)
    if (Design.Parent == Parent && Design.TabOrder != NoTabOrder)
      Children.push_back(&Design);
  // Stable, so that controls with an equal TabOrder keep their row order.
  std::ranges::stable_sort(Children, {}, &TControlSpec::TabOrder);
  return Children;
}

// Walks the containers depth first: a group box is not a stop itself, its controls take its place.
// The top level sorts to GBFileInformation 0, GBHeader 1, BBConvert 3, MSurveyProgram 4,
// GBDrawingOptions 5, so the order starts at eRondFile and passes from ETo to BBConvert. Disabled
// controls are listed too.
void AppendFocusOrder(std::string_view Parent, std::vector<const TControlSpec*>& Order) {
  for (const TControlSpec* Design : TabChildren(Parent)) {
    // A radio group is not a GroupBox here, so it counts as one stop.
    if (Design->Kind == TControlKind::GroupBox)
      AppendFocusOrder(Design->Name, Order);
    else
      Order.push_back(Design);
  }
}

}  // namespace

std::span<const TControlSpec> Controls() { return Table; }

const TControlSpec& ControlSpec(std::string_view Name) {
  for (const TControlSpec& Design : Table)
    if (Design.Name == Name)
      return Design;
  throw std::out_of_range("no control " + std::string(Name));
}

// Rows without a Box hold nullopt, which equals no TControl, so only edit boxes can match.
const TControlSpec& ControlSpec(TControl Box) {
  for (const TControlSpec& Design : Table)
    if (Design.Box == Box)
      return Design;
  throw std::out_of_range("no edit box " + std::to_string(static_cast<int>(Box)));
}

std::vector<const TControlSpec*> FocusOrder() {
  std::vector<const TControlSpec*> Order;
  // The empty name is the Parent of the top-level rows.
  AppendFocusOrder({}, Order);
  return Order;
}

// The place of one radio button, relative to its group. Group needs at least one item, as the
// height is divided by their number. For RGInputType, 97 by 89 with two items, a row is (89 - 16 -
// 8) / 2 = 32 high, so the buttons start at 23 and 55, each 81 wide.
TBounds RadioItemBounds(const TControlSpec& Group, int Index) {
  // Below the caption line and above the frame's bottom edge, inset from the frame's sides.
  constexpr int CaptionHeight = 16;
  constexpr int Inset = 8;
  constexpr int ItemHeight = 17;
  const int Rows = static_cast<int>(Group.Items.size());
  const int RowHeight = (Group.Bounds.Height - CaptionHeight - Inset) / Rows;
  return {Inset, CaptionHeight + (RowHeight - ItemHeight) / 2 + Index * RowHeight, Group.Bounds.Width - 2 * Inset,
          ItemHeight};
}

const TOpenDialogSpec& OpenDialogSpec() { return OpenDialog; }

// Throws std::out_of_range, through ControlSpec, for a control that has no row.
std::string StartText(TControl Control) { return std::string(ControlSpec(Control).Text); }

// Panel is used as the index as it comes, so it must be one of the StatusPanels entries.
std::string StartStatusText(int Panel) { return std::string(StatusPanels[Panel].Text); }
