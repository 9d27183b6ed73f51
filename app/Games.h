#pragma once
// The games the application carries: each registers its scenes with the shell
// (GameSceneRegistry), replacing the shell's placeholder of the same name. A game not called here
// keeps the placeholder.

void RegisterGames();
