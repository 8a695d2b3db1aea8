// What one kestovar-convert run has converted so far, so that no report's outputs land on an
// earlier report or on the files written for one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TRunFiles {
public:
  // Why Report's outputs may not be written in this run, naming the clash ("its side file PATH is
  // also written for EARLIER"), or nothing when they are apart from every earlier report's files.
  // The first earlier report that clashes is named, its CIR file before its side file.
  std::optional<std::string> ClashOf(const std::string& CirPath, const std::string& SidePath) const;
  // Records a report and the outputs named for it, converted or not, as they are on disk now: the
  // caller records them once the report's conversion has ended.
  void Add(const std::string& Report, const std::string& CirPath, const std::string& SidePath);

private:
  // An earlier report's file: the report itself, or an output named for it.
  struct TPlace {
    std::size_t Entry;
    bool IsReport;
  };
  // Each earlier file under each of its keys (SameFile's, looked up rather than compared one by one,
  // so that a run of many reports costs each report the same).
  std::unordered_map<std::string, std::vector<TPlace>> ByIdentity_, ByResolved_;
  std::vector<std::string> Reports_;
};
