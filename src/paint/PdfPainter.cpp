// PDF text of a drawing.
#include "paint/PdfPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>

#include <zlib.h>

#include "paint/DashPattern.h"
#include "paint/DecimalText.h"
#include "paint/PdfFonts.h"
#include "survey/CodePage1252.h"

namespace {

// A circle as four Bezier curves: the control points' distance, as a share of the radius.
constexpr double BezierCircle = 0.5522847498307936;
// A vertex closer than this to the last one kept (points) changes nothing a print can show.
constexpr double LeastStep = 0.05;
// Page coordinates beyond this are no use and would not fit a reader's numbers.
constexpr double FarthestPoint = 1e7;
const TFont Fonts[] = {TFont::Sans, TFont::Bold, TFont::Mono};

// A control character of Windows-1252, or one of the five bytes it leaves unassigned.
bool IsControl(unsigned char Code) {
  const char32_t Character = Windows1252ToUnicode(Code);
  return Character < 0x20 || (Character >= 0x7F && Character < 0xA0);
}

// Windows-1252 bytes as a PDF string in WinAnsiEncoding, which is that code page: the three special
// characters escaped, letters beyond ASCII as octal escapes, and control characters (and the five
// bytes the code page leaves unassigned) as blanks.
void AppendString(std::string& Out, std::string_view Text) {
  Out += '(';
  for (const char Character : Text) {
    const auto Code = static_cast<unsigned char>(Character);
    if (Character == '(' || Character == ')' || Character == '\\') {
      Out += '\\';
      Out += Character;
    } else if (IsControl(Code)) {
      Out += ' ';
    } else if (Code >= 0x80) {
      char Octal[5];
      std::snprintf(Octal, sizeof Octal, "\\%03o", Code);
      Out += Octal;
    } else {
      Out += Character;
    }
  }
  Out += ')';
}

// The document's title as UTF-16 in hexadecimal, which holds every Windows-1252 letter.
void AppendTitle(std::string& Out, std::string_view Text) {
  Out += "<FEFF";
  for (const char Character : Text) {
    const auto Code = static_cast<unsigned char>(Character);
    char Hex[8];
    std::snprintf(Hex, sizeof Hex, "%04X", static_cast<unsigned>(IsControl(Code) ? char32_t{' '} : Windows1252ToUnicode(Code)));
    Out += Hex;
  }
  Out += '>';
}

// The page's content deflated in one quick pass: a third of its size, for a little of its time.
std::string Deflated(std::string_view Content) {
  z_stream Stream{};
  if (deflateInit(&Stream, Z_BEST_SPEED) != Z_OK)
    throw std::bad_alloc();
  // zlib counts in 32 bits: the content goes in, and comes out, in pieces.
  constexpr std::size_t Piece = std::size_t{1} << 20;
  std::string Out;
  Out.reserve(Content.size() / 2);
  char Buffer[1 << 16];
  int Result = Z_OK;
  while (Result == Z_OK) {
    if (Stream.avail_in == 0 && !Content.empty()) {
      const std::size_t Size = std::min(Content.size(), Piece);
      Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Content.data()));
      Stream.avail_in = static_cast<uInt>(Size);
      Content.remove_prefix(Size);
    }
    Stream.next_out = reinterpret_cast<Bytef*>(Buffer);
    Stream.avail_out = sizeof Buffer;
    Result = deflate(&Stream, Content.empty() ? Z_FINISH : Z_NO_FLUSH);
    Out.append(Buffer, sizeof Buffer - Stream.avail_out);
  }
  deflateEnd(&Stream);
  if (Result != Z_STREAM_END)
    throw std::bad_alloc();
  return Out;
}

int FontIndex(TFont Font) { return static_cast<int>(std::find(std::begin(Fonts), std::end(Fonts), Font) - Fonts); }

// To two decimals, the trailing zeros left off: lengths in hundredths of a point, finer than any
// printer, and short. Its own whole-number digits, locale-free like every drawing's numbers and a
// third quicker than DecimalText's for the millions of numbers a big drawing's pages hold.
void AppendNumber(std::string& Out, double Value) {
  if (!std::isfinite(Value))
    Value = 0;
  const auto Hundredths = static_cast<int64_t>(std::llround(std::clamp(Value, -FarthestPoint, FarthestPoint) * 100));
  const uint64_t Magnitude = Hundredths < 0 ? static_cast<uint64_t>(-Hundredths) : static_cast<uint64_t>(Hundredths);
  char Text[32];
  char* End = Text + sizeof Text;
  char* Start = End;
  uint64_t Whole = Magnitude / 100;
  const auto Fraction = static_cast<unsigned>(Magnitude % 100);
  if (Fraction != 0) {
    if (Fraction % 10 != 0)
      *--Start = static_cast<char>('0' + Fraction % 10);
    *--Start = static_cast<char>('0' + Fraction / 10);
    *--Start = '.';
  }
  do {
    *--Start = static_cast<char>('0' + Whole % 10);
    Whole /= 10;
  } while (Whole != 0);
  if (Hundredths < 0)
    *--Start = '-';
  Out.append(Start, End);
}

// The objects of a PDF file as they are written after its header, numbered from 1 in turn, each
// one's offset kept for the cross-reference table.
class TPdfObjects {
public:
  explicit TPdfObjects(std::string& Out) : Out_(Out) {}

  void Add(std::string_view Body) {
    Begin();
    Out_ += Body;
    Out_ += "\nendobj\n";
  }

  // A page's content, deflated already: it goes in as it is, being most of the file.
  void AddDeflatedStream(std::string_view Content) {
    Begin();
    Out_ += "<< /Length " + std::to_string(Content.size()) + " /Filter /FlateDecode >>\nstream\n";
    Out_ += Content;
    Out_ += "\nendstream\nendobj\n";
  }

  // The cross-reference table and the trailer, which name the catalog (object 1) and InfoObject.
  void Finish(std::size_t InfoObject) {
    const std::size_t Xref = Out_.size();
    Out_ += "xref\n0 " + std::to_string(Offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t Offset : Offsets_) {
      char Entry[24];
      std::snprintf(Entry, sizeof Entry, "%010zu 00000 n \n", Offset);
      Out_ += Entry;
    }
    Out_ += "trailer\n<< /Size " + std::to_string(Offsets_.size() + 1) + " /Root 1 0 R /Info " +
            std::to_string(InfoObject) + " 0 R >>\nstartxref\n" + std::to_string(Xref) + "\n%%EOF\n";
  }

private:
  void Begin() {
    Offsets_.push_back(Out_.size());
    Out_ += std::to_string(Offsets_.size());
    Out_ += " 0 obj\n";
  }

  std::string& Out_;
  std::vector<std::size_t> Offsets_;
};

// The resources every page shares: the fonts, objects from FirstFont on, and the graphics states
// of States fill opacities, from FirstState on.
std::string SharedResources(std::size_t FirstFont, std::size_t FirstState, std::size_t States) {
  std::string Resources = " /Resources << /Font <<";
  for (std::size_t i = 0; i < std::size(Fonts); ++i)
    Resources += " /F" + std::to_string(i + 1) + ' ' + std::to_string(FirstFont + i) + " 0 R";
  Resources += " >> /ExtGState <<";
  for (std::size_t i = 0; i < States; ++i)
    Resources += " /GS" + std::to_string(i) + ' ' + std::to_string(FirstState + i) + " 0 R";
  Resources += " >> >>";
  return Resources;
}

// The page tree of Pages pages, whose objects begin at FirstPage, each page followed by its content.
std::string PageTree(std::size_t FirstPage, std::size_t Pages) {
  std::string Kids;
  for (std::size_t i = 0; i < Pages; ++i)
    Kids += (i > 0 ? " " : "") + std::to_string(FirstPage + 2 * i) + " 0 R";
  return "<< /Type /Pages /Kids [" + Kids + "] /Count " + std::to_string(Pages) + " >>";
}

// A page Width x Height points large, drawn by the content stream Contents.
std::string PageObject(double Width, double Height, const std::string& Resources, std::size_t Contents) {
  std::string Page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
  AppendNumber(Page, Width);
  Page += ' ';
  AppendNumber(Page, Height);
  Page += "]" + Resources + " /Contents " + std::to_string(Contents) + " 0 R >>";
  return Page;
}

// The document's information: its title, and the program that made it.
std::string InfoObject(std::string_view Title) {
  std::string Info = "<< /Title ";
  AppendTitle(Info, Title);
  Info += " /Creator (kestovar-map) >>";
  return Info;
}

}  // namespace

TPdfPainter::TPdfPainter(double Width, double Height, std::string Title)
    : Width_(Width), Height_(Height), Title_(std::move(Title)) {}

void TPdfPainter::Number(double Value) { AppendNumber(Content_, Value); }

TPdfPainter::TPagePoint TPdfPainter::OnPage(TPoint P) const {
  return {Left_ + Scale_ * P.X, Bottom_ + Scale_ * P.Y};
}

void TPdfPainter::Coordinates(TPagePoint P) {
  Number(P.X);
  Content_ += ' ';
  Number(P.Y);
  Content_ += ' ';
}

void TPdfPainter::Point(TPagePoint P, const char* Operator) {
  Coordinates(P);
  Content_ += Operator;
  Content_ += '\n';
}

void TPdfPainter::Colour(TRgb Colour, const char* Operator) {
  for (const uint8_t Part : {Colour.R, Colour.G, Colour.B}) {
    Number(Part / 255.0);
    Content_ += ' ';
  }
  Content_ += Operator;
  Content_ += '\n';
}

void TPdfPainter::SetStroke(const TStroke& Stroke) {
  if (StrokeColour_ != Stroke.Colour) {
    Colour(Stroke.Colour, "RG");
    StrokeColour_ = Stroke.Colour;
  }
  const double Width = Stroke.Width * Scale_;
  if (LineWidth_ != Width || Dash_ != Stroke.Dash) {
    Number(Width);
    Content_ += " w\n[";
    const std::span<const double> Pattern = DashPattern(Stroke.Dash);
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
      if (i > 0)
        Content_ += ' ';
      Number(Pattern[i] * Width);
    }
    Content_ += "] 0 d\n";
    LineWidth_ = Width;
    Dash_ = Stroke.Dash;
  }
}

void TPdfPainter::SetFillColour(TRgb Fill) {
  if (FillColour_ != Fill) {
    Colour(Fill, "rg");
    FillColour_ = Fill;
  }
}

std::size_t TPdfPainter::Opacity(double Value) {
  const auto Found = std::find(Opacities_.begin(), Opacities_.end(), Value);
  if (Found != Opacities_.end())
    return static_cast<std::size_t>(Found - Opacities_.begin());
  Opacities_.push_back(Value);
  return Opacities_.size() - 1;
}

void TPdfPainter::Begin(const TRect& Sheet) {
  Pages_.clear();
  Document_.clear();
  Opacities_.clear();
  StartPage(Sheet);
}

void TPdfPainter::NewPage(const TRect& Sheet) {
  FinishPage();
  StartPage(Sheet);
}

void TPdfPainter::StartPage(const TRect& Sheet) {
  Scale_ = std::min(Width_ / Sheet.Width(), Height_ / Sheet.Height());
  Left_ = Width_ / 2 - Scale_ * (Sheet.Left + Sheet.Right) / 2;
  Bottom_ = Height_ / 2 - Scale_ * (Sheet.Bottom + Sheet.Top) / 2;
  Content_.clear();
  // A white page, for readers that show pages on a dark ground; round caps and joins throughout.
  Content_ += "1 g\n0 0 ";
  Point({Width_, Height_}, "re f\n1 J 1 j");
  StrokeColour_ = FillColour_ = std::nullopt;
  LineWidth_ = std::nullopt;
  Dash_ = std::nullopt;
  Clipping_ = false;
}

void TPdfPainter::FinishPage() {
  if (Clipping_)
    SetClip(std::nullopt);
  Pages_.push_back(Deflated(Content_));
  Content_ = std::string();
}

void TPdfPainter::BeginLayer(const TLayer&) {}

void TPdfPainter::Line(TPoint From, TPoint To, const TStroke& Stroke, TRole) {
  SetStroke(Stroke);
  Point(OnPage(From), "m");
  Point(OnPage(To), "l S");
}

void TPdfPainter::Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole) {
  if (Points.empty())
    return;
  SetStroke(Stroke);
  TPagePoint Last = OnPage(Points.front());
  Point(Last, "m");
  for (std::size_t i = 1; i < Points.size(); ++i) {
    const TPagePoint At = OnPage(Points[i]);
    if (i + 1 < Points.size() && std::abs(At.X - Last.X) + std::abs(At.Y - Last.Y) < LeastStep)
      continue;
    Point(At, "l");
    Last = At;
  }
  Content_ += Closed ? "s\n" : "S\n";
}

void TPdfPainter::CirclePath(TPagePoint C, double R) {
  const double K = BezierCircle * R;
  Point({C.X + R, C.Y}, "m");
  const TPagePoint Curves[4][3] = {
      {{C.X + R, C.Y + K}, {C.X + K, C.Y + R}, {C.X, C.Y + R}},
      {{C.X - K, C.Y + R}, {C.X - R, C.Y + K}, {C.X - R, C.Y}},
      {{C.X - R, C.Y - K}, {C.X - K, C.Y - R}, {C.X, C.Y - R}},
      {{C.X + K, C.Y - R}, {C.X + R, C.Y - K}, {C.X + R, C.Y}},
  };
  for (const auto& Curve : Curves) {
    Coordinates(Curve[0]);
    Coordinates(Curve[1]);
    Point(Curve[2], "c");
  }
}

void TPdfPainter::Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole) {
  SetStroke(Stroke);
  CirclePath(OnPage(Centre), Radius * Scale_);
  Content_ += "S\n";
}

// All discs in one path, each turning the same way, so that the nonzero rule fills their union
// once: where they overlap it is no darker.
void TPdfPainter::BeginFill(const TFill& Fill) {
  SetFillColour(Fill.Colour);
  Content_ += "q /GS" + std::to_string(Opacity(Fill.Opacity)) + " gs\n";
}

void TPdfPainter::Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole) {
  if (Discs.empty())
    return;
  BeginFill(Fill);
  for (const TDisc& Disc : Discs)
    CirclePath(OnPage(Disc.Centre), Disc.Radius * Scale_);
  Content_ += "f\nQ\n";
}

void TPdfPainter::Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole) {
  if (Points.empty())
    return;
  BeginFill(Fill);
  Point(OnPage(Points.front()), "m");
  for (const TPoint& At : Points.subspan(1))
    Point(OnPage(At), "l");
  Content_ += "h f\nQ\n";
}

void TPdfPainter::ShowText(TPagePoint At, std::string_view Text, TFont Font, double Size) {
  Content_ += "BT /F" + std::to_string(FontIndex(Font) + 1) + ' ';
  Number(Size);
  Content_ += " Tf ";
  Coordinates(At);
  Content_ += "Td ";
  AppendString(Content_, Text);
  Content_ += " Tj ET\n";
}

void TPdfPainter::Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole) {
  const double Height = Style.Height * Scale_;
  const double Size = Height / CapitalShare;
  const double Advance = PdfTextAdvance(Style.Font, Text) * Size / 1000;
  TPagePoint Baseline = OnPage(At);
  Baseline.X -= Style.Horizontal == THorizontal::Centre ? Advance / 2
                : Style.Horizontal == THorizontal::Right ? Advance
                                                         : 0;
  Baseline.Y -= Style.Vertical == TVertical::Top ? Height : Style.Vertical == TVertical::Middle ? Height / 2 : 0;
  if (Style.Halo) {
    // The letters' outlines stroked white first, then filled over: a white edge round them.
    SetStroke({{255, 255, 255}, HaloShare * Style.Height, TDash::Solid});
    Content_ += "1 Tr\n";
    ShowText(Baseline, Text, Style.Font, Size);
    Content_ += "0 Tr\n";
  }
  SetFillColour(Style.Colour);
  ShowText(Baseline, Text, Style.Font, Size);
}

void TPdfPainter::SetClip(const std::optional<TRect>& Clip) {
  if (Clipping_) {
    // The state saved with the clip comes back, whatever was set since.
    Content_ += "Q\n";
    StrokeColour_ = FillColour_ = std::nullopt;
    LineWidth_ = std::nullopt;
    Dash_ = std::nullopt;
  }
  Clipping_ = Clip.has_value();
  if (!Clip)
    return;
  Content_ += "q\n";
  Coordinates(OnPage({Clip->Left, Clip->Bottom}));
  Point({Clip->Width() * Scale_, Clip->Height() * Scale_}, "re W n");
}

void TPdfPainter::End() {
  FinishPage();
  // Objects: the catalog, the page tree, then each page followed by its content, the fonts, the
  // transparency states and the document's information.
  const std::size_t FirstPage = 3, FirstFont = FirstPage + 2 * Pages_.size();
  const std::size_t FirstState = FirstFont + std::size(Fonts), Info = FirstState + Opacities_.size();
  std::size_t Size = 4096;
  for (const std::string& Content : Pages_)
    Size += Content.size() + 512;
  Document_.reserve(Size);
  // The header's second line tells transfer programs that the file is binary.
  Document_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  TPdfObjects Objects(Document_);
  Objects.Add("<< /Type /Catalog /Pages 2 0 R >>");
  Objects.Add(PageTree(FirstPage, Pages_.size()));
  const std::string Resources = SharedResources(FirstFont, FirstState, Opacities_.size());
  for (std::size_t i = 0; i < Pages_.size(); ++i) {
    Objects.Add(PageObject(Width_, Height_, Resources, FirstPage + 2 * i + 1));
    Objects.AddDeflatedStream(Pages_[i]);
  }
  Pages_.clear();
  for (const TFont Font : Fonts)
    Objects.Add("<< /Type /Font /Subtype /Type1 /BaseFont /" + std::string(PdfFontName(Font)) +
                " /Encoding /WinAnsiEncoding >>");
  for (const double Value : Opacities_) {
    const std::string Alpha = FixedText(std::clamp(Value, 0.0, 1.0), 6);
    Objects.Add("<< /Type /ExtGState /ca " + Alpha + " /CA " + Alpha + " >>");
  }
  Objects.Add(InfoObject(Title_));
  Objects.Finish(Info);
}
