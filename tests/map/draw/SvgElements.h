// A drawing's SVG read back element by element, as the tests and the label-crossing count see it:
// each element's name, attributes, text and the well group it is in; a text's box as the drawing
// measured it; the crossings of labels and the wells' lines.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "paint/Geometry.h"

struct TElement {
  std::string Name;
  std::map<std::string, std::string> Attributes;
  std::string Text;  // a text's characters, back in the files' code page
  std::string Well;  // the data-name of the well group it is in

  std::string Class() const { return Get("class"); }
  std::string Get(const std::string& Key) const;
  double Number(const std::string& Key) const;
  // A polyline's or polygon's points, Y upwards as the drawing gives them.
  std::vector<TPoint> Points() const;
  // A line's two ends, Y upwards.
  std::pair<TPoint, TPoint> Ends() const;
};

// Raises std::runtime_error for a document that is not well formed.
std::vector<TElement> ReadSvgElements(const std::string& Svg);

// The box a text element covers, as the drawing measured it.
TRect BoxOf(const TElement& Text);

// The texts of elements of Class, in document order.
std::vector<std::string> TextsOf(const std::vector<TElement>& Elements, const std::string& Class);

// The labels of Class as drawn, each with the box it takes: a text each, but a closest approach's
// label of two lines, the well's name over its figures, is one label (its lines joined by two
// blanks).
struct TLabelRead {
  std::string Text;
  TRect Box;
};
std::vector<TLabelRead> LabelsOf(const std::vector<TElement>& Elements, const std::string& Class);

// Labels of Class that a well's line (a trace, a curve or its combined uncertainty) runs through:
// the labels crossed, and the label-line pairs.
struct TCrossings {
  int Labels = 0;
  int Pairs = 0;
  std::vector<std::string> Crossed;  // the crossed labels' texts
};
TCrossings LabelCrossings(const std::vector<TElement>& Elements, const std::string& Class);

// The label classes of a drawing's area: every label placed off the others there.
inline const std::vector<std::string> AreaLabelClasses = {"marker-label", "well-name",   "tic-label",    "ring-label",
                                                          "cursor-label", "bearing",     "level-label",  "left-out-note"};

// The pairs of labels of Classes whose boxes overlap, each as "A / B".
std::vector<std::string> OverlappingLabels(const std::vector<TElement>& Elements,
                                           const std::vector<std::string>& Classes);

// The panels beside a drawing's area: every frame but the area's own, which lies leftmost.
std::vector<TRect> PanelsOf(const std::vector<TElement>& Elements);

// The area's labels, marks and leaders that reach into a panel, by their texts or classes.
std::vector<std::string> OverPanels(const std::vector<TElement>& Elements);

// The pairs of a panel's texts that overlap, each as "A / B".
std::vector<std::string> OverlappingPanelTexts(const std::vector<TElement>& Elements);
