// A map window's commands, one row each: what it does, the menu it sits in and its label there, the
// key that runs it wherever the focus is, and what it needs of the file shown. Both windows build
// their menu bars and keys from these rows, so that a command added to the window is one row here
// and a case in TMapPresenter::Run.
#pragma once

#include <span>
#include <string>

enum class TMapCommand {
  Open,
  Reload,
  RecentFiles,
  ClearRecentFiles,
  SaveView,
  SaveAllViews,
  PrintView,
  PrintAllViews,
  Close,
  CopyView,
  CopyReadout,
  FitToWindow,
  NextView,
  PreviousView,
  AskDepth,
  StepDeeper,
  StepShallower,
  PageDeeper,
  PageShallower,
  ClearCursor,
  UserGuide,
  About,
  CompareWith,
  ShowRules,
  NextTableRows,
  PreviousTableRows,
};

// RecentFiles is no menu of the bar: the File menu's submenu, which the RecentFiles row stands for,
// its files (TMapScreen::ShowRecentFiles) above its own rows.
enum class TMapMenu { File, Edit, View, Help, RecentFiles };

// The menus in the menu bar's order, with their titles ("&" before the letter that opens them).
struct TMapMenuTitle {
  TMapMenu Menu;
  const char* Title;
};
inline constexpr TMapMenuTitle MapMenus[] = {{TMapMenu::File, "&File"}, {TMapMenu::Edit, "&Edit"},
                                             {TMapMenu::View, "&View"}, {TMapMenu::Help, "&Help"}};

// A key: a letter as its capital ('S'), or one of the named keys; None for a command of the menu
// alone.
enum class TKey : char {
  None = 0,
  Tab = 1,
  Up,
  Down,
  PageUp,
  PageDown,
  Escape,
  F1,
  F5,
  C = 'C',
  F = 'F',
  G = 'G',
  O = 'O',
  P = 'P',
  S = 'S',
  W = 'W',
};
struct TMapKey {
  TKey Key = TKey::None;
  bool Ctrl = false, Shift = false;
};

// What a command needs: nothing; a map shown (not while the file has never been read); a report's
// scan (a CIR file's window says CursorWithoutReport instead).
enum class TCommandNeeds { Nothing, Map, Report };

struct TMapCommandRow {
  TMapCommand Command;
  TMapMenu Menu;
  const char* Label;  // "&" before the letter that picks it in its menu
  TMapKey Key;
  TCommandNeeds Needs;
  bool Apart = false;  // a separator above it in its menu
};

// Every command, in the menus' order.
std::span<const TMapCommandRow> MapCommands();

// The key as the menus show it: "Ctrl+Shift+S", "Page Down", "Esc"; empty for none.
std::string KeyText(const TMapKey& Key);
