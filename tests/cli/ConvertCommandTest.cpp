// kestovar-convert end to end: the example report's files, messages, exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <locale.h>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Runs kestovar-convert in Folder with Arguments.
TRun RunConvert(const std::string& Folder, const std::vector<std::string>& Arguments) {
  // Leaves the environment as RunProgram sets it by default. Tests that depend on a locale call
  // RunProgram themselves with LC_ALL.
  return RunProgram(Folder, KESTOVAR_CONVERT, Arguments);
}

// Ends with a slash, so file names are appended directly.
const std::string Examples = std::string(KESTOVAR_SOURCE_DIR) + "/examples/";

TEST(ConvertCommand, ExampleReportGivesTheExpectedFiles) {
  TTempDir Dir;
  WriteBytes(Dir / "np04-tc-report.txt", ReadBytes(Examples + "np04-tc-report.txt"));
  const TRun Run = RunConvert(Dir.Path(), {"np04-tc-report.txt"});
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  // The whole of stderr is compared, so any further message fails the test. Warnings alone leave
  // the status at 0.
  EXPECT_EQ(Run.Stderr,
            "np04-tc-report.txt: Warning: BRAVO-3 (Offset Design: BRAVO-3 OH)>>   364.04   No error m\n"
            "np04-tc-report.txt: Warning: BRAVO-3 (Offset Design: BRAVO-3 OH)>>   371.10 Definitive s\n");
  // Compared byte for byte, so line ends and the code page count as well as the text.
  EXPECT_EQ(ReadBytes(Dir / "np04-tc-report.cir"), ReadBytes(Examples + "expected/np04-tc-report.cir"));
  EXPECT_EQ(ReadBytes(Dir / "np04-tc-report.bla"), ReadBytes(Examples + "expected/np04-tc-report.bla"));
  EXPECT_EQ(ListFolder(Dir.Path()), "np04-tc-report.bla np04-tc-report.cir np04-tc-report.txt");
}

TEST(ConvertCommand, OptionsFillTheHeader) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", ReadBytes(Examples + "np04-tc-report.txt"));
  // The quotes inside the client's name go into the file as they are, neither doubled nor escaped.
  // An option given as empty text still counts: --field "" gives an empty field in the header.
  const TRun Run = RunConvert(Dir.Path(), {"--client", "Acme \"Oil\"", "--rig", "R-7", "--plan", "P9", "--map",
                                           "M1", "--well", "W", "--field", "", "--from", "1", "--to", "2", "-o",
                                           "map.cir", "r.txt"});
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  const std::string Cir = ReadBytes(Dir / "map.cir");
  EXPECT_NE(Cir.find("$Head\r\n\"Acme \"Oil\"\",\"W\",\"\",\"R-7\"\r\n\"M1\",\"P9\"\r\n\"20\",\"2\"\r\n\"1\",\"2\"\r\n"),
            std::string::npos);
  // -o renames the CIR file only; the side file keeps the name taken from the report, r.bla.
  EXPECT_EQ(ListFolder(Dir.Path()), "map.cir r.bla r.txt");
}

// The header options come in the locale's character set and go into the CIR file in Windows-1252,
// the code page of the files' texts, which holds the euro sign as 0x80.
TEST(ConvertCommand, HeaderOptionsAreWrittenInWindows1252) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", ReadBytes(Examples + "np04-tc-report.txt"));
  // The arguments leave here as UTF-8, which LC_ALL=C.UTF-8 tells the program to expect. Å arrives
  // as the two bytes C3 85 and must end up as the single byte C5.
  const TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT,
                              {"--field", "\u00C5sgard \u00D8st", "--client", "\u00C5\u20AC", "r.txt"},
                              {"LC_ALL=C.UTF-8"});
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  const std::string Cir = ReadBytes(Dir / "r.cir");
  EXPECT_NE(Cir.find("$Head\r\n\"\xC5\x80\",\"NP-04 "), std::string::npos);
  EXPECT_NE(Cir.find(",\"\xC5sgard \xD8st\",\"myRig\"\r\n"), std::string::npos);
}

TEST(ConvertCommand, AHeaderOptionTheCodePageCannotHoldIsAUsageError) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", ReadBytes(Examples + "np04-tc-report.txt"));
  // Each case fails at a different step. Windows-1252 holds ø but not Ł, so only the latter is
  // named. The byte FF occurs in no UTF-8 text, so decoding fails. In the C locale even a valid Å
  // cannot be decoded, and the first of its bytes, C3, is reported.
  const struct {
    std::vector<std::string> Arguments;
    std::string Locale;
    std::string Error;
  } Cases[] = {
      {{"--rig", "Nordsj\u00F8 \u0141", "r.txt"}, "LC_ALL=C.UTF-8",
       "--rig: the character \"\u0141\" has no place in the files' code page, Windows-1252\n"},
      {{"--well", "W\xFF", "r.txt"}, "LC_ALL=C.UTF-8",
       "--well: the byte 0xFF is no character of the locale's character set (set LANG or LC_ALL)\n"},
      {{"--to", "\u00C5", "r.txt"}, "LC_ALL=C",
       "--to: the byte 0xC3 is no character of the locale's character set (set LANG or LC_ALL)\n"},
  };
  for (const auto& Case : Cases) {
    const TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, Case.Arguments, {Case.Locale});
    EXPECT_EQ(Run.Status, 2);
    // Only the end is compared, since the usage line comes before the error.
    EXPECT_TRUE(Run.Stderr.ends_with(Case.Error)) << Run.Stderr;
  }
  // The options are checked before any conversion, so no output file may appear.
  EXPECT_EQ(ListFolder(Dir.Path()), "r.txt");
}

// A report written with full stops, on a machine whose locale takes the comma: scripts/install-deps.sh
// generates de_DE.UTF-8.
TEST(ConvertCommand, TheDecimalSeparatorOptionOverridesTheLocales) {
  // Only probes that the locale is installed. Without it the child could not switch to the comma,
  // and the checks below would fail for a misleading reason. newlocale does not change this
  // process's own locale, and the cast gives the null value the type that the comparison needs.
  const locale_t Comma = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
  ASSERT_NE(Comma, static_cast<locale_t>(nullptr)) << "the locale de_DE.UTF-8 is missing: run scripts/install-deps.sh";
  freelocale(Comma);
  TTempDir Dir;
  WriteBytes(Dir / "np04-tc-report.txt", ReadBytes(Examples + "np04-tc-report.txt"));

  TRun Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"np04-tc-report.txt"}, {"LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(Run.Status, 1);
  // The hint follows from the field itself: 480.00 does not parse with a comma as separator but
  // would with a full stop.
  EXPECT_EQ(Run.Stderr, "np04-tc-report.txt:34: Invalid variant type conversion. (columns 3-11: \"480.00\") "
                        "(the report writes its numbers with full stops: try --decimal-separator .)\n");
  EXPECT_EQ(ListFolder(Dir.Path()), "np04-tc-report.txt");

  Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"--decimal-separator", ".", "np04-tc-report.txt"},
                   {"LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  // The output matches the files expected from a full-stop locale, so the comma of de_DE must not
  // reach the writer either.
  EXPECT_EQ(ReadBytes(Dir / "np04-tc-report.cir"), ReadBytes(Examples + "expected/np04-tc-report.cir"));
  EXPECT_EQ(ReadBytes(Dir / "np04-tc-report.bla"), ReadBytes(Examples + "expected/np04-tc-report.bla"));

  // The other way round: the comma asked for on a full-stop locale.
  Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"--decimal-separator", ",", "np04-tc-report.txt"}, {"LC_ALL=C"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Stderr, "np04-tc-report.txt:34: Invalid variant type conversion. (columns 3-11: \"480.00\") "
                        "(the report writes its numbers with full stops: try --decimal-separator .)\n");

  // A report written with commas, read on a full-stop locale: the hint names the comma.
  std::string Commas = ReadBytes(Examples + "np04-tc-report.txt");
  // The match starts with three spaces and three digits, so offset 6 is the full stop. Swapping
  // one character keeps the columns, and the error still names 3-11. Only this first match is
  // changed, which is enough because reading stops there. The assertion keeps a failed search from
  // being used as an index.
  const std::size_t Field = Commas.find("   480.00 ");
  ASSERT_NE(Field, std::string::npos);
  Commas[Field + 6] = ',';
  WriteBytes(Dir / "commas.txt", Commas);
  Run = RunProgram(Dir.Path(), KESTOVAR_CONVERT, {"commas.txt"}, {"LC_ALL=C"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_EQ(Run.Stderr, "commas.txt:34: Invalid variant type conversion. (columns 3-11: \"480,00\") "
                        "(the report writes its numbers with commas: try --decimal-separator ,)\n");
}

TEST(ConvertCommand, TheSideFileGoesWhereSideNamesIt) {
  TTempDir Dir;
  // Both folders are made first, since a missing output folder is an error.
  ASSERT_TRUE(std::filesystem::create_directory(Dir / "in"));
  ASSERT_TRUE(std::filesystem::create_directory(Dir / "out"));
  WriteBytes(Dir / "in/r.txt", ReadBytes(Examples + "np04-tc-report.txt"));
  const TRun Run = RunConvert(Dir.Path(), {"-o", "out/m.cir", "--side", "out/s.bla", "in/r.txt"});
  EXPECT_EQ(Run.Status, 0) << Run.Stderr;
  // With both outputs named, nothing may be left beside the report.
  EXPECT_EQ(ListFolder(Dir / "in"), "r.txt");
  EXPECT_EQ(ListFolder(Dir / "out"), "m.cir s.bla");
  EXPECT_EQ(ReadBytes(Dir / "out/s.bla"), ReadBytes(Examples + "expected/np04-tc-report.bla"));
}

TEST(ConvertCommand, ASideFileOnTheReportOrTheCirFileIsRefused) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", ReadBytes(Examples + "np04-tc-report.txt"));
  // The second case spells the path ./r.cir while the CIR file is r.cir, so the check must see
  // through the spelling, and do so before either file exists.
  for (const auto& [Arguments, Message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--side", "r.txt", "r.txt"}, "r.txt: The side file would overwrite the report: r.txt\n"},
           {{"--side", "./r.cir", "r.txt"}, "r.txt: The CIR file and the side file are the same file: r.cir\n"}}) {
    const TRun Run = RunConvert(Dir.Path(), Arguments);
    EXPECT_EQ(Run.Status, 1);
    EXPECT_NE(Run.Stderr.find(Message), std::string::npos) << Run.Stderr;
  }
  EXPECT_EQ(ListFolder(Dir.Path()), "r.txt");
  // With two reports --side is a usage error, status 2, whereas the clashes above are failed
  // conversions, status 1.
  EXPECT_EQ(RunConvert(Dir.Path(), {"--side", "s.bla", "r.txt", "r.txt"}).Status, 2);
}

TEST(ConvertCommand, FailuresAreReportedAndTheOtherReportsStillConvert) {
  TTempDir Dir;
  WriteBytes(Dir / "good.txt", ReadBytes(Examples + "np04-tc-report.txt"));
  std::string Bad;
  for (int Line = 1; Line <= 20; ++Line)
    Bad += "\r\n";
  Bad += "  Wellpath: W\r\n     1x3.00" + std::string(110, '9') + "\r\n";
  WriteBytes(Dir / "bad.txt", Bad);
  const TRun Run = RunConvert(Dir.Path(), {"missing.txt", "bad.txt", "good.txt"});
  // One failed report is enough for status 1, even though good.txt, the last one, converts.
  EXPECT_EQ(Run.Status, 1);
  EXPECT_NE(Run.Stderr.find("missing.txt: Input File not found. Please try again.\n"), std::string::npos) << Run.Stderr;
  // The line ends right after the bracket: no separator hint is given, as neither separator would
  // make 1x3.00 a number.
  EXPECT_NE(Run.Stderr.find("bad.txt:22: Invalid variant type conversion. (columns 3-11: \"1x3.00\")\n"),
            std::string::npos)
      << Run.Stderr;
  EXPECT_EQ(ReadBytes(Dir / "good.cir"), ReadBytes(Examples + "expected/np04-tc-report.cir"));
  EXPECT_EQ(ListFolder(Dir.Path()), "bad.txt good.bla good.cir good.txt");
}

TEST(ConvertCommand, EmptyOutputPathTakesTheWritersFailurePath) {
  TTempDir Dir;
  WriteBytes(Dir / "r.txt", ReadBytes(Examples + "np04-tc-report.txt"));
  // An empty -o counts as given: it does not fall back to r.cir, and it fails as a conversion with
  // status 1, not as a usage error.
  const TRun Run = RunConvert(Dir.Path(), {"-o", "", "r.txt"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_NE(Run.Stderr.find("r.txt: Output File could not be created. Please try again.\n"), std::string::npos)
      << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "r.txt");
}

TEST(ConvertCommand, AReportWhoseOutputsAnEarlierReportWroteIsRefused) {
  TTempDir Dir;
  const std::string Example = ReadBytes(Examples + "np04-tc-report.txt");
  // Output names replace the last three characters of the report's name: r.txt gives r.cir, and
  // NP4 gives just cir. NP5 gives cir as well, hence the clash.
  WriteBytes(Dir / "NP4", Example);
  WriteBytes(Dir / "NP5", Example + "\r\n");
  const TRun Run = RunConvert(Dir.Path(), {"NP4", "NP5"});
  EXPECT_EQ(Run.Status, 1);
  // The first report keeps its files. The leading line feed makes sure that the message is a whole
  // line after NP4's warnings.
  EXPECT_TRUE(Run.Stderr.ends_with("\nNP5: its CIR file cir is also written for NP4\n")) << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "NP4 NP5 bla cir");
  EXPECT_EQ(ReadBytes(Dir / "cir"), ReadBytes(Examples + "expected/np04-tc-report.cir"));
  EXPECT_EQ(ReadBytes(Dir / "bla"), ReadBytes(Examples + "expected/np04-tc-report.bla"));
}

TEST(ConvertCommand, AReportWhoseOutputIsAnEarlierReportIsRefused) {
  TTempDir Dir;
  const std::string Example = ReadBytes(Examples + "np04-tc-report.txt");
  // By the same rule m.cir names itself as its CIR file, and m.txt names m.cir too.
  WriteBytes(Dir / "m.cir", Example);
  WriteBytes(Dir / "m.txt", Example);
  const TRun Run = RunConvert(Dir.Path(), {"m.cir", "m.txt"});
  EXPECT_EQ(Run.Status, 1);
  // m.txt is refused although m.cir failed to convert: an earlier report is protected whatever
  // became of it.
  EXPECT_TRUE(Run.Stderr.ends_with("m.cir: The CIR file would overwrite the report: m.cir\n"
                                   "m.cir: Output File could not be created. Please try again.\n"
                                   "m.txt: its CIR file m.cir is the earlier report m.cir\n"))
      << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "m.cir m.txt");
  EXPECT_EQ(ReadBytes(Dir / "m.cir"), Example);
}

TEST(ConvertCommand, AReportNameTooShortForItsOutputsIsRefused) {
  TTempDir Dir;
  ASSERT_TRUE(std::filesystem::create_directory(Dir / "sub"));
  // Only the name after the slash counts. Taking three characters from the whole path would leave
  // "sub" and give subcir, a file outside the folder.
  WriteBytes(Dir / "sub/ab", ReadBytes(Examples + "np04-tc-report.txt"));
  const TRun Run = RunConvert(Dir.Path(), {"sub/ab"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_TRUE(Run.Stderr.ends_with("sub/ab: The report's name is too short to name its output files: sub/ab\n"
                                   "sub/ab: Output File could not be created. Please try again.\n"))
      << Run.Stderr;
  EXPECT_EQ(ListFolder(Dir.Path()), "sub");
  EXPECT_EQ(ListFolder(Dir / "sub"), "ab");
}

TEST(ConvertCommand, UsageErrorsExitWithTwoAndSayWhy) {
  TTempDir Dir;
  // None of the reports named here exists. Status 2 instead of "Input File not found" shows that
  // the arguments are judged before a file is opened. t.PDF shows that the case of the extension
  // does not matter, and the last case that the complaint about -o comes before any clash with
  // --draw-map.
  const struct {
    std::vector<std::string> Arguments;
    std::string Message;
  } Cases[] = {
      {{}, "REPORT is required"},
      {{"-o", "x.cir", "a.txt", "b.txt"}, "--output: goes with one REPORT only"},
      {{"--side", "x.bla", "a.txt", "b.txt"}, "--side: goes with one REPORT only"},
      {{"--bogus", "a.txt"}, "The following argument was not expected: --bogus"},
      {{"-o", "t.svg", "a.txt"}, "--output: writes the CIR file, not a map (t.svg): draw the map with --draw-map"},
      {{"-o", "t.png", "a.txt"}, "--output: writes the CIR file, not a map (t.png): draw the map with --draw-map"},
      {{"-o", "t.PDF", "a.txt"}, "--output: writes the CIR file, not a map (t.PDF): draw the map with --draw-map"},
      {{"-o", "t.dxf", "a.txt"}, "--output: writes the CIR file, not a map (t.dxf): draw the map with --draw-map"},
      {{"-o", "x.svg", "--draw-map", "x.svg", "a.txt"},
       "--output: writes the CIR file, not a map (x.svg): draw the map with --draw-map"},
  };
  for (const auto& Case : Cases) {
    const TRun Run = RunConvert(Dir.Path(), Case.Arguments);
    EXPECT_EQ(Run.Status, 2);
    // Exactly one message follows the usage line.
    EXPECT_EQ(Run.Stderr, "Usage: kestovar-convert [OPTIONS] REPORT...  (--help for more)\n" + Case.Message + "\n");
  }
  // Asking for help is no error, even without a REPORT.
  EXPECT_EQ(RunConvert(Dir.Path(), {"--help"}).Status, 0);
  EXPECT_EQ(ListFolder(Dir.Path()), "");
}

}  // namespace
