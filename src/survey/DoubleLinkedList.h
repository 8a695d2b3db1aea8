// The chain of wells that one conversion reads a report into: each well holds its stations
// (data rows) in report order. Wells are linked forward only, from an unnamed root well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What a station's Separation holds where the report's column is blank: the report had no error
// model there.
inline constexpr double BlankSeparationMark = -9999.9;

class TCSurveyRpt {
public:
  TCSurveyRpt() = default;
  TCSurveyRpt(const TCSurveyRpt&) = delete;
  TCSurveyRpt& operator=(const TCSurveyRpt&) = delete;
  // Frees this station alone; its neighbours keep their links.
  virtual ~TCSurveyRpt() = default;

  TCSurveyRpt* Next = nullptr;
  TCSurveyRpt* Prev = nullptr;
  double RefDepth = 0;
  double Value2 = 0;
  double Value3 = 0;
  double Value4 = 0;
  double Bearing = 0;
  double Value6 = 0;
  double Distance = 0;
  double Separation = 0;
};

class TCWell {
public:
  TCWell() = default;
  TCWell(const TCWell&) = delete;
  TCWell& operator=(const TCWell&) = delete;
  // Ends every station of this well, first to last, then frees their blocks; the wells after it
  // are not touched.
  virtual ~TCWell();

  // Appends one station holding the eight values, in field order. Constant time; a heap call only
  // when the well's newest block is full.
  void AddStation(double RefDepth, double Value2, double Value3, double Value4, double Bearing,
                  double Value6, double Distance, double Separation);

  TCWell* NextWell = nullptr;
  TCSurveyRpt* FirstStation = nullptr;
  TCSurveyRpt* LastStation = nullptr;
  int32_t StationCount = 0;

private:
  struct TStationBlock;
  TCSurveyRpt* NewStationPlace();

  // Room left in the newest block; it sits beside StationCount, where the well had a gap.
  int32_t BlockRoom_ = 0;

public:
  std::string WellName;

private:
  // The stations' places: the first in the well itself, so that a well of one station costs one
  // heap call; the others in blocks that double in size, newest first.
  TStationBlock* Blocks_ = nullptr;
  alignas(TCSurveyRpt) std::byte FirstPlace_[sizeof(TCSurveyRpt)];
};

// Destroys each well of the chain in chain order, taking its NextWell before destroying it.
void ReleaseChain(TCWell* Root) noexcept;

// Owns one conversion's chain from its root well and releases the whole chain when it goes,
// so that no way out of a conversion (an error included) can leak a well or a station.
class TWellChain {
public:
  TWellChain() : Root_(new TCWell) {}
  TWellChain(const TWellChain&) = delete;
  TWellChain& operator=(const TWellChain&) = delete;
  ~TWellChain() { ReleaseChain(Root_); }

  TCWell* Root() const { return Root_; }

private:
  TCWell* Root_;
};
