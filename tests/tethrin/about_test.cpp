// About: a message box with only an OK button, answered here by a helper thread.
#include "message_box.h"
#include "ocx.h"
#include "tethrin_ids.h"

#include <gtest/gtest.h>

namespace tethrin::test {
namespace {

TEST(About, ShowsTheMakersMessageWithOnlyOk)
{
    ComPtr<IDispatch> control = NewControl();
    ASSERT_TRUE(control);
    BoxAnswerer answerer;
    DISPPARAMS none{};
    const HRESULT hr = control->Invoke(kDispAbout, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none,
                                       nullptr, nullptr, nullptr);
    const SeenBox& seen = answerer.Finish();
    EXPECT_EQ(S_OK, hr);
    ASSERT_TRUE(seen.found) << "no message box appeared";
    EXPECT_EQ(L"TethrinControl", seen.title);
    EXPECT_EQ(L"Form Tethrin Control\r\nFor more demos, visit https://tethrin.example.org/demos", seen.text);
    EXPECT_EQ(1, seen.buttons);
    EXPECT_EQ(L"OK", seen.button);
}

} // namespace
} // namespace tethrin::test
