/*
 * Checks the objects that touch input keeps one of: the layer list, the controller scheduler and
 * the usage registry. The layer tests call the static functions and read back ids and names; the
 * registry tests run one set of steps over a table of all three kinds. The scheduling tests attach
 * a logging listener to each controller, step single frames and compare the logged names, so the
 * order in the log is the result. Expected ids such as 0 and 1 hold only when a test starts with
 * an empty layer list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestScene.h"
#include "uni/SingletonClaim.h"
#include "uni/tests/RemovedByNextFrame.h"
#include "uni/tests/TouchScene.h"
#include "uni/touch/TouchLayer.h"

using namespace UniButton;
using Platform::SceneObject;
using Platform::Testing::StepFrames;
using UniTesting::MakeScheduler;
using UniTesting::MakeTouchRig;
using UniTesting::MakeUsageManager;

// ---- Touch layers -------------------------------------------------------------------------------

TEST(TouchLayer, IsCreatedOnFirstUseOnAnObjectOfItsOwn)
{
    EXPECT_EQ(SceneObject::Find(TouchLayer::OBJECT_NAME), nullptr);
    // The lookup itself creates the registry object, even though the name is unknown and the
    // answer is -1.
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Anything"), -1);
    SceneObject* object = SceneObject::Find(TouchLayer::OBJECT_NAME);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<TouchLayer>(), TouchLayer::ms_oInstance.Get());
    TouchLayer::TouchLayerNameToID("Again");
    // The second lookup must reuse the object made by the first.
    EXPECT_EQ(SceneObject::FindObjectsOfType<TouchLayer>().size(), 1u);
}

TEST(TouchLayer, RemovingALayerMovesTheOnesAboveItDown)
{
    TouchLayer::AddLayerOnTop("Ground");
    TouchLayer::AddLayerOnTop("Middle");
    TouchLayer::AddLayerOnTop("Sky");
    TouchLayer::RemoveLayer("Ground");
    // An id is the position counted from the bottom: Ground 0, Middle 1, Sky 2 before the removal,
    // then Middle 0 and Sky 1. An id kept from before a removal can therefore mean another layer
    // afterwards.
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Middle"), 0);
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Sky"), 1);
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Ground"), -1);
    TouchLayer::AddLayerOnTop("Space");
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Space"), 2);

    // Adding a listed name moves it to the top.
    TouchLayer::AddLayerOnTop("Middle");
    // Middle, Sky, Space becomes Sky, Space, Middle: the old entry is taken out first, so the name
    // is not listed twice.
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(0), "Sky");
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(2), "Middle");
    TouchLayer::RemoveLayer("Unknown");
    // Still three names: moving Middle added none, and removing an unknown name changes nothing.
    EXPECT_EQ(TouchLayer::ms_oInstance->touchLayerNames.size(), 3u);
}

TEST(TouchLayer, IdsOutsideTheListHaveNoName)
{
    TouchLayer::AddLayerOnTop("Only");
    // -1 is also what the name lookup gives for an unknown name, so passing that result back
    // yields the empty name.
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(-1), "");
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(1), "");
    EXPECT_EQ(TouchLayer::TouchLayerIDToName(0), "Only");
}

// ---- One instance each --------------------------------------------------------------------------

struct RegistryKind
{
    const char* name;
    // Adds a new component on a new object, whether or not an instance already exists.
    std::function<Platform::Component*()> make;
    // Reads the static instance at the time of the call, so it gives null once that instance is
    // destroyed.
    std::function<Platform::Component*()> instance;
};

// The table is built once and shared by the tests; its functions hold no scene objects, so it
// stays valid from one test to the next.
const std::vector<RegistryKind>& RegistryKinds()
{
    static const std::vector<RegistryKind> kinds = {
        {"scheduler", [] { return &MakeScheduler(); },
         [] { return TouchControllerScheduler::ms_oInstance.Get(); }},
        {"usage", [] { return &MakeUsageManager(); }, [] { return TouchUsageManager::ms_oInstance.Get(); }},
        {"layers", [] { return SceneObject::Create("Layers")->AddComponent<TouchLayer>(); },
         [] { return TouchLayer::ms_oInstance.Get(); }},
    };
    return kinds;
}

TEST(TouchRegistries, ASecondInstanceWarnsAndRemovesItsOwnObject)
{
    for (const RegistryKind& kind : RegistryKinds())
    {
        SCOPED_TRACE(kind.name);
        Platform::Component* first = kind.make();
        // Capturing starts after the first instance is made, so the warning can only come from the
        // second.
        Platform::LogCapture log;
        Platform::Component* second = kind.make();
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, Uni::SINGLETON_ONCE_WARNING));
        EXPECT_EQ(kind.instance(), first);
        EXPECT_TRUE(UniTesting::RemovedByNextFrame(*second));
        // Asked again after the removal, because the second instance going away must not clear the
        // reference to the first.
        EXPECT_EQ(kind.instance(), first);
    }
}

TEST(TouchRegistries, ADestroyedInstanceCountsAsAbsent)
{
    for (const RegistryKind& kind : RegistryKinds())
    {
        SCOPED_TRACE(kind.name);
        Platform::Component* made = kind.make();
        ASSERT_EQ(kind.instance(), made);
        // Destroying at once lets the next line see the absence without stepping a frame.
        Platform::Object::DestroyImmediate(&made->GetSceneObject());
        EXPECT_EQ(kind.instance(), nullptr);
    }
    UniTesting::TouchRig rig = MakeTouchRig("Controller");
    // With the scheduler gone, registering reports false, and the usage calls below are harmless
    // but remember nothing.
    EXPECT_FALSE(TouchControllerScheduler::TryToRegister(rig.controller));
    TouchUsageManager::StartUseTouch(0, *rig.controller, true);
    EXPECT_FALSE(TouchUsageManager::IsTouchUsedExclusively(0));
    // The layer registry makes itself again.
    EXPECT_EQ(TouchLayer::TouchLayerNameToID("Any"), -1);
    EXPECT_NE(TouchLayer::ms_oInstance.Get(), nullptr);
}

// ---- Scheduling ---------------------------------------------------------------------------------

struct SchedulerFixture : UniTesting::TouchTest
{
    std::vector<std::string> updates;

    // The listener runs in later frames, so it captures the name by copy; a reference would
    // outlive the parameter.
    TouchButtonController& Controller(const std::string& name, const std::string& layer, int order)
    {
        UniTesting::TouchRig rig = MakeTouchRig(name,
                                                [&](TouchButtonController& c)
                                                {
                                                    c.touchSortingLayerName = layer;
                                                    c.touchSortingOrder = order;
                                                });
        rig.controller->afterUpdate.Add([this, name] { updates.push_back(name); });
        return *rig.controller;
    }
    std::vector<std::string> OneFrame()
    {
        updates.clear();
        StepFrames(1);
        return updates;
    }
};

using Names = std::vector<std::string>;

TEST_F(SchedulerFixture, UpdatesByLayerThenByOrderHighestFirst)
{
    TouchLayer::AddLayerOnTop("Bottom");
    TouchLayer::AddLayerOnTop("Top");
    // The scheduler has to exist before the controllers start, or they would go on updating
    // themselves.
    MakeScheduler();
    // Made in the reverse of the expected order, so order of creation cannot produce the right
    // result by chance.
    TouchButtonController& c = Controller("C", "Bottom", 3);
    Controller("B", "Bottom", 10);
    Controller("A", "Top", 0);
    EXPECT_EQ(OneFrame(), (Names{"A", "B", "C"}));
    EXPECT_TRUE(c.ManageByScheduler());
    EXPECT_EQ(c.TouchSortingLayerID(), 0);

    // 20 passes B's 10, but C stays behind A: the layer is compared first, and Top (1) beats
    // Bottom (0).
    c.SetTouchSortingOrder(20);
    EXPECT_EQ(OneFrame(), (Names{"A", "C", "B"}));
    c.SetTouchSortingLayerName("Top");
    EXPECT_EQ(c.TouchSortingLayerID(), 1);
    EXPECT_EQ(OneFrame(), (Names{"C", "A", "B"}));
    // Setting the id also changes the name, and C falls behind A again while its order of 20 keeps
    // it ahead of B.
    c.SetTouchSortingLayerID(0);
    EXPECT_EQ(c.TouchSortingLayerName(), "Bottom");
    EXPECT_EQ(OneFrame(), (Names{"A", "C", "B"}));
}

TEST_F(SchedulerFixture, ControllersWithoutASchedulerUpdateThemselves)
{
    TouchButtonController& alone = Controller("Alone", "", 0);
    EXPECT_EQ(OneFrame(), (Names{"Alone"}));
    EXPECT_FALSE(alone.ManageByScheduler());
    // A scheduler made later does not take over: the controller would be updated twice otherwise.
    MakeScheduler();
    EXPECT_EQ(OneFrame(), (Names{"Alone"}));
}

TEST_F(SchedulerFixture, SkipsControllersThatAreDisabledOrHidden)
{
    MakeScheduler();
    TouchButtonController& disabled = Controller("Disabled", "", 2);
    TouchButtonController& hidden = Controller("Hidden", "", 1);
    Controller("Shown", "", 0);
    // A first frame with all three proves that the later absences come from the two switches
    // below.
    EXPECT_EQ(OneFrame(), (Names{"Disabled", "Hidden", "Shown"}));
    disabled.SetEnabled(false);
    hidden.GetSceneObject().SetActive(false);
    EXPECT_EQ(OneFrame(), (Names{"Shown"}));
}

TEST_F(SchedulerFixture, AChangeOfTheListDuringAPassIsHandledSafely)
{
    // Late joins the scheduler's list only by hand: it started before the scheduler existed.
    TouchButtonController& late = Controller("Late", "", 0);
    // This frame lets Late start while there is no scheduler, which leaves it updating itself.
    StepFrames(1);
    MakeScheduler();
    TouchButtonController& first = Controller("First", "", 3);
    TouchButtonController& removed = Controller("Removed", "", 2);
    Controller("Last", "", 1);
    // Late comes first despite its order of 0, because it is outside the scheduler's sorting.
    EXPECT_EQ(OneFrame(), (Names{"Late", "First", "Removed", "Last"}));

    // The listener runs in every later frame; the handle turns false once the object is destroyed,
    // so the change to the list happens only once.
    const Platform::Handle<SceneObject> removedObject = &removed.GetSceneObject();
    first.afterUpdate.Add(
        [&]
        {
            if (removedObject)
            {
                // Removed is next in line when First's listener runs, so the pass loses the entry
                // it was about to reach and gains another while still running.
                Platform::Object::DestroyImmediate(removedObject.Get());
                TouchControllerScheduler::TryToRegister(&late);
            }
        });
    // Late updates itself; the scheduler takes it up from the next pass.
    EXPECT_EQ(OneFrame(), (Names{"Late", "First", "Last"}));
    // Late now appears twice: once from its own update, and once from the scheduler, where its
    // order of 0 puts it after Last (1).
    EXPECT_EQ(OneFrame(), (Names{"Late", "First", "Last", "Late"}));
}
