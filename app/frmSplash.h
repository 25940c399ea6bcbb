#pragma once
#include "forms/form.h"

// The splash window: only its picture, no caption, centred on the screen.
class frmSplash : public forms::Form {
public:
    frmSplash();

protected:
    void Form_Load() override;
    void Form_Paint(HDC dc) override;
};
