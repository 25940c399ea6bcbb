#pragma once
// The benchmark's clock, its median of runs and its table rows.
#include <functional>

constexpr double kFrameMs = 16.0;
constexpr int kRuns = 31;

double NowMs();
#include <vector>

// The median time of `runs` runs of `run` (given the run's number); `between`
// runs untimed after each (the window's own repaints, a reset of state).
double MedianMs(const std::function<void(int)>& run, const std::function<void()>& between = [] {},
                int runs = kRuns);
// The median of times measured some other way; 0 for none.
double MedianOf(std::vector<double> times);

struct Row {
    const char* operation;
    double ms;
    double limitMs;
    const char* limit;
};
void PrintHeader();
void Print(const Row& r);
