// The CIR layout, read line by line: every rule names the line it failed on.
#include "cir/CirReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "survey/TextFile.h"

namespace {

// The lines of a text one after another, each found as it is reached: a line ends at a carriage
// return, a line feed or both, and text after the last line end is a line too. Keeps no index of
// the lines, which would cost a sixth of the text again.
class TLineCursor {
public:
  explicit TLineCursor(std::string_view Bytes) : Bytes_(Bytes) { Find(); }

  bool AtEnd() const { return Start_ >= Bytes_.size(); }
  std::string_view Current() const { return Line_; }
  // The number of the current line, counted from 1.
  std::size_t Number() const { return Number_; }
  void Advance() {
    std::size_t Next = Start_ + Line_.size();
    if (Next < Bytes_.size())
      Next += Bytes_[Next] == '\r' && Next + 1 < Bytes_.size() && Bytes_[Next + 1] == '\n' ? 2 : 1;
    Start_ = Next;
    ++Number_;
    Find();
  }
  // The bytes from the current line on.
  std::size_t BytesLeft() const { return Bytes_.size() - Start_; }

private:
  void Find() {
    if (AtEnd()) {
      Line_ = {};
      return;
    }
    const std::size_t End = Bytes_.find_first_of("\r\n", Start_);
    Line_ = Bytes_.substr(Start_, End == std::string_view::npos ? std::string_view::npos : End - Start_);
  }

  std::string_view Bytes_;
  std::size_t Start_ = 0;
  std::string_view Line_;
  std::size_t Number_ = 1;
};

std::string Quoted(std::string_view Text) { return "\"" + std::string(Text) + "\""; }

// Splits `"a","b","c"` into its texts; nothing when the line does not begin and end with a quote.
std::vector<std::string> QuotedTexts(std::string_view Line) {
  std::vector<std::string> Texts;
  // The size check stops a lone quote from serving as both the opening and the closing one. A
  // well-formed line yields at least one text, so an empty result can only mean failure.
  if (Line.size() < 2 || Line.front() != '"' || Line.back() != '"')
    return Texts;
  const std::string_view Inner = Line.substr(1, Line.size() - 2);
  // Splitting at quote-comma-quote keeps commas inside a text: "a,b","c" gives a,b and c.
  constexpr std::string_view Joint = "\",\"";
  std::size_t Start = 0;
  for (std::size_t At = Inner.find(Joint); At != std::string_view::npos; At = Inner.find(Joint, Start)) {
    Texts.emplace_back(Inner.substr(Start, At - Start));
    Start = At + Joint.size();
  }
  Texts.emplace_back(Inner.substr(Start));
  return Texts;
}

// Far beyond any well's reach, yet small enough that the map's arithmetic on it (squares, sums of
// extents) stays finite.
constexpr double LargestNumber = 1e100;

// The whole field must be a number, so "1.5x", " 1.5" and an empty field fail. from_chars also
// accepts "inf" and "nan", which isfinite turns away.
bool ParseNumber(std::string_view Field, double& Value) {
  const char* End = Field.data() + Field.size();
  const auto Result = std::from_chars(Field.data(), End, Value, std::chars_format::general);
  return Result.ec == std::errc() && Result.ptr == End && std::isfinite(Value);
}

class TCirParser {
public:
  TCirParser(std::string_view Bytes, const std::string& Name) : Lines_(Bytes), Name_(Name) {}

  TCirMap Parse() {
    TCirMap Map;
    ExpectKeyword("$SurvProg");
    while (!AtEnd() && Current() != "$Head")
      Map.SurveyProgram.emplace_back(Take());
    ExpectKeyword("$Head");
    ReadHeader(Map.Header);
    // A file may end right after the header and then has no wells. Any further line, even an empty
    // one, must start a well block.
    while (!AtEnd())
      Map.Wells.push_back(ReadWell());
    return Map;
  }

private:
  bool AtEnd() const { return Lines_.AtEnd(); }
  std::string_view Current() const { return Lines_.Current(); }
  std::string_view Take() {
    const std::string_view Line = Lines_.Current();
    Lines_.Advance();
    return Line;
  }
  // The number of the line about to be read, counted from 1.
  std::size_t LineNumber() const { return Lines_.Number(); }

  [[noreturn]] void Fail(const std::string& What) const {
    throw ECirFormatError(Name_ + ":" + std::to_string(LineNumber()) + ": expected " + What);
  }
  [[noreturn]] void FailAtEnd(const std::string& What) const { Fail(What + ", found the end of the file"); }

  void ExpectKeyword(std::string_view Keyword) {
    if (AtEnd())
      FailAtEnd(Quoted(Keyword));
    if (Current() != Keyword)
      Fail(Quoted(Keyword));
    Lines_.Advance();
  }

  std::vector<std::string> ReadQuotedLine(std::size_t Count) {
    const std::string What = std::to_string(Count) + " quoted texts";
    if (AtEnd())
      FailAtEnd(What);
    std::vector<std::string> Texts = QuotedTexts(Current());
    if (Texts.empty())
      Fail(What + ", found none");
    if (Texts.size() != Count)
      Fail(What + ", found " + std::to_string(Texts.size()));
    Lines_.Advance();
    return Texts;
  }

  void ReadHeader(TMapHeader& Header) {
    auto First = ReadQuotedLine(4);
    Header.Client = std::move(First[0]);
    Header.Well = std::move(First[1]);
    Header.Field = std::move(First[2]);
    Header.Rig = std::move(First[3]);
    auto Second = ReadQuotedLine(2);
    Header.MapNumber = std::move(Second[0]);
    Header.PlanNumber = std::move(Second[1]);
    auto Third = ReadQuotedLine(2);
    Header.Scale = std::move(Third[0]);
    Header.Two = std::move(Third[1]);
    auto Fourth = ReadQuotedLine(2);
    Header.From = std::move(Fourth[0]);
    Header.To = std::move(Fourth[1]);
  }

  // Parses into a signed type so that "-1" gets its own message. "3.0" fails because characters
  // are left over, and an overflowing count fails through the error code.
  std::size_t ParseCount(std::string_view Text) const {
    int64_t Value = 0;
    const char* End = Text.data() + Text.size();
    const auto Result = std::from_chars(Text.data(), End, Value);
    if (Result.ec != std::errc() || Result.ptr != End)
      Fail("a count, found " + Quoted(Text));
    if (Value < 0)
      Fail("a count of 0 or more, found " + std::string(Text));
    return static_cast<std::size_t>(Value);
  }

  // A count line `n,"name"`: the count before the first comma, the name between the next quote
  // and the line's last quote, so that a name may hold quotes and commas of its own.
  std::size_t ReadNamedCount(std::string& Name) {
    const std::string What = "a count, a comma and a quoted name";
    if (AtEnd())
      FailAtEnd(What);
    const std::string_view Line = Current();
    const std::size_t Comma = Line.find(',');
    const std::size_t Open = Comma == std::string_view::npos ? Comma : Line.find('"', Comma + 1);
    const std::size_t Close = Line.rfind('"');
    if (Open == std::string_view::npos || Close == Open || Close + 1 != Line.size())
      Fail(What);
    const std::size_t Count = ParseCount(Line.substr(0, Comma));
    Name.assign(Line.substr(Open + 1, Close - Open - 1));
    Lines_.Advance();
    return Count;
  }

  std::size_t ReadBareCount() {
    if (AtEnd())
      FailAtEnd("a count");
    const std::size_t Count = ParseCount(Current());
    Lines_.Advance();
    return Count;
  }

  // Reads Count lines of N numbers each into consecutive doubles of Entries. A keyword line or the
  // end of the file before the last one means the count promised more lines than the section has.
  template <typename TEntry, std::size_t N>
  void ReadNumberLines(std::size_t Count, const char* Kind, std::vector<TEntry>& Entries) {
    // Each entry once in memory, though never more than the lines left could give (two bytes a
    // line at the least): a count that promises more fails below.
    Entries.reserve(std::min(Count, Lines_.BytesLeft() / 2 + 1));
    for (std::size_t Read = 0; Read < Count; ++Read) {
      if (AtEnd() || (!Current().empty() && Current().front() == '$'))
        Fail(std::to_string(Count) + " " + Kind + " lines, found " + std::to_string(Read));
      Entries.push_back(ParseNumberLine<TEntry, N>(Current()));
      Lines_.Advance();
    }
  }

  template <typename TEntry, std::size_t N>
  TEntry ParseNumberLine(std::string_view Line) const {
    std::vector<std::string_view> Fields;
    // Without this check an empty line would count as one empty field. "1,,3" still gives three
    // fields, and the middle one fails as a number.
    if (!Line.empty()) {
      std::size_t Start = 0;
      for (std::size_t Comma = Line.find(','); Comma != std::string_view::npos; Comma = Line.find(',', Start)) {
        Fields.push_back(Line.substr(Start, Comma - Start));
        Start = Comma + 1;
      }
      Fields.push_back(Line.substr(Start));
    }
    if (Fields.size() != N)
      Fail(std::to_string(N) + " numbers, found " + std::to_string(Fields.size()));
    std::array<double, N> Values;
    for (std::size_t i = 0; i < N; ++i) {
      if (!ParseNumber(Fields[i], Values[i]))
        Fail("a number, found " + Quoted(Fields[i]));
      if (std::abs(Values[i]) > LargestNumber)
        Fail("a number between -1e100 and 1e100, found " + Quoted(Fields[i]));
    }
    // Fills the entry's members in declaration order, so that order must match the order of the
    // numbers on the line.
    return std::apply([](auto... Value) { return TEntry{Value...}; }, Values);
  }

  TMapWell ReadWell() {
    TMapWell Well;
    // Read only to check the line's form; the map has no place for this name, and any text is
    // accepted.
    std::string CircleName;
    ExpectKeyword("$Circle");
    const std::size_t Circles = ReadNamedCount(CircleName);
    ReadNumberLines<TMapCircle, 3>(Circles, "circle", Well.Circles);
    ExpectKeyword("$Well");
    const std::size_t Points = ReadNamedCount(Well.Name);
    ReadNumberLines<TMapPoint, 2>(Points, "well-point", Well.Points);
    ExpectKeyword("$Tics");
    const std::size_t Tics = ReadBareCount();
    ReadNumberLines<TMapTic, 6>(Tics, "tic", Well.Tics);
    return Well;
  }

  TLineCursor Lines_;
  const std::string& Name_;
};

}  // namespace

TCirMap ParseCir(std::string_view Bytes, const std::string& Name) { return TCirParser(Bytes, Name).Parse(); }

// The file is closed before parsing, so a layout error leaves no open file behind.
TCirMap ReadCirFile(const std::string& Path) {
  TTextFile File;
  File.Assign(Path);
  File.Reset();
  std::string Bytes;
  File.ReadRest(Bytes);
  File.Close();
  return ParseCir(Bytes, Path);
}
