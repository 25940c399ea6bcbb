#pragma once
#include "forms/control.h"

// The two fonts of the main window's left panel.
inline const forms::Font kBold{L"Arial", 9.0f, true};
inline const forms::Font kNarrow{L"Arial Narrow", 8.25f, false};
