#include "app/Games.h"

#include "brick/game/scenes/BrickScenes.h"
#include "snake/scenes/SnakeScene.h"
#include "solitaire/scenes/SolitaireScene.h"
#include "tile_maze/scenes/GameScene.h"

// One call per game that has scenes of its own, for example `TileMazeScenes::Register();` (the
// game's library is linked by app/CMakeLists.txt).
void RegisterGames()
{
    Quillet::SnakeScene::Register();
    SolitaireScene::Register();
    Talvor::BrickScenes::Register();
    TileMazeScenes::Register();
}
