#include "rules/limit_rounding.h"

#include <cmath>
#include <cstdint>

namespace TethrinMod {

std::optional<long> RoundLimit(float limit)
{
    if (!(limit > 0.0f))
        return std::nullopt;

    // Every float is exact as a double, so the halfway test below is exact.
    const double value = limit;
    if (value >= 2147483647.5)
        return long(INT32_MAX);  // the largest 32-bit value, however wide a long is

    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<long>(whole);
}

} // namespace TethrinMod
