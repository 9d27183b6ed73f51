#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/SpriteRenderer.h"
#include "uni/editor/ComponentBuilderUtility.h"
#include "uni/editor/Debug_OnDisable.h"
#include "uni/editor/Debug_OnEnable.h"

using Platform::SceneObject;
using Platform::SpriteRenderer;
using UniEditor::ComponentBuilderUtility;

namespace
{

TEST(ComponentBuilderTest, GetOrAddComponentAddsOnlyWhatIsMissing)
{
    SceneObject* object = SceneObject::Create("Object");
    SpriteRenderer* added = ComponentBuilderUtility::GetOrAddComponent<SpriteRenderer>(object);
    ASSERT_NE(added, nullptr);
    // Through the object or through one of its components, the same one comes back.
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<SpriteRenderer>(object), added);
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<SpriteRenderer>(&object->GetTransform()), added);
    EXPECT_EQ(object->GetComponents<SpriteRenderer>().size(), 1u);

    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<SpriteRenderer>(static_cast<SceneObject*>(nullptr)),
              nullptr);
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<SpriteRenderer>(
                  static_cast<const Platform::Component*>(nullptr)),
              nullptr);
}

TEST(ComponentBuilderTest, ABuiltComponentSitsAtItsParentsOrigin)
{
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({3.0f, 4.0f, 5.0f});
    parent->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});

    SpriteRenderer* built = ComponentBuilderUtility::BuildComponent<SpriteRenderer>("Built", parent);
    ASSERT_NE(built, nullptr);
    const Platform::Transform& t = built->GetTransform();
    EXPECT_EQ(built->GetSceneObject().GetName(), "Built");
    EXPECT_EQ(t.Parent(), &parent->GetTransform());
    EXPECT_EQ(t.LocalPosition(), Platform::Vector3::Zero());
    EXPECT_EQ(t.LocalScale(), Platform::Vector3::One());
    EXPECT_EQ(t.LocalRotation(), Platform::Quaternion::Identity());

    SpriteRenderer* root = ComponentBuilderUtility::BuildComponent<SpriteRenderer>("Root");
    EXPECT_EQ(root->GetTransform().Parent(), nullptr);
    EXPECT_NE(root, built);
}

TEST(ComponentBuilderTest, DebugComponentsTraceEnablingAndDisabling)
{
    Platform::LogCapture log;
    SceneObject* object = SceneObject::Create("Traced");
    auto* onEnable = object->AddComponent<UniEditor::Debug_OnEnable>();
    auto* onDisable = object->AddComponent<UniEditor::Debug_OnDisable>();
    object->SetActive(false);
    object->SetActive(true);
    onEnable->SetEnabled(false);
    onDisable->SetEnabled(false);
    EXPECT_EQ(log.Count("On Enable : Traced (Debug_OnEnable)"), 2);
    EXPECT_EQ(log.Count("On Disable : Traced (Debug_OnDisable)"), 2);
}

} // namespace
