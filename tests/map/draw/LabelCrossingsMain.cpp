// label-crossings FILE.svg...: how many labels of each kind the wells' lines run through, by hand
// (a measure of the label placer on a crowded drawing, not a test).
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
    std::cout << "\n";
  }
  return 0;
}
