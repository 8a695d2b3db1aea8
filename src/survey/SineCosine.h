// Sine and cosine in the 80-bit extended format, worked out by the program itself so that every
// build gives the same bits, whatever its C library.
#pragma once

// Both of Angle, for a finite Angle of magnitude below 2^63. Within one unit of the last place.
void SineCosine(long double Angle, long double& Sine, long double& Cosine);
