// The scan as a planner reads it: each offset well's stations with their depth, centre-to-centre
// distance, separation, separation factor and place on the map, and each well's closest approach.
// Computed from the chain the reader fills, with no file and no drawing.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "survey/DoubleLinkedList.h"
#include "verdict/SfLevels.h"
#include "verdict/WellNames.h"

// A figure that may be missing, held in the room of one double: a missing one is a NaN, which no
// separation or SF worked out from a report's numbers can be. Read like std::optional<double>.
class TMaybeFigure {
public:
  constexpr TMaybeFigure(std::nullopt_t = std::nullopt) {}
  constexpr TMaybeFigure(double Value) : Value_(Value) {}

  constexpr bool has_value() const { return Value_ == Value_; }
  constexpr explicit operator bool() const { return has_value(); }
  // The figure; only where there is one.
  constexpr double operator*() const { return Value_; }
  constexpr double value_or(double Otherwise) const { return has_value() ? Value_ : Otherwise; }
  constexpr operator std::optional<double>() const {
    return has_value() ? std::optional<double>(Value_) : std::nullopt;
  }
  friend constexpr bool operator==(TMaybeFigure A, TMaybeFigure B) {
    return A.has_value() == B.has_value() && (!A.has_value() || A.Value_ == B.Value_);
  }
  // std::optional would compare with a figure as with its value, so that two missing figures
  // differ: say which of the two forms is meant.
  friend constexpr bool operator==(TMaybeFigure A, double B) { return A == TMaybeFigure(B); }
  friend constexpr bool operator==(TMaybeFigure A, std::nullopt_t) { return !A.has_value(); }
  friend bool operator==(const std::optional<double>&, TMaybeFigure) = delete;
  friend bool operator==(TMaybeFigure, const std::optional<double>&) = delete;

private:
  double Value_ = std::numeric_limits<double>::quiet_NaN();
};

// 64 bytes a station: what the verdict, the charts and the windows read of it, no more.
struct TScanStation {
  double RefDepth;
  double Bearing;           // degrees clockwise from north, as the report gives it
  double Distance;          // D, centre to centre
  TMaybeFigure Separation;  // S, edge to edge; none where the report left it blank
  TMaybeFigure Sf;          // D / (D - S); none for a blank S or where D - S <= 0
  double X, Y;              // where the station lies on the map, in plot units
  bool Circle, WellPoint;   // drawn as a no-go circle, as a point of the trace
};

struct TScanWell {
  std::string Name;  // as the report names it, design and all
  std::vector<TScanStation> Stations;
  TWellNames Names;  // as everything shown names it, told apart from the scan's other wells
};

struct TScan {
  std::vector<TScanWell> Wells;  // the wells that hold stations, in report order
  // Stations whose separation is at least their distance: the report contradicts itself there.
  std::size_t Contradictions = 0;
  // The unit of the report's lengths ("ft"), for the charts' axes; empty when it is not known.
  std::string Unit;
  // The plot scale the stations are placed at.
  double PlotScale = 1;
};

// The wells of the chain from Root that hold stations, as the CIR file lists them, each station
// placed as the map places it at PlotScale.
TScan ScanChain(const TCWell* Root, double PlotScale);

// For a conversion's look at its filled chain: keeps the chain's scan, placed as the CIR file
// places it, in Scan. A converted report has always been shown its chain.
std::function<void(const TCWell*)> KeepScan(std::optional<TScan>& Scan);

// A wellpath's name without the design in brackets behind it, as the map and the table name the
// well: "ALPHA-1 (Offset Design: ALPHA-1 Plan 2)" gives "ALPHA-1".
std::string ShortName(const std::string& Name);

// A value and the reference depth of the station where it is found.
struct TAtDepth {
  double Value;
  double Depth;
  std::size_t Station;  // its index in the well's stations
};

// A well's closest approach: its smallest distance, smallest separation and smallest SF, each at
// the first station that has it; and how many stations have no SF.
struct TClosest {
  TAtDepth Distance;
  std::optional<TAtDepth> Separation;
  std::optional<TAtDepth> Sf;
  std::size_t WithoutSf = 0;
};

// Well must hold at least one station.
TClosest ClosestOf(const TScanWell& Well);

// The closest approach of each well of Scan, in its order.
std::vector<TClosest> ClosestApproaches(const TScan& Scan);

// The index of the well with the smallest SF of all (the first on a tie); none when no well has one.
std::optional<std::size_t> ClosestWell(const std::vector<TClosest>& Closest);

struct TRules;
struct TAgainst;

// What the drawings and tables of a report show besides the map: its scan, judged by the user's
// levels, the reference depth the user asks about (the depth cursor), if any, and the rules in
// force, whose levels are Levels (none: Kestovar's defaults, at Levels), and the older report it
// is compared against, if any.
struct TVerdict {
  const TScan* Scan;
  TSfLevels Levels;
  std::optional<double> At = std::nullopt;
  const TRules* Rules = nullptr;
  const TAgainst* Against = nullptr;
};
