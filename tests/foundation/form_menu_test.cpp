// A form's menu bar and its handle: the menu bar owns the menu until a window
// takes it, so that a form that fails to load leaves no menu behind.
#include "forms/form.h"
#include "forms/menu.h"

#include <gtest/gtest.h>

namespace {

class MenuForm : public forms::Form {
public:
    explicit MenuForm(bool failing) : failing_(failing) {
        Design d;
        d.caption = L"Menu";
        d.scale = forms::ScaleMode::Pixels;
        d.clientWidth = 200;
        d.clientHeight = 100;
        SetDesign(d);
    }
    forms::MenuBar menu;

protected:
    void InitializeComponent() override {
        forms::MenuItem file, exit;
        file.caption = L"&File";
        exit.level = 1;
        exit.caption = L"E&xit";
        menu.Build({file, exit});
        SetMenu(&menu);
        if (failing_) FailLoad(L"a control of the design cannot be made");
    }

private:
    bool failing_;
};

} // namespace

TEST(FormMenu, AFormThatFailsToLoadLeavesNoMenuBehind) {
    HMENU made = nullptr;
    {
        MenuForm form(true);
        EXPECT_FALSE(form.Load());
        made = form.menu.Handle();
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(IsMenu(made));   // no window took it, so none destroyed it
    }
    EXPECT_FALSE(IsMenu(made));
}

TEST(FormMenu, ALoadedFormsWindowTakesItsMenu) {
    MenuForm form(false);
    ASSERT_TRUE(form.Load());
    const HMENU shown = form.menu.Handle();
    EXPECT_EQ(GetMenu(form.hWnd()), shown);
    form.Unload();
    EXPECT_FALSE(IsMenu(shown));   // destroyed with the window, once
}
