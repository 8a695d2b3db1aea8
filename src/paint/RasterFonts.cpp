// The fonts read with stb_truetype, whose glyph outlines are flattened into contours here.
#include "paint/RasterFonts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "paint/FontData.h"
#include "survey/CodePage1252.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
// A system header to the compiler (-isystem), so that its own warnings stay out of ours.
#include <stb_truetype.h>

namespace {

constexpr double Flatness = 0.1;  // pixels

class TFace {
public:
  TFace(const unsigned char* Data) {
    if (!stbtt_InitFont(&Info_, Data, stbtt_GetFontOffsetForIndex(Data, 0)))
      throw std::logic_error("a built-in font cannot be read");
    Question_ = stbtt_FindGlyphIndex(&Info_, '?');
  }
  const stbtt_fontinfo& Info() const { return Info_; }
  int Glyph(unsigned char Byte) const {
    const int Found = stbtt_FindGlyphIndex(&Info_, static_cast<int>(Windows1252ToUnicode(Byte)));
    return Found != 0 ? Found : Question_;
  }

private:
  stbtt_fontinfo Info_{};
  int Question_ = 0;
};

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

void AddGlyph(const stbtt_fontinfo& Info, int Glyph, double X, double Scale, TTextOutline& Out) {
  stbtt_vertex* Vertices = nullptr;
  const int Count = stbtt_GetGlyphShape(&Info, Glyph, &Vertices);
  const auto At = [&](double VX, double VY) { return TPoint{X + VX * Scale, -VY * Scale}; };
  TPoint Pen{X, 0};
  for (int i = 0; i < Count; ++i) {
    const stbtt_vertex& V = Vertices[i];
    const TPoint To = At(V.x, V.y);
    if (V.type == STBTT_vmove) {
      if (!Out.Contours.empty() && Out.Contours.back().size() < 3)
        Out.Contours.pop_back();
      Out.Contours.emplace_back();
      Out.Contours.back().push_back(To);
    } else if (V.type == STBTT_vline) {
      Out.Contours.back().push_back(To);
    } else if (V.type == STBTT_vcurve) {
      const TPoint C = At(V.cx, V.cy);
      const double BendX = Pen.X - 2 * C.X + To.X, BendY = Pen.Y - 2 * C.Y + To.Y;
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

TTextOutline TextOutline(TFont Font, std::string_view Text, double Size) {
  const TFace& F = Face(Font);
  const double Scale = stbtt_ScaleForMappingEmToPixels(&F.Info(), 1) * Size;
  TTextOutline Out;
  for (const char Character : Text) {
    const int Glyph = F.Glyph(static_cast<unsigned char>(Character));
    AddGlyph(F.Info(), Glyph, Out.Advance, Scale, Out);
    int Advance = 0, Bearing = 0;
    stbtt_GetGlyphHMetrics(&F.Info(), Glyph, &Advance, &Bearing);
    Out.Advance += Advance * Scale;
  }
  return Out;
}
