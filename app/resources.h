#pragma once
// The pictures embedded in the program, by resource name.
#include "forms/picture.h"

#include <string>
#include <thread>
#include <vector>

// A picture embedded as RCDATA; loaded once, then shared.
forms::Picture LoadAsset(const wchar_t* name);

// Decodes the named pictures on worker threads while the caller goes on;
// after Wait (or the end of its life) LoadAsset finds them decoded.
class AssetPreload {
public:
    explicit AssetPreload(std::vector<std::wstring> names);
    ~AssetPreload();
    AssetPreload(const AssetPreload&) = delete;
    AssetPreload& operator=(const AssetPreload&) = delete;
    void Wait();

private:
    std::vector<std::wstring> names_;
    std::vector<forms::Picture> pictures_;
    std::vector<std::thread> workers_;
};

// The status line's text at start.
inline const wchar_t kCreditNotice[] = L"Grimplan \u00A9 2026 by Mara Velden and Jonas Holt";
