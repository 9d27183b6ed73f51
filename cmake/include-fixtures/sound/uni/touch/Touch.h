#pragma once
#include "platform/core/A.h"
