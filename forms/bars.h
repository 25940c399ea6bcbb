#pragma once
// The toolbar with its image list, and the status bar in simple-text style.
#include "forms/control.h"
#include "forms/handles.h"
#include "forms/picture.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace forms {

class Toolbar : public Control {
public:
    struct Button {
        std::wstring key;
        std::wstring tooltip;
        bool separator = false;
        int image = 0;          // position in the image list, from 1; 0 none
        bool visible = true;
        bool enabled = true;
    };
    // `strip` holds the images side by side, each `imageSize` square; pixels of
    // colour `transparent` are not drawn.
    void Create(const Parent& p, const Picture& strip, int imageSize, COLORREF transparent,
                const std::vector<Button>& buttons, int buttonWidth, int buttonHeight);
    int Count() const { return static_cast<int>(buttons_.size()); }
    // Buttons by position, from 1.
    const Button& Buttons(int index) const { return buttons_.at(size_t(index - 1)); }
    void SetEnabled(int index, bool on);
    void SetVisible(int index, bool on);
    bool IsEnabled(int index) const;     // as the control shows it
    std::function<void(const Button&)> OnButtonClick;

    bool OnCommand(WPARAM w, LPARAM) override;
    bool OnNotify(NMHDR* n, LRESULT& result) override;
    static constexpr int kFirstId = 4000;

private:
    std::vector<Button> buttons_;
    ImageList images_;
};

class StatusBar : public Control {
public:
    void Create(const Parent& p, const Font& font);
    const std::wstring& SimpleText() const { return text_; }
    void SetSimpleText(const std::wstring& text);

private:
    std::wstring text_;
};

} // namespace forms
