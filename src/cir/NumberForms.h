// The number forms of the two outputs: significant digits and decimals of each kind of value. The
// writer writes by them, and the plot's fast route checks its values' texts by them.
#pragma once

inline constexpr int OutputPrecision = 4;
inline constexpr int CirDecimals = 6;
inline constexpr int SideDecimals = 3;
inline constexpr int SideDepthDecimals = 2;
