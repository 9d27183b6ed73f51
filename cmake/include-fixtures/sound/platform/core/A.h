#pragma once
#include <vector>

#include "platform/core/B.h"
