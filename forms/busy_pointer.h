#pragma once
// The hourglass over a form and one of its picture boxes while a scope runs:
// what each showed before comes back on every way out of it.
//
//   const forms::BusyPointer busy(*this, Canvas);
#include "forms/form.h"
#include "forms/picturebox.h"

namespace forms {

class BusyPointer {
public:
    BusyPointer(Form& form, PictureBox& box)
        : form_(form), box_(box), formPointer_(form.Pointer()), boxPointer_(box.Pointer()),
          under_(WindowUnderPointer()) {
        form_.SetPointer(MousePointer::Hourglass, under_);
        box_.SetPointer(MousePointer::Hourglass, under_);
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    ~BusyPointer() {
        form_.SetPointer(formPointer_, under_);
        box_.SetPointer(boxPointer_, under_);
    }

private:
    Form& form_;
    PictureBox& box_;
    const MousePointer formPointer_, boxPointer_;
    // Asked once: under Wine each ask is a round trip to the X server. Should
    // the pointer move meanwhile, the window it enters sets its own shape.
    const HWND under_;
};

} // namespace forms
