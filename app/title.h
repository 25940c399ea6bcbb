#pragma once
// The program's title. Every program that makes Grimplan's windows (the
// program itself, its tests and its benchmark) gives it to forms::App::Title
// before it makes the first one: window class names and untitled message
// boxes take it from there.
inline constexpr wchar_t kProgramTitle[] = L"Grimplan";
