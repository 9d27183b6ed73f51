// The brick game from the hub and back, three times, headless: the hub's brick button opens the
// intro, the title's start leads into the first stage on a fresh profile and into the lobby once a
// stage is cleared, and the back key's quit question returns to the hub through the shell's
// return path. Going round again leaves no more objects, sound sources or subscriptions behind.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "brick/framework/sound/SoundManager.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/game/MainScene.h"
#include "brick/game/profile/PlayerManager.h"
#include "brick/game/scenes/BrickScenes.h"
#include "brick/game/scenes/IntroScene.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "brick/game/screens/UIDailyReward.h"
#include "brick/game/screens/UIIntro.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/events/Messenger.h"
#include "platform/input/InputFeeder.h"
#include "platform/ui/Button.h"
#include "shell/LoadingBackMM.h"
#include "shell/MainAll.h"
#include "shell/tests/ShellTesting.h"

namespace
{
using Platform::Runner;
using Platform::SceneObject;
using Strings = std::vector<std::string>;

constexpr int MAX_FRAMES = 60 * 20;

int CountObjects(const SceneObject& object)
{
    int count = 1;
    const Platform::Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
    {
        count += CountObjects(t.GetChild(i)->GetSceneObject());
    }
    return count;
}

struct Footprint
{
    int objects{0};
    int sources{0};
    int optionListeners{0};
    int startListeners{0};
    int assetListeners{0};

    friend bool operator==(const Footprint&, const Footprint&) = default;
};

std::ostream& operator<<(std::ostream& out, const Footprint& f)
{
    return out << f.objects << " objects, " << f.sources << " sources, " << f.optionListeners << "/"
               << f.startListeners << "/" << f.assetListeners << " listeners";
}

Footprint Measure()
{
    Footprint f;
    for (const SceneObject* root : SceneObject::LoadedRoots())
    {
        f.objects += CountObjects(*root);
    }
    f.sources = static_cast<int>(SceneObject::FindObjectsOfType<Platform::AudioSource>(true).size());
    f.optionListeners = Platform::Messenger::ListenerCount("OptionChanged");
    f.startListeners = Platform::Messenger::ListenerCount("GameStart");
    f.assetListeners = Platform::Messenger::ListenerCount("UpdateAssets");
    return f;
}

// The brick game's music source while it plays.
const Platform::AudioSource* Music()
{
    const Qel::Sound::SoundManager* sound =
        Qel::Sound::SoundManager::IsValidInstance() ? Qel::Sound::SoundManager::Instance() : nullptr;
    const Platform::AudioSource* source = sound ? sound->m_bgmAudioSource.Get() : nullptr;
    return source && source->IsPlaying() && sound->CurrentMusic() ? source : nullptr;
}

std::string ActiveScene()
{
    return Platform::SceneManager::GetActiveScene().name;
}

std::string Subscene()
{
    const Talvor::MainScene* scene = Talvor::MainScene::Instance.Get();
    const Talvor::Subscene* current = scene && scene->Subscenes() ? scene->Subscenes()->Current() : nullptr;
    return current ? current->m_name : std::string();
}

Platform::UI::Button* ButtonOf(const Qel::UI::UILayer* layer, const char* name)
{
    if (!layer)
    {
        return nullptr;
    }
    for (Platform::UI::Button* button :
         layer->GetSceneObject().GetComponentsInChildren<Platform::UI::Button>(true))
    {
        if (button->GetName() == name)
        {
            return button;
        }
    }
    return nullptr;
}

class BrickRoad : public testing::Test
{
protected:
    void SetUp() override
    {
        Talvor::BrickScenes::Register();
        ShellTesting::StartAtHub();
        listener = Platform::SceneManager::SceneLoaded().Add(
            [this](const Platform::Scene& scene, Platform::LoadSceneMode) { Note("scene: " + scene.name); });
    }
    void TearDown() override { Platform::SceneManager::SceneLoaded().Remove(listener); }

    void Note(const std::string& line)
    {
        std::cout << line << "\n";
        route.push_back(line);
    }

    bool RunUntil(const std::function<bool()>& condition) { return Runner::RunUntil(condition, MAX_FRAMES); }

    // From the hub's button to the title screen, then its start button to the next subscene.
    void PlayFromTheHub()
    {
        ShellTesting::Press(ShellScenes::HubButtonName(MainAll::_PlayRunBreaker));
        ASSERT_TRUE(RunUntil([] { return Subscene() == "intro"; }));
        Note("subscene: intro");
        Runner::RunFor(1.0f);
        auto* title = dynamic_cast<Talvor::UIIntro*>(Qel::UI::UIManager::Instance()->CurrentHud());
        ASSERT_TRUE(title && title->m_startButton);
        title->m_startButton->Press();
        ASSERT_TRUE(RunUntil([] { return !Subscene().empty() && Subscene() != "intro"; }));
        Note("subscene: " + Subscene());
        Runner::RunFor(1.5f);
        EXPECT_TRUE(Music()) << "the subscene's music plays";
    }

    // The back key, then yes to the quit question, then a tap on the return screen. A play's back
    // key pauses it, so from a play the way out goes through the lobby, as the pause's home does.
    void LeaveForTheHub()
    {
        if (Subscene() == "StagePlay")
        {
            Talvor::SubsceneManager::Instance()->Activate("Lobby", 0.0f, {});
            // The play's start caption closes itself first.
            Runner::RunFor(2.0f);
            Note("subscene: " + Subscene());
        }
        Qel::UI::UIManager* ui = Qel::UI::UIManager::Instance();
        // A new day in the lobby opens the daily reward first; the back key closes it.
        if (ui->IsOpen(Talvor::UIDailyReward::LAYER_NAME))
        {
            Platform::InputFeeder::KeyPress(Platform::KeyCode::Escape);
            Runner::RunFor(1.0f);
        }
        Platform::InputFeeder::KeyPress(Platform::KeyCode::Escape);
        Runner::Step(2);
        ASSERT_TRUE(ui->IsOpen(Qel::UI::UIManager::QUIT_UI));
        Note("popup: Quit");
        Runner::RunFor(1.0f);
        Platform::UI::Button* yes = ButtonOf(ui->Find(Qel::UI::UIManager::QUIT_UI), "Right");
        ASSERT_TRUE(yes);
        yes->Press();
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == LoadingBackMM::SCENE_NAME; }));
        ASSERT_TRUE(RunUntil(
            []
            {
                const LoadingBackMM* screen = SceneObject::FindObjectOfType<LoadingBackMM>();
                return screen && screen->_isOK;
            }));
        ShellTesting::Press(ShellScenes::TAP_AREA);
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == MainAll::MAIN_MENU_SCENE; }));
        Runner::Step(2);
    }

    Platform::ListenerId listener{};
    Strings route;
};

TEST_F(BrickRoad, IntoTheGameAndBackThreeTimes)
{
    std::vector<Footprint> atHub;
    for (int round = 0; round < 3; ++round)
    {
        route.clear();
        PlayFromTheHub();
        if (round == 0)
        {
            // The play itself is not driven here: the stage is recorded as a play would record it.
            Talvor::PlayerManager::ClearLevel(1, 2);
            Talvor::PlayerManager::Save();
        }
        LeaveForTheHub();
        Strings expected{"scene: introScene", "scene: MainScene", "subscene: intro"};
        if (round == 0)
        {
            expected.push_back("subscene: StagePlay");
        }
        for (const char* step : {"subscene: Lobby", "popup: Quit", "scene: LoadingBackMM", "scene: MainMenu"})
        {
            expected.push_back(step);
        }
        EXPECT_EQ(route, expected) << "round " << round;
        atHub.push_back(Measure());
        std::cout << "back at the hub: " << atHub.back() << "\n";
        EXPECT_EQ(Platform::SceneObject::FindObjectOfType<Talvor::MainScene>(true), nullptr);
        EXPECT_FALSE(Music()) << "the music stops with the game";
    }
    // The persistent services came with the first visit; later visits add nothing.
    EXPECT_EQ(atHub[1], atHub[0]);
    EXPECT_EQ(atHub[2], atHub[0]);
    EXPECT_EQ(atHub[0].optionListeners, 1);
    EXPECT_EQ(atHub[0].startListeners, 0);
}

} // namespace
