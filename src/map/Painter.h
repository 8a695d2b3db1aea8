// The few drawing operations the map and its views are made of, so that one drawing routine serves
// every output: SVG, PDF, DXF, and the raster painter's pictures for PNG and the window. Coordinates are sheet units
// (plot units, Y upwards), the same units as the CIR file's numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <span>
#include <string>
#include <string_view>

struct TPoint {
  double X, Y;
};

struct TRect {
  double Left, Bottom, Right, Top;

  double Width() const { return Right - Left; }
  double Height() const { return Top - Bottom; }
  bool Contains(TPoint P) const { return P.X >= Left && P.X <= Right && P.Y >= Bottom && P.Y <= Top; }
};

struct TDisc {
  TPoint Centre;
  double Radius;
};

struct TRgb {
  uint8_t R, G, B;
  bool operator==(const TRgb&) const = default;
};

// What a drawn item is, for outputs that keep such things apart (SVG classes).
enum class TRole {
  Frame, Ring, Spoke, RingLabel, Bearing, ScaleBar, NoGoArea, NoGo, Trace, Tic, TicLabel, WellName, Leader,
  Legend, LegendNote, Title,
  // The verdict's views: axes and their labels, warning levels and bands, the closest approaches
  // and the stations in the stop and caution bands, each well's curve and its combined uncertainty.
  Axis, AxisLabel, Level, LevelLabel, Band, Marker, MarkerLabel, Curve, Combined, Table
};

enum class TDash { Solid, Dashed, Dotted, DashDot };

struct TStroke {
  TRgb Colour;
  double Width;  // sheet units
  TDash Dash = TDash::Solid;
};

struct TFill {
  TRgb Colour;
  double Opacity;  // 0 transparent .. 1 opaque
};

enum class THorizontal { Left, Centre, Right };
// Where the anchor point sits on the text: on its baseline, halfway up its capitals, or at their top.
enum class TVertical { Baseline, Middle, Top };
enum class TFont { Sans, Bold, Mono };

// Capitals are about 0.73 of the font size in the map's fonts: outputs size their fonts by it, and
// the layout measures texts with it.
constexpr double CapitalShare = 0.73;
// A halo's stroke width, as a share of the capitals' height: it reaches half of that round each
// letter.
constexpr double HaloShare = 0.3;

struct TTextStyle {
  double Height;  // height of the capitals, sheet units
  TRgb Colour;
  THorizontal Horizontal = THorizontal::Left;
  TVertical Vertical = TVertical::Baseline;
  TFont Font = TFont::Sans;
  bool Halo = false;  // a white edge round the letters, for labels that lie over lines
};

// A named group of items: CAD layers, SVG groups. Well is the well's name for a well's layer;
// Dash, the line style its items have unless they say otherwise.
struct TLayer {
  std::string Name;
  TRgb Colour;
  std::optional<std::string> Well;
  TDash Dash = TDash::Solid;
};

class TPainter {
public:
  virtual ~TPainter() = default;

  // First call: the whole sheet, which the output shows.
  virtual void Begin(const TRect& Sheet) = 0;
  // Everything drawn after it, up to the next BeginLayer or End, belongs to Layer.
  virtual void BeginLayer(const TLayer& Layer) = 0;
  virtual void Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) = 0;
  virtual void Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole Role) = 0;
  virtual void Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) = 0;
  // The area the discs cover together, filled in one go: where they overlap it is no darker, and
  // a thousand discs cost an output about what one does.
  virtual void Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole Role) = 0;
  // The area inside the closed outline Points, filled by the nonzero rule, with no outline of its
  // own: bands, bars and markers.
  virtual void Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) = 0;
  // Text is bytes, one a character (Latin-1).
  virtual void Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) = 0;
  // Circles and discs drawn while a clip is set show only their part inside it.
  virtual void SetClip(const std::optional<TRect>& Clip) = 0;
  // True for outputs made of pages (PDF), where NewPage may be called.
  virtual bool HasPages() const { return false; }
  // Ends the page and begins another that shows Sheet. An output of one sheet raises
  // std::logic_error: its caller asks HasPages first.
  virtual void NewPage(const TRect&) { throw std::logic_error("this output has a single sheet"); }
  // Last call.
  virtual void End() = 0;
};
