// The main scene's components, the level catalogue and the screens built in code, copied through a
// template with their designer values set: each values struct must arrive whole.

#include <gtest/gtest.h>

#include "brick/game/MainScene.h"
#include "brick/game/content/SoundClips.h"
#include "brick/game/level/LevelManager.h"
#include "brick/game/scenes/IntroScene.h"
#include "brick/game/scenes/IntroSubscene.h"
#include "brick/game/scenes/SubsceneManager.h"
#include "brick/game/screens/StandInHud.h"
#include "brick/game/screens/UIIntro.h"
#include "platform/testing/ValuesCopyCheck.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace
{
using Platform::SceneObject;
using Platform::Testing::ExpectCopyKeepsValues;
using namespace Talvor;

// Each call pairs a component with its values struct and fills the fields in a lambda, whose
// second parameter is an object that references can point to. A field added to one of these
// structs needs a non-default value here, since a field left at its default looks the same whether
// or not the copy carried it.
TEST(GameValues, SceneComponentsKeepTheirValuesInACopy)
{
    ExpectCopyKeepsValues<LevelManager, LevelManagerValues>("LevelManager",
                                                            [](LevelManager& m, SceneObject&)
                                                            {
                                                                // The three infos differ in both number and text, so
                                                                // a mix-up between them would show as well as a lost
                                                                // one.
                                                                m.m_stageInfo = {20, "Stage"};
                                                                m.m_classicInfo = {10, "Classic"};
                                                                m.m_100Info = {2, "Ball100"};
                                                            });
    ExpectCopyKeepsValues<IntroSubscene, SubsceneValues>("IntroSubscene",
                                                         [](IntroSubscene& s, SceneObject&)
                                                         {
                                                             // The two names differ only in the case of the first
                                                             // letter, which is enough to tell them apart in a
                                                             // case-sensitive comparison.
                                                             s.m_name = "intro";
                                                             s.m_hudName = "Intro";
                                                             s.m_bgmAudioClip =
                                                                 Content::SoundClip("bgm_title");
                                                         });
    ExpectCopyKeepsValues<MainScene, MainSceneValues>("MainScene",
                                                      [](MainScene& m, SceneObject& outside)
                                                      {
                                                          // Any existing object will do for these references;
                                                          // they must only be non-null before the copy is
                                                          // made.
                                                          m.m_playBoard = &outside;
                                                          m.m_devIndicator = &outside;
                                                          // This field refers to a component, not an object,
                                                          // so the manager has to be added to the outside
                                                          // object first.
                                                          m.m_subsceneManager =
                                                              outside.AddComponent<SubsceneManager>();
                                                      });
    ExpectCopyKeepsValues<IntroScene, IntroSceneValues>(
        "IntroScene",
        [](IntroScene& i, SceneObject& outside)
        {
            // The slider and the text are components of the outside object, while the image sits
            // on a child named "Cover". The references therefore reach two different objects.
            i.m_loadingSlider = outside.AddComponent<Platform::UI::Slider>();
            i.m_loadingText = outside.AddComponent<Platform::UI::Text>();
            i.m_fadeImage =
                SceneObject::Create("Cover", &outside.GetTransform())->AddComponent<Platform::UI::Image>();
            i.m_dummyForAtlas = &outside;
        });
    ExpectCopyKeepsValues<UIIntro, UIIntroValues>("UIIntro",
                                                  [](UIIntro& u, SceneObject& outside)
                                                  {
                                                      u.m_startButton =
                                                          outside.AddComponent<Platform::UI::Button>();
                                                      // Both button fields refer to the one component
                                                      // added above. The assignment has to follow the
                                                      // start button's, or it would store a null
                                                      // reference.
                                                      u.m_updateButton = u.m_startButton;
                                                  });
    // The caption is the single field set here, so one text component on the outside object is
    // enough.
    ExpectCopyKeepsValues<StandInHud, StandInHudValues>(
        "StandInHud", [](StandInHud& h, SceneObject& outside)
        { h.m_caption = outside.AddComponent<Platform::UI::Text>(); });
}

} // namespace
