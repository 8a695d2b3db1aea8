// The map window's command table.
#include "map/window/MapCommands.h"

namespace {

using enum TMapCommand;
using enum TCommandNeeds;
// Short names for the rows' menu column. A third "using enum" could not give them: RecentFiles is
// both a command and a menu, and the two would clash.
constexpr TMapMenu File = TMapMenu::File, Edit = TMapMenu::Edit, View = TMapMenu::View, Help = TMapMenu::Help,
                   Recent = TMapMenu::RecentFiles;

// Left and Right stay with the tab strip while it has the focus, and are no rows; Up, Down, Page Up
// and Page Down are the view's, never the strip's, once they are rows.
constexpr TMapCommandRow Rows[] = {
    {Open, File, "&Open...", {TKey::O, true}, Nothing},
    {Reload, File, "&Reload", {TKey::F5}, Nothing},
    {RecentFiles, File, "Recent &files", {}, Nothing},
    {ClearRecentFiles, Recent, "&Clear list", {}, Nothing, true},
    {SaveView, File, "&Save view as...", {TKey::S, true}, Map, true},
    {SaveAllViews, File, "Save &all views as PDF...", {TKey::S, true, true}, Map},
    {CompareWith, File, "Compare &with...", {}, Report, true},
    {PrintView, File, "&Print view...", {TKey::P, true}, Map, true},
    {PrintAllViews, File, "Print all &views...", {}, Map},
    {Close, File, "&Close", {TKey::W, true}, Nothing, true},
    {CopyView, Edit, "&Copy view", {TKey::C, true}, Map},
    {CopyReadout, Edit, "Copy &readout", {TKey::C, true, true}, Nothing},
    {FitToWindow, View, "&Fit to window", {TKey::F}, Nothing},
    {NextView, View, "&Next view", {TKey::Tab, true}, Nothing},
    {PreviousView, View, "&Previous view", {TKey::Tab, true, true}, Nothing},
    {AskDepth, View, "&Depth cursor...", {TKey::G, true}, Report, true},
    {StepDeeper, View, "Next station depth", {TKey::Down}, Report},
    {StepShallower, View, "Previous station depth", {TKey::Up}, Report},
    {PageDeeper, View, "Ten station depths deeper", {TKey::PageDown}, Report},
    {PageShallower, View, "Ten station depths shallower", {TKey::PageUp}, Report},
    {ClearCursor, View, "&Clear the depth cursor", {TKey::Escape}, Nothing},
    {NextTableRows, View, "Next rows of the table", {TKey::PageDown, false, true}, Map, true},
    {PreviousTableRows, View, "Previous rows of the table", {TKey::PageUp, false, true}, Map},
    {ShowRules, View, "&Rules", {}, Report, true},
    {UserGuide, Help, "&User's guide", {TKey::F1}, Nothing},
    {About, Help, "&About Kestovar", {}, Nothing, true},
};

// Names the keys whose values are no printable characters. Null means that the value is itself the
// character to show, as for the letters.
const char* KeyName(TKey Key) {
  switch (Key) {
  case TKey::Tab: return "Tab";
  case TKey::Up: return "Up";
  case TKey::Down: return "Down";
  case TKey::PageUp: return "Page Up";
  case TKey::PageDown: return "Page Down";
  case TKey::Escape: return "Esc";
  case TKey::F1: return "F1";
  case TKey::F5: return "F5";
  default: return nullptr;
  }
}

}  // namespace

// The rows are a constant of static storage, so the span and the labels in it stay valid as long
// as the program runs.
std::span<const TMapCommandRow> MapCommands() { return Rows; }

// Builds the text from the front, Ctrl before Shift: P with Ctrl gives "Ctrl+" and then "P", Page
// Down with Shift gives "Shift+" and then "Page Down".
std::string KeyText(const TMapKey& Key) {
  if (Key.Key == TKey::None)
    return {};
  std::string Text = Key.Ctrl ? "Ctrl+" : "";
  if (Key.Shift)
    Text += "Shift+";
  const char* Name = KeyName(Key.Key);
  // A letter's value is its character code. A new named key therefore needs a case in KeyName as
  // well: without one, its small number would be added to the text as a control character.
  return Name ? Text + Name : Text + static_cast<char>(Key.Key);
}
