/*
 * Checks the helpers that build, copy and strip scene objects by component type, along with an
 * owning reference and two tracing components. The builder tests name a type either as a template
 * argument or as a ComponentTypeValue, and both ways must agree. The copy and destroy tests are
 * driven by tables: each case lists types and the component names that should remain, which Kept
 * reads back from the object in order. The transform is left out of those lists and checked on its
 * own, because it must survive each operation.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/SpriteRenderer.h"
#include "uni/editor/ComponentBuilderUtility.h"
#include "uni/editor/Debug_OnDisable.h"
#include "uni/editor/Debug_OnEnable.h"
#include "uni/editor/Reference_OneOwner_Object.h"

using Platform::SceneObject;
using Platform::SpriteRenderer;
using UniEditor::ComponentBuilderUtility;
using UniEditor::ComponentTypeValue;
using UniEditor::Debug_OnDisable;
using UniEditor::Debug_OnEnable;

namespace
{

TEST(ComponentBuilderTest, GetOrAddComponentAddsOnlyWhatIsMissing)
{
    SceneObject* object = SceneObject::Create("Object");
    SpriteRenderer* added = ComponentBuilderUtility::GetOrAddComponent<SpriteRenderer>(object);
    ASSERT_NE(added, nullptr);
    // Through the object or through one of its components, the same one comes back.
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<SpriteRenderer>(object), added);
    // The transform is itself a component, so this goes through the overload that takes a
    // component and finds its object.
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<SpriteRenderer>(&object->GetTransform()), added);
    EXPECT_EQ(object->GetComponents<SpriteRenderer>().size(), 1u);

    // The casts pick the overload, since a bare nullptr would fit both. Without an object there is
    // nothing to add to, and null comes back.
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<SpriteRenderer>(static_cast<SceneObject*>(nullptr)),
              nullptr);
    EXPECT_EQ(ComponentBuilderUtility::GetOrAddComponent<SpriteRenderer>(
                  static_cast<const Platform::Component*>(nullptr)),
              nullptr);
}

// The parent is moved and scaled so that a builder which kept world values would show. With local
// position zero and local scale one, the new object stands at (3, 4, 5) in the world and is drawn
// at twice its size.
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

    // Without a parent the new object becomes a root of the scene.
    SpriteRenderer* root = ComponentBuilderUtility::BuildComponent<SpriteRenderer>("Root");
    EXPECT_EQ(root->GetTransform().Parent(), nullptr);
    EXPECT_NE(root, built);
}

// An object built without a parent is a root, so comparing this count before and after shows
// whether a helper made one.
int RootCount()
{
    return static_cast<int>(SceneObject::LoadedRoots().size());
}

// The names of the object's components other than its transform, in order.
std::vector<std::string> Kept(const SceneObject& object)
{
    // Built by testing each component against the known types in turn. A type that is not in the
    // chain comes out as "other", so a new component type in these tests needs its own branch
    // here.
    std::vector<std::string> names;
    for (Platform::Component* c : object.GetComponents<Platform::Component>())
    {
        if (!c->IsTransform())
        {
            names.push_back(dynamic_cast<SpriteRenderer*>(c)    ? "SpriteRenderer"
                            : dynamic_cast<Debug_OnEnable*>(c)  ? "Debug_OnEnable"
                            : dynamic_cast<Debug_OnDisable*>(c) ? "Debug_OnDisable"
                                                                : "other");
        }
    }
    return names;
}

TEST(ComponentBuilderTest, BuiltObjectsAreNamedAfterTheirTypeUnlessNamed)
{
    EXPECT_EQ(ComponentBuilderUtility::BuildComponent<SpriteRenderer>()->GetSceneObject().GetName(),
              "SpriteRenderer");
    EXPECT_EQ(ComponentBuilderUtility::BuildComponent<Debug_OnEnable>()->GetSceneObject().GetName(),
              "Debug_OnEnable")
        << "without its namespace";
    // The type is known only at run time here, so the result comes back as a plain Component and
    // has to be cast to check what was built.
    Platform::Component* byValue =
        ComponentBuilderUtility::BuildComponent(ComponentTypeValue::Of<Debug_OnDisable>());
    EXPECT_NE(dynamic_cast<Debug_OnDisable*>(byValue), nullptr);
    EXPECT_EQ(byValue->GetSceneObject().GetName(), "Debug_OnDisable");
    SceneObject* parent = SceneObject::Create("Parent");
    Platform::Component* named =
        ComponentBuilderUtility::BuildComponent(ComponentTypeValue::Of<SpriteRenderer>(), "Named", parent);
    EXPECT_EQ(named->GetSceneObject().GetName(), "Named");
    EXPECT_EQ(named->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(ComponentTypeValue::Of<Platform::Transform>().Name(), "Transform");
}

TEST(ComponentBuilderTest, BuildIfDoesntExistReturnsAnActiveOneAndBuildsOnlyWithoutOne)
{
    SceneObject* holder = SceneObject::Create("Holder");
    SpriteRenderer* existing = holder->AddComponent<SpriteRenderer>();
    // Taken after Holder exists, so that only objects made by the calls below would change it.
    const int roots = RootCount();
    EXPECT_EQ(ComponentBuilderUtility::BuildComponentIfDoesntExist<SpriteRenderer>(), existing);
    EXPECT_EQ(ComponentBuilderUtility::BuildComponentIfDoesntExist(ComponentTypeValue::Of<SpriteRenderer>()),
              existing);
    EXPECT_EQ(RootCount(), roots) << "no object made";

    // One on an inactive object does not count.
    holder->SetActive(false);
    SceneObject* parent = SceneObject::Create("Parent");
    SpriteRenderer* built =
        ComponentBuilderUtility::BuildComponentIfDoesntExist<SpriteRenderer>("Fresh", parent);
    ASSERT_NE(built, nullptr);
    // The inactive holder still has its renderer, so a search that took inactive objects into
    // account would return that one.
    EXPECT_NE(built, existing);
    EXPECT_EQ(built->GetSceneObject().GetName(), "Fresh");
    EXPECT_EQ(built->GetTransform().Parent(), &parent->GetTransform());
}

// The new object becomes a sibling of the place, not its child. Position, rotation and scale are
// copied as local values: under a parent at x = 10 the local (1, 2, 3) stays (1, 2, 3), while the
// world position is (11, 2, 3).
TEST(ComponentBuilderTest, BuildAtSamePlaceStandsBesideThePlaceWithItsLocalValues)
{
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    SceneObject* place = SceneObject::Create("Place", &parent->GetTransform());
    place->GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    place->GetTransform().SetLocalRotation(Platform::Quaternion::Euler({0.0f, 0.0f, 30.0f}));
    place->GetTransform().SetLocalScale({2.0f, 3.0f, 4.0f});

    SpriteRenderer* built = ComponentBuilderUtility::BuildAtSamePlace<SpriteRenderer>(&place->GetTransform());
    ASSERT_NE(built, nullptr);
    const Platform::Transform& t = built->GetTransform();
    // Only the transform values come from the place; the name still comes from the type.
    EXPECT_EQ(built->GetSceneObject().GetName(), "SpriteRenderer");
    EXPECT_EQ(t.Parent(), &parent->GetTransform());
    EXPECT_EQ(t.LocalPosition(), Platform::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(t.LocalRotation(), place->GetTransform().LocalRotation());
    EXPECT_EQ(t.LocalScale(), Platform::Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(ComponentBuilderUtility::BuildAtSamePlace<SpriteRenderer>(nullptr), nullptr);
}

// One row of the copy table: the types passed to CopyComponents and the components the copy should
// have, in the order they were added to the source.
struct CopyCase
{
    const char* name;
    std::vector<ComponentTypeValue> types;
    std::vector<std::string> kept;
};

// Adds nothing to its base; it gives TEST_P and the instantiation below a suite name to share.
class CopyComponentsTest : public testing::TestWithParam<CopyCase>
{
};

TEST_P(CopyComponentsTest, KeepsOnlyTheListedTypesAndTheirDerivedOnes)
{
    SceneObject* source = SceneObject::Create("Source");
    source->AddComponent<SpriteRenderer>();
    source->AddComponent<Debug_OnEnable>();
    source->AddComponent<Debug_OnDisable>();
    // The copy must be a separate object: the source is read again at the end to show that
    // stripping the copy took nothing from it.
    SceneObject* copy = ComponentBuilderUtility::CopyComponents("Copy", source, GetParam().types);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->GetName(), "Copy");
    EXPECT_EQ(Kept(*copy), GetParam().kept);
    EXPECT_NE(copy->GetComponent<Platform::Transform>(), nullptr);
    EXPECT_EQ(Kept(*source),
              (std::vector<std::string>{"SpriteRenderer", "Debug_OnEnable", "Debug_OnDisable"}));
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// made of letters and digits. An empty list keeps nothing but the transform. In "Two" the first
// type matches the renderer itself and the second matches both debug components through their
// base.
INSTANTIATE_TEST_SUITE_P(
    Lists, CopyComponentsTest,
    testing::Values(CopyCase{"Empty", {}, {}},
                    CopyCase{"Exact", {ComponentTypeValue::Of<Debug_OnDisable>()}, {"Debug_OnDisable"}},
                    // SpriteRenderer derives from Renderer; both debug components from Behaviour.
                    CopyCase{"Base", {ComponentTypeValue::Of<Platform::Renderer>()}, {"SpriteRenderer"}},
                    CopyCase{"Two",
                             {ComponentTypeValue::Of<SpriteRenderer>(),
                              ComponentTypeValue::Of<Platform::Behaviour>()},
                             {"SpriteRenderer", "Debug_OnEnable", "Debug_OnDisable"}}),
    [](const testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

TEST(ComponentBuilderTest, CopyComponentsOfOneTypeAndOfNoSource)
{
    SceneObject* source = SceneObject::Create("Source");
    source->AddComponent<SpriteRenderer>();
    source->AddComponent<Debug_OnEnable>();
    SceneObject* copy = ComponentBuilderUtility::CopyComponents<Debug_OnEnable>("Only", source);
    EXPECT_EQ(Kept(*copy), std::vector<std::string>{"Debug_OnEnable"});
    EXPECT_EQ(ComponentBuilderUtility::CopyComponents<Debug_OnEnable>("None", nullptr), nullptr);
}

// One row of the destroy table, where keep reverses what the list means: false destroys the listed
// types, true destroys those not listed.
struct DestroyCase
{
    const char* name;
    std::vector<ComponentTypeValue> types;
    bool keep;
    std::vector<std::string> left;
};

class DestroyComponentsTest : public testing::TestWithParam<DestroyCase>
{
};

// Runs each case twice, on a fresh object each time, because the two ways of destroying differ
// only in when the components go. What is left must be the same.
TEST_P(DestroyComponentsTest, RemovesTheMatchingOrTheOthersButNeverTheTransform)
{
    for (const bool immediate : {true, false})
    {
        SCOPED_TRACE(immediate ? "immediate" : "at the end of the frame");
        SceneObject* object = SceneObject::Create("Object");
        object->AddComponent<SpriteRenderer>();
        object->AddComponent<Debug_OnEnable>();
        object->AddComponent<Debug_OnDisable>();
        const std::vector<std::string> all = Kept(*object);
        ComponentBuilderUtility::DestroyComponents(object, GetParam().types, GetParam().keep, immediate);
        if (!immediate)
        {
            // Kept leaves out the transform but Components counts it, hence the extra one: three
            // added components and the transform make four.
            EXPECT_EQ(object->Components().size(), all.size() + 1) << "still there until the frame ends";
            // Finishes the frame, which is when the deferred destruction takes place.
            Platform::Runner::Step(1);
        }
        EXPECT_EQ(Kept(*object), GetParam().left);
        EXPECT_NE(object->GetComponent<Platform::Transform>(), nullptr);
    }
}

// "EveryComponentListed" names the common base, so it matches the transform too, yet the transform
// stays. "TransformListed" matches nothing else and so removes nothing. "NothingKept" has an empty
// list with keep set, so all three added components go.
INSTANTIATE_TEST_SUITE_P(
    Lists, DestroyComponentsTest,
    testing::Values(
        DestroyCase{"Matching", {ComponentTypeValue::Of<Platform::Behaviour>()}, false, {"SpriteRenderer"}},
        DestroyCase{"Keeping",
                    {ComponentTypeValue::Of<Platform::Behaviour>()},
                    true,
                    {"Debug_OnEnable", "Debug_OnDisable"}},
        DestroyCase{"EveryComponentListed", {ComponentTypeValue::Of<Platform::Component>()}, false, {}},
        DestroyCase{"TransformListed",
                    {ComponentTypeValue::Of<Platform::Transform>()},
                    false,
                    {"SpriteRenderer", "Debug_OnEnable", "Debug_OnDisable"}},
        DestroyCase{"NothingKept", {}, true, {}}),
    [](const testing::TestParamInfo<DestroyCase>& info) { return info.param.name; });

// The last argument of Create says whether the asset owns its reference. The inner blocks end the
// assets' lives at a known point, and the handles outside them then tell which objects are still
// there.
TEST(ReferenceOneOwnerObject, AnOwningAssetTakesItsReferenceDownWithIt)
{
    SceneObject* owner = SceneObject::Create("Owner");
    SceneObject* owned = SceneObject::Create("Owned");
    SceneObject* shared = SceneObject::Create("Shared");
    Platform::Handle<SceneObject> ownedHandle(owned);
    Platform::Handle<SceneObject> sharedHandle(shared);
    {
        UniEditor::Reference_OneOwner_Object owning;
        owning.Create(owned, owner, true);
        UniEditor::Reference_OneOwner_Object borrowing;
        borrowing.Create(shared, owner, false);
        EXPECT_EQ(owning.Reference(), owned);
        EXPECT_EQ(owning.Owner(), owner);
        // Moved on: only the last holder owns it.
        UniEditor::Reference_OneOwner_Object moved(std::move(owning));
        // The move must pass ownership on without destroying the object. When the block ends, the
        // emptied asset and the new holder are both destructed, and only the new holder may take
        // the object down.
        EXPECT_TRUE(ownedHandle);
    }
    EXPECT_FALSE(ownedHandle) << "destroyed at once with its asset";
    EXPECT_TRUE(sharedHandle) << "not owned: kept";

    // A reference destroyed earlier is left alone.
    SceneObject* gone = SceneObject::Create("Gone");
    {
        UniEditor::Reference_OneOwner_Object owning;
        owning.Create(gone, owner, true);
        Platform::Object::DestroyImmediate(gone);
        // The asset sees that its object is gone and reads null, so its destructor at the end of
        // the block has nothing to destroy a second time.
        EXPECT_EQ(owning.Reference(), nullptr);
    }
    EXPECT_NE(SceneObject::Find("Owner"), nullptr);
}

TEST(ComponentBuilderTest, DebugComponentsTraceEnablingAndDisabling)
{
    // Started before the components are added, because adding one to an active object already
    // writes an enable message.
    Platform::LogCapture log;
    SceneObject* object = SceneObject::Create("Traced");
    auto* onEnable = object->AddComponent<UniEditor::Debug_OnEnable>();
    auto* onDisable = object->AddComponent<UniEditor::Debug_OnDisable>();
    object->SetActive(false);
    object->SetActive(true);
    onEnable->SetEnabled(false);
    onDisable->SetEnabled(false);
    // One message from being added and one from the object being switched on again. Disabling the
    // component itself writes nothing here.
    EXPECT_EQ(log.Count("On Enable : Traced (Debug_OnEnable)"), 2);
    // One message from the object being switched off and one from the component being disabled.
    EXPECT_EQ(log.Count("On Disable : Traced (Debug_OnDisable)"), 2);
}

} // namespace
