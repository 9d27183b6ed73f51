#include "shell/hub/ShellApp.h"
#include "shell/tests/AdsTesting.h"
#include "snake/Snake.h"
