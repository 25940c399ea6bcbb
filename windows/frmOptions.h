#pragma once
// The options dialog: a tab strip with four placeholder pages and OK,
// Cancel and Apply. No option exists yet, and no command opens it.
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/picturebox.h"

#include <array>

class frmOptions : public forms::Form {
public:
    frmOptions();

    forms::TabStrip tbsOptions;
    forms::PictureBox& picOptions(int index) { return pages_.at(size_t(index)); }   // pages 0 to 3
    forms::Frame fraSample1, fraSample2, fraSample3, fraSample4;
    forms::CommandButton cmdOK, cmdCancel, cmdApply;

    void tbsOptions_Click();
    void Form_KeyDown(int KeyCode, int Shift) override;
    void cmdOK_Click();
    void cmdApply_Click();
    void cmdCancel_Click();

    // Where a page lies when it is shown or hidden, twips.
    static constexpr float kShownLeft = 210, kHiddenLeft = -20000;

protected:
    void InitializeComponent() override;

private:
    std::array<forms::PictureBox, 4> pages_;
};
