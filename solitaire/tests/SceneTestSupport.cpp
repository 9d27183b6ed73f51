/*
 * Drives the solitaire scene for tests: loads it, collects its controllers, presses buttons by
 * name and lays out positions. Load fills the pointers that UsePosition works through, so it has
 * to succeed first. Scene time is moved on by explicit steps.
 */
#include "SceneTestSupport.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "solitaire/scenes/SolitaireScene.h"

using namespace Platform;

namespace SolitaireTest
{

void SceneTest::Load()
{
    Testing::LoadScene(SolitaireScene::SCENE_NAME, &SolitaireScene::Build);
    Testing::StepSeconds(1.1f);
    manager = SoluteSceneManager::instance();
    ASSERT_NE(manager, nullptr);
    play = manager->PlayGameController.Get();
    map = manager->MapController.Get();
    popup = manager->PopupController.Get();
    settings = manager->MainSettingController.Get();
    home = manager->HomeController.Get();
    table = Table::GetInstance();
    model = Compute::GetInstance();
    ASSERT_TRUE(play && map && popup && settings && home && table && model);
}

void SceneTest::Press(const std::string& button) const
{
    SceneObject* object = SceneObject::Find(button);
    ASSERT_NE(object, nullptr) << button;
    UI::Button* control = object->GetComponent<UI::Button>();
    ASSERT_NE(control, nullptr) << button;
    control->Press();
}

void SceneTest::StartClassic(unsigned seed)
{
    // Seeded before the press, because the press starts the deal.
    Random::InitState(seed);
    Press(SolitaireScene::CLASSIC_BUTTON);
    Testing::StepSeconds(3.0f);
}

void SceneTest::UsePosition(const PositionBuilder& position)
{
    manager->SetMode(SoluteSceneManager::GameMode::Classis);
    manager->SetCurrentLevel(-1);
    home->HideHome();
    play->ShowPlayGame();
    // The position travels as text, so one that breaks the rules of a saved game fails here.
    ASSERT_TRUE(model->LoadDataGame(position.Build().ToText()));
    Testing::StepFrames(1);
}

std::string SceneTest::TextOf(const std::string& object) const
{
    SceneObject* found = SceneObject::Find(object);
    UI::Text* text = found ? found->GetComponentInChildren<UI::Text>() : nullptr;
    // A missing object and an object without a text component both give an empty string.
    return text ? text->GetText() : std::string();
}

} // namespace SolitaireTest
