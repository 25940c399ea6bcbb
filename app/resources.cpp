#include "app/resources.h"

#include <objbase.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <system_error>

namespace {
std::map<std::wstring, forms::Picture>& Cache() {
    static std::map<std::wstring, forms::Picture> cache;
    return cache;
}
} // namespace

forms::Picture LoadAsset(const wchar_t* name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    forms::Picture p = forms::LoadPictureResource(name);
    cache.emplace(name, p);
    return p;
}

AssetPreload::AssetPreload(std::vector<std::wstring> names) : names_(std::move(names)), pictures_(names_.size()) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t workers = std::min<size_t>({cores, 4, names_.size()});
    auto next = std::make_shared<std::atomic<size_t>>(0);
    for (size_t w = 0; w < workers; ++w) try {
        workers_.emplace_back([this, next] {
            // Each worker decodes in an apartment of its own; the pictures are
            // plain DIB sections, usable on any thread of the process.
            const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            for (size_t i; (i = (*next)++) < names_.size();) pictures_[i] = forms::LoadPictureResource(names_[i].c_str());
            if (SUCCEEDED(com)) CoUninitialize();
        });
    } catch (const std::system_error&) {
        break;  // fewer workers; what none decodes, LoadAsset decodes itself
    }
}

AssetPreload::~AssetPreload() { Wait(); }

void AssetPreload::Wait() {
    if (workers_.empty()) return;
    for (auto& t : workers_) t.join();
    workers_.clear();
    // A picture that failed here is left out: its own load tries again.
    auto& cache = Cache();
    for (size_t i = 0; i < names_.size(); ++i)
        if (!pictures_[i].empty()) cache.emplace(names_[i], pictures_[i]);
}
