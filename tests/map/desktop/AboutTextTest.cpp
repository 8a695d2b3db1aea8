// Help > About Kestovar: the version from project(), the copyright line and the licences, Qt's
// only where the window is built on it.
#include "map/desktop/AboutText.h"

#include <gtest/gtest.h>

#include "Version.h"

namespace {

TEST(AboutText, TellsTheVersionCopyrightAndLicences) {
  EXPECT_EQ(AboutVersionText(), std::string("Kestovar ") + KestovarVersion);
  const std::string Text = AboutText(false);
  EXPECT_EQ(Text.rfind(AboutVersionText() + "\nCopyright (C) 2026 Kestovar developers\n", 0), 0U) << Text;
  EXPECT_NE(Text.find("DejaVu fonts"), std::string::npos);
  EXPECT_NE(Text.find("zlib licence"), std::string::npos);
  EXPECT_EQ(Text.find("Qt"), std::string::npos);
  EXPECT_NE(AboutText(true).find("Qt 6, by The Qt Company: the GNU Lesser General Public License, version 3"),
            std::string::npos);
}

}  // namespace
