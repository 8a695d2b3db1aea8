// The fonts read with stb_truetype, whose glyph outlines are flattened into contours here.
#include "paint/RasterFonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "paint/FontData.h"
#include "survey/CodePage1252.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
// A system header to the compiler (-isystem), so that its own warnings stay out of ours.
#include <stb_truetype.h>

namespace {

// Pieces divides a curve's bend by this before taking the root, so a quarter of the value would
// double the points of a strongly bent curve.
constexpr double Flatness = 0.1;  // pixels

class TFace {
public:
  // Data must outlive the face, because stb_truetype keeps the pointer and reads glyph shapes from
  // it later. Glyphs and advances are looked up here once, so that laying out a text takes one
  // table access a byte.
  TFace(const unsigned char* Data) {
    if (!stbtt_InitFont(&Info_, Data, stbtt_GetFontOffsetForIndex(Data, 0)))
      throw std::logic_error("a built-in font cannot be read");
    const int Question = stbtt_FindGlyphIndex(&Info_, '?');
    for (int Byte = 0; Byte < 256; ++Byte) {
      const auto Index = static_cast<std::size_t>(Byte);
      const int Found = stbtt_FindGlyphIndex(&Info_, static_cast<int>(Windows1252ToUnicode(static_cast<unsigned char>(Byte))));
      // Glyph 0 is the font's "missing" glyph. The advance below is read for the replacement, so a
      // "?" also takes up its own width.
      Glyphs_[Index] = Found != 0 ? Found : Question;
      int Bearing = 0;
      stbtt_GetGlyphHMetrics(&Info_, Glyphs_[Index], &Advances_[Index], &Bearing);
    }
  }
  const stbtt_fontinfo& Info() const { return Info_; }
  int Glyph(unsigned char Byte) const { return Glyphs_[Byte]; }
  // In the font's units.
  int Advance(unsigned char Byte) const { return Advances_[Byte]; }

private:
  stbtt_fontinfo Info_{};
  std::array<int, 256> Glyphs_{};
  std::array<int, 256> Advances_{};
};

// All three faces are built on the first call, whichever Font is asked for, and last until the
// program ends, so the reference can be kept.
const TFace& Face(TFont Font) {
  static const TFace Sans(DejaVuSans), Bold(DejaVuSansBold), Mono(DejaVuSansMono);
  switch (Font) {
  case TFont::Bold: return Bold;
  case TFont::Mono: return Mono;
  default: return Sans;
  }
}

// Pieces enough that none strays farther than Flatness from a curve whose control points bend by
// Bend (pixels).
int Pieces(double Bend) { return std::clamp(static_cast<int>(std::ceil(std::sqrt(Bend / Flatness))), 1, 64); }

// Appends to what Out already holds. X is the pen's place on the baseline in pixels; the font's y
// runs upwards, hence the minus sign in At.
void AddGlyph(const stbtt_fontinfo& Info, int Glyph, double X, double Scale, TTextOutline& Out) {
  stbtt_vertex* Vertices = nullptr;
  const int Count = stbtt_GetGlyphShape(&Info, Glyph, &Vertices);
  const auto At = [&](double VX, double VY) { return TPoint{X + VX * Scale, -VY * Scale}; };
  TPoint Pen{X, 0};
  for (int i = 0; i < Count; ++i) {
    const stbtt_vertex& V = Vertices[i];
    const TPoint To = At(V.x, V.y);
    if (V.type == STBTT_vmove) {
      // Fewer than three points enclose no area. The check waits for the next move, when the
      // contour is complete; the one after the loop handles the glyph's last contour.
      if (!Out.Contours.empty() && Out.Contours.back().size() < 3)
        Out.Contours.pop_back();
      Out.Contours.emplace_back();
      Out.Contours.back().push_back(To);
    } else if (V.type == STBTT_vline) {
      Out.Contours.back().push_back(To);
    } else if (V.type == STBTT_vcurve) {
      const TPoint C = At(V.cx, V.cy);
      const double BendX = Pen.X - 2 * C.X + To.X, BendY = Pen.Y - 2 * C.Y + To.Y;
      // A quadratic lies at most a quarter of this bend from its chord, and N pieces divide that
      // by N squared. From (0, 0) by (5, 10) to (10, 0) the bend is 20, the distance 5, and 8
      // pieces leave 0.08.
      const int N = Pieces(std::sqrt(BendX * BendX + BendY * BendY) / 4);
      for (int k = 1; k <= N; ++k) {
        const double T = static_cast<double>(k) / N, U = 1 - T;
        Out.Contours.back().push_back({U * U * Pen.X + 2 * U * T * C.X + T * T * To.X,
                                       U * U * Pen.Y + 2 * U * T * C.Y + T * T * To.Y});
      }
    } else if (V.type == STBTT_vcubic) {
      const TPoint C1 = At(V.cx, V.cy), C2 = At(V.cx1, V.cy1);
      const double Bend = std::max(std::abs(Pen.X - 2 * C1.X + C2.X) + std::abs(Pen.Y - 2 * C1.Y + C2.Y),
                                   std::abs(C1.X - 2 * C2.X + To.X) + std::abs(C1.Y - 2 * C2.Y + To.Y));
      // Three quarters of the larger second difference bounds a cubic's distance from its chord.
      // Adding the x and y parts overstates their length, which errs towards more pieces.
      const int N = Pieces(Bend * 0.75);
      for (int k = 1; k <= N; ++k) {
        const double T = static_cast<double>(k) / N, U = 1 - T;
        Out.Contours.back().push_back(
            {U * U * U * Pen.X + 3 * U * U * T * C1.X + 3 * U * T * T * C2.X + T * T * T * To.X,
             U * U * U * Pen.Y + 3 * U * U * T * C1.Y + 3 * U * T * T * C2.Y + T * T * T * To.Y});
      }
    }
    Pen = To;
  }
  if (!Out.Contours.empty() && Out.Contours.back().size() < 3)
    Out.Contours.pop_back();
  stbtt_FreeShape(&Info, Vertices);
}

}  // namespace

// Out.Advance doubles as the pen: each glyph is placed at the sum of the advances before it,
// without kerning.
TTextOutline TextOutline(TFont Font, std::string_view Text, double Size) {
  const TFace& F = Face(Font);
  const double Scale = stbtt_ScaleForMappingEmToPixels(&F.Info(), 1) * Size;
  TTextOutline Out;
  for (const char Character : Text) {
    const auto Byte = static_cast<unsigned char>(Character);
    AddGlyph(F.Info(), F.Glyph(Byte), Out.Advance, Scale, Out);
    Out.Advance += F.Advance(Byte) * Scale;
  }
  return Out;
}

// Adds whole font units and scales once, so no rounding gathers over a long text. It must go on
// using the same glyph advances as TextOutline, or aligned texts would shift.
double TextAdvance(TFont Font, std::string_view Text, double Size) {
  const TFace& F = Face(Font);
  long long Units = 0;
  for (const char Character : Text)
    Units += F.Advance(static_cast<unsigned char>(Character));
  return static_cast<double>(Units) * stbtt_ScaleForMappingEmToPixels(&F.Info(), 1) * Size;
}
