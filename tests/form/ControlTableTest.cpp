// The control table against the designed window: every control with its container, place, text,
// enabled state and focus place; the focus order Tab follows; the items of the list controls.
#include "form/ControlTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds the window's design a second time as a plain table and compares the program's control
// table with it, row by row. Controls are looked up through ControlSpec, by name or by TControl
// value. Further tests cover what single rows cannot show: containers before their contents, the
// order Tab follows, and radio items that fit inside their group.
struct TDesignedControl {
  const char* Name;
  const char* Parent;
  TBounds Bounds;
  const char* Text;
  bool Enabled;
  int TabOrder;
};

// Bounds are left, top, width and height, measured from the parent's corner: EMapNum at 104, 72
// inside GBHeader at 0, 120 lands at 104, 192 in the window. An empty parent means the window
// itself. TabOrder counts afresh in each container, so eRondFile, EMapNum and CBTics are all 0;
// NoTabOrder marks the labels and SBRondFile, which are not in the focus order.
const TDesignedControl Designed[] = {
    {"GBFileInformation", "", {0, 0, 337, 113}, "File Information", true, 0},
    {"GBHeader", "", {0, 120, 337, 105}, "Header Data", true, 1},
    {"lblSvyPrgm", "", {0, 232, 75, 13}, "Survey Program", true, NoTabOrder},
    {"MSurveyProgram", "", {0, 248, 337, 41}, "\r\n", true, 4},
    {"GBDrawingOptions", "", {0, 296, 233, 57}, "Drawing Options", true, 5},
    {"BBConvert", "", {248, 304, 75, 25}, "Convert", true, 3},
    {"RGInputType", "GBFileInformation", {8, 16, 97, 89}, "Data Source", false, 2},
    {"lblRondFile", "GBFileInformation", {112, 8, 105, 13}, "Travelling Cylinder File", true, NoTabOrder},
    {"eRondFile", "GBFileInformation", {112, 24, 193, 21}, "", true, 0},
    {"SBRondFile", "GBFileInformation", {312, 24, 23, 22}, "", true, NoTabOrder},
    {"lblDXFFile", "GBFileInformation", {112, 48, 144, 13}, "Drawing Exchange Format File", true, NoTabOrder},
    {"eDXFFile", "GBFileInformation", {112, 64, 217, 21}, "", true, 1},
    {"CBDesignCadYes", "GBFileInformation", {112, 88, 145, 17}, "Open DXF in DesignCAD", false, 3},
    {"lblWell", "GBHeader", {8, 16, 21, 13}, "Well", true, NoTabOrder},
    {"lblField", "GBHeader", {88, 16, 22, 13}, "Field", true, NoTabOrder},
    {"lblRig", "GBHeader", {168, 16, 16, 13}, "Rig", true, NoTabOrder},
    {"LClient", "GBHeader", {248, 16, 29, 13}, "Client ", true, NoTabOrder},
    {"EWell", "GBHeader", {8, 32, 73, 21}, "", true, 4},
    {"EField", "GBHeader", {88, 32, 73, 21}, "", true, 5},
    {"ERig", "GBHeader", {168, 32, 73, 21}, "myRig", true, 6},
    {"EClient", "GBHeader", {248, 32, 81, 21}, "Quarlex", true, 3},
    {"LPlanNum", "GBHeader", {8, 56, 31, 13}, "Plan #", true, NoTabOrder},
    {"LScale", "GBHeader", {56, 56, 27, 13}, "Scale", true, NoTabOrder},
    {"LMapNum", "GBHeader", {104, 56, 31, 13}, "Map #", true, NoTabOrder},
    {"lblFrom", "GBHeader", {168, 56, 55, 13}, "From Depth", true, NoTabOrder},
    {"lblTo", "GBHeader", {248, 56, 45, 13}, "To Depth", true, NoTabOrder},
    {"EPlanNum", "GBHeader", {8, 72, 41, 21}, "x", true, 1},
    {"EScale", "GBHeader", {56, 72, 41, 21}, "20", false, 2},
    {"EMapNum", "GBHeader", {104, 72, 41, 21}, "xxM-xxx", true, 0},
    {"EFrom", "GBHeader", {168, 72, 73, 21}, "", true, 7},
    {"ETo", "GBHeader", {248, 72, 81, 21}, "", true, 8},
    {"lblTics", "GBDrawingOptions", {8, 16, 65, 13}, "Tics Blackout", true, NoTabOrder},
    {"Label1", "GBDrawingOptions", {80, 16, 65, 13}, "No Go Circles", true, NoTabOrder},
    {"lblScale", "GBDrawingOptions", {152, 16, 27, 13}, "Scale", true, NoTabOrder},
    {"CBTics", "GBDrawingOptions", {8, 32, 65, 21}, "500", false, 0},
    {"CBCircles", "GBDrawingOptions", {80, 32, 65, 21}, "No Interp", false, 1},
    {"CBScale", "GBDrawingOptions", {152, 32, 65, 21}, "20", false, 2},
};

// Keeps the order of the pointers, so one comparison checks both which controls are there and
// their sequence.
std::vector<std::string> Names(const std::vector<const TControlSpec*>& Specs) {
  std::vector<std::string> Result;
  for (const TControlSpec* Design : Specs)
    Result.emplace_back(Design->Name);
  return Result;
}

std::vector<std::string> Items(std::string_view Name) {
  const TControlSpec& Design = ControlSpec(Name);
  return {Design.Items.begin(), Design.Items.end()};
}

}  // namespace

// The equal size matters as much as the loop: the names in Designed differ from one another, so
// when each is found and the counts agree, the table holds neither an extra control nor a second
// row of one name. A control added to the form therefore needs a row here too.
TEST(ControlTable, HoldsEveryDesignedControlOnce) {
  ASSERT_EQ(Controls().size(), std::size(Designed));
  for (const TDesignedControl& Row : Designed) {
    SCOPED_TRACE(Row.Name);
    const TControlSpec& Design = ControlSpec(Row.Name);
    EXPECT_EQ(Design.Parent, Row.Parent);
    EXPECT_EQ(Design.Bounds, Row.Bounds);
    EXPECT_EQ(Design.Text, Row.Text);
    EXPECT_EQ(Design.Enabled, Row.Enabled);
    EXPECT_EQ(Design.TabOrder, Row.TabOrder);
  }
}

TEST(ControlTable, ContainersComeBeforeTheirControls) {
  // Holds the names of earlier rows only, as a row is added after its own check; a control that
  // names itself or a later row as its parent fails. lblWell, for example, passes only once
  // GBHeader has gone by.
  std::vector<std::string_view> Seen;
  for (const TControlSpec& Design : Controls()) {
    if (!Design.Parent.empty()) {
      EXPECT_NE(std::find(Seen.begin(), Seen.end(), Design.Parent), Seen.end()) << Design.Name;
    }
    Seen.push_back(Design.Name);
  }
}

TEST(ControlTable, EveryEditBoxHasItsRowAndStartText) {
  const std::pair<TControl, const char*> Boxes[] = {
      {TControl::eRondFile, ""}, {TControl::eDXFFile, ""},      {TControl::EWell, ""},     {TControl::EField, ""},
      {TControl::ERig, "myRig"}, {TControl::EClient, "Quarlex"}, {TControl::EPlanNum, "x"}, {TControl::EMapNum, "xxM-xxx"},
      {TControl::EScale, "20"},  {TControl::EFrom, ""},          {TControl::ETo, ""}};
  for (const auto& [Box, Text] : Boxes) {
    EXPECT_EQ(ControlSpec(Box).Kind, TControlKind::Edit);
    EXPECT_EQ(StartText(Box), Text);
  }
  // Checks one TControl value against its row's name, which kind and text alone do not prove:
  // EWell and EField, say, both start empty.
  EXPECT_EQ(ControlSpec(TControl::EMapNum).Name, "EMapNum");
}

// The expected order takes the top-level controls by TabOrder and enters each container as it is
// reached: file group 0, header 1, BBConvert 3, MSurveyProgram 4, drawing options 5. Inside the
// header EMapNum is 0 and so comes before EWell, which is 4 but stands higher in the window.
// Disabled controls such as RGInputType and EScale keep their place in the list.
TEST(ControlTable, TabVisitsTheHeaderInItsOwnOrder) {
  const std::vector<std::string> Expected{"eRondFile", "eDXFFile", "RGInputType", "CBDesignCadYes", "EMapNum",
                                          "EPlanNum",  "EScale",   "EClient",     "EWell",          "EField",
                                          "ERig",      "EFrom",    "ETo",         "BBConvert",      "MSurveyProgram",
                                          "CBTics",    "CBCircles", "CBScale"};
  EXPECT_EQ(Names(FocusOrder()), Expected);
}

TEST(ControlTable, ListControlsHoldTheirItems) {
  EXPECT_EQ(Items("RGInputType"), (std::vector<std::string>{"Compass", "Trellan"}));
  EXPECT_EQ(ControlSpec("RGInputType").ItemIndex, InputTypeCompass);
  EXPECT_EQ(Items("CBTics"), (std::vector<std::string>{"All", "500", "1000"}));
  EXPECT_EQ(Items("CBCircles"), (std::vector<std::string>{"None", "No Interp", "100", "200", "500", "1000"}));
  EXPECT_EQ(Items("CBScale"), (std::vector<std::string>{"5", "10", "20"}));
  // The boxes start with texts that are also items, such as 500 in CBTics, yet no item counts as
  // selected.
  for (const char* Combo : {"CBTics", "CBCircles", "CBScale"})
    EXPECT_EQ(ControlSpec(Combo).ItemIndex, NoItemSelected) << Combo;
}

// Item bounds count from the group's own corner. With the group 97 wide and 89 high, both items
// must fit between 13 and 85 downwards and end by 93 to the right, without overlapping.
TEST(ControlTable, RadioItemsStackInsideTheirGroup) {
  const TControlSpec& Group = ControlSpec("RGInputType");
  const TBounds First = RadioItemBounds(Group, 0);
  const TBounds Second = RadioItemBounds(Group, 1);
  EXPECT_GE(First.Top, 13);
  EXPECT_GE(Second.Top, First.Top + First.Height);
  EXPECT_LE(Second.Top + Second.Height, Group.Bounds.Height - 4);
  EXPECT_LE(First.Left + First.Width, Group.Bounds.Width - 4);
}

TEST(ControlTable, StatusPanelsAndDialog) {
  EXPECT_EQ(StartStatusText(StatusPanelStage), "Status: Idle");
  EXPECT_EQ(StartStatusText(StatusPanelWellName), "");
  EXPECT_EQ(StartStatusText(StatusPanelVersion), "v0.9.2 Beta");
  EXPECT_EQ(StatusPanels[0].Width, 150);
  EXPECT_EQ(StatusPanels[1].Width, 100);
  EXPECT_EQ(StatusPanels[2].Width, 50);
  const TOpenDialogSpec& Dialog = OpenDialogSpec();
  EXPECT_EQ(Dialog.Title, "Travelling Cylinder Report");
  // Ends the test here if the count is off, since the lines below index both filters.
  ASSERT_EQ(Dialog.Filters.size(), 2U);
  EXPECT_EQ(Dialog.Filters[0].Name, "Compass File");
  EXPECT_EQ(Dialog.Filters[0].Pattern, "*.txt");
  EXPECT_EQ(Dialog.Filters[1].Name, "Trellan");
  EXPECT_EQ(Dialog.Filters[1].Pattern, "*.dat");
  EXPECT_EQ(Dialog.DefaultExt, "txt");
  EXPECT_EQ(Dialog.InitialName, "test");
  EXPECT_EQ(Dialog.InitialFolder, "D:\\Temp");
}

TEST(ControlTable, UnknownNameIsAnError) { EXPECT_THROW(ControlSpec("eNothing"), std::out_of_range); }
