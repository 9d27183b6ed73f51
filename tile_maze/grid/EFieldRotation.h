#pragma once
// A level's field transform. _90 and _270 mirror the data about a diagonal; _180 is the half turn;
// _360 (and any other value) keeps it.

enum class EFieldRotation : int
{
    _90 = 1,
    _180 = 2,
    _270 = 3,
    _360 = 4,
};
