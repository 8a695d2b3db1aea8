// A drawing kept as the list of its painter's calls, to be given to other painters afterwards: a
// picture drawn in bands lays its drawing out once and hands each band's painter the same shapes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "paint/Painter.h"

class TRecordedDrawing : public TPainter {
public:
  void Begin(const TRect& Sheet) override;
  void BeginLayer(const TLayer& Layer) override;
  void Line(TPoint From, TPoint To, const TStroke& Stroke, TRole Role) override;
  void Polyline(std::span<const TPoint> Points, bool Closed, const TStroke& Stroke, TRole Role) override;
  void Circle(TPoint Centre, double Radius, const TStroke& Stroke, TRole Role) override;
  void Discs(std::span<const TDisc> Discs, const TFill& Fill, TRole Role) override;
  void Polygon(std::span<const TPoint> Points, const TFill& Fill, TRole Role) override;
  void Text(TPoint At, std::string_view Text, const TTextStyle& Style, TRole Role) override;
  void SetClip(const std::optional<TRect>& Clip) override;
  void End() override;

  // Makes the calls that were recorded, in their order and with their values, on Painter.
  void Replay(TPainter& Painter) const;

private:
  // Where a call's points, discs or characters lie in the lists below.
  struct TSlice {
    std::size_t First, Count;
  };
  struct TBegin { TRect Sheet; };
  struct TBeginLayer { std::size_t Layer; };
  struct TLine { TPoint From, To; TStroke Stroke; std::size_t Role; };
  struct TPolyline { TSlice Points; bool Closed; TStroke Stroke; std::size_t Role; };
  struct TCircle { TPoint Centre; double Radius; TStroke Stroke; std::size_t Role; };
  struct TDiscs { TSlice Discs; TFill Fill; std::size_t Role; };
  struct TPolygon { TSlice Points; TFill Fill; std::size_t Role; };
  struct TText { TPoint At; TSlice Characters; TTextStyle Style; std::size_t Role; };
  struct TSetClip { std::optional<TRect> Clip; };
  struct TEnd {};
  using TCall = std::variant<TBegin, TBeginLayer, TLine, TPolyline, TCircle, TDiscs, TPolygon, TText, TSetClip, TEnd>;

  TSlice Keep(std::span<const TPoint> Points);
  TSlice Keep(std::string_view Characters);
  // A drawing names few roles, most of them many times: each is kept once.
  std::size_t RoleOf(TRole Role);

  std::vector<TCall> Calls_;
  std::vector<TPoint> Points_;
  std::vector<TDisc> Discs_;
  std::string Characters_;
  std::vector<TLayer> Layers_;
  std::vector<std::string> Roles_;
  std::size_t LastRole_ = 0;
};
