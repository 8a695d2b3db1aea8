// The benchmark report generator: seeded values, fixed columns, CR LF line ends.
#include "ReportGenerator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// Builds the report text from one seeded random sequence, well by well. GenerateReport sends the
// header to the sink, has GenerateWell draw a well's stations, and formats them through
// AppendDataRow and PutNumber into blocks of rows. The wells share one TRandom, so the number and
// order of draws decide every later value: adding, dropping or moving a draw changes the report a
// seed gives. Values are rounded to their printed decimals as they are made, and CloseIn reworks
// finished stations without drawing.
constexpr std::string_view LineEnd = "\r\n";
// A wellpath's stations are split over blocks of this many rows, each with its own headings and
// "Site:" line, as the export pages them.
constexpr int RowsPerBlock = 50;
// About one row in this many gives no separation.
constexpr int BlankSeparationOdds = 40;

// The \xC4 is one raw byte, not UTF-8, so a reader of the report must accept single-byte text. The
// escape ends at the L because that is no hex digit; a letter from A to F there would be taken
// into it.
constexpr std::array<std::string_view, 6> WellStems = {"ALPHA", "BRAVO", "CHARLIE", "D\xC4LE", "ECHO", "FOXTROT"};
constexpr std::array<std::string_view, 4> Pads = {"NORTH PAD", "SOUTH PAD", "EAST PAD", "WEST PAD"};
constexpr std::array<std::string_view, 4> Rules = {" CC", " ES", " OSF1.50", " CC, ES, SF"};
constexpr std::array<std::string_view, 2> GapNotes = {"   No error model     ", " Definitive survey gap"};

constexpr std::string_view Headings =
    "  Compass Travelling Cylinder - Offset Wellpath Scan\r\n"
    "  Reference             Offset                Semi Major Axis   TC        Offset Location  Ctr-Ctr  "
    "No-Go   Allowable  Warning\r\n"
    "      MD       TVD        MD       TVD       Ref    Offset   Azi (deg)  North    East    Dist (ft) "
    "Sep (ft)  Dev. (ft)\r\n"
    "    M(ft)     (ft)      (ft)      (ft)      (ft)   (ft)                (ft)     (ft)\r\n"
    "\r\n";

// Writes Value with Decimals decimals so that it ends at column Last, padding Line with blanks.
void PutNumber(std::string& Line, std::size_t LineStart, int Last, double Value, int Decimals) {
  // to_chars ignores the locale, so the decimal sign is a point everywhere. Columns count from 1
  // and Last is inclusive: 1234.50 with Last 11 has 7 characters and fills columns 5 to 11.
  char Digits[32];
  const auto Result = std::to_chars(Digits, Digits + sizeof Digits, Value, std::chars_format::fixed, Decimals);
  const auto Length = static_cast<std::size_t>(Result.ptr - Digits);
  const std::size_t End = LineStart + static_cast<std::size_t>(Last);
  if (Line.size() < End)
    Line.resize(End, ' ');
  Line.replace(End - Length, Length, Digits, Length);
}

double Clamp(double Value, double Low, double High) { return std::min(std::max(Value, Low), High); }

// Sets S's separation for an SF of ClosestSf that grows with the share Away of the well between S
// and the closest station; a ClosestSf below 0 leaves it blank. The note stays one of its kind.
void CloseIn(TGeneratedStation& S, double ClosestSf, double Away) {
  S.BlankSeparation = ClosestSf < 0;
  // The note was drawn for the row's former kind, so its index may be too high for the other list:
  // 3 among the four rules becomes 1 among the two gap notes.
  S.Note %= static_cast<int>(S.BlankSeparation ? GapNotes.size() : Rules.size());
  if (S.BlankSeparation)
    return;
  // Keeps the distance above 0, where D / (D - S) would be 0 / 0. Only the row changes; the well's
  // walk goes on from its own distance.
  S.Distance = std::max(S.Distance, 5.0);
  const double Sf = ClosestSf * (1 + 12 * Away * Away);
  // Solves D / (D - S) = Sf for S. With D 100 and ClosestSf 1.25, the closest station gets 100 -
  // 80 = 20; half a well away Sf is 1.25 * 4 = 5 and S is 80. An Sf below 1 gives a negative
  // separation.
  S.Separation = std::round((S.Distance - S.Distance / Sf) * 100) / 100;
}

// Well counts from 0 and the printed number from 1, so names stay distinct when the stems come
// round again: 7 gives "BRAVO-8 (Offset Design: BRAVO-8 Plan 2)".
std::string WellName(int Well) {
  std::string Stem(WellStems[static_cast<std::size_t>(Well) % WellStems.size()]);
  std::string Number = std::to_string(Well + 1);
  return Stem + "-" + Number + " (Offset Design: " + Stem + "-" + Number + " Plan " +
         std::to_string(Well % 3 + 1) + ")";
}

// Only the station count varies. The date and time are fixed text, since a clock reading would
// make two runs with one seed differ.
std::string Header(const TReportShape& Shape) {
  const std::string Stations = std::to_string(Shape.Stations);
  return "Quarlex Drilling Services\r\n"
         "Travelling Cylinder Anti-Collision Report\r\n"
         "\r\n"
         "Company:           North Sea Operations\r\n"
         "Project:           Block 15/9\r\n"
         "Database:          EDM 5000.1 Single User Db\r\n"
         "Date:              2026-11-30  Time: 14:02\r\n"
         "Co-ordinate Ref.:  Slot 04, True North\r\n"
         "Vertical Ref.:     RKB @ 54.0 ft\r\n"
         "Field:              \xC5sgard West\r\n"
         "Site:              NORTH PAD\r\n"
         "Well:               NP-04  (Ref: Slot 04 / Wellpath NP-04 Plan 3)\r\n"
         "Wellbore:          NP-04 Original Hole\r\n"
         "Design:            Plan 3\r\n"
         "Error Model:       ISCWSA Rev 4\r\n"
         "Scan Method:       Travelling Cylinder North\r\n"
         "Depth Range:         500.00 to  12600.00 ft\r\n"
         "Results Limited:   Maximum centre distance of 1500.00 ft\r\n"
         "\r\n"
         "Survey Program:  Date 2026-11-30\r\n"
         "    From (ft)    To (ft)  Survey (Wellbore)            Tool Name\r\n"
         "       0.00     1450.00  Gyro Survey (NP-04 OH)        GYRO-NS\r\n"
         "    1450.00    12600.00  Plan 3 (NP-04 OH)             MWD+IFR1\r\n"
         "\r\n"
         "Offset Design summary follows (" + Stations + " stations a wellpath).  Separation is edge-to-edge.\r\n"
         "\r\n";
}

}  // namespace

uint64_t TRandom::Next() {
  // Unsigned arithmetic wraps by definition, which the sequence relies on. The step is odd, so the
  // state passes through all 64-bit values before it repeats, whatever the seed.
  uint64_t Z = (State_ += 0x9E3779B97F4A7C15ULL);
  Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBULL;
  return Z ^ (Z >> 31);
}

// Count must be above 0, as 0 would divide by zero.
int TRandom::Below(int Count) { return static_cast<int>(Next() % static_cast<uint64_t>(Count)); }

double TRandom::Hundredths(double Low, double High) {
  // Counts in whole hundredths, both ends included: 0.8 to 1 gives 21 steps, 80 to 100. Rounding
  // matters because (1 - 0.8) * 100 can fall just under 20, and plain truncation would lose the
  // top value.
  const auto Steps = static_cast<int>(std::lround((High - Low) * 100)) + 1;
  return static_cast<double>(std::lround(Low * 100) + Below(Steps)) / 100;
}

// The starting values are drawn even when Stations is 0 or less, so an empty well still moves
// Random on. A ClosestSf other than 0 costs one more draw, so closing wells differ from ordinary
// ones in their other columns too.
std::vector<TGeneratedStation> GenerateWell(TRandom& Random, int Stations, double ClosestSf) {
  std::vector<TGeneratedStation> Well;
  Well.reserve(static_cast<std::size_t>(std::max(Stations, 0)));
  double Depth = Random.Hundredths(0, 3000);
  double Tvd = Depth * 0.95;
  double Bearing = Random.Hundredths(0, 359.99);
  double Distance = Random.Hundredths(0, 600);
  const double OffsetShift = Random.Hundredths(-50, 50);
  // Where a closing well comes closest.
  const int Closest = ClosestSf != 0 ? Random.Below(std::max(Stations, 1)) : 0;
  for (int i = 0; i < Stations; ++i) {
    TGeneratedStation S{};
    S.RefDepth = Depth;
    S.Tvd = std::round(Tvd * 100) / 100;
    // The shift can be as low as -50 while the depth may start at 0, so the offset depth is held
    // at 0.
    S.OffsetDepth = std::max(0.0, Depth + OffsetShift);
    S.OffsetTvd = std::round(S.Tvd * 98) / 100;
    S.SemiMajorRef = Random.Hundredths(1, 30);
    S.SemiMajorOffset = Random.Hundredths(1, 30);
    S.Bearing = Bearing;
    S.North = Random.Hundredths(-900, 900);
    S.East = Random.Below(18001) / 10.0 - 900;
    S.Distance = Distance;
    S.NoGo = Random.Below(601) / 10.0;
    S.BlankSeparation = Random.Below(BlankSeparationOdds) == 0;
    // A blank row skips the draw for the last term, so rows do not all use the same number of
    // draws. The result can be negative: distance 10 with a no-go of 60 gives -50 or less.
    S.Separation = S.BlankSeparation ? 0 : std::round((Distance - S.NoGo - Random.Hundredths(0, 40)) * 100) / 100;
    S.Allowable = Random.Hundredths(0, 900);
    S.Note = Random.Below(static_cast<int>(S.BlankSeparation ? GapNotes.size() : Rules.size()));
    if (ClosestSf != 0)
      CloseIn(S, ClosestSf, static_cast<double>(i - Closest) / std::max(Stations, 1));
    Well.push_back(S);

    const double Step = Random.Hundredths(27, 33);
    Depth = std::round((Depth + Step) * 100) / 100;
    // Tvd stays unrounded between rows and gains 80 to 100 percent of each depth step.
    Tvd += Step * Random.Hundredths(0.8, 1);
    // Adding 360 keeps the argument of fmod positive: 2 - 5 + 360 gives 357.
    Bearing = std::fmod(Bearing + Random.Hundredths(-5, 5) + 360, 360);
    Bearing = std::round(Bearing * 100) / 100;
    // Rounding can lift a value just under 360 to 360.00, which belongs at 0.
    if (Bearing >= 360)
      Bearing = 0;
    Distance = Clamp(std::round((Distance + Random.Hundredths(-12, 12)) * 100) / 100, 0, 600);
  }
  return Well;
}

void AppendDataRow(std::string& Out, const TGeneratedStation& S) {
  // Out may already hold earlier rows, so columns are counted from here and not from the start of
  // the string.
  const std::size_t Start = Out.size();
  PutNumber(Out, Start, 11, S.RefDepth, 2);
  PutNumber(Out, Start, 21, S.Tvd, 2);
  PutNumber(Out, Start, 30, S.OffsetDepth, 2);
  PutNumber(Out, Start, 40, S.OffsetTvd, 2);
  PutNumber(Out, Start, 48, S.SemiMajorRef, 2);
  PutNumber(Out, Start, 56, S.SemiMajorOffset, 2);
  PutNumber(Out, Start, 64, S.Bearing, 2);
  PutNumber(Out, Start, 72, S.North, 2);
  PutNumber(Out, Start, 80, S.East, 1);
  PutNumber(Out, Start, 90, S.Distance, 2);
  PutNumber(Out, Start, 97, S.NoGo, 1);
  if (S.BlankSeparation)
    Out.resize(Start + 107, ' ');
  else
    PutNumber(Out, Start, 107, S.Separation, 2);
  PutNumber(Out, Start, 116, S.Allowable, 2);
  // Note must be a valid index into the list for its kind, as it is not checked here. Notes differ
  // in length, and so do the rows.
  const auto Note = static_cast<std::size_t>(S.Note);
  Out += S.BlankSeparation ? GapNotes[Note] : Rules[Note];
}

// All blocks share one buffer, so a sink must copy or write a piece before it returns. With no
// wells the report is the header and the closing line.
void GenerateReport(const TReportShape& Shape, const std::function<void(std::string_view)>& Sink) {
  TRandom Random(Shape.Seed);
  Sink(Header(Shape));
  std::string Block;
  for (int Well = 0; Well < Shape.Wells; ++Well) {
    const std::string WellpathLine = "  Wellpath: " + WellName(Well) + std::string(LineEnd);
    const std::string SiteLine = "  Site: " + std::string(Pads[static_cast<std::size_t>(Well) % Pads.size()]) +
                                 std::string(LineEnd);
    // A target of 0 stands for blank separations, but GenerateWell takes 0 as not closing in, so
    // it is passed on as -1. Well 5 gets -1 and well 6 starts again at 0.75.
    const double Target = ClosingSfs[static_cast<std::size_t>(Well) % std::size(ClosingSfs)];
    const std::vector<TGeneratedStation> Stations =
        GenerateWell(Random, Shape.Stations, Shape.ClosingIn ? (Target > 0 ? Target : -1) : 0);
    std::size_t Next = 0;
    // A well without stations still has its block.
    do {
      Block.clear();
      Block += WellpathLine;
      Block += LineEnd;
      Block += Headings;
      // 120 stations make blocks of 50, 50 and 20 rows; 100 make exactly two, with no empty third.
      const std::size_t End = std::min(Stations.size(), Next + RowsPerBlock);
      for (; Next < End; ++Next) {
        AppendDataRow(Block, Stations[Next]);
        Block += LineEnd;
      }
      Block += LineEnd;
      Block += SiteLine;
      Block += LineEnd;
      Sink(Block);
    } while (Next < Stations.size());
  }
  Sink("End of report.  Generated by the well-planning software.\r\n");
}

std::string GenerateReportText(const TReportShape& Shape) {
  std::string Text;
  GenerateReport(Shape, [&Text](std::string_view Piece) { Text += Piece; });
  return Text;
}
