#include "shell/hub/ShellApp.h"
#include "solitaire/Klondike.h"
