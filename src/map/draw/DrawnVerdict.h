// The verdict as the drawings tell it. The names a rules file and the command line give (the rules'
// name and file, the levels' names, the older report's file) are UTF-8, while the painters take
// Windows-1252: a drawing takes a copy with those texts turned over once, before any view is drawn.
#pragma once

#include <optional>

#include "verdict/Compare.h"
#include "verdict/Rules.h"
#include "verdict/Scan.h"

class TDrawnVerdict {
public:
  // Verdict may be none (the map of a CIR file); it must outlive this.
  explicit TDrawnVerdict(const TVerdict* Verdict);
  // Its verdict points into it.
  TDrawnVerdict(const TDrawnVerdict&) = delete;
  TDrawnVerdict& operator=(const TDrawnVerdict&) = delete;

  // The verdict with its texts in Windows-1252; none where none was given.
  const TVerdict* Get() const { return Verdict_ ? &*Verdict_ : nullptr; }

private:
  std::optional<TRules> Rules_;
  std::optional<TAgainst> Against_;
  std::optional<TVerdict> Verdict_;
};
