// The painters' three fonts as the programs carry them (made at build time from Debian's
// fonts-dejavu-core), so that every system draws the same letters with no font installed.
#pragma once

extern const unsigned char DejaVuSans[];
extern const unsigned char DejaVuSansBold[];
extern const unsigned char DejaVuSansMono[];
