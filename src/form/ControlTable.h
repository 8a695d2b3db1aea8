// The designed main window as data: the window's own settings, every control with its kind,
// container, place, text, items, enabled state and focus place, the status bar's panels and the
// open-file dialog's settings. Each face builds its window from this table and repeats none of it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/WindowOps.h"

enum class TControlKind { GroupBox, Label, Edit, Memo, RadioGroup, CheckBox, ComboBox, SpeedButton, Button };

// Left, top, width and height in pixels, relative to the container's client area.
struct TBounds {
  int Left;
  int Top;
  int Width;
  int Height;
  friend constexpr bool operator==(const TBounds&, const TBounds&) = default;
};

// A control that Tab never visits: labels, the picker button.
inline constexpr int NoTabOrder = -1;
// A list control with no item selected.
inline constexpr int NoItemSelected = -1;

struct TControlSpec {
  std::string_view Name;
  TControlKind Kind;
  // The containing group box's name; empty for the window's client area.
  std::string_view Parent;
  TBounds Bounds;
  // The caption, the edit or memo's start text, or the text a combo box's field shows.
  std::string_view Text;
  // The radio group's or combo box's list.
  std::span<const char* const> Items;
  int ItemIndex;
  bool Enabled;
  // The place in its container's focus order.
  int TabOrder;
  // The edit box under its window-operation name.
  std::optional<TControl> Box;
  // The control a label names.
  std::string_view Buddy;
};

// The report picker's button shows neither text nor picture: its tooltip and accessible name.
inline constexpr std::string_view ReportPickerHint = "Choose the report";

// Every control, containers before the controls they hold.
std::span<const TControlSpec> Controls();
// Raises std::out_of_range for a name that is not in the table.
const TControlSpec& ControlSpec(std::string_view Name);
const TControlSpec& ControlSpec(TControl Box);
// The controls with a focus place, in the order Tab visits them: each container's controls by
// their places, a group box's controls at the group's place. Disabled controls keep their places.
std::vector<const TControlSpec*> FocusOrder();
// Where a radio group puts its items: one row each, spread evenly below the group's caption.
TBounds RadioItemBounds(const TControlSpec& Group, int Index);

struct TWindowSpec {
  std::string_view Caption;
  // The designed outer frame on the screen.
  TBounds Frame;
  int ClientWidth;
  int ClientHeight;
  std::string_view FontFace;
  std::string_view MemoFontFace;
  int FontPoints;
  int FontPixels;
  int StatusBarHeight;
  // The height of a combo box's list items.
  int ComboItemHeight;
};
inline constexpr TWindowSpec MainWindow{"Kestovar", {919, 163, 350, 404}, 342, 377, "MS Sans Serif", "Courier New",
                                        8, 11, 19, 13};

struct TStatusPanelSpec {
  int Width;
  std::string_view Text;
};
inline constexpr TStatusPanelSpec StatusPanels[] = {{150, "Status: Idle"}, {100, ""}, {50, "v0.9.2 Beta"}};

struct TFileFilter {
  std::string_view Name;
  std::string_view Pattern;
};
struct TOpenDialogSpec {
  std::string_view Title;
  std::span<const TFileFilter> Filters;
  // Without its dot.
  std::string_view DefaultExt;
  std::string_view InitialName;
  // Used where it exists on the machine.
  std::string_view InitialFolder;
};
const TOpenDialogSpec& OpenDialogSpec();

// The texts the window's edit boxes and status panels hold when it opens.
std::string StartText(TControl Control);
std::string StartStatusText(int Panel);
