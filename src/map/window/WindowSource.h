// What a map window shows, kept apart from any window toolkit: the file's map and, from a report,
// its scan judged by the levels, the rules and an older report, and what the title blocks tell of
// the file; its verdict and its drawings.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "cir/CirMap.h"
#include "map/draw/Views.h"
#include "map/files/MapSource.h"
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
