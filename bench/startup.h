#pragma once
// Start-up: the steps of loading the main window, timed in-process, and the
// whole start-up of the real program against a bare window, timed from outside.
#include <string>

// The main window's first load (cold) and its steps, timed with the same
// calls its load makes.
void PrintLoadSteps(double firstLoadMs);
// Starts `program` and `bare` alternately, each as a new process, and times
// until their windows show. Returns false when a window did not show.
bool PrintStartupRatio(const std::wstring& program, const std::wstring& bare);
