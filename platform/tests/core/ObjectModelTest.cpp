/*
 * Checks the life cycle of scene objects and components: creation, activation, copying, parenting,
 * searching and destruction. Recorder writes its hooks to the shared g_calls, so a test can
 * compare their exact order, and Linker carries handles to show what a copy does with references.
 * Hooks caused by a direct call run at once, while the started hook and deferred destruction wait
 * for a stepped frame. Templates are objects that stay outside all this until they are copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

using namespace Platform;

namespace
{
std::vector<std::string> g_calls;

class Recorder : public Behaviour
{
public:
    std::string label{"r"};
    void OnCreated() override { g_calls.push_back(label + ".created"); }
    void OnEnabled() override { g_calls.push_back(label + ".enabled"); }
    void OnStarted() override { g_calls.push_back(label + ".started"); }
    void OnDisabled() override { g_calls.push_back(label + ".disabled"); }
    void OnDestroyed() override { g_calls.push_back(label + ".destroyed"); }
};

// Holds one reference of each kind that copying has to deal with: to another component type, to
// its own type, and a list of objects. The plain value shows that ordinary fields are copied too.
class Linker : public Behaviour
{
public:
    Handle<Transform> target;
    Handle<Linker> peer;
    std::vector<Handle<SceneObject>> list;
    int value{0};
};

class ObjectModel : public testing::Test
{
protected:
    void SetUp() override { g_calls.clear(); }
};
} // namespace

// Destroy only marks the object. Until the frame ends, the handles to it and to its component stay
// valid, so code later in the same frame can still use them.
TEST_F(ObjectModel, HandlesReadEmptyAfterDeferredDestroyOnlyAtEndOfFrame)
{
    SceneObject* object = SceneObject::Create("a");
    Handle<SceneObject> handle(object);
    Handle<Recorder> component(object->AddComponent<Recorder>());
    Object::Destroy(object);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(component);
    Runner::Step(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_TRUE(handle == nullptr);
}

// All disabled hooks in the tree run before the first destroyed hook, and the parent comes before
// the child in both rounds. A destroyed hook can thus count on the whole tree being disabled
// already.
TEST_F(ObjectModel, ImmediateDestroyEmptiesHandlesAtOnceAndRunsHooksParentFirst)
{
    SceneObject* parent = SceneObject::Create("p");
    parent->AddComponent<Recorder>()->label = "p";
    SceneObject* child = SceneObject::Create("c", &parent->GetTransform());
    child->AddComponent<Recorder>()->label = "c";
    Handle<SceneObject> childHandle(child);
    // Drops the entries from set-up. Those created hooks ran inside AddComponent and logged the
    // default label "r", since the label is only assigned afterwards.
    g_calls.clear();
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.disabled", "c.disabled", "p.destroyed", "c.destroyed"}));
}

// Destroying a component leaves its object alive. GetComponent still finds the component until the
// end of the frame. After that r must not be followed, and the test reads the log instead.
TEST_F(ObjectModel, DestroyedComponentLeavesItsObject)
{
    SceneObject* object = SceneObject::Create("a");
    Recorder* r = object->AddComponent<Recorder>();
    Object::Destroy(r);
    EXPECT_EQ(object->GetComponent<Recorder>(), r);
    Runner::Step(1);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(g_calls.back(), "r.destroyed");
}

// The new object may take over the slot of the destroyed one. The old handle must still read empty
// and not lead to "b".
TEST_F(ObjectModel, HandleSlotReuseNeverResolvesToTheNewTenant)
{
    SceneObject* first = SceneObject::Create("a");
    Handle<SceneObject> stale(first);
    Object::DestroyImmediate(first);
    SceneObject* second = SceneObject::Create("b");
    EXPECT_FALSE(stale);
    EXPECT_TRUE(Handle<SceneObject>(second));
}

// Deactivating the parent changes the child's state in the hierarchy but not its own flag, which
// is why the child comes back together with the parent. Both hooks run inside SetActive, with no
// frame in between.
TEST_F(ObjectModel, ActivationRunsHooksAndHierarchyState)
{
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", &parent->GetTransform());
    child->AddComponent<Recorder>()->label = "c";
    Runner::Step(1);
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_TRUE(child->IsActiveSelf());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.disabled", "c.enabled"}));
}

// Two frames pass without a single hook while the object is inactive. Activation then brings
// created and enabled, and the next frame brings started.
TEST_F(ObjectModel, InactiveObjectDefersCreatedHookUntilFirstActivation)
{
    SceneObject* object = SceneObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Recorder>();
    Runner::Step(2);
    EXPECT_TRUE(g_calls.empty());
    object->SetActive(true);
    Runner::Step(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.created", "r.enabled", "r.started"}));
}

// The initialiser has to run first so that the created hook sees configured values. The start
// value of -1 tells a hook that never ran from one that saw the default 0.
TEST_F(ObjectModel, InitRunsBeforeCreatedHook)
{
    struct Seen : Behaviour
    {
        int value{0};
        int seenAtCreation{-1};
        void OnCreated() override { seenAtCreation = value; }
    };
    SceneObject* object = SceneObject::Create("a");
    Seen* s = object->AddComponentWith<Seen>([](Seen& c) { c.value = 7; });
    EXPECT_EQ(s->seenAtCreation, 7);
}

// A plain name matches at any depth, a path must match from its root, and a leading slash allows
// only root objects, so "/a" finds nothing. The search in parents begins with the object itself.
TEST_F(ObjectModel, FindByNamePathTagAndInChildren)
{
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", &root->GetTransform());
    SceneObject* b = SceneObject::Create("b", &a->GetTransform());
    b->SetTag("Player");
    b->AddComponent<Recorder>();
    EXPECT_EQ(SceneObject::Find("b"), b);
    EXPECT_EQ(SceneObject::Find("root/a/b"), b);
    EXPECT_EQ(SceneObject::Find("/a"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), b);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(b->GetComponentInParent<Transform>(), &b->GetTransform());
    // Deactivating "a" hides "b" from Find and from the child search, although b's own flag is
    // still set. Only the overload that includes inactive objects reaches it.
    a->SetActive(false);
    EXPECT_EQ(SceneObject::Find("b"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
}

// A handle to something inside the copied tree must point to its counterpart in the copy.
// Otherwise the copy would go on driving the original's child. The object outside the tree has no
// counterpart, so that handle stays as it was.
TEST_F(ObjectModel, CopyRemapsHandlesInsideTheTreeAndKeepsOutsideOnes)
{
    SceneObject* outside = SceneObject::Create("outside");
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", &root->GetTransform());
    Linker* rootLink = root->AddComponent<Linker>();
    Linker* childLink = child->AddComponent<Linker>();
    rootLink->target = &child->GetTransform();
    rootLink->peer = childLink;
    rootLink->list = {Handle<SceneObject>(child), Handle<SceneObject>(outside)};
    rootLink->value = 5;
    child->GetTransform().SetLocalPosition({1, 2, 3});

    SceneObject* copy = SceneObject::Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    Linker* copyLink = copy->GetComponent<Linker>();
    ASSERT_NE(copyLink, nullptr);
    EXPECT_NE(copyLink, rootLink);
    EXPECT_EQ(copyLink->value, 5);
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
    Transform* copyChild = copy->GetTransform().GetChild(0);
    EXPECT_EQ(copyLink->target.Get(), copyChild);
    EXPECT_EQ(copyLink->peer.Get(), copyChild->GetSceneObject().GetComponent<Linker>());
    EXPECT_EQ(copyLink->list[0].Get(), &copyChild->GetSceneObject());
    EXPECT_EQ(copyLink->list[1].Get(), outside);
    EXPECT_EQ(copyChild->LocalPosition(), Vector3(1, 2, 3));
}

// Assigning the label after AddComponent works here because the template itself gets no created
// hook. The copy takes over the label, so its first entry already reads "t.created". The copy's
// hooks run inside InstantiateTemplate, while started would need a frame.
TEST_F(ObjectModel, TemplatesGetNoHooksAndCopiesGetTheirOwn)
{
    Resources::RegisterTemplate("UI/Thing", [] {
        SceneObject* root = SceneObject::Create("Thing");
        root->AddComponent<Recorder>()->label = "t";
        return root;
    });
    SceneObject* templ = Resources::LoadTemplate("UI/Thing");
    ASSERT_NE(templ, nullptr);
    EXPECT_TRUE(templ->IsTemplate());
    // Templates are invisible to searches, so game code cannot pick one up in place of a live
    // copy.
    EXPECT_EQ(SceneObject::Find("Thing"), nullptr);
    Runner::Step(1);
    EXPECT_TRUE(g_calls.empty());
    SceneObject* copy = Resources::InstantiateTemplate("UI/Thing");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"t.created", "t.enabled"}));
    EXPECT_EQ(SceneObject::Find("Thing"), copy);
}

// An unknown path gives null and an error naming the path, so callers have to check the result.
TEST_F(ObjectModel, MissingTemplateIsLoggedAndGivesNothing)
{
    LogCapture log;
    EXPECT_EQ(Resources::InstantiateTemplate("UI/Nope"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/Nope"));
}

TEST_F(ObjectModel, ParentingKeepsWorldOrLocalValues)
{
    SceneObject* parent = SceneObject::Create("p");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* a = SceneObject::Create("a");
    a->GetTransform().SetPosition({12, 0, 0});
    // With true the world position stays and the local one is worked out anew: (12 - 10) / 2 = 1.
    // With false, further down, the local 1 stays and the world position becomes 10 + 1 x 2 = 12.
    a->GetTransform().SetParent(&parent->GetTransform(), true);
    EXPECT_EQ(a->GetTransform().Position(), Vector3(12, 0, 0));
    EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3(1, 0, 0));
    SceneObject* b = SceneObject::Create("b");
    b->GetTransform().SetPosition({1, 0, 0});
    b->GetTransform().SetParent(&parent->GetTransform(), false);
    EXPECT_EQ(b->GetTransform().Position(), Vector3(12, 0, 0));
    // "b" was attached second, so moving it to the front pushes "a" from index 0 to 1.
    b->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(b->GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(parent->GetTransform().GetChild(1), &a->GetTransform());
}

// Accepting this would close a loop in the hierarchy, and a walk up the parents would never end.
// The call logs an error and leaves the parent unchanged.
TEST_F(ObjectModel, ParentingIntoOwnChildIsRefused)
{
    LogCapture log;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b", &a->GetTransform());
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "child of itself"));
}

// The template is loaded first, so a null result shows that it was skipped and not merely absent.
TEST_F(ObjectModel, FindObjectOfTypeReachesKeptObjectsAndSkipsTemplates)
{
    Resources::RegisterTemplate("T", [] {
        SceneObject* root = SceneObject::Create("templ");
        root->AddComponent<Linker>();
        return root;
    });
    ASSERT_NE(Resources::LoadTemplate("T"), nullptr);
    EXPECT_EQ(SceneObject::FindObjectOfType<Linker>(), nullptr);
    SceneObject* kept = SceneObject::Create("kept");
    Linker* link = kept->AddComponent<Linker>();
    SceneObject::DontDestroyOnLoad(kept);
    EXPECT_EQ(SceneObject::FindObjectOfType<Linker>(), link);
    kept->SetActive(false);
    EXPECT_EQ(SceneObject::FindObjectOfType<Linker>(), nullptr);
    EXPECT_EQ(SceneObject::FindObjectOfType<Linker>(true), link);
    // Including inactive objects does not bring in the template's component: the count stays at
    // one.
    EXPECT_EQ(SceneObject::FindObjectsOfType<Linker>(true).size(), 1u);
}
