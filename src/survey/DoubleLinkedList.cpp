// Stations are appended at the end of their well and freed only with it.
#include "DoubleLinkedList.h"

TCWell::~TCWell() {
  while (FirstStation != nullptr) {
    TCSurveyRpt* Station = FirstStation;
    FirstStation = Station->Next;
    delete Station;
  }
  LastStation = nullptr;
}

void TCWell::AddStation(double RefDepth, double Value2, double Value3, double Value4, double Bearing,
                        double Value6, double Distance, double Separation) {
  auto* Station = new TCSurveyRpt;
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
