// What a map window shows, as the drawings take it.
#include "map/window/WindowSource.h"

// Judging, verdict and drawing are linked by pointers: Against points at the judging's own
// OldScan, the verdict at the source's scan and judging, the drawing at the verdict. What is
// pointed at must outlive what points, and a copied TWindowJudging would still point at the first
// one's scan.
std::shared_ptr<const TWindowJudging> JudgingOf(std::optional<TRules> Rules, std::optional<TScan> Old,
                                                const std::string& File, const std::string& OldWell,
                                                const std::string& NewWell) {
  auto Judging = std::make_shared<TWindowJudging>(TWindowJudging{std::move(Rules), std::move(Old), {}});
  // The scan's place is fixed once the judging is made.
  if (Judging->OldScan)
    Judging->Against = {&*Judging->OldScan, File, OldWell, NewWell};
  return Judging;
}

std::optional<TVerdict> VerdictOf(const TWindowSource& Source, std::optional<double> At) {
  if (!Source.Scan)
    return std::nullopt;
  // Null without a judging; the verdict then carries neither rules nor a comparison.
  const TWindowJudging* By = Source.Judging.get();
  return TVerdict{&*Source.Scan, Source.Levels, At, By && By->Rules ? &*By->Rules : nullptr,
                  By && By->OldScan ? &By->Against : nullptr};
}

TDrawing DrawingOf(const TWindowSource& Source, TView View, const std::optional<TVerdict>& Verdict,
                   const TDrawingZoom& Zoom, std::string Notice) {
  return {Source.Map, View, Verdict ? &*Verdict : nullptr, Zoom, std::move(Notice), Source.Facts};
}
