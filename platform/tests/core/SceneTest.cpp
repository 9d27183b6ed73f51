/*
 * Loads small registered scenes and checks when the change takes effect, what survives it and who
 * is told. A scene is registered as a name, an index and a function that builds its objects. Load
 * requests are only carried out when the Runner steps a frame, so the tests request, step, and
 * then look. Asynchronous loads can also be held back through the returned object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"

using namespace Platform;

namespace
{
class Marker : public Behaviour
{
public:
    // Static, so it keeps counting across objects, scenes and tests; a test that reads it must
    // zero it first.
    static inline int s_created = 0;
    void OnCreated() override { ++s_created; }
};

void RegisterTwoScenes()
{
    SceneManager::Register("First", 0, [] {
        SceneObject::Create("keep")->AddComponent<Marker>();
        SceneObject::Create("drop")->AddComponent<Marker>();
    });
    SceneManager::Register("Second", 1, [] { SceneObject::Create("second"); });
}
} // namespace

TEST(Scenes, LoadTakesEffectNextFrameAndKeepsSurvivors)
{
    RegisterTwoScenes();
    SceneManager::LoadScene("First");
    // The request alone has built nothing.
    EXPECT_EQ(SceneObject::Find("keep"), nullptr);
    Runner::Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    SceneObject* keep = SceneObject::Find("keep");
    ASSERT_NE(keep, nullptr);
    SceneObject::DontDestroyOnLoad(keep);
    // A handle tests false once its object is destroyed, which a raw pointer could not show.
    Handle<SceneObject> drop(SceneObject::Find("drop"));

    SceneManager::LoadScene(1);
    Runner::Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_FALSE(drop);
    EXPECT_NE(SceneObject::Find("keep"), nullptr);
    EXPECT_NE(SceneObject::Find("second"), nullptr);
}

TEST(Scenes, LoadedListenersHearAfterCreatedHooks)
{
    RegisterTwoScenes();
    Marker::s_created = 0;
    // Starts at -1, which tells a listener that was never called from one called before any hook
    // had run.
    int createdWhenTold = -1;
    std::string name;
    SceneManager::SceneLoaded().Add([&](const Scene& scene, LoadSceneMode) {
        createdWhenTold = Marker::s_created;
        name = scene.name;
    });
    SceneManager::LoadScene("First");
    Runner::Step(1);
    // Both Markers of "First" had run their hooks by the time the listener was called.
    EXPECT_EQ(createdWhenTold, 2);
    EXPECT_EQ(name, "First");
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilReleased)
{
    RegisterTwoScenes();
    SceneManager::LoadScene("First");
    Runner::Step(1);
    std::shared_ptr<AsyncLoad> op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    // Must come before the next step, in which the load could otherwise complete.
    op->SetAllowActivation(false);
    Runner::Step(1);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    // Ten more frames show that the load really waits at 0.9 and is not merely slow.
    Runner::Step(10);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    op->SetAllowActivation(true);
    Runner::Step(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
}

TEST(Scenes, UnknownSceneIsLoggedAndIgnored)
{
    LogCapture log;
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // Steps a frame to let any queued load run; an unknown name must do no more than log.
    Runner::Step(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}
