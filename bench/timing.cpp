/*
 * Turns the performance counter into milliseconds, reduces repeated runs to a median and prints
 * the results as aligned rows.
 */
#include "bench/timing.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

double NowMs() {
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    // Multiplying as double avoids overflowing the 64-bit count.
    return 1000.0 * double(t.QuadPart) / double(frequency.QuadPart);
}

double MedianMs(const std::function<void(int)>& run, const std::function<void()>& between, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = NowMs();
        run(i);
        times.push_back(NowMs() - start);
        between();
    }
    return MedianOf(std::move(times));
}

double MedianOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    // 31 times give index 15, the 16th smallest; an even number gives the upper of the middle two.
    return times.empty() ? 0 : times[times.size() / 2];
}

void PrintHeader() {
    std::printf("%-46s %9s %9s  %-26s %7s  %s\n", "operation", "ms", "limit ms", "limit", "ratio", "verdict");
}

void Print(const Row& r) {
    // A limit of 0 prints a ratio of 0. The verdict looks at the time alone.
    const double ratio = r.limitMs > 0 ? r.ms / r.limitMs : 0;
    std::printf("%-46s %9.2f %9.3f  %-26s %7.1f  %s\n", r.operation, r.ms, r.limitMs, r.limit, ratio,
                r.ms <= kFrameMs ? "within the frame" : "MISSES the 16 ms frame");
}
