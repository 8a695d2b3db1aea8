// The outputs of the generated 100 wells x 2,000 stations report (the benchmarks' report, seed 1)
// kept as checksums: every change made for speed must leave each byte of the CIR file, the side
// file and the messages as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "ReportGenerator.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// FNV-1a, 64 bits: enough to tell any changed byte of a few megabytes.
uint64_t Fnv1a64(std::string_view Bytes) {
  uint64_t Hash = 0xcbf29ce484222325;
  for (const char Byte : Bytes) {
    Hash ^= static_cast<unsigned char>(Byte);
    Hash *= 0x100000001b3;
  }
  return Hash;
}

std::string Fingerprint(std::string_view Bytes) {
  char Text[40];
  std::snprintf(Text, sizeof Text, "%zu bytes, %016llx", Bytes.size(),
                static_cast<unsigned long long>(Fnv1a64(Bytes)));
  return Text;
}

TEST(GeneratedReportChecksum, BigReportGivesTheKeptBytes) {
  TTempDir Dir;
  WriteBytes(Dir / "report.txt", GenerateReportText(TReportShape{100, 2000, 1}));

  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"report.txt"}, {"LC_ALL=C"});

  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Fingerprint(ReadBytes(Dir / "report.cir")), "11998753 bytes, 93fcb70d7300baf7");
  EXPECT_EQ(Fingerprint(ReadBytes(Dir / "report.bla")), "4604651 bytes, a769ca3b164ff507");
  EXPECT_EQ(Fingerprint(Run.Stderr), "248613 bytes, 072ac8b8291d2dce");
}

}  // namespace
