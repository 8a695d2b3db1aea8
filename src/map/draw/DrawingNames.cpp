// The wells' layers.
#include "map/draw/DrawingNames.h"

#include <algorithm>

#include "map/draw/WellStroke.h"
#include "verdict/Scan.h"

// The prefix keeps two wells apart even when their short names match or are cut to the same text.
// A short name without letters or digits leaves just the prefix, "W1".
std::string WellLayerName(std::size_t Index, const std::string& WellName) {
  std::string Name = "W" + std::to_string(Index + 1) + "_";
  for (const char Character : ShortName(WellName)) {
    if ((Character >= 'A' && Character <= 'Z') || (Character >= '0' && Character <= '9'))
      Name += Character;
    else if (Character >= 'a' && Character <= 'z')
      Name += static_cast<char>(Character - 'a' + 'A');
    else if (Name.back() != '_')
      Name += '_';
  }
  Name.resize(std::min<std::size_t>(Name.size(), 31));
  // Trimming follows the cut, which can itself end on an underscore; the leading W stops the loop.
  while (Name.back() == '_')
    Name.pop_back();
  return Name;
}

TLayer WellLayer(std::size_t Index, const std::string& WellName) {
  const TWellStroke Stroke = WellStroke(Index);
  return {WellLayerName(Index, WellName), Stroke.Colour, Stroke.Dash, "well", WellName};
}
