#pragma once
// The brick game's main scene in tests with the play subscenes: levels written as row texts and
// installed under a catalogue folder of their own, screens that only record how they were opened,
// activation of a play and stepping in physics steps of 0.02 s.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "brick/framework/ui/UIManager.h"
#include "brick/game/level/LevelAsset.h"
#include "brick/game/level/LevelManager.h"
#include "brick/game/play/PlaySubscene.h"
#include "brick/game/screens/ScreenBuilder.h"
#include "brick/game/tests/RowSupport.h"
#include "brick/game/tests/SceneTestSupport.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace BrickTests
{

inline constexpr float STEP = 0.02f;
inline constexpr const char* TEST_FOLDER = "Test";
inline constexpr const char* FULL_ROW = "1:5 1:5 1:5 1:5 1:5 1:5 1:5 1:5 1:5";
inline constexpr const char* EMPTY = ". . . . . . . . .";

// A level asset: rows top first, 9 slots each ("." empty, "id:durability").
inline std::shared_ptr<Mirtle::Ovindo::Tarsk::LevelData>
MakeLevel(const std::string& mode, int index, int balls, int baseScore, const std::vector<std::string>& rows)
{
    return BrickGameTests::ReadLevelAsset("\"m_mode\": \"" + mode +
                                              "\", \"m_levelIndex\": " + std::to_string(index) +
                                              ", \"m_initialBallCount\": " + std::to_string(balls) +
                                              ", \"m_baseScore\": " + std::to_string(baseScore),
                                          rows);
}

// Level `number` of the test folder.
inline void InstallLevel(int number, std::shared_ptr<Mirtle::Ovindo::Tarsk::LevelData> data)
{
    Platform::Resources::RegisterAsset<Mirtle::Ovindo::Tarsk::LevelData>(
        std::string("Level/") + TEST_FOLDER + "/" + Mirtle::Ovindo::Tarsk::LevelData::MakeFileName(number),
        std::move(data));
}

// A screen template that opens as a plain popup and keeps its arguments.
inline void RecordScreen(std::string_view name)
{
    Talvor::Screens::ScreenBuilder::Register<Qel::UI::UILayer>(name, Qel::UI::UILayer::Type::Popup, nullptr);
}

class PlayFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterBrickGame());
        for (const char* screen :
             {"StageResultSuccess", "StageResultFailed", "ClassicResult", "Ball100Result", "Noti", "Pause"})
        {
            RecordScreen(screen);
        }
    }

    Talvor::LevelManager& Levels() { return *Talvor::LevelManager::Instance(); }
    Qel::UI::UIManager& Ui() { return *Qel::UI::UIManager::Instance(); }

    // Points the mode's catalogue at the test folder with `count` levels.
    void UseTestCatalogue(Mirtle::Ovindo::Tarsk::LevelData::Mode mode, int count)
    {
        using Mode = Mirtle::Ovindo::Tarsk::LevelData::Mode;
        Talvor::LevelManagerValues::LevelInfo& info = mode == Mode::Classic   ? Levels().m_classicInfo
                                                      : mode == Mode::Ball100 ? Levels().m_100Info
                                                                              : Levels().m_stageInfo;
        info = {count, TEST_FOLDER};
    }

    template <class T = Talvor::PlaySubscene>
    T* Activate(std::string_view name, int level, std::string_view mode)
    {
        Talvor::SubsceneManager::Instance()->Activate(name, 0.0f,
                                                      {std::any(level), std::any(std::string(mode))});
        return dynamic_cast<T*>(Talvor::SubsceneManager::Instance()->Current());
    }

    // Physics steps, one a frame.
    static void Steps(int count) { Platform::Runner::Step(count, STEP); }

    // The arguments the named screen was opened with; empty when it is not open.
    Qel::UI::Arguments ArgsOf(std::string_view name)
    {
        const Qel::UI::UILayer* layer = Ui().Find(name);
        return layer && !layer->IsClosing() ? layer->GetArguments() : Qel::UI::Arguments{};
    }
    bool IsOpen(std::string_view name) { return Ui().IsOpen(name); }
};

template <class T> T ArgAt(const Qel::UI::Arguments& args, std::size_t index)
{
    if (index >= args.size())
    {
        ADD_FAILURE() << "no argument " << index;
        return T{};
    }
    const T* value = std::any_cast<T>(&args[index]);
    if (!value)
    {
        ADD_FAILURE() << "argument " << index << " is of another type";
        return T{};
    }
    return *value;
}

} // namespace BrickTests
