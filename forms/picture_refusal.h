#pragma once
// Why a picture file is refused, in a user's words.
#include "rules/picture_format.h"

#include <string>

namespace forms {

// The sentence for `fault`; `bits` is the file's bits per pixel, named by
// PictureFault::BmpUnknownBits. Empty for PictureFault::None.
std::wstring PictureRefusal(PictureFault fault, int bits = 0);

} // namespace forms
