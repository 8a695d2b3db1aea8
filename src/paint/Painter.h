// The few drawing operations a drawing is made of, so that one drawing routine serves every output:
// SVG, PDF, DXF, and the raster painter's pictures. Coordinates are sheet units, Y upwards, as the
// caller chooses them; the painters know shapes, texts, colours and line styles, and nothing of
// what they stand for.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <span>
#include <string>
#include <string_view>

#include "paint/Geometry.h"

struct TRgb {
  uint8_t R, G, B;
  bool operator==(const TRgb&) const = default;
};

// What a drawn item is, in its caller's words, for outputs that keep such things apart: the SVG
// gives it as the item's class, which a reader can pick items by.
using TRole = std::string_view;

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

// Capitals are about 0.73 of the font size in the painters' fonts: outputs size their fonts by it,
// and layouts measure texts with it.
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

// A named group of items: CAD layers, SVG groups. Dash is the line style its items have unless
// they say otherwise. Kind and Title are the caller's words for what the layer holds, where the
// output keeps them (the SVG group's class, and its data-name when the layer stands for one named
// thing).
struct TLayer {
  std::string Name;
  TRgb Colour;
  TDash Dash = TDash::Solid;
  std::string_view Kind = "layer";
  std::optional<std::string> Title = std::nullopt;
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
  // Text is bytes, one a character, in the files' code page (Windows-1252).
  virtual void Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) = 0;
  // Circles and discs drawn while a clip is set show only their part inside it; in every output but
  // DXF, whatever is drawn.
  virtual void SetClip(const std::optional<TRect>& Clip) = 0;
  // True for outputs made of pages (PDF), where NewPage may be called.
  virtual bool HasPages() const { return false; }
  // Ends the page and begins another that shows Sheet. An output of one sheet raises
  // std::logic_error: its caller asks HasPages first.
  virtual void NewPage(const TRect&) { throw std::logic_error("this output has a single sheet"); }
  // Last call.
  virtual void End() = 0;
};
