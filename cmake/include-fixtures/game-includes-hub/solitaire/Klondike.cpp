#include "shell/MainAll.h"
#include "shell/hub/ShellApp.h"
