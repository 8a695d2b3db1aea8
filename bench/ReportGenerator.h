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
};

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

// The stations of one well, in report order.
std::vector<TGeneratedStation> GenerateWell(TRandom& Random, int Stations);

// Appends one data row (without its line end), each field right-aligned in its columns.
void AppendDataRow(std::string& Out, const TGeneratedStation& Station);

// Hands the whole report to Sink in pieces (a piece is never empty); the pieces joined are the report.
void GenerateReport(const TReportShape& Shape, const std::function<void(std::string_view)>& Sink);

// The whole report in one string.
std::string GenerateReportText(const TReportShape& Shape);
