// How wide a label is drawn. The designed sizes fit the designed font; where the font in use sets a
// label's text wider than its designed control, the label grows to the right into the free space
// beside it, so that no text is cut off, while every control keeps its place and order.
#pragma once

#include "form/ControlTable.h"

// The width, in pixels at Dpi, for Label (a label row of the control table) whose text is TextWidth
// pixels wide in the font in use at Dpi: its designed width scaled where the text fits in that, else
// the text's width, though never further than the free space beside it: up to a small gap before the
// next control on its right that shares any of its rows, or up to its container's inner edge.
int FittedLabelWidth(const TControlSpec& Label, int TextWidth, int Dpi);
