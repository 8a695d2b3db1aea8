// What one kestovar-convert run has converted so far, so that no report's outputs land on an
// earlier report or on the files written for one.
#pragma once

#include <optional>
#include <string>
#include <vector>

class TRunFiles {
public:
  // Why Report's outputs may not be written in this run, naming the clash ("its side file PATH is
  // also written for EARLIER"), or nothing when they are apart from every earlier report's files.
  std::optional<std::string> ClashOf(const std::string& CirPath, const std::string& SidePath) const;
  // Records a report and the outputs named for it, converted or not.
  void Add(const std::string& Report, const std::string& CirPath, const std::string& SidePath);

private:
  struct TEntry {
    std::string Report, CirPath, SidePath;
  };
  std::vector<TEntry> Earlier_;
};
