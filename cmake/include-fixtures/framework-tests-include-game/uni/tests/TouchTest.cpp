#include <gtest/gtest.h>

#include "snake/template/Continue.h"
