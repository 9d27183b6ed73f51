#pragma once
#include <vector>

#include "platform/core/Other.h"
#include "uni/ui/MenuButton.h"
