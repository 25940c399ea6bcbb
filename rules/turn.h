#pragma once
// The quarter turn of a tile's pixels, a pure function of two pixel arrays.
#include <cstdint>

// Turns the W x H pixels at `from` (rows `fromStride` pixels apart) by a
// quarter turn into `to`, which is H pixels wide and W high, rows H apart.
// Clockwise, pixel (x, y) moves to (H - 1 - y, x); counter-clockwise, to
// (y, W - 1 - x).
void TurnPixels(const uint32_t* from, int fromStride, int W, int H, uint32_t* to, bool clockwise);
