#include "Sound.h"
#include "../../game/Message.h"
