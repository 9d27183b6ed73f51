#pragma once
// The classes of the brick game's two stored records, as the tests and the fuzz target know them,
// and example values of each. The game maps its own types onto these shapes.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/serial/AllowList.h"
#include "platform/serial/ClassObject.h"

namespace Platform::Serial::Samples
{

inline const std::string GAME_LIBRARY = "BrickGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct LevelClasses
{
    ClassInfoPtr level;
    ClassInfoPtr rowList;
    ClassInfoPtr row;
    ClassInfoPtr slot;
};

struct PlayerClasses
{
    ClassInfoPtr player;
    ClassInfoPtr itemList;
    ClassInfoPtr stageList;
    ClassInfoPtr scoreList;
    ClassInfoPtr item;
    ClassInfoPtr stage;
    ClassInfoPtr score;
    ClassInfoPtr itemRow;
    ClassInfoPtr itemCategory;
    ClassInfoPtr itemType;
};

// A structure and a class with a member of every kind the codec handles.
struct EveryKindClasses
{
    ClassInfoPtr point;
    ClassInfoPtr everyKind;
};

const LevelClasses& Level();
const PlayerClasses& Player();
const EveryKindClasses& EveryKind();

// Every class above.
AllowList AllClasses();

// A growable list: "_items" as long as the capacity (entries from the size on null), "_size" and
// "_version".
ClassObjectPtr MakeList(const ClassInfoPtr& listClass, const std::vector<Value>& entries,
                        std::size_t capacity, int version);

// Two rows of nine slots with a shared empty parameter text, two warp texts and one missing text.
ClassObjectPtr ExampleLevel();
// Two items (the first sharing its id text with its row), three stage records, one score record.
ClassObjectPtr ExamplePlayer();
// A new profile: three lists that never held an entry.
ClassObjectPtr NewPlayer();
// One value of each kind of the EveryKind class.
ClassObjectPtr ExampleEveryKind();

} // namespace Platform::Serial::Samples
