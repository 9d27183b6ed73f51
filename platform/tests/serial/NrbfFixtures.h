#pragma once
// The example level and profile as their streams must look, written out record by record.

#include "platform/tests/serial/NrbfTestBytes.h"

namespace Platform::Serial::Testing
{

Bytes LevelFixture();
Bytes PlayerFixture();

} // namespace Platform::Serial::Testing
