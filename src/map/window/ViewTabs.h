// What a map window shows, kept apart from any window toolkit so that the Linux and the Windows
// windows share it: the file's map and, from a report, its scan judged by the levels; the views
// offered (the map alone for a CIR file), the one shown, and each view's own zoom and pan.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cir/CirMap.h"
#include "map/draw/Views.h"
#include "map/files/MapSource.h"
#include "paint/RasterPainter.h"
#include "verdict/Compare.h"
#include "verdict/Rules.h"
#include "verdict/Scan.h"

// What a window judges its file by besides the levels, kept from one reading of the file to the
// next: the rules in force (none: Kestovar's defaults) and the older report it is compared against
// (File > Compare with..., --against), whose scan Against points at.
struct TWindowJudging {
  std::optional<TRules> Rules;
  std::optional<TScan> OldScan;
  TAgainst Against;
};

// The judging of Rules (none: Kestovar's defaults) against the older report Old, if any, whose
// file is File and whose well line is OldWell; NewWell the shown report's.
std::shared_ptr<const TWindowJudging> JudgingOf(std::optional<TRules> Rules, std::optional<TScan> Old = std::nullopt,
                                                const std::string& File = {}, const std::string& OldWell = {},
                                                const std::string& NewWell = {});

struct TWindowSource {
  TWindowSource(TCirMap Drawn, std::optional<TScan> Scanned = std::nullopt, TSfLevels Judged = {},
                TTitleFacts Told = {}, std::shared_ptr<const TWindowJudging> By = nullptr)
      : Map(std::move(Drawn)), Scan(std::move(Scanned)), Levels(std::move(Judged)), Facts(std::move(Told)),
        Judging(std::move(By)) {}
  TWindowSource(TLoadedMap Loaded, TSfLevels Judged, std::shared_ptr<const TWindowJudging> By = nullptr)
      : TWindowSource(std::move(Loaded.Map), std::move(Loaded.Scan), std::move(Judged), std::move(Loaded.Facts),
                      std::move(By)) {}
  TCirMap Map;
  std::optional<TScan> Scan;  // a report's; a CIR file holds none
  TSfLevels Levels;
  TTitleFacts Facts;  // what the title blocks tell of the file
  std::shared_ptr<const TWindowJudging> Judging;  // none: Kestovar's defaults at Levels, no comparison
};

// Source's verdict, with the depth cursor At, for the drawings that need one, judged by its rules
// and compared as it asks; none from a CIR file.
std::optional<TVerdict> VerdictOf(const TWindowSource& Source, std::optional<double> At = std::nullopt);

// The drawing of View from Source at Zoom with Notice across its top, with Verdict
// (VerdictOf(Source)), which must outlive it.
TDrawing DrawingOf(const TWindowSource& Source, TView View, const std::optional<TVerdict>& Verdict,
                   const TDrawingZoom& Zoom = {}, std::string Notice = {});

class TViewTabs {
public:
  // Every view from a report; those that need none (the map) otherwise.
  explicit TViewTabs(bool FromReport);

  const std::vector<TView>& Views() const { return Views_; }
  TView Shown() const { return Shown_; }
  // Shows View when it is offered; false, and nothing changed, when it is not.
  bool Show(TView View);
  // Offers what a report or a CIR file offers, as the constructor does; the view shown falls back
  // to the map when it is offered no more. Zooms are kept.
  void Offer(bool FromReport);

  // The shown view's zoom and pan (none: the whole view).
  const TDrawingZoom& Zoom() const { return Zooms_[Index(Shown_)]; }
  const TDrawingZoom& ZoomOf(TView View) const { return Zooms_[Index(View)]; }
  void SetZoom(const TDrawingZoom& Zoom) { Zooms_[Index(Shown_)] = Zoom; }

private:
  static std::size_t Index(TView View) { return static_cast<std::size_t>(View); }

  std::vector<TView> Views_;
  TView Shown_ = TView::Map;
  std::array<TDrawingZoom, ViewCount> Zooms_{};
};
