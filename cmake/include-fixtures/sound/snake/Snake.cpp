#include "Snake.h"
// #include "tile_maze/Maze.h" was here once
#include "shell/AdsAll.h"
#include "uni/touch/Touch.h"
