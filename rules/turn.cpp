// The quarter turn of a tile's pixels, in cache-sized blocks.
#include "rules/turn.h"

#include <algorithm>
#include <cstddef>

// x86 processors turn four by four pixels through SSE2 registers when they
// have them (every x86-64 does; an i686 is asked at run time).
#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#define TURN_SSE2 1
#endif

namespace {

// Blocks of 128 x 128 pixels: the rows read and the rows written of one block
// stay in the cache, so the turn runs at the speed of memory, not of misses.
constexpr int Block = 128;

// One pixel: right, (x, y) -> (H - 1 - y, x); left, (x, y) -> (y, W - 1 - x).
inline void TurnOne(const uint32_t* from, int fromStride, int W, int H, uint32_t* to, bool clockwise, int x, int y) {
    const uint32_t p = from[size_t(y) * fromStride + x];
    if (clockwise) to[size_t(x) * H + (H - 1 - y)] = p;
    else to[size_t(W - 1 - x) * H + y] = p;
}

#ifdef TURN_SSE2
// Four by four pixels at a time through SSE2 registers: four rows are read,
// and their four columns are written as four rows of the result.
__attribute__((target("sse2"))) void TurnBlockSse2(const uint32_t* from, int fromStride, int W, int H, uint32_t* to,
                                                   bool clockwise, int x0, int x1, int y0, int y1) {
    int y = y0;
    for (; y + 4 <= y1; y += 4) {
        int x = x0;
        for (; x + 4 <= x1; x += 4) {
            const uint32_t* s = from + size_t(y) * fromStride + x;
            const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + fromStride));
            const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 2 * fromStride));
            const __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 3 * fromStride));
            // Turned right, a column reads from the bottom row up.
            const __m128i a = clockwise ? r3 : r0, b = clockwise ? r2 : r1;
            const __m128i c = clockwise ? r1 : r2, d = clockwise ? r0 : r3;
            const __m128i t0 = _mm_unpacklo_epi32(a, b), t1 = _mm_unpacklo_epi32(c, d);
            const __m128i t2 = _mm_unpackhi_epi32(a, b), t3 = _mm_unpackhi_epi32(c, d);
            const __m128i column[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1),
                                       _mm_unpacklo_epi64(t2, t3), _mm_unpackhi_epi64(t2, t3)};
            for (int k = 0; k < 4; ++k) {
                uint32_t* d = clockwise ? to + size_t(x + k) * H + (H - 4 - y) : to + size_t(W - 1 - x - k) * H + y;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d), column[k]);
            }
        }
        for (; x < x1; ++x)
            for (int k = 0; k < 4; ++k) TurnOne(from, fromStride, W, H, to, clockwise, x, y + k);
    }
    for (; y < y1; ++y)
        for (int x = x0; x < x1; ++x) TurnOne(from, fromStride, W, H, to, clockwise, x, y);
}

#endif

void TurnBlock(const uint32_t* from, int fromStride, int W, int H, uint32_t* to, bool clockwise, int x0, int x1,
               int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) TurnOne(from, fromStride, W, H, to, clockwise, x, y);
}

} // namespace

void TurnPixels(const uint32_t* from, int fromStride, int W, int H, uint32_t* to, bool clockwise) {
#ifdef TURN_SSE2
    static const bool sse2 = __builtin_cpu_supports("sse2");
#endif
    for (int y0 = 0; y0 < H; y0 += Block) {
        const int y1 = std::min(y0 + Block, H);
        for (int x0 = 0; x0 < W; x0 += Block) {
            const int x1 = std::min(x0 + Block, W);
#ifdef TURN_SSE2
            if (sse2) {
                TurnBlockSse2(from, fromStride, W, H, to, clockwise, x0, x1, y0, y1);
                continue;
            }
#endif
            TurnBlock(from, fromStride, W, H, to, clockwise, x0, x1, y0, y1);
        }
    }
}
