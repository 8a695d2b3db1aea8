// DXF R12 text of a drawing.
#include "paint/DxfPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "paint/CircleClip.h"
#include "paint/DecimalText.h"

namespace {

// Six decimals of a sheet unit: as fine as the data drawn on the sheets (files keep no more), and
// no binary tails like 11.129999999999999.
constexpr int Decimals = 6;

// Ends both lines of a group, the code's and the value's.
constexpr const char* LineEnd = "\r\n";

// AutoCAD's colours 10 to 249: 24 hues 15 degrees apart, each in five brightnesses, at full and at
// half saturation.
TRgb CadColour(int Index) {
  static constexpr std::array<double, 5> Brightness{255, 165, 127, 76, 38};
  // The tens of Index pick the hue: 10 to 19 give 0 degrees, 30 to 39 give 30, and 240 to 249 give
  // 345.
  const double Hue = (Index / 10 - 1) * 15.0;
  // The last digit picks the brightness in pairs: 0 and 1 give 255, 8 and 9 give 38.
  const double Value = Brightness[static_cast<std::size_t>(Index % 10 / 2)];
  // An odd last digit is the half-saturated colour, whose weakest channel keeps half the
  // brightness instead of going to 0.
  const double Low = Index % 2 == 1 ? Value / 2 : 0;
  const auto Channel = [&](double Offset) {
    // Adding 540 keeps fmod's argument positive, so the distance wraps round the circle: hue 345
    // lies 15 degrees from red at 0, not 345.
    const double Distance = std::abs(std::fmod(Hue - Offset + 540, 360) - 180);  // 0..180 from the channel's hue
    // A channel is full within 60 degrees of its hue and gone from 120 on. Index 30 has hue 30:
    // red is 30 away and full, green 90 away and at half, blue 150 away and at 0, which gives 255,
    // 128, 0.
    const double Share = std::clamp((120 - Distance) / 60, 0.0, 1.0);
    return static_cast<uint8_t>(std::lround(Low + (Value - Low) * Share));
  };
  return {Channel(0), Channel(120), Channel(240)};
}

struct TLineType {
  TDash Dash;
  const char* Name;
  const char* Description;
  std::vector<double> Pattern;  // dashes above 0, gaps below, dots 0; drawing units at $LTSCALE 1
};

// WriteLineTypes writes these as the LTYPE table, and entities and layers refer to them by Name
// through LineTypeName, so a dash style added to TDash needs its row here.
const std::array<TLineType, 4> LineTypes{{
    {TDash::Solid, "CONTINUOUS", "Solid line", {}},
    {TDash::Dashed, "DASHED", "Dashed __ __ __", {0.5, -0.25}},
    {TDash::Dotted, "DOT", "Dot . . . .", {0, -0.25}},
    {TDash::DashDot, "DASHDOT", "Dash dot __ . __ .", {0.5, -0.25, 0, -0.25}},
}};

const char* LineTypeName(TDash Dash) {
  for (const TLineType& Type : LineTypes)
    if (Type.Dash == Dash)
      return Type.Name;
  // A style without a row falls back to a name the table does define.
  return "CONTINUOUS";
}

// Text bytes go out as they are (the file says its code page is 1252), less control characters.
std::string Printable(std::string_view Text) {
  std::string Out(Text);
  // A line break inside a text would end its value early and make the reader take the rest for the
  // next group code. The cast matters where char is signed: letters from 0x80 up would be negative
  // there and be blanked too.
  for (char& Character : Out)
    if (static_cast<unsigned char>(Character) < 0x20)
      Character = ' ';
  return Out;
}

}  // namespace

int NearestCadColour(TRgb Colour) {
  // Greys go to black (7), dark grey (8) or light grey (9): colours 10 to 249 hold no grey.
  const int Brightest = std::max({Colour.R, Colour.G, Colour.B});
  // A spread under 24 between the strongest and weakest channel counts as grey: 200, 190, 180
  // spreads 20, and its brightest 200 makes it 9.
  if (Brightest - std::min({Colour.R, Colour.G, Colour.B}) < 24)
    return Brightest < 64 ? 7 : Brightest < 170 ? 8 : 9;
  const auto Distance = [&](TRgb Other) {
    const auto Square = [](int Difference) { return Difference * Difference; };
    return Square(Colour.R - Other.R) + Square(Colour.G - Other.G) + Square(Colour.B - Other.B);
  };
  int Best = 10;
  // Only a strictly smaller distance replaces Best, so the lowest index wins a tie.
  for (int Index = 11; Index <= 249; ++Index)
    if (Distance(CadColour(Index)) < Distance(CadColour(Best)))
      Best = Index;
  return Best;
}

void TDxfPainter::Group(int Code, std::string_view Value) {
  const std::string Number = std::to_string(Code);
  // The code is right-aligned in three columns, 0 as two blanks and the digit. The min keeps the
  // unsigned subtraction from wrapping for a code of more than three digits.
  Target_->append(3 - std::min<std::size_t>(3, Number.size()), ' ');
  *Target_ += Number;
  *Target_ += LineEnd;
  *Target_ += Value;
  *Target_ += LineEnd;
}

void TDxfPainter::Group(int Code, double Value) {
  std::string Text;
  AppendRounded(Text, Value, Decimals);
  Group(Code, Text);
}

void TDxfPainter::Group(int Code, int Value) { Group(Code, std::to_string(Value)); }

// The coordinates of one point have codes 10 apart: Code 11 writes X as 11, Y as 21 and a zero Z
// as 31.
void TDxfPainter::Point(int Code, TPoint At) {
  Group(Code, At.X);
  Group(Code + 10, At.Y);
  Group(Code + 20, 0.0);
}

void TDxfPainter::StartEntity(const char* Kind, TDash Dash) {
  Group(0, Kind);
  Group(8, Layers_[Layer_].Name);
  if (Dash != Layers_[Layer_].Dash)
    Group(6, LineTypeName(Dash));
}

// Passing the layer's own dash means that no line type group is written, as for texts and
// vertices.
void TDxfPainter::StartEntity(const char* Kind) { StartEntity(Kind, Layers_[Layer_].Dash); }

void TDxfPainter::Begin(const TRect& Sheet) {
  Sheet_ = Sheet;
  Out_.clear();
  Entities_.clear();
  Layers_ = {{"0", 7, TDash::Solid}};
  Layer_ = 0;
  // Entities are gathered apart because the file needs the layer table before them, and the layers
  // are known only when the drawing is done.
  Target_ = &Entities_;
}

void TDxfPainter::BeginLayer(const TLayer& Layer) {
  // A layer begun again (labels over every shape of their layer) is the same layer.
  const auto Known = std::find_if(Layers_.begin(), Layers_.end(), [&](const TCadLayer& Other) {
    return Other.Name == Layer.Name;
  });
  // Taken before push_back, which may invalidate Known. For a new layer this is the old size, just
  // where push_back puts it; a layer begun again keeps its first colour and dash.
  Layer_ = static_cast<std::size_t>(Known - Layers_.begin());
  if (Known == Layers_.end())
    Layers_.push_back({Layer.Name, NearestCadColour(Layer.Colour), Layer.Dash});
}

void TDxfPainter::Line(TPoint From, TPoint To, const TStroke& Stroke, TRole) {
  StartEntity("LINE", Stroke.Dash);
  Point(10, From);
  Point(11, To);
}

void TDxfPainter::Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole) {
  StartEntity("POLYLINE", Stroke.Dash);
  // Says that VERTEX entities follow, up to the SEQEND that closes the list.
  Group(66, 1);
  Point(10, {0, 0});
  Group(70, Closed ? 1 : 0);
  for (const auto& Vertex : Points) {
    StartEntity("VERTEX");
    Point(10, Vertex);
  }
  StartEntity("SEQEND");
}

void TDxfPainter::Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) {
  // Polyline itself would write an empty outline as a POLYLINE without vertices. The outline is
  // solid, so on a dashed layer it names its line type.
  if (!Points.empty())
    Polyline(Points, true, {Fill.Colour, 0}, Role);
}

void TDxfPainter::Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole) {
  // With no clip the circle counts as whole; under one, a circle with no visible arcs writes
  // nothing.
  const TClippedCircle Visible = Clip_ ? ClipCircle(Centre, Radius, *Clip_) : TClippedCircle{true, {}};
  if (Visible.Whole) {
    StartEntity("CIRCLE", Stroke.Dash);
    Point(10, Centre);
    Group(40, Radius);
    return;
  }
  for (const auto& Arc : Visible.Arcs) {
    StartEntity("ARC", Stroke.Dash);
    Point(10, Centre);
    Group(40, Radius);
    Group(50, Arc.Start);
    // An arc that passes the zero direction has its end brought back below 360: 350 to 370 is
    // written as 350 to 10.
    Group(51, Arc.End >= 360 ? Arc.End - 360 : Arc.End);
  }
}

void TDxfPainter::Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole) {
  StartEntity("TEXT");
  Point(10, At);
  Group(40, Style.Height);
  Group(1, Printable(Text));
  Group(7, "STANDARD");
  // Group 72 takes 0, 1, 2 for left, centre, right; group 73 takes 0, 2, 3 for baseline, middle,
  // top, its 1 being the bottom, which TVertical lacks.
  const int Horizontal = Style.Horizontal == THorizontal::Left ? 0 : Style.Horizontal == THorizontal::Centre ? 1 : 2;
  const int Vertical = Style.Vertical == TVertical::Baseline ? 0 : Style.Vertical == TVertical::Middle ? 2 : 3;
  // Any alignment but left on the baseline is anchored at the alignment point.
  if (Horizontal != 0)
    Group(72, Horizontal);
  if (Horizontal != 0 || Vertical != 0)
    Point(11, At);
  if (Vertical != 0)
    Group(73, Vertical);
}

void TDxfPainter::SetClip(const std::optional<TRect>& Clip) { Clip_ = Clip; }

void TDxfPainter::End() {
  // From here Group writes to the document itself, so the entities gathered so far can be put in
  // after the tables they refer to.
  Target_ = &Out_;
  Out_.clear();
  WriteHeader();
  Group(0, "SECTION");
  Group(2, "TABLES");
  WriteLineTypes();
  WriteLayers();
  WriteTextStyle();
  Group(0, "ENDSEC");
  Group(0, "SECTION");
  Group(2, "ENTITIES");
  Out_ += Entities_;
  Group(0, "ENDSEC");
  Group(0, "EOF");
}

void TDxfPainter::WriteHeader() {
  Group(0, "SECTION");
  Group(2, "HEADER");
  Group(9, "$ACADVER");
  Group(1, "AC1009");
  Group(9, "$DWGCODEPAGE");
  Group(3, "ANSI_1252");
  Group(9, "$INSBASE");
  Point(10, {0, 0});
  Group(9, "$EXTMIN");
  Point(10, {Sheet_.Left, Sheet_.Bottom});
  Group(9, "$EXTMAX");
  Point(10, {Sheet_.Right, Sheet_.Top});
  // Line types scaled to the sheet, so that dashes show at any extent.
  Group(9, "$LTSCALE");
  // The dashed pattern is 0.75 long, so it repeats every hundredth of the sheet's height: a height
  // of 300 gives a scale of 4 and a repeat of 3.
  Group(40, Sheet_.Height() * 0.01 / 0.75);
  Group(9, "$LIMMIN");
  // Limits are plain X and Y, so Point, which adds a Z, does not serve here.
  Group(10, Sheet_.Left);
  Group(20, Sheet_.Bottom);
  Group(9, "$LIMMAX");
  Group(10, Sheet_.Right);
  Group(20, Sheet_.Top);
  Group(0, "ENDSEC");
}

void TDxfPainter::WriteLineTypes() {
  Group(0, "TABLE");
  Group(2, "LTYPE");
  Group(70, static_cast<int>(LineTypes.size()));
  // AutoCAD's own patterns; CAD programs that bring their own take them by name.
  for (const TLineType& Type : LineTypes) {
    Group(0, "LTYPE");
    Group(2, Type.Name);
    Group(70, 0);
    Group(3, Type.Description);
    Group(72, 65);
    Group(73, static_cast<int>(Type.Pattern.size()));
    // The pattern's whole length counts gaps as positive: DASHDOT is 0.5 + 0.25 + 0 + 0.25 = 1.
    double Length = 0;
    for (const double Element : Type.Pattern)
      Length += std::abs(Element);
    Group(40, Length);
    for (const double Element : Type.Pattern)
      Group(49, Element);
  }
  Group(0, "ENDTAB");
}

void TDxfPainter::WriteLayers() {
  Group(0, "TABLE");
  Group(2, "LAYER");
  Group(70, static_cast<int>(Layers_.size()));
  for (const TCadLayer& Layer : Layers_) {
    Group(0, "LAYER");
    Group(2, Layer.Name);
    Group(70, 0);
    // Entities write no colour group, so this is where their colour comes from.
    Group(62, Layer.Colour);
    Group(6, LineTypeName(Layer.Dash));
  }
  Group(0, "ENDTAB");
}

void TDxfPainter::WriteTextStyle() {
  Group(0, "TABLE");
  Group(2, "STYLE");
  Group(70, 1);
  Group(0, "STYLE");
  Group(2, "STANDARD");
  Group(70, 0);
  // Height 0 leaves the style's height open, and each TEXT gives its own in group 40.
  Group(40, 0.0);
  Group(41, 1.0);
  Group(50, 0.0);
  Group(71, 0);
  Group(42, 1.0);
  Group(3, "txt");
  Group(4, "");
  Group(0, "ENDTAB");
}
