// The body of a wellpath block: which lines are data rows, their values, the blank separation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ReadReport.h"
#include "support/ReportBuilder.h"
#include "survey/Errors.h"

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace {

// Builds reports around one or more wellpath blocks, reads them through TReadRun and checks the
// chain, the messages and the exceptions that result. The table tests put the line under test
// between ordinary rows, so the number of stations tells whether it was skipped, taken as data or
// ended the block. Expected chains usually begin with ":0", because a fresh window keeps an empty
// well name and the first named block therefore starts a second well.
std::string Report(const std::vector<std::string>& Body) { return ReportText({"MWD 0-3000"}, Body); }

TEST(StationRows, ADataRowGivesItsEightValues) {
  TReadRun Run;
  const std::string Row = DataRow({.RefDepth = "1234.56",
                                   .Value2 = "12.5",
                                   .Value3 = "-0.25",
                                   .Value4 = "1200.00",
                                   .Bearing = "271.30",
                                   .Value6 = "-45.5",
                                   .Distance = "318.75",
                                   .Separation = "-12.40"});

  EXPECT_TRUE(Run.Read(Report(WellpathBlock("A", {Row}))));

  ASSERT_THAT(Run.Summary(), ElementsAre(":0", "A:1"));
  // The station count asserted above makes this dereference valid, since FirstStation is null in a
  // well without stations. Well 1 is the block's well, as well 0 is the empty root.
  const TCSurveyRpt& S = *Run.Well(1).FirstStation;
  EXPECT_EQ(S.RefDepth, 1234.56);
  EXPECT_EQ(S.Value2, 12.5);
  EXPECT_EQ(S.Value3, -0.25);
  EXPECT_EQ(S.Value4, 1200.0);
  EXPECT_EQ(S.Bearing, 271.30);
  EXPECT_EQ(S.Value6, -45.5);
  EXPECT_EQ(S.Distance, 318.75);
  EXPECT_EQ(S.Separation, -12.40);
  EXPECT_TRUE(Run.Window.EventsOf("message: ").empty());
}

TEST(StationRows, NumbersFollowTheDecimalSeparator) {
  TReadRun Run;
  // Must be set before Read, which converts the fields while it reads. Every field with a fraction
  // in the row below uses the comma for the same reason.
  Run.Form.DecimalSeparator = ',';

  const std::string Row = DataRow({.RefDepth = "1234,56",
                                   .Value2 = "0,5",
                                   .Value3 = "1",
                                   .Value4 = "2",
                                   .Bearing = "3",
                                   .Value6 = "4",
                                   .Distance = "5",
                                   .Separation = "-0,5"});

  EXPECT_TRUE(Run.Read(Report(WellpathBlock("A", {Row}))));

  EXPECT_EQ(Run.Well(1).FirstStation->RefDepth, 1234.56);
  EXPECT_EQ(Run.Well(1).FirstStation->Separation, -0.5);
}

// A line of exactly Length characters: a marker in column 1, an ordinary data row after it.
std::string RowOfLength(std::size_t Length) {
  // Without a note DataRow is 107 characters long. For 107 the x replaces the last character of
  // the separation; for 108 it adds one column. The marker in column 1 keeps trimming from
  // shortening the line at the left. A Length below 107 would not shorten the row.
  std::string Line = DataRow({.Note = ""});
  Line[0] = '*';
  PutAt(Line, static_cast<int>(Length), "x");
  return Line;
}

// A data row whose key (columns 3-7) is Key.
std::string RowWithKey(std::string_view Key) {
  std::string Line = DataRow({});
  // A five-character key overwrites columns 3 to 7 and leaves the length alone, so the row stays
  // long enough for data and only its key can exclude it.
  PutAt(Line, 3, Key);
  return Line;
}

struct TBodyCase {
  const char* Name;
  std::vector<std::string> Lines;  // put between the block's headings and a last data row
  int Stations;                    // of the block's well

  friend void PrintTo(const TBodyCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class BlockBody : public ::testing::TestWithParam<TBodyCase> {};

TEST_P(BlockBody, DataRowsAndTheBlockEnd) {
  TReadRun Run;
  // No site line follows the last data row, so that row counts unless the case's own lines end the
  // block first. A result of 1 means the tested line was skipped, 2 that one more row was read,
  // and 0 that the block ended before the last row.
  const std::string Text = Report(Lines({{WellpathLine("A")}, HeadingLines(), GetParam().Lines, {DataRow({})}}));

  EXPECT_TRUE(Run.Read(Text));

  EXPECT_THAT(Run.Summary(), ElementsAre(":0", "A:" + std::to_string(GetParam().Stations)));
}

// The length that decides is the trimmed one: 120 blanks trim to nothing and are skipped, although
// the raw line is longer than 108. A key counts only in its exact case and starting at column 3,
// but the site key ends the block on a short line too.
INSTANTIATE_TEST_SUITE_P(
    Keys, BlockBody,
    ::testing::Values(TBodyCase{"Trimmed107IsSkipped", {RowOfLength(107)}, 1},
                      TBodyCase{"Trimmed108IsADataRow", {RowOfLength(108)}, 2},
                      TBodyCase{"LongCompaIsSkipped", {RowWithKey("Compa")}, 1},
                      TBodyCase{"LongReferIsSkipped", {RowWithKey("Refer")}, 1},
                      TBodyCase{"LongMIsSkipped", {RowWithKey("    M")}, 1},
                      TBodyCase{"LongSiteEndsTheBlock", {RowWithKey("Site:")}, 0},
                      TBodyCase{"ShortSiteEndsTheBlock", {"  Site:"}, 0},
                      TBodyCase{"LowerCaseSiteIsSkipped", {"  site: Block 7"}, 1},
                      TBodyCase{"SiteInColumn4IsSkipped", {"   Site: Block 7"}, 1},
                      TBodyCase{"EmptyLinesAreSkipped", {"", "", DataRow({}), ""}, 2},
                      TBodyCase{"BlankLinesAreSkipped", {std::string(120, ' ')}, 1}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(StationRows, AKeyInAnotherCaseMarksADataRow) {
  // These are the keys of the table above with their case changed. Since they no longer match, the
  // long row is not skipped and does not end the block, so its fields are converted.
  for (const char* Key : {"COMPA", "refer", "    m", "SITE:"}) {
    SCOPED_TRACE(Key);
    TReadRun Run;

    // Read as a data row, its depth field holds the key's letters and no number.
    EXPECT_THAT([&] { Run.Read(Report(WellpathBlock("A", {RowWithKey(Key)}))); },
                ThrowsMessage<EConvertError>(StrEq("Invalid variant type conversion")));
  }
}

TEST(StationRows, BlankSeparationsWarnOncePerBlock) {
  TReadRun Run;
  const std::string Blank = DataRow({.Separation = "", .Note = " OSF < 1.50   "});
  const std::string Other = DataRow({.Separation = "", .Note = " other note"});

  // The first two blocks have the same name and stand next to each other, so they fill one well,
  // while the warning starts afresh with each block.
  EXPECT_TRUE(Run.Read(Report(Lines({WellpathBlock("NS7-B3", {DataRow({}), Blank, Other, Blank}),
                                     WellpathBlock("NS7-B3", {Other}),
                                     WellpathBlock("NS7-C1", {Blank})}))));

  // NS7-B3 has four rows from its first block and one from its second, which makes 5.
  EXPECT_THAT(Run.Summary(), ElementsAre(":0", "NS7-B3:5", "NS7-C1:1"));
  // In the first block only the first blank separation warns; the later notes there, even the
  // different one, are not shown. The second block warns again for the same well. The note's
  // leading and trailing blanks are kept.
  EXPECT_THAT(Run.Window.EventsOf("message: "),
              ElementsAre("Warning: NS7-B3>> OSF < 1.50   ", "Warning: NS7-B3>> other note",
                          "Warning: NS7-C1>> OSF < 1.50   "));
  std::vector<double> Separations;
  for (const TCSurveyRpt* S = Run.Well(1).FirstStation; S != nullptr; S = S->Next)
    Separations.push_back(S->Separation);
  // 60.0 comes from the ordinary first row. Each blank separation is stored as the mark -9999.9,
  // whether or not its row gave a warning.
  EXPECT_THAT(Separations, ElementsAre(60.0, -9999.9, -9999.9, -9999.9, -9999.9));
}

TEST(StationRows, TheWarningNoteIsColumns108To129) {
  TReadRun Run;
  // The note has 25 characters and starts in column 108. The first 22 reach column 129, so XYZ in
  // columns 130 to 132 must not appear in the message.
  const std::string Row = DataRow({.Separation = "", .Note = "0123456789012345678901XYZ"});

  EXPECT_TRUE(Run.Read(Report(WellpathBlock("A", {Row}))));

  EXPECT_THAT(Run.Window.EventsOf("message: "), ElementsAre("Warning: A>>0123456789012345678901"));
}

struct TFaultCase {
  const char* Name;
  TRowFields Fields;

  friend void PrintTo(const TFaultCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class FieldWithoutNumber : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(FieldWithoutNumber, EndsTheReadingWithTheConversionError) {
  TReadRun Run;
  // The faulty row stands between two good ones, to show what happens to the rows before and after
  // it.
  const std::string Text = Report(WellpathBlock("A", {DataRow({}), DataRow(GetParam().Fields), DataRow({})}));

  EXPECT_THAT([&] { Run.Read(Text); }, ThrowsMessage<EConvertError>(StrEq("Invalid variant type conversion")));

  // The report file must be closed even though the exception leaves ReadData.
  EXPECT_EQ(Run.Form.ReportFile.Mode(), TFileMode::Closed);
  // The row before the fault stays in the chain. The faulty row adds no station, not even a partly
  // filled one, and the row after it is never reached.
  EXPECT_THAT(Run.Summary(), ElementsAre(":0", "A:1"));
  EXPECT_TRUE(Run.Window.EventsOf("message: ").empty());
}

// Each case spoils one field and leaves the others at their defaults, so the error can come from
// that field alone. The comma fails here because these runs keep the default separator.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldWithoutNumber,
    ::testing::Values(TFaultCase{"BlankRefDepth", {.RefDepth = ""}},
                      TFaultCase{"WordInValue2", {.Value2 = "n/a"}},
                      TFaultCase{"BlankValue3", {.Value3 = ""}},
                      TFaultCase{"TwoPointsInValue4", {.Value4 = "1.2.3"}},
                      TFaultCase{"WordInBearing", {.Bearing = "North"}},
                      TFaultCase{"BlankValue6", {.Value6 = ""}},
                      TFaultCase{"CommaInDistance", {.Distance = "100,5"}},
                      // Only ten spaces mark a blank separation; a tab among blanks is converted.
                      TFaultCase{"TabInSeparation", {.Separation = "\t"}},
                      TFaultCase{"WordInSeparation", {.Separation = "none"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
