// The map window's views and their zooms.
#include "map/window/ViewTabs.h"

#include <algorithm>

// Offer rebuilds the list and then puts the shown view through Show, whose refusal of a view off
// the list brings back the map.
TViewTabs::TViewTabs(bool FromReport) { Offer(FromReport); }

bool TViewTabs::Show(TView View) {
  if (std::find(Views_.begin(), Views_.end(), View) == Views_.end())
    return false;
  Shown_ = View;
  return true;
}

void TViewTabs::Offer(bool FromReport) {
  Views_.clear();
  for (const TViewKind& Kind : ViewKinds())
    if (FromReport || !Kind.NeedsReport)
      Views_.push_back(Kind.View);
  if (!Show(Shown_))
    Shown_ = TView::Map;
}
