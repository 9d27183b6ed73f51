#include "snake/Snake.h"
#include "shell/AdsAll.h"
