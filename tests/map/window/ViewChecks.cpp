// A painter that keeps the texts of one role, and the views' places, for the windows' tests.
#include "ViewChecks.h"

#include <cmath>
#include <cstddef>

#include "map/draw/DrawingNames.h"
#include "support/NoPainter.h"

namespace {

// Relies on Begin running before the first Text: it works out the fit that turns anchors from
// sheet units into pixels of the Width x Height picture.
class TRoleTexts : public TNoPainter {
public:
  TRoleTexts(TRole Kept, int Width, int Height) : Kept_(Kept), Width_(Width), Height_(Height) {}
  void Begin(const TRect& Sheet) override { Fit_ = FitSheet(Sheet, Width_, Height_); }
  void Text(TPoint At, std::string_view Text, const TTextStyle&, TRole What) override {
    if (What == Kept_)
      Labels.push_back({std::string(Text), Fit_.Pixel(At)});
  }

  std::vector<TAxisLabel> Labels;

private:
  TRole Kept_;
  int Width_, Height_;
  TSheetFit Fit_{1, 0, 0};
};

}  // namespace

std::vector<TAxisLabel> AxisLabels(const TWindowSource& Source, TView View, const TDrawingZoom& Zoom, int Width,
                                   int Height) {
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  TRoleTexts Painter(Role::AxisLabel, Width, Height);
  // The drawing takes a pointer into Verdict, so Verdict has to outlive this call; a source
  // without a verdict passes null.
  DrawViews({Source.Map, View, Verdict ? &*Verdict : nullptr, Zoom}, Painter);
  return Painter.Labels;
}

std::vector<std::string> ReadoutTexts(const TWindowSource& Source, TView View, double At) {
  const std::optional<TVerdict> Verdict = VerdictOf(Source, At);
  // The size affects only the anchors, which Texts drops.
  TRoleTexts Painter(Role::Readout, 1000, 1000);
  DrawViews({Source.Map, View, Verdict ? &*Verdict : nullptr}, Painter);
  return Texts(Painter.Labels);
}

std::vector<std::string> Texts(const std::vector<TAxisLabel>& Labels) {
  std::vector<std::string> Texts;
  for (const TAxisLabel& Label : Labels)
    Texts.push_back(Label.Text);
  return Texts;
}

int PanelLeft(const TWindowSource& Source, TView View, int Width, int Height) {
  const std::optional<TVerdict> Verdict = VerdictOf(Source);
  // The panel's left edge is rounded up to a whole pixel and one more column is skipped: an edge
  // at 612.3 gives 614.
  const TViewPlace Place = PlaceOf({Source.Map, View, Verdict ? &*Verdict : nullptr});
  // The map's panel meets its frame, whose edge pixel is shaded by what is cut there.
  return static_cast<int>(std::ceil(FitSheet(Place.Sheet, Width, Height).Pixel({Place.Panel.Left, 0}).X)) + 1;
}

bool SameFrom(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B, int Width, int Left) {
  if (A.size() != B.size())
    return false;
  const std::size_t Row = static_cast<std::size_t>(Width) * 4;
  // At % Row / 4 is the pixel's column: with Width 10 a row is 40 bytes, so byte 52 is column 3 of
  // the second row. The fourth byte of a pixel is not compared, so pictures that differ only in
  // alpha agree.
  for (std::size_t At = 0; At < A.size(); At += 4)
    if (static_cast<int>(At % Row / 4) >= Left &&
        (A[At] != B[At] || A[At + 1] != B[At + 1] || A[At + 2] != B[At + 2]))
      return false;
  return true;
}
