#pragma once
// The grid rules of the drawing surface: pure functions of positions and sizes.
#include <cstdint>

constexpr int CellSize = 20;

// Tile mode: the left (or top) edge of the cell that contains the position,
// searching the cells 0 to floor(outer / 20), both included. A cell i holds
// the positions strictly between 20i - 1 and 20i + 19, so its grid line is
// in no cell. When no searched cell holds the position the result is 0.
int16_t TileCellOrigin(float position, float outerSize);

// Tile mode: may an event draw? EdgeGuard is 40 on a press and 20 on a drag.
bool TileEdgeGuard(float X, float Y, int16_t x0, int16_t y0, float edgeGuard);

// Wall and door mode: where a piece goes for a pointer position, given the
// client size of the surface.
struct PiecePlace {
    enum Kind { None, Vertical, Horizontal } kind = None;
    int line = 0;   // i: the line position 20i
    int beside = 0; // m: the row of a vertical piece, the column of a horizontal one
};
PiecePlace FindPiecePlace(float X, float Y, float scaleWidth, float scaleHeight);

enum class PieceKind { Wall, Door, SecretDoor };
struct PieceRect {
    int x, y, width, height;
};
// The piece's rectangle on the map, from its place.
PieceRect PieceRectFor(PieceKind kind, const PiecePlace& place);
