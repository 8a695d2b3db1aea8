// The settle rule's eyes for tests: the real file's looks, with a clock and a writer's hold that the
// test sets, so that a test of a watch waits for nothing.
#pragma once

#include <cstdio>
#include <string>

#include "survey/SettledFile.h"

class TClockedEyes : public TFileEyes {
public:
  TOsFileLook Look(const std::string& Path) override { return OsLookAtFile(Path); }
  bool HeldForWriting(const std::string&) override { return Held; }
  int64_t Now() override { return Clock; }
  // 14:00:00 at the clock's start.
  std::string TimeOfDay() override {
    char Text[16];
    std::snprintf(Text, sizeof Text, "14:%02d:%02d", static_cast<int>(Clock / 60000 % 60),
                  static_cast<int>(Clock / 1000 % 60));
    return Text;
  }

  int64_t Clock = 0;  // milliseconds
  bool Held = false;
};
