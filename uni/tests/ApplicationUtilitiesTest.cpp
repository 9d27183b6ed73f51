/*
 * Checks small components that apply application-wide settings: sprite order, screen resolution,
 * frame rate, render queues and sorting layers. A test adds the component to a new scene object
 * and reads the effect back from the renderer, material, screen or application. Settings go in
 * through the AddComponentWith callback, because several components act while being added and a
 * later assignment would miss that moment. Effects that come with a frame are read after
 * StepFrames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/TestScene.h"
#include "uni/application/DestroyOnLowEnd.h"
#include "uni/application/Quality.h"
#include "uni/application/RenderQueueOverride.h"
#include "uni/application/RenderQueueOverride_Material.h"
#include "uni/application/SetApplicationTargetFramerate.h"
#include "uni/application/SetScreenResolution.h"
#include "uni/application/SortingLayer.h"
#include "uni/application/SpriteDepthSorting.h"
#include "uni/time/UniTime.h"

using namespace UniApplication;
using Platform::SceneObject;
using Platform::SpriteRenderer;

namespace
{
// The quality test ends with the low-end switch on and the sorting layer test ends with time
// paused. Both states are static, so these hooks register the functions that reset them.
const Platform::ResetHook s_qualityReset{&Quality::ResetStatics};
const Platform::ResetHook s_uniTimeReset{&UniTime::UniTime::ResetStatics};

// Places a sprite at local depth z and returns its renderer, from which the tests read the
// resulting order. The renderer is added before the sorting component that sets its order.
SpriteRenderer* Sorted(const char* name, float z, Platform::Transform* parent = nullptr, int offset = 0,
                       bool useLocalZ = true)
{
    SceneObject* object = SceneObject::Create(name, parent);
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    object->AddComponentWith<SpriteDepthSorting>(
        [&](SpriteDepthSorting& s)
        {
            s.sortingDepthOffset = offset;
            s.useLocalZPosition = useLocalZ;
        });
    return renderer;
}

TEST(SpriteDepthSortingTest, NearerSpritesSortOnTopAndChildrenSortInsideTheirParent)
{
    SpriteRenderer* parent = Sorted("Parent", -0.123f);
    Platform::Transform& under = parent->GetTransform();
    SpriteRenderer* child = Sorted("Child", 0.05f, &under, 3);
    SpriteRenderer* flat = Sorted("Flat", 0.05f, &under, 3, false);
    // A plain object between them does not break the chain.
    SceneObject* plain = SceneObject::Create("Plain", &under);
    SpriteRenderer* grandchild = Sorted("Grandchild", -0.02f, &plain->GetTransform());
    Platform::Testing::StepFrames(1);
    // The order is -z * 100 as a whole number, so z -0.123 gives 12. The child's 0.05 takes 5 off
    // its parent's 12 and its offset adds 3, making 10. With useLocalZPosition off the depth drops
    // out, leaving 12 + 3 = 15. The grandchild adds 2 to the 12 of its nearest sorting ancestor.
    EXPECT_EQ(parent->SortingOrder(), 12);
    EXPECT_EQ(child->SortingOrder(), 12 - 5 + 3);
    EXPECT_EQ(flat->SortingOrder(), 12 + 3);
    EXPECT_EQ(grandchild->SortingOrder(), 12 + 2);
}

TEST(ScreenResolutionTest, TheRenderResolutionDropsToItsShareOnce)
{
    auto* resolution = SceneObject::Create("Resolution")->AddComponent<SetScreenResolution>();
    // 810 by 1440 is 0.75 of 1080 by 1920. No frame is stepped, so the change has to happen while
    // the component is being added.
    EXPECT_EQ(Platform::Screen::Width(), 810);
    EXPECT_EQ(Platform::Screen::Height(), 1440);
    EXPECT_EQ(SetScreenResolution::Instance(), resolution);
    EXPECT_FLOAT_EQ(resolution->EffectiveScreenScaleDown(), 0.75f);

    Platform::LogCapture log;
    SceneObject::Create("Again")->AddComponent<SetScreenResolution>();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "A singleton can only be instantiated once!"));
    // Scaling a second time would give 1440 * 0.75 = 1080, so the unchanged height shows that the
    // duplicate did nothing to the screen.
    EXPECT_EQ(Platform::Screen::Height(), 1440);
}

TEST(QualityTest, TheLowEndSwitchDecidesWhatIsMadeAndTheFrameRate)
{
    struct Case
    {
        const char* name;
        bool lowEnd;
        int frameRate;
        bool kept;
    };
    for (const Case& c : {Case{"high end", false, 50, true}, Case{"low end", true, 30, false}})
    {
        SCOPED_TRACE(c.name);
        Quality::SetLowEnd(c.lowEnd);
        EXPECT_EQ(Quality::HighEnd(), !c.lowEnd);
        SceneObject::Create("Rate")->AddComponentWith<SetApplicationTargetFramerate>(
            [](SetApplicationTargetFramerate& s)
            {
                s.highEndTargetFramerate = 50;
                s.lowEndTargetFramerate = 30;
            });
        EXPECT_EQ(Platform::Application::TargetFrameRate(), c.frameRate);
        SceneObject::Create("Costly")->AddComponent<DestroyOnLowEnd>();
        Platform::Testing::StepFrames(1);
        EXPECT_EQ(SceneObject::Find("Costly") != nullptr, c.kept);
        // In the low-end pass the object is already gone, so Find returns null and Destroy
        // receives that. The frame after it lets the removal finish before the next pass creates
        // the same name.
        Platform::Object::Destroy(SceneObject::Find("Costly"));
        Platform::Testing::StepFrames(1);
    }
}

TEST(RenderQueueTest, TheQueueIsKeptOnTheSharedMaterialOrOnTheRenderersOwn)
{
    auto shared = Platform::Material::Create();
    auto* neighbour = SceneObject::Create("Neighbour")->AddComponent<SpriteRenderer>();
    neighbour->SetSharedMaterial(shared);
    SceneObject* object = SceneObject::Create("Overridden");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* override = object->AddComponentWith<RenderQueueOverride>([](RenderQueueOverride& o)
                                                                   { o.useSharedMaterial = false; });
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(renderer->GetMaterial()->RenderQueue(), 3000);
    EXPECT_EQ(shared->RenderQueue(), Platform::Material::GEOMETRY_QUEUE);

    override->useSharedMaterial = true;
    override->renderQueue = 3100;
    // The first half left this renderer with a material of its own, so the shared one is assigned
    // again. The neighbour then sees 3100 because it uses that same material.
    renderer->SetSharedMaterial(shared);
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(neighbour->SharedMaterial()->RenderQueue(), 3100);

    auto loose = Platform::Material::Create();
    SceneObject::Create("Material")
        ->AddComponentWith<RenderQueueOverride_Material>([&](RenderQueueOverride_Material& o)
                                                         { o.material = loose; });
    // Nothing to do for a component without a material.
    SceneObject::Create("Empty")->AddComponent<RenderQueueOverride_Material>();
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(loose->RenderQueue(), 3000);
}

TEST(SortingLayerTest, TheLayerIsSetWhenCreatedUnlessPaused)
{
    struct Case
    {
        const char* name;
        bool paused;
        const char* layer;
        int order;
    };
    for (const Case& c : {Case{"running", false, "Front", 4}, Case{"paused", true, "Default", 0}})
    {
        SCOPED_TRACE(c.name);
        UniTime::UniTime::SetPaused(c.paused);
        SceneObject* object = SceneObject::Create("Sorted");
        auto* renderer = object->AddComponent<SpriteRenderer>();
        object->AddComponentWith<SortingLayer>(
            [](SortingLayer& s)
            {
                s.sortingLayerName = "Front";
                s.orderInLayer = 4;
            });
        // Read without stepping a frame, since the layer is applied on creation. When paused, the
        // renderer keeps the layer and order it started with.
        EXPECT_EQ(renderer->SortingLayerName(), c.layer);
        EXPECT_EQ(renderer->SortingOrder(), c.order);
    }
    // Asking made the pause manager.
    EXPECT_NE(SceneObject::Find(UniTime::UniTime::OBJECT_NAME), nullptr);
}

} // namespace
