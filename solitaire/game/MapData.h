#pragma once
// One arcade level's record: its place on its map (from 1), stars, score (0: never won), lock.

struct MapData
{
    int Level{1};
    int Star{0};
    int Score{0};
    bool IsLock{true};

    MapData() = default;
    // Locked exactly when `open` is 0.
    MapData(int level, int open, int star, int score)
        : Level(level), Star(star), Score(score), IsLock(open == 0)
    {
    }
};
