// Large, realistic travelling cylinder reports for the benchmarks: the same seed always gives the
// same bytes, laid out at the columns of a real export (header, survey program, wellpath blocks
// with their headings, data rows, blank separations with notes, "Site:" lines, CR LF line ends).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TReportShape {
  int Wells = 100;
  int Stations = 2000;  // per well
  uint64_t Seed = 1;
  // Wells that close in: each well's separation factor falls to its smallest at one station, the
  // wells' smallest going round ClosingSfs, so that every warning band shows.
  bool ClosingIn = false;
};

// The smallest SF of each well in turn when closing in: two below 1.0, two between 1.0 and 1.5,
// one above; 0 for a well whose separations are all blank (no error model).
inline constexpr double ClosingSfs[] = {0.75, 1.25, 2.5, 0.95, 1.45, 0};

// A small, fast generator whose sequence is the same on every platform (SplitMix64).
class TRandom {
public:
  explicit TRandom(uint64_t Seed) : State_(Seed) {}
  uint64_t Next();
  // A whole number in [0, Count).
  int Below(int Count);
  // A value in [Low, High] in steps of 0.01, so that it prints exactly with two decimals.
  double Hundredths(double Low, double High);

private:
  uint64_t State_;
};

// One data row's values. Depths rise in steps of about 30, bearings walk round 0-360, distances
// walk within 0-600; the separation lies below the distance and is sometimes left blank.
struct TGeneratedStation {
  double RefDepth, Tvd, OffsetDepth, OffsetTvd;
  double SemiMajorRef, SemiMajorOffset;
  double Bearing, North, East, Distance, NoGo;
  bool BlankSeparation;
  double Separation, Allowable;
  int Note;  // which note the row ends with
};

// The stations of one well, in report order. With a ClosestSf above 0 the separations are set so
// that D / (D - S) is smallest, ClosestSf, at one station and grows away from it, and distances
// stay above 0; with ClosestSf below 0 every separation is blank.
std::vector<TGeneratedStation> GenerateWell(TRandom& Random, int Stations, double ClosestSf = 0);

// Appends one data row (without its line end), each field right-aligned in its columns.
void AppendDataRow(std::string& Out, const TGeneratedStation& Station);

// Hands the whole report to Sink in pieces (a piece is never empty); the pieces joined are the report.
void GenerateReport(const TReportShape& Shape, const std::function<void(std::string_view)>& Sink);

// The whole report in one string.
std::string GenerateReportText(const TReportShape& Shape);
