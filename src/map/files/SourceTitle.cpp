// A report's header lines, the day of drawing, and the user's header texts.
#include "map/files/SourceTitle.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <utility>

#include "survey/CodePage1252.h"
#include "survey/Fields.h"
#include "survey/TextFile.h"
#include "survey/os/Os.h"

namespace {

// The report-writing software puts these at fixed places, as the report picker reads them.
constexpr int DateLine = 7;
constexpr int WellLine = 12;
constexpr int WellColumn = 21;
constexpr int LinesLookedAt = 1000;
constexpr std::string_view DateLabel = "Date:";
constexpr std::string_view TimeLabel = "Time:";
constexpr std::string_view DistanceWord = "Dist";
constexpr std::string_view DistanceHeading = "Dist (";
constexpr std::string_view DepthRangeLabel = "Depth Range:";

// "Date: 2026-11-30 Time: 14:02" gives "2026-11-30 14:02". Without the time label the whole rest
// of the line counts as the date; when either part is empty the other stands alone, with no space.
std::string DateAndTime(std::string_view Line) {
  if (Line.substr(0, DateLabel.size()) != DateLabel)
    return {};
  const std::string_view Rest = Line.substr(DateLabel.size());
  const std::size_t At = Rest.find(TimeLabel);
  const std::string_view Date = Trim(Rest.substr(0, At));
  // The test for npos is needed: adding the label's length to it would wrap round to 4 and take
  // part of the date for the time.
  const std::string_view Time = At == std::string_view::npos ? "" : Trim(Rest.substr(At + TimeLabel.size()));
  return std::string(Date) + (Date.empty() || Time.empty() ? "" : " ") + std::string(Time);
}

// Fills with zeros on the left, 7 at two digits giving "07"; a longer number is kept whole. The
// comparison keeps the unsigned subtraction from wrapping.
std::string Padded(int Value, std::size_t Digits) {
  std::string Text = std::to_string(Value);
  return std::string(Digits > Text.size() ? Digits - Text.size() : 0, '0') + Text;
}

// Columns First up to End, counted from 0; none when End is 0.
struct TColumns {
  std::size_t First = 0, End = 0;
};

// The columns of a distance heading whose unit is not beside it ("Dist" or "Distance", up to the
// next blank), where Line holds one: its unit stands in the line below.
TColumns BareDistanceHeading(std::string_view Line) {
  const std::size_t At = Line.find(DistanceWord);
  if (At == std::string_view::npos || Line.find(DistanceHeading) != std::string_view::npos)
    return {};
  return {At, std::min(Line.find(' ', At), Line.size())};
}

// What Line holds in brackets from Open on; nothing when they hold nothing or do not close.
std::optional<std::string> InBrackets(std::string_view Line, std::size_t Open) {
  const std::size_t Close = Line.find(')', Open);
  if (Close == std::string_view::npos || Close == Open + 1)
    return std::nullopt;
  return std::string(Line.substr(Open + 1, Close - Open - 1));
}

// The unit of a distance heading: beside it ("Dist (ft)"), or in the row of units below a bare one,
// the brackets that stand under its word.
std::optional<std::string> HeadingUnit(std::string_view Line, TColumns HeadingAbove) {
  if (HeadingAbove.End > 0)
    for (std::size_t Open = Line.find('('); Open != std::string_view::npos; Open = Line.find('(', Open + 1)) {
      const std::size_t Close = Line.find(')', Open);
      if (Open < HeadingAbove.End && Close != std::string_view::npos && Close >= HeadingAbove.First)
        return InBrackets(Line, Open);
    }
  const std::size_t At = Line.find(DistanceHeading);
  return At == std::string_view::npos ? std::nullopt : InBrackets(Line, At + DistanceHeading.size() - 1);
}

// The unit after the depths of "Depth Range:  500.00 to  12600.00 ft": the line's last word, when it
// holds no digit; empty for any other line.
std::string DepthRangeUnit(std::string_view Line) {
  const std::string_view Text = Trim(Line);
  if (!Text.starts_with(DepthRangeLabel))
    return {};
  const std::string_view Range = Trim(Text.substr(DepthRangeLabel.size()));
  const std::string_view Last = Range.substr(Range.find_last_of(" \t") + 1);
  return Last.find_first_of("0123456789") == std::string_view::npos ? std::string(Last) : std::string();
}

// Text with each run of blanks made one: a line laid out in columns, read as a sentence.
std::string OneBlankApart(std::string_view Text) {
  std::string Joined;
  for (const char Character : Text)
    if (Character != ' ' || Joined.empty() || Joined.back() != ' ')
      Joined += Character;
  return Joined;
}

// The file's name without its folder.
std::string NameOf(const std::string& Path) {
  // Walks back from the end and stops at the root's length, so a separator within the root is not
  // taken for the end of a folder. For "data/run.txt" it stops at i = 5 and gives "run.txt".
  for (std::size_t i = Path.size(); i > OsRootLength(Path); --i)
    if (OsIsPathSeparator(Path[i - 1]))
      return Path.substr(i);
  return Path.substr(OsRootLength(Path));
}

}  // namespace

TReportHeader ReadReportHeader(const std::string& Path) {
  TTextFile File;
  File.Assign(Path);
  File.Reset();
  TReportLine Line;
  TReportHeader Header;
  std::optional<std::string> Unit;
  std::string RangeUnit;
  TColumns BareHeading;
  for (int Number = 1; Number <= LinesLookedAt && !File.Eof() && !(Unit && Number > WellLine); ++Number) {
    File.ReadLine(Line);
    const std::string_view Text = Line.View();
    if (Number == DateLine)
      Header.Time = DateAndTime(Text);
    else if (Number == WellLine)
      Header.Well = std::string(Trim(CutField(Text, WellColumn)));
    if (RangeUnit.empty())
      RangeUnit = DepthRangeUnit(Text);
    if (Unit)
      continue;
    Unit = HeadingUnit(Text, BareHeading);
    BareHeading = BareDistanceHeading(Text);
  }
  File.Close();
  // The distance column's own unit comes first: the depth range gives the unit of depths.
  Header.Unit = Unit.value_or(RangeUnit);
  return Header;
}

std::string DrawingDate() {
  TOsDate Date = OsToday();
  if (const char* Epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    const std::string_view Text(Epoch);
    long long Seconds = 0;
    const auto Read = std::from_chars(Text.data(), Text.data() + Text.size(), Seconds);
    // The variable counts only when its whole text is a number of zero or more; with "12x" or an
    // empty text today's date stands.
    if (Read.ec == std::errc() && Read.ptr == Text.data() + Text.size() && Seconds >= 0) {
      // Whole days since 1970-01-01, the time of day dropped: 172799 / 86400 = 1, which is
      // 1970-01-02.
      const std::chrono::year_month_day Day{std::chrono::sys_days{std::chrono::days{Seconds / 86400}}};
      Date = {static_cast<int>(Day.year()), static_cast<int>(static_cast<unsigned>(Day.month())),
              static_cast<int>(static_cast<unsigned>(Day.day()))};
    }
  }
  return Padded(Date.Year, 4) + "-" + Padded(Date.Month, 2) + "-" + Padded(Date.Day, 2);
}

TTitleFacts SourceTitle(const std::string& Path, const TReportHeader* Report, const TBatchOptions& Options,
                        TMapHeader& Header) {
  const std::pair<const std::optional<std::string>*, std::string*> Given[] = {
      {&Options.Client, &Header.Client}, {&Options.Rig, &Header.Rig},     {&Options.PlanNumber, &Header.PlanNumber},
      {&Options.MapNumber, &Header.MapNumber}, {&Options.Well, &Header.Well}, {&Options.Field, &Header.Field},
      {&Options.From, &Header.From},     {&Options.To, &Header.To}};
  for (const auto& [Option, Text] : Given)
    if (*Option)
      *Text = **Option;
  if (Report && !Options.Well && !Report->Well.empty())
    Header.Well = Report->Well;
  // The file's well line is laid out in columns; a well given as an option stays as the user wrote it.
  if (!Options.Well)
    Header.Well = OneBlankApart(Header.Well);
  TTitleFacts Facts;
  Facts.Given = {Options.Client.has_value(), Options.Rig.has_value(), Options.MapNumber.has_value(),
                 Options.PlanNumber.has_value()};
  // A path is UTF-8, a drawing's text the painters' Windows-1252.
  Facts.Source = Utf8ToWindows1252(NameOf(Path));
  Facts.FromReport = Report != nullptr;
  Facts.ReportTime = Report ? Report->Time : std::string();
  Facts.DrawnOn = DrawingDate();
  return Facts;
}
