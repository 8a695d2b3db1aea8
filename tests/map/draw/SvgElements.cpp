// Expat, an XML reader of its own, which also checks that the SVG is well formed.
#include "SvgElements.h"

#include <expat.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "map/draw/LabelPlacer.h"
#include "survey/CodePage1252.h"

namespace {

// Reads an SVG with expat into a flat list of elements in document order, then measures that list
// for labels that overlap, meet a well's line or reach into a panel. Expat's callbacks share one
// TReadBack: the element last added, the current group's name and whether a text is being
// gathered. LabelsOf, through BoxOf, turns text elements into labels with boxes, on which the
// label checks rest. Document order must be kept, since LabelsOf joins two-line labels by it. Y is
// negated wherever geometry is read, so the comparisons run with Y upwards.
struct TReadBack {
  std::vector<TElement> Elements;
  std::string Well;
  bool InText = false;
};

// Expat's UTF-8 back into the files' code page, which the drawing measured its texts in.
std::string CodePageText(const std::string& Utf8) {
  // Relies on valid UTF-8, which expat delivers. The bytes E2 82 AC have length 3: the lead keeps
  // 0x2, the next two add six bits each, giving U+20AC, which goes back as the one byte 0x80.
  std::string Bytes;
  for (std::size_t i = 0; i < Utf8.size();) {
    const auto Lead = static_cast<unsigned char>(Utf8[i]);
    const int Length = Lead < 0x80 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
    char32_t Character = Length == 1 ? Lead : Lead & (0x3F >> (Length - 1));
    for (int k = 1; k < Length && i + static_cast<std::size_t>(k) < Utf8.size(); ++k)
      Character = (Character << 6) | (static_cast<unsigned char>(Utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    // A character outside the code page still takes one byte, so the text keeps one byte per
    // character.
    Bytes += static_cast<char>(UnicodeToWindows1252(Character).value_or('?'));
    i += static_cast<std::size_t>(Length);
  }
  return Bytes;
}

}  // namespace

std::string TElement::Get(const std::string& Key) const {
  // A missing attribute reads as empty, so an element without a class simply matches no named
  // class.
  const auto Found = Attributes.find(Key);
  return Found == Attributes.end() ? "" : Found->second;
}

// std::stod throws std::invalid_argument when the attribute is missing or does not begin with a
// number.
double TElement::Number(const std::string& Key) const { return std::stod(Get(Key)); }

std::vector<TPoint> TElement::Points() const {
  std::vector<TPoint> Result;
  std::istringstream In(Get("points"));
  std::string Pair;
  while (In >> Pair) {
    const std::size_t Comma = Pair.find(',');
    // Pairs are split at blanks, so each must be written as "x,y" without one; "3,-4" becomes the
    // point (3, 4).
    Result.push_back({std::stod(Pair.substr(0, Comma)), -std::stod(Pair.substr(Comma + 1))});
  }
  return Result;
}

std::pair<TPoint, TPoint> TElement::Ends() const {
  return {{Number("x1"), -Number("y1")}, {Number("x2"), -Number("y2")}};
}

std::vector<TElement> ReadSvgElements(const std::string& Svg) {
  TReadBack Back;
  XML_Parser Parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(Parser, &Back);
  XML_SetElementHandler(
      Parser,
      [](void* Data, const XML_Char* Name, const XML_Char** Attributes) {
        auto& B = *static_cast<TReadBack*>(Data);
        TElement E{Name, {}, "", B.Well};
        for (int i = 0; Attributes[i]; i += 2)
          E.Attributes[Attributes[i]] = Attributes[i + 1];
        // Set after E was made, so the group's own element keeps the earlier name and the elements
        // after it get the new one. A group without data-name sets it empty.
        if (E.Name == "g")
          B.Well = E.Get("data-name");
        // Any start tag sets this anew and any end tag clears it, so while it is true the last
        // element in the list is the text being gathered.
        B.InText = E.Name == "text";
        B.Elements.push_back(E);
      },
      [](void* Data, const XML_Char*) {
        auto& B = *static_cast<TReadBack*>(Data);
        // Converted once, at the end tag: the characters may come in several pieces, and bytes
        // already converted must not be decoded as UTF-8 again.
        if (B.InText)
          B.Elements.back().Text = CodePageText(B.Elements.back().Text);
        B.InText = false;
      });
  // Expat's piece of text has a length and no terminating zero, and one text may take several
  // calls, hence the append.
  XML_SetCharacterDataHandler(Parser, [](void* Data, const XML_Char* Text, int Length) {
    auto& B = *static_cast<TReadBack*>(Data);
    if (B.InText)
      B.Elements.back().Text.append(Text, static_cast<std::size_t>(Length));
  });
  // The final 1 marks this as the whole document, so one that breaks off early fails as well.
  const bool Parsed = XML_Parse(Parser, Svg.data(), static_cast<int>(Svg.size()), 1) == XML_STATUS_OK;
  // The error has to be fetched before the parser is freed.
  const std::string Error = Parsed ? "" : XML_ErrorString(XML_GetErrorCode(Parser));
  XML_ParserFree(Parser);
  if (!Parsed)
    throw std::runtime_error("the SVG is not well formed: " + Error);
  return Back.Elements;
}

TRect BoxOf(const TElement& Text) {
  const std::string Anchor = Text.Get("text-anchor");
  const std::string Family = Text.Get("font-family");
  // The family is looked at before the weight, so a bold Mono text is measured as Mono.
  const TFont Font = Family.find("Mono") != std::string::npos ? TFont::Mono
                     : Text.Get("font-weight") == "bold"      ? TFont::Bold
                                                              : TFont::Sans;
  // The style's size is the font size times CapitalShare, the measure TextBox expects. An absent
  // anchor counts as left, which is SVG's default.
  const TTextStyle Style{Text.Number("font-size") * CapitalShare, {0, 0, 0},
                         Anchor == "middle" ? THorizontal::Centre : Anchor == "end" ? THorizontal::Right
                                                                                    : THorizontal::Left,
                         TVertical::Baseline, Font};
  return TextBox({Text.Number("x"), -Text.Number("y")}, Text.Text, Style);
}

// Each text element stands alone here, whereas LabelsOf joins the two lines of a marker label.
std::vector<std::string> TextsOf(const std::vector<TElement>& Elements, const std::string& Class) {
  std::vector<std::string> Texts;
  for (const TElement& E : Elements)
    if (E.Name == "text" && E.Class() == Class)
      Texts.push_back(E.Text);
  return Texts;
}

std::vector<TLabelRead> LabelsOf(const std::vector<TElement>& Elements, const std::string& Class) {
  std::vector<TLabelRead> Labels;
  // True while the last label still waits for its second line. "A-1" followed by "12 @ 300" gives
  // one label "A-1  12 @ 300" and closes it; a text with " @ " met while closed stays a label of
  // its own. Texts of other classes in between are passed over.
  bool Open = false;
  for (const TElement& E : Elements) {
    if (E.Name != "text" || E.Class() != Class)
      continue;
    const TRect Box = BoxOf(E);
    if (Open) {
      Labels.back().Text += "  " + E.Text;
      TRect& B = Labels.back().Box;
      // The joined label takes the box round both lines, including the gap between them.
      B = {std::min(B.Left, Box.Left), std::min(B.Bottom, Box.Bottom), std::max(B.Right, Box.Right),
           std::max(B.Top, Box.Top)};
    } else {
      Labels.push_back({E.Text, Box});
    }
    // A closest approach's line without the figures is its well's name, whose figures follow.
    Open = !Open && Class == "marker-label" && E.Text.find(" @ ") == std::string::npos;
  }
  return Labels;
}

TCrossings LabelCrossings(const std::vector<TElement>& Elements, const std::string& Class) {
  std::vector<std::vector<TPoint>> Lines;
  for (const TElement& E : Elements)
    if (E.Name == "polyline" && (E.Class() == "trace" || E.Class() == "curve" || E.Class() == "combined"))
      Lines.push_back(E.Points());
  TCrossings Count;
  for (const TLabelRead& Label : LabelsOf(Elements, Class)) {
    const TRect& Box = Label.Box;
    int Crossed = 0;
    for (const auto& Line : Lines)
      for (std::size_t i = 1; i < Line.size(); ++i)
        if (SegmentMeets(Line[i - 1], Line[i], Box)) {
          // A line counts once per label however many of its segments meet the box. A label met by
          // two lines, one of them in three segments, adds 2 to Pairs and 1 to Labels.
          ++Crossed;
          break;
        }
    Count.Pairs += Crossed;
    if (Crossed > 0) {
      ++Count.Labels;
      Count.Crossed.push_back(Label.Text);
    }
  }
  return Count;
}

namespace {

// Each pair is tested once, the earlier label named first; 4 labels make 6 tests.
std::vector<std::string> OverlapsAmong(const std::vector<TLabelRead>& Labels) {
  std::vector<std::string> Pairs;
  for (std::size_t i = 0; i < Labels.size(); ++i)
    for (std::size_t j = i + 1; j < Labels.size(); ++j)
      if (Overlap(Labels[i].Box, Labels[j].Box))
        Pairs.push_back(Labels[i].Text + " / " + Labels[j].Text);
  return Pairs;
}

TRect BoundsOf(const std::vector<TPoint>& Points) {
  // Starts inside out, so the first point sets all four sides; without points it stays that way.
  TRect Box{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const TPoint& P : Points)
    Box = {std::min(Box.Left, P.X), std::min(Box.Bottom, P.Y), std::max(Box.Right, P.X), std::max(Box.Top, P.Y)};
  return Box;
}

}  // namespace

std::vector<std::string> OverlappingLabels(const std::vector<TElement>& Elements,
                                           const std::vector<std::string>& Classes) {
  // The classes go into one list first, so that labels of different classes are compared too.
  std::vector<TLabelRead> Labels;
  for (const std::string& Class : Classes)
    for (const TLabelRead& Label : LabelsOf(Elements, Class))
      Labels.push_back(Label);
  return OverlapsAmong(Labels);
}

std::vector<TRect> PanelsOf(const std::vector<TElement>& Elements) {
  std::vector<TRect> Frames;
  for (const TElement& E : Elements)
    if (E.Name == "polygon" && E.Class() == "frame")
      Frames.push_back(BoundsOf(E.Points()));
  // With frames starting at 0 and 100 the one at 0 is dropped as the area's own; a single frame
  // therefore leaves no panels.
  const auto Area = std::min_element(Frames.begin(), Frames.end(),
                                     [](const TRect& A, const TRect& B) { return A.Left < B.Left; });
  // Without frames the search returns the end, which must not be erased.
  if (Area != Frames.end())
    Frames.erase(Area);
  return Frames;
}

std::vector<std::string> OverPanels(const std::vector<TElement>& Elements) {
  const std::vector<TRect> Panels = PanelsOf(Elements);
  // With no panels nothing meets, and the result is empty.
  const auto Meets = [&Panels](const TRect& Box) {
    return std::any_of(Panels.begin(), Panels.end(), [&Box](const TRect& Panel) { return Overlap(Box, Panel); });
  };
  std::vector<std::string> Over;
  for (const std::string& Class : AreaLabelClasses)
    for (const TLabelRead& Label : LabelsOf(Elements, Class))
      if (Meets(Label.Box))
        Over.push_back(Label.Text);
  for (const TElement& E : Elements) {
    const std::string Class = E.Class();
    if (E.Name == "line" && (Class == "leader" || Class == "marker-leader")) {
      const auto [A, B] = E.Ends();
      // A leader is judged by the box round its two ends, which for a slanting line covers more
      // than the line.
      if (Meets(BoundsOf({A, B})))
        Over.push_back(Class);
    } else if (E.Name == "polygon" && Class == "marker" && Meets(BoundsOf(E.Points()))) {
      Over.push_back(Class);
    }
  }
  return Over;
}

std::vector<std::string> OverlappingPanelTexts(const std::vector<TElement>& Elements) {
  const std::vector<TRect> Panels = PanelsOf(Elements);
  std::vector<TLabelRead> Texts;
  for (const TElement& E : Elements) {
    if (E.Name != "text")
      continue;
    // The panel's texts have no halo: their letters alone, from below the descenders to the capitals.
    const TRect Box = BoxOf(E);
    const double H = E.Number("font-size") * CapitalShare;
    // Each side moves in by half the halo's share of H, and the top by a further 0.15 H: at H = 2
    // the top drops by HaloShare + 0.3.
    const TRect Letters{Box.Left + HaloShare / 2 * H, Box.Bottom + HaloShare / 2 * H, Box.Right - HaloShare / 2 * H,
                        Box.Top - HaloShare / 2 * H - 0.15 * H};
    // The full box decides whether a text belongs to a panel, so one that only partly reaches in
    // counts; the smaller letters box is what the texts are compared by.
    if (std::any_of(Panels.begin(), Panels.end(), [&Box](const TRect& Panel) { return Overlap(Box, Panel); }))
      Texts.push_back({E.Text, Letters});
  }
  return OverlapsAmong(Texts);
}
