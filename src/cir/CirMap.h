// What a CIR file holds, as the map tool sees it: the survey program, the header texts and, per
// well, its no-go circles, its trace and its depth tics, all in plot units.
#pragma once

#include <string>
#include <vector>

struct TMapCircle {
  double X, Y, Radius;
  bool operator==(const TMapCircle&) const = default;
};

struct TMapPoint {
  double X, Y;
  bool operator==(const TMapPoint&) const = default;
};

// A tic's first point sits on the trace; the second is the first moved by the tic offset.
struct TMapTic {
  double X, Y, X2, Y2, Zero, Depth;
  bool operator==(const TMapTic&) const = default;
};

struct TMapWell {
  std::string Name;
  std::vector<TMapCircle> Circles;
  std::vector<TMapPoint> Points;
  std::vector<TMapTic> Tics;
  bool operator==(const TMapWell&) const = default;
};

// The header texts, unquoted, in file order.
struct TMapHeader {
  std::string Client, Well, Field, Rig;
  std::string MapNumber, PlanNumber;
  std::string Scale, Two;
  std::string From, To;
  bool operator==(const TMapHeader&) const = default;
};

struct TCirMap {
  // The survey-program text, one entry per line: a single empty entry for an empty text.
  std::vector<std::string> SurveyProgram;
  TMapHeader Header;
  std::vector<TMapWell> Wells;
  bool operator==(const TCirMap&) const = default;
};
