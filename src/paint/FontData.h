// The painters' three fonts as the programs carry them (made at build time from Debian's
// fonts-dejavu-core), so that every system draws the same letters with no font installed.
#pragma once

#include <cstddef>

extern const unsigned char DejaVuSans[];
extern const std::size_t DejaVuSansSize;
extern const unsigned char DejaVuSansBold[];
extern const std::size_t DejaVuSansBoldSize;
extern const unsigned char DejaVuSansMono[];
extern const std::size_t DejaVuSansMonoSize;
