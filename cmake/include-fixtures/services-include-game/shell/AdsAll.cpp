#include "brick/game/MainScene.h"
