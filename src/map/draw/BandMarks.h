// How the drawings tell the warning bands apart, by colour and by shape, so that a grey-scale copy
// still tells them: a diamond for stop, a triangle for caution (pointing down for the darker
// caution of three levels), a circle for clear, a square for no error model.
#pragma once

#include <vector>

#include "paint/Painter.h"
#include "verdict/SfLevels.h"

// Red, two ambers, green and grey.
TRgb BandColour(TBand Band);

// The outline of Band's mark round its centre C, Half across from it (a circle's radius; the other
// shapes are sized to look as large).
std::vector<TPoint> BandMark(TBand Band, TPoint C, double Half);

// Band's mark, filled in its colour; with an edge, on a white rim a little larger, so that it
// stands out of the lines and tints under it.
void DrawBandMark(TPainter& Painter, TBand Band, TPoint C, double Half, bool Edged, TRole Role);
