// SVG text of a drawing.
#include "paint/SvgPainter.h"

#include <cstdio>

#include "paint/DashPattern.h"
#include "paint/DecimalText.h"
#include "survey/CodePage1252.h"

namespace {

// Six decimals of a sheet unit: as fine as the data drawn on the sheets (files keep no more), and
// no binary tails like 11.129999999999999.
constexpr int Decimals = 6;

std::string Hex(TRgb Colour) {
  // Eight characters hold the hash, six hex digits and the closing zero: red 255, green 128, blue
  // 0 gives "#ff8000".
  char Text[8];
  std::snprintf(Text, sizeof Text, "#%02x%02x%02x", Colour.R, Colour.G, Colour.B);
  return Text;
}

// Bytes are Windows-1252 characters; XML wants UTF-8, its five entities escaped, and no control
// characters, which become blanks.
void AppendEscaped(std::string& Out, std::string_view Text) {
  for (const char Character : Text) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. The switch can
    // still test the raw byte, since the five escaped characters are plain ASCII.
    const char32_t Code = Windows1252ToUnicode(static_cast<unsigned char>(Character));
    switch (Character) {
    case '&': Out += "&amp;"; break;
    case '<': Out += "&lt;"; break;
    case '>': Out += "&gt;"; break;
    case '"': Out += "&quot;"; break;
    case '\'': Out += "&apos;"; break;
    default:
      // Tested on the Unicode value, not the byte: the euro sign, byte 0x80, is U+20AC and stays,
      // while tabs and line breaks become blanks.
      if (Code < 0x20 || (Code >= 0x7F && Code < 0xA0))
        Out += ' ';
      else
        AppendUtf8(Out, Code);
    }
  }
}

}  // namespace

void TSvgPainter::Number(double Value) { AppendRounded(Out_, Value, Decimals); }

void TSvgPainter::Attribute(const char* Name, double Value) {
  Out_ += ' ';
  Out_ += Name;
  Out_ += "=\"";
  Number(Value);
  Out_ += '"';
}

// Leaves the tag unfinished: the caller adds its attributes and closes it. Role goes in unescaped,
// so it must hold no quotes or markup.
void TSvgPainter::Open(const char* Element, TRole Role) {
  Out_ += "<";
  Out_ += Element;
  Out_ += " class=\"";
  Out_ += Role;
  Out_ += '"';
}

void TSvgPainter::StrokeAttributes(const TStroke& Stroke) {
  Out_ += " stroke=\"" + Hex(Stroke.Colour) + '"';
  Attribute("stroke-width", Stroke.Width);
  const std::span<const double> Pattern = DashPattern(Stroke.Dash);
  if (!Pattern.empty()) {
    Out_ += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
      if (i > 0)
        Out_ += ',';
      // Patterns count in stroke widths, SVG in sheet units: a dash of 3 and a gap of 2 at width
      // 0.5 become 1.5 and 1.
      Number(Pattern[i] * Stroke.Width);
    }
    Out_ += '"';
  }
  Out_ += " stroke-linecap=\"round\"";
}

void TSvgPainter::Begin(const TRect& Sheet) {
  Opened_.clear();
  Out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         std::to_string(Width_) + "\" height=\"" + std::to_string(Height_) + "\" viewBox=\"";
  Number(Sheet.Left);
  Out_ += ' ';
  // Top is the largest Y, so its negative is the smallest y: a sheet from Y 0 to 100 gets a view
  // box starting at -100, 100 high.
  Number(-Sheet.Top);
  Out_ += ' ';
  Number(Sheet.Width());
  Out_ += ' ';
  Number(Sheet.Height());
  Out_ += "\">\n<rect";
  Attribute("x", Sheet.Left);
  Attribute("y", -Sheet.Top);
  Attribute("width", Sheet.Width());
  Attribute("height", Sheet.Height());
  Out_ += " fill=\"#ffffff\"/>\n";
}

void TSvgPainter::BeginLayer(const TLayer& Layer) {
  // Groups do not nest: the open one is closed before the next starts. A name's first group finds
  // a count of 0 and keeps the bare id; its second finds 1 and gets ".2".
  if (InLayer_)
    Out_ += "</g>\n";
  InLayer_ = true;
  Out_ += "<g id=\"";
  AppendEscaped(Out_, Layer.Name);
  // A layer begun again (a well's labels, over every shape) is a second group of a new id.
  if (const int Again = Opened_[Layer.Name]++; Again > 0)
    Out_ += "." + std::to_string(Again + 1);
  Out_ += "\" class=\"";
  Out_ += Layer.Kind;
  // Each piece from here starts with the quote that closes the attribute before it, so class ends
  // properly with or without a title.
  if (Layer.Title) {
    Out_ += "\" data-name=\"";
    AppendEscaped(Out_, *Layer.Title);
  }
  Out_ += "\">\n";
}

void TSvgPainter::Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) {
  Open("line", Role);
  Attribute("x1", From.X);
  Attribute("y1", -From.Y);
  Attribute("x2", To.X);
  Attribute("y2", -To.Y);
  StrokeAttributes(Stroke);
  ClipAttribute();
  Out_ += "/>\n";
}

void TSvgPainter::PointsAttribute(std::span<const TPoint> Points) {
  Out_ += " points=\"";
  for (std::size_t i = 0; i < Points.size(); ++i) {
    if (i > 0)
      Out_ += ' ';
    Number(Points[i].X);
    Out_ += ',';
    Number(-Points[i].Y);
  }
  Out_ += '"';
}

void TSvgPainter::Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole Role) {
  // A polygon joins its last point to the first by itself, so Points need not repeat it. The fill
  // must be switched off below, as SVG fills shapes black by default.
  Open(Closed ? "polygon" : "polyline", Role);
  PointsAttribute(Points);
  Out_ += " fill=\"none\"";
  StrokeAttributes(Stroke);
  ClipAttribute();
  Out_ += " stroke-linejoin=\"round\"/>\n";
}

// Names the newest clip; items written earlier keep the number they were given.
void TSvgPainter::ClipAttribute() {
  if (Clipping_)
    Out_ += " clip-path=\"url(#clip" + std::to_string(Clips_) + ")\"";
}

void TSvgPainter::Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) {
  Open("circle", Role);
  Attribute("cx", Centre.X);
  Attribute("cy", -Centre.Y);
  Attribute("r", Radius);
  Out_ += " fill=\"none\"";
  StrokeAttributes(Stroke);
  ClipAttribute();
  Out_ += "/>\n";
}

// One path of two half-circle arcs per disc, all turning the same way, so that the nonzero rule
// fills their union.
void TSvgPainter::Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole Role) {
  if (Discs.empty())
    return;
  // A single path takes its opacity once, so overlapping discs do not darken where they meet.
  Open("path", Role);
  Out_ += " d=\"";
  // Starts at the leftmost point and goes there and back: centre (10, 5) with radius 2 moves to
  // (8, -5), then by 4 and by -4. Two arcs are needed because SVG drops an arc that ends where it
  // starts.
  for (const TDisc& Disc : Discs) {
    Out_ += 'M';
    Number(Disc.Centre.X - Disc.Radius);
    Out_ += ',';
    Number(-Disc.Centre.Y);
    Out_ += 'a';
    Number(Disc.Radius);
    Out_ += ',';
    Number(Disc.Radius);
    Out_ += " 0 1,0 ";
    Number(2 * Disc.Radius);
    Out_ += ",0a";
    Number(Disc.Radius);
    Out_ += ',';
    Number(Disc.Radius);
    Out_ += " 0 1,0 ";
    Number(-2 * Disc.Radius);
    Out_ += ",0z";
  }
  Out_ += "\" fill=\"" + Hex(Fill.Colour) + '"';
  Attribute("fill-opacity", Fill.Opacity);
  Out_ += " stroke=\"none\"";
  ClipAttribute();
  Out_ += "/>\n";
}

void TSvgPainter::Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) {
  if (Points.empty())
    return;
  Open("polygon", Role);
  PointsAttribute(Points);
  Out_ += " fill=\"" + Hex(Fill.Colour) + '"';
  Attribute("fill-opacity", Fill.Opacity);
  Out_ += " stroke=\"none\"";
  ClipAttribute();
  Out_ += "/>\n";
}

void TSvgPainter::Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) {
  // SVG places text by its baseline, so text hung from its top moves down by its height: height 3
  // at Y 10 gives y = 3 - 10 = -7.
  const double Lift = Style.Vertical == TVertical::Top ? Style.Height
                      : Style.Vertical == TVertical::Middle ? Style.Height / 2
                                                              : 0;
  Open("text", Role);
  Attribute("x", At.X);
  Attribute("y", Lift - At.Y);
  Attribute("font-size", Style.Height / CapitalShare);
  Out_ += Style.Font == TFont::Mono ? " font-family=\"DejaVu Sans Mono, monospace\""
                                    : " font-family=\"DejaVu Sans, Arial, sans-serif\"";
  if (Style.Font == TFont::Bold)
    Out_ += " font-weight=\"bold\"";
  if (Style.Horizontal != THorizontal::Left)
    Out_ += Style.Horizontal == THorizontal::Centre ? " text-anchor=\"middle\"" : " text-anchor=\"end\"";
  if (Style.Halo) {
    // Painting the stroke before the fill puts the white rim behind the letters; in the default
    // order it would eat into them.
    Out_ += " stroke=\"#ffffff\" stroke-linejoin=\"round\" paint-order=\"stroke\"";
    Attribute("stroke-width", HaloShare * Style.Height);
  }
  // Without this, runs of blanks in the text would collapse into one.
  Out_ += " fill=\"" + Hex(Style.Colour) + "\" xml:space=\"preserve\"";
  ClipAttribute();
  Out_ += ">";
  AppendEscaped(Out_, Text);
  Out_ += "</text>\n";
}

// Every new clip gets an element and number of its own, because items already written still refer
// to the older ones. Lifting the clip writes nothing: later items just leave the attribute out.
void TSvgPainter::SetClip(const std::optional<TRect>& Clip) {
  Clipping_ = Clip.has_value();
  if (!Clip)
    return;
  ++Clips_;
  Out_ += "<clipPath id=\"clip" + std::to_string(Clips_) + "\"><rect";
  Attribute("x", Clip->Left);
  Attribute("y", -Clip->Top);
  Attribute("width", Clip->Width());
  Attribute("height", Clip->Height());
  Out_ += "/></clipPath>\n";
}

void TSvgPainter::End() {
  if (InLayer_)
    Out_ += "</g>\n";
  InLayer_ = false;
  Out_ += "</svg>\n";
}
