#include "app/resources.h"

#include <map>
#include <string>

forms::Picture LoadAsset(const wchar_t* name) {
    static std::map<std::wstring, forms::Picture> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    forms::Picture p = forms::LoadPictureResource(name);
    cache.emplace(name, p);
    return p;
}
