// How a stored size limit becomes a field of the window system's size query.
#pragma once

#include <optional>

namespace TethrinMod {

// The pixel count for a limit, or nothing when the limit is off (0 or less,
// or not a number). Rounds to the nearest integer, a value exactly halfway
// going to the even neighbour, whatever the processor's rounding mode; a
// limit beyond the 32-bit signed range gives the largest 32-bit value.
std::optional<long> RoundLimit(float limit);

} // namespace TethrinMod
