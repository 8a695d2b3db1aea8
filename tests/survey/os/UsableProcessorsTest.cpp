// The processors a process may use follow its affinity, not the machine's count: ctest runs this
// pinned (survey_usable_processors_pinned), saying how many it pinned to.
#include <gtest/gtest.h>

#include <cstdlib>

#include "survey/os/Os.h"

namespace {

TEST(UsableProcessors, AreThoseTheProcessIsPinnedTo) {
  const char* Pinned = std::getenv("KESTOVAR_PINNED_PROCESSORS");
  if (Pinned == nullptr)
    GTEST_SKIP() << "run pinned, with KESTOVAR_PINNED_PROCESSORS";
  EXPECT_EQ(OsUsableProcessors(), std::atoi(Pinned));
}

}  // namespace
