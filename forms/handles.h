#pragma once
// The owners of handles (handles/), named in forms' own code without their
// namespace.
#include "handles/com_ptr.h"
#include "handles/owned.h"

namespace forms {
using namespace handles;
} // namespace forms
