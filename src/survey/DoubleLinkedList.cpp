// Stations are appended at the end of their well and freed only with it. They live in the well's
// own first place and then in blocks of 4, 8, ... up to 4096 stations, so that a well of thousands
// of stations costs about a dozen heap calls and a well of one station none beyond the well.
#include "DoubleLinkedList.h"

#include <algorithm>
#include <new>

namespace {

constexpr int32_t FirstBlockStations = 4;
constexpr int32_t LargestBlockStations = 4096;

}  // namespace

// A block's header; its stations' places follow it.
struct TCWell::TStationBlock {
  TStationBlock* Older;
  int32_t Capacity;

  TCSurveyRpt* Places() { return reinterpret_cast<TCSurveyRpt*>(this + 1); }
};

TCWell::~TCWell() {
  // Every station was made here as a TCSurveyRpt, so its own destructor ends it, without the call
  // through the virtual table.
  for (TCSurveyRpt* Station = FirstStation; Station != nullptr;) {
    TCSurveyRpt* Next = Station->Next;
    Station->TCSurveyRpt::~TCSurveyRpt();
    Station = Next;
  }
  FirstStation = LastStation = nullptr;
  while (Blocks_ != nullptr) {
    TStationBlock* Older = Blocks_->Older;
    ::operator delete(Blocks_);
    Blocks_ = Older;
  }
}

TCSurveyRpt* TCWell::NewStationPlace() {
  static_assert(sizeof(TStationBlock) % alignof(TCSurveyRpt) == 0, "a block's places must be aligned");
  if (LastStation == nullptr)
    return reinterpret_cast<TCSurveyRpt*>(FirstPlace_);
  // While the newest block has room, the last station sits in it and the next place follows it.
  if (BlockRoom_ > 0) {
    --BlockRoom_;
    return LastStation + 1;
  }
  const int32_t Capacity =
      Blocks_ == nullptr ? FirstBlockStations : std::min(2 * Blocks_->Capacity, LargestBlockStations);
  void* Memory = ::operator new(sizeof(TStationBlock) + static_cast<std::size_t>(Capacity) * sizeof(TCSurveyRpt));
  Blocks_ = new (Memory) TStationBlock{Blocks_, Capacity};
  BlockRoom_ = Capacity - 1;
  return Blocks_->Places();
}

void TCWell::AddStation(double RefDepth, double Value2, double Value3, double Value4, double Bearing,
                        double Value6, double Distance, double Separation) {
  auto* Station = new (NewStationPlace()) TCSurveyRpt;
  Station->Prev = LastStation;
  if (FirstStation == nullptr)
    FirstStation = Station;
  else
    LastStation->Next = Station;
  LastStation = Station;
  ++StationCount;
  Station->Next = nullptr;
  Station->RefDepth = RefDepth;
  Station->Value2 = Value2;
  Station->Value3 = Value3;
  Station->Value4 = Value4;
  Station->Bearing = Bearing;
  Station->Value6 = Value6;
  Station->Distance = Distance;
  Station->Separation = Separation;
}

void ReleaseChain(TCWell* Root) noexcept {
  TCWell* Well = Root;
  while (Well != nullptr) {
    TCWell* Next = Well->NextWell;
    delete Well;
    Well = Next;
  }
}
