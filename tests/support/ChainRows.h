// Chains of wells written as rows of the four columns the verdict reads: a scan by hand.
#pragma once

#include <string>
#include <vector>

#include "survey/DoubleLinkedList.h"

struct TRow {
  double RefDepth, Bearing, Distance, Separation;
};

constexpr double Blank = BlankSeparationMark;

// Appends a well named Name holding Rows to the chain, after its last well.
inline void AddWell(TWellChain& Chain, const std::string& Name, const std::vector<TRow>& Rows) {
  TCWell* Last = Chain.Root();
  while (Last->NextWell != nullptr)
    Last = Last->NextWell;
  Last->NextWell = new TCWell;
  Last->NextWell->WellName = Name;
  for (const TRow& R : Rows)
    Last->NextWell->AddStation(R.RefDepth, 0, 0, 0, R.Bearing, 0, R.Distance, R.Separation);
}
