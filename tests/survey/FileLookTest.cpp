// The system's look at a watched file: its size and last bytes, a file that is not there, and a
// program that holds it open for writing (told) or only for reading (not).
#include "survey/os/FileLook.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/SystemFiles.h"
#include "support/TempDir.h"

namespace {

TEST(FileLook, SizeLastBytesAndAbsence) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", "Wellpath: A\r\n");
  WriteBytes(Dir / "one.txt", "x");
  WriteBytes(Dir / "empty.txt", "");
  const struct {
    const char* Name;
    bool Exists;
    uint64_t Size;
    std::string Tail;
  } Cases[] = {
      {"r.txt", true, 13, "\r\n"}, {"one.txt", true, 1, "x"}, {"empty.txt", true, 0, ""},
      {"missing.txt", false, 0, ""}, {".", false, 0, ""},
  };
  for (const auto& Case : Cases) {
    const TOsFileLook Look = OsLookAtFile(Dir / Case.Name);
    EXPECT_EQ(Look.Exists, Case.Exists) << Case.Name;
    EXPECT_EQ(Look.Size, Case.Size) << Case.Name;
    EXPECT_EQ(Look.Tail, Case.Tail) << Case.Name;
    EXPECT_FALSE(OsHeldForWriting(Dir / Case.Name)) << Case.Name;
  }
}

TEST(FileLook, AWriterIsToldAReaderIsNot) {
  TTempDir Dir;
  const std::string Path = Dir / "watch.txt";
  WriteBytes(Path, "Wellpath: A\r\n");
  {
    const THeldForWriting Writer(Path);
    const TOsFileLook Look = OsLookAtFile(Path);
    EXPECT_TRUE(Look.Exists);
    EXPECT_EQ(Look.Size, 13u);
    EXPECT_EQ(Look.Tail, "\r\n");
    EXPECT_TRUE(OsHeldForWriting(Path));
  }
  std::ifstream Reader(Path, std::ios::binary);
  ASSERT_TRUE(Reader.good());
  EXPECT_FALSE(OsHeldForWriting(Path));
}

TEST(FileLook, TheTimeOfDayIsHoursMinutesSeconds) {
  const std::string Time = OsTimeOfDay();
  ASSERT_EQ(Time.size(), 8u) << Time;
  EXPECT_EQ(Time[2], ':');
  EXPECT_EQ(Time[5], ':');
}

}  // namespace
