#include "rules/grid.h"

#include <cmath>

namespace {

constexpr float Cell = CellSize;

// The number of the last searched line or cell: floor(size / 20) in
// single precision, the end included.
int LastIndex(float size) { return static_cast<int>(std::floor(size / Cell)); }

// The k for which 20k - 1 < v < 20k + 19, or -1 when there is none.
int SpanContaining(float v) {
    if (!(v > -1.0f) || v > 1.0e7f) return -1;
    const int k = static_cast<int>(std::floor((v + 1.0f) / Cell));
    return (Cell * k - 1.0f < v && v < Cell * k + 19.0f) ? k : -1;
}

// The k for which 20k - 3 < v < 20k + 3 (near the line position 20k).
int NearLine(float v) {
    if (!(v > -3.0f) || v > 1.0e7f) return -1;
    const int k = static_cast<int>(std::floor((v + 3.0f) / Cell));
    return (Cell * k - 3.0f < v && v < Cell * k + 3.0f) ? k : -1;
}

// The k for which 20k + 3 < v < 20k + 17 (inside band k).
int InsideBand(float v) {
    if (!(v > 3.0f) || v > 1.0e7f) return -1;
    const int k = static_cast<int>(std::floor((v - 3.0f) / Cell));
    return (Cell * k + 3.0f < v && v < Cell * k + 17.0f) ? k : -1;
}

bool Within(int k, int last) { return k >= 0 && k <= last; }

} // namespace

int16_t TileCellOrigin(float position, float outerSize) {
    const int k = SpanContaining(position);
    return Within(k, LastIndex(outerSize)) ? static_cast<int16_t>(CellSize * k) : int16_t(0);
}

bool TileEdgeGuard(float X, float Y, int16_t x0, int16_t y0, float edgeGuard) {
    return (X <= edgeGuard || x0 != 0) && (Y <= edgeGuard || y0 != 0);
}

PiecePlace FindPiecePlace(float X, float Y, float scaleWidth, float scaleHeight) {
    const int NW = LastIndex(scaleWidth), NH = LastIndex(scaleHeight);
    const int column = InsideBand(X), row = InsideBand(Y);
    const bool inColumnBand = Within(column, NW), inRowBand = Within(row, NH);
    if (!inColumnBand && !inRowBand) return {};  // near an intersection, or outside
    const int vertical = NearLine(X);
    if (Within(vertical, NW)) {
        if (!inRowBand) return {};
        return {PiecePlace::Vertical, vertical, SpanContaining(Y)};
    }
    const int horizontal = NearLine(Y);
    if (Within(horizontal, NH) && inColumnBand) return {PiecePlace::Horizontal, horizontal, SpanContaining(X)};
    return {};
}

PieceRect PieceRectFor(PieceKind kind, const PiecePlace& p) {
    const int line = CellSize * p.line, beside = CellSize * p.beside;
    const bool wall = kind == PieceKind::Wall;
    if (p.kind == PiecePlace::Vertical)
        return wall ? PieceRect{line - 2, beside - 1, 4, 22} : PieceRect{line - 3, beside + 2, 6, 16};
    return wall ? PieceRect{beside - 1, line - 2, 22, 4} : PieceRect{beside + 2, line - 3, 16, 6};
}
