// A report's header lines, the day of drawing, and the user's header texts.
#include "map/files/SourceTitle.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "survey/Fields.h"
#include "survey/TextFile.h"
#include "survey/os/Os.h"

namespace {

// The report-writing software puts these at fixed places, as the report picker reads them.
constexpr int DateLine = 7;
// Lines and columns are counted from 1, as Number is in ReadReportHeader.
constexpr int WellLine = 12;
constexpr int WellColumn = 21;
// Bounds the search for the unit, so that a long file without a distance heading is not read to
// its end.
constexpr int LinesLookedAt = 1000;
constexpr std::string_view DateLabel = "Date:";
constexpr std::string_view TimeLabel = "Time:";
constexpr std::string_view DistanceHeading = "Dist (";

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
  bool UnitFound = false;
  for (int Number = 1; Number <= LinesLookedAt && !File.Eof() && !(UnitFound && Number > WellLine); ++Number) {
    File.ReadLine(Line);
    const std::string_view Text = Line.View();
    if (Number == DateLine)
      Header.Time = DateAndTime(Text);
    else if (Number == WellLine)
      Header.Well = std::string(Trim(CutField(Text, WellColumn)));
    // Once a heading is found the search is over, so later "Dist (" headings cannot change the
    // unit.
    const std::size_t At = UnitFound ? std::string_view::npos : Text.find(DistanceHeading);
    if (At == std::string_view::npos)
      continue;
    // Set before the closing bracket is looked for: the first heading decides, and without a
    // bracket the unit stays empty.
    UnitFound = true;
    const std::size_t From = At + DistanceHeading.size();
    const std::size_t Close = Text.find(')', From);
    if (Close != std::string_view::npos)
      Header.Unit = std::string(Text.substr(From, Close - From));
  }
  File.Close();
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

// Changes Header in place, so the caller must draw from that same header for the texts to show.
TTitleFacts SourceTitle(const std::string& Path, const TReportHeader* Report, const TBatchOptions& Options,
                        TMapHeader& Header) {
  const std::pair<const std::optional<std::string>*, std::string*> Given[] = {
      {&Options.Client, &Header.Client}, {&Options.Rig, &Header.Rig},     {&Options.PlanNumber, &Header.PlanNumber},
      {&Options.MapNumber, &Header.MapNumber}, {&Options.Well, &Header.Well}, {&Options.Field, &Header.Field},
      {&Options.From, &Header.From},     {&Options.To, &Header.To}};
  // Tests whether the option was given, not whether it holds text: an option given as empty blanks
  // the file's text.
  for (const auto& [Option, Text] : Given)
    if (*Option)
      *Text = **Option;
  // An option wins over the report's line, and an empty line leaves the well that Header already
  // has.
  if (Report && !Options.Well && !Report->Well.empty())
    Header.Well = Report->Well;
  TTitleFacts Facts;
  Facts.Given = {Options.Client.has_value(), Options.Rig.has_value(), Options.MapNumber.has_value(),
                 Options.PlanNumber.has_value()};
  Facts.Source = NameOf(Path);
  Facts.FromReport = Report != nullptr;
  Facts.ReportTime = Report ? Report->Time : std::string();
  Facts.DrawnOn = DrawingDate();
  return Facts;
}
