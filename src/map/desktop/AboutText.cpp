// The About box's text.
#include "map/desktop/AboutText.h"

#include "Version.h"

std::string AboutVersionText() { return std::string("Kestovar ") + KestovarVersion; }

std::string AboutText(bool WithQt) {
  std::string Text = AboutVersionText() + "\n" + KestovarCopyright +
                     "\n\nTravelling cylinder reports to CIR files and maps.\n\nKestovar carries:\n"
                     "- the DejaVu fonts (Sans, Sans Bold, Sans Mono): the Bitstream Vera fonts' licence, the "
                     "DejaVu changes in the public domain (DejaVu-fonts-licence.txt, beside the user's guide);\n"
                     "- zlib, by Jean-loup Gailly and Mark Adler: the zlib licence.";
  // The zlib entry ends without a newline, so this entry brings its own. When WithQt is false, the
  // text stops at zlib's line with nothing trailing, and Qt's licence is left out because that
  // window does not carry Qt.
  if (WithQt)
    Text += "\n- Qt 6, by The Qt Company: the GNU Lesser General Public License, version 3.";
  return Text;
}
