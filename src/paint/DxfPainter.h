// A drawing as an AutoCAD R12 DXF file written as text: the HEADER, the LTYPE, LAYER and STYLE
// tables, and the ENTITIES (LINE, CIRCLE, ARC, POLYLINE with its VERTEXes and SEQEND, TEXT), in the
// sheet's own units. Every entity takes its layer's colour.
#pragma once

#include <string>
#include <vector>

#include "paint/Painter.h"

// The AutoCAD colour index closest to Colour. Greys become 7 (drawn black on white paper), 8 or 9.
int NearestCadColour(TRgb Colour);

class TDxfPainter : public TPainter {
public:
  // The whole file, once End has been called.
  const std::string& Document() const { return Out_; }

  void Begin(const TRect& Sheet) override;
  void BeginLayer(const TLayer& Layer) override;
  void Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) override;
  void Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole Role) override;
  // Under a clip, the visible arcs of a circle that reaches beyond it.
  void Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) override;
  // Nothing: R12 has no fills for circles.
  void Discs(std::span<const TDisc>, const TFill&, TRole) override {}
  // Its outline: R12 has no fills that let what lies below show through.
  void Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) override;
  void Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) override;
  void SetClip(const std::optional<TRect>& Clip) override;
  void End() override;

private:
  void Group(int Code, std::string_view Value);
  void Group(int Code, double Value);
  void Group(int Code, int Value);
  void Point(int Code, TPoint At);
  // An entity of the current layer; one with a stroke names its line type unless the layer's serves.
  void StartEntity(const char* Kind, TDash Dash);
  void StartEntity(const char* Kind);
  // End's sections: the HEADER section, and the TABLES section's three tables.
  void WriteHeader();
  void WriteLineTypes();
  void WriteLayers();
  void WriteTextStyle();

  struct TCadLayer {
    std::string Name;
    int Colour;
    TDash Dash;
  };

  std::string Out_;
  std::string Entities_;
  std::string* Target_ = &Out_;  // where Group writes: the entities while drawing, the whole file at End
  std::vector<TCadLayer> Layers_{{"0", 7, TDash::Solid}};
  std::size_t Layer_ = 0;  // index in Layers_
  std::optional<TRect> Clip_;
  TRect Sheet_{};
};
