#pragma once
// Rough timers of the steps inside the slower operations, taken with the same
// platform calls that the program's code makes, so that a miss can be traced.
#include "forms/picture.h"
#include "forms/picturebox.h"

class frmMain;

#include <string>
#include <vector>

// The steps of reading a map: the picture facility's decode of BMP bytes, and
// GDI's own conversion of the same bytes for comparison.
void PrintDecodeSteps(const std::vector<uint8_t>& bmp, double limitMs);
// The steps of Open and Undo that lie outside the decode: reading the file,
// letting go of the picture that was there, the Undo button and menu item.
void PrintLoadSteps(const std::wstring& map, frmMain& main, double limitMs);
// The steps of writing a map: encoding and the atomic save.
void PrintEncodeSteps(const forms::Bitmap& image, const std::wstring& path, double limitMs);
// The steps of a turn that fill and copy whole pictures.
void PrintTurnSteps(forms::PictureBox& preview, forms::PictureBox& custom, int side, double limitMs);
