#pragma once
#include <string>

// The part of a path after its last backslash, or the whole path when it has
// none: the name shown for a map or a custom tile.
inline std::wstring FileNamePart(const std::wstring& path) {
    const size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}
