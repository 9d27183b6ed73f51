#include "snake/Snake.h"
#include "tile_maze/Maze.h"
