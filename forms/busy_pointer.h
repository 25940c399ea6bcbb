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
        : form_(form), box_(box), formPointer_(form.Pointer()), boxPointer_(box.Pointer()) {
        form_.SetPointer(MousePointer::Hourglass);
        box_.SetPointer(MousePointer::Hourglass);
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    ~BusyPointer() {
        form_.SetPointer(formPointer_);
        box_.SetPointer(boxPointer_);
    }

private:
    Form& form_;
    PictureBox& box_;
    const MousePointer formPointer_, boxPointer_;
};

} // namespace forms
