// A painter that draws nothing, for the tests that watch one thing a drawing does: they override
// what they watch.
#pragma once

#include "paint/Painter.h"

class TNoPainter : public TPainter {
public:
  void Begin(const TRect&) override {}
  void BeginLayer(const TLayer&) override {}
  void Line(TPoint, TPoint, const TStroke&, TRole) override {}
  void Polyline(std::span<const TPoint>, bool, const TStroke&, TRole) override {}
  void Circle(TPoint, double, const TStroke&, TRole) override {}
  void Discs(std::span<const TDisc>, const TFill&, TRole) override {}
  void Polygon(std::span<const TPoint>, const TFill&, TRole) override {}
  void Text(TPoint, std::string_view, const TTextStyle&, TRole) override {}
  void SetClip(const std::optional<TRect>&) override {}
  void End() override {}
};
