// The reader tests' harness.
#include "ReadReport.h"

#include <stdexcept>

#include "reader/Reader.h"

// Writes the report text to a file in the scoped folder, puts its path in the eRondFile box and
// has ReadData build the chain from it. The other functions then walk the chain by its links. The
// chain outlives a throwing read, so what was read before the error can still be examined.
bool TReadRun::Read(std::string_view Report) {
  const std::string Path = Dir / "report.txt";
  WriteBytes(Path, Report);
  Window.SetEditText(TControl::eRondFile, Path);
  return ReadData(Form, Chain.Root());
}

std::vector<std::string> TReadRun::Summary() const {
  std::vector<std::string> Wells;
  for (const TCWell* Well = Chain.Root(); Well != nullptr; Well = Well->NextWell)
    Wells.push_back(Well->WellName + ":" + std::to_string(Well->StationCount));
  return Wells;
}

const TCWell& TReadRun::Well(int Index) const {
  const TCWell* Well = Chain.Root();
  for (int i = 0; i < Index && Well != nullptr; ++i)
    Well = Well->NextWell;
  if (Well == nullptr)
    throw std::out_of_range("the chain has no well " + std::to_string(Index));
  return *Well;
}

std::vector<double> RefDepths(const TCWell& Well) {
  std::vector<double> Depths;
  for (const TCSurveyRpt* Station = Well.FirstStation; Station != nullptr; Station = Station->Next)
    Depths.push_back(Station->RefDepth);
  return Depths;
}
