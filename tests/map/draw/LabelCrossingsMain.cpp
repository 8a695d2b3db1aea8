// label-crossings FILE.svg...: how many labels of each kind the drawing places and the wells' lines
// run through, how many pairs of labels overlap, what reaches into the panel, which of the panel's
// texts overlap and what the drawing says it left out, by hand (a measure of the label placer on a
// crowded drawing, not a test).
#include <fstream>
#include <iostream>
#include <sstream>

#include "SvgElements.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream In(argv[i], std::ios::binary);
    std::ostringstream Svg;
    Svg << In.rdbuf();
    const std::vector<TElement> Elements = ReadSvgElements(Svg.str());
    std::cout << argv[i] << ":";
    for (const char* Class : {"marker-label", "well-name", "tic-label"}) {
      const TCrossings Count = LabelCrossings(Elements, Class);
      std::cout << "  " << Class << " " << Count.Labels << " of " << LabelsOf(Elements, Class).size() << " crossed ("
                << Count.Pairs << " label-line pairs)";
      for (const std::string& Text : Count.Crossed)
        std::cout << " \"" << Text << "\"";
    }
    const auto Listed = [](const char* What, const std::vector<std::string>& Items) {
      std::cout << "\n  " << What << " " << Items.size();
      for (const std::string& Item : Items)
        std::cout << " \"" << Item << "\"";
    };
    Listed("overlapping label pairs", OverlappingLabels(Elements, AreaLabelClasses));
    Listed("over the panel", OverPanels(Elements));
    Listed("overlapping panel texts", OverlappingPanelTexts(Elements));
    for (const std::string& Note : TextsOf(Elements, "left-out-note"))
      std::cout << "\n  left out: " << Note;
    std::cout << "\n";
  }
  return 0;
}
