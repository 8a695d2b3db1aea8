// Leaves no file of the window open behind an action that an error ended.
#pragma once

#include "survey/TextFile.h"

// Discards the guarded file when the scope is left: a file still open is closed without a test and
// an output that was never committed is removed. The normal way out closes (and commits) the file
// itself, with its test, before the guard goes; discarding it then changes nothing.
class TFileGuard {
public:
  explicit TFileGuard(TTextFile& File) : File_(File) {}
  TFileGuard(const TFileGuard&) = delete;
  TFileGuard& operator=(const TFileGuard&) = delete;
  ~TFileGuard() { File_.Discard(); }

private:
  TTextFile& File_;
};
