/*
 * Tests the animation state machine: transitions, exit times, clip events, state behaviours,
 * speeds and the reading of controllers from JSON. A test builds a controller, puts it on an
 * object with Make, and advances it by whole frames or by an update of zero time. It then reads
 * the current state from the animator, or the global log that events and state behaviours write
 * to. Frame counts are chosen to land just before or just after a moment of interest, so they
 * depend on the frame length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"

using namespace Platform;

namespace
{
// Sixty frames make one second: 30 frames are 0.5 s, and 15 are 0.25 s.
constexpr float FRAME = 1.0f / 60.0f;
void Frames(int n)
{
    Runner::Step(n, FRAME);
}

// Global because the components and state behaviours that write here are created by the engine,
// and the tests keep no pointer to them.
std::vector<std::string> g_log;

class EventLog : public Behaviour, public AnimationEventReceiver
{
public:
    // The frame number lets a test check when an event fired and not just that it did.
    void OnAnimationEvent(const AnimationEvent& e) override
    {
        g_log.push_back(e.functionName + "@" + std::to_string(Time::FrameCount()));
    }
};

class Logging : public AnimatorStateBehaviour
{
public:
    explicit Logging(std::string name) : m_name(std::move(name)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override
    {
        g_log.push_back(m_name + ".enter");
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { g_log.push_back(m_name + ".exit"); }

private:
    std::string m_name;
};

// The jiggle idle: sets its own trigger once its wait has run out.
class TriggerAfter : public AnimatorStateBehaviour
{
public:
    explicit TriggerAfter(float seconds) : m_wait(seconds) {}
    // The wait starts again on each entry, so the state can be left and entered many times.
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { m_left = m_wait; }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) override
    {
        m_left -= Time::DeltaTime();
        if (m_left <= 0.0f)
        {
            // Once the wait is over, this is set on each further update until the state is left.
            animator.SetTrigger("jiggle");
        }
    }

private:
    float m_wait;
    float m_left{0.0f};
};

// Calls back into the animator while it is still entering a state, first with a nested update and
// then by switching it off. The animator must stand both in the middle of its own update.
class DisableOnEnter : public AnimatorStateBehaviour
{
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override
    {
        animator.Update(0.0f);
        animator.SetEnabled(false);
    }
};

class AnimatorTest : public testing::Test
{
protected:
    // The log outlives a test, so without this the entries of the last one would show up in the
    // next.
    void SetUp() override { g_log.clear(); }

    // The event receiver goes on the same object as the animator. The controller is shared, not
    // copied here, so one controller can drive several animators.
    Animator& Make(std::shared_ptr<AnimatorController> controller)
    {
        SceneObject* o = SceneObject::Create("animated");
        o->AddComponent<EventLog>();
        Animator* a = o->AddComponent<Animator>();
        a->SetController(std::move(controller));
        return *a;
    }
};

// Idle (1 s loop) --Attack trigger, exit time 0.9--> Attack (0.5 s, once) --exit time 1--> Idle.
std::shared_ptr<AnimatorController> Fighter()
{
    auto c = std::make_shared<AnimatorController>("Fighter");
    c->AddParameter("Attack", AnimatorParameterType::Trigger);
    AnimatorLayer& layer = c->AddLayer();
    AnimatorState& idle = layer.AddState("Idle", 1.0f, true);
    idle.AddEvent(0.5f, "Step");
    // Both must hold: the trigger is set and playback reaches 0.9 of the clip.
    idle.AddTransition("Attack").When(AnimatorConditionMode::If, "Attack").ExitTime(0.9f);
    layer.AddState("Attack", 0.5f, false).AddTransition("Idle").ExitTime(1.0f);
    return c;
}
} // namespace

TEST_F(AnimatorTest, TriggerWaitsForTheExitTimeThenReturnsAtTheClipEnd)
{
    Animator& a = Make(Fighter());
    Frames(12); // 0.2 s into Idle
    a.SetTrigger("Attack");
    // 12 + 41 = 53 frames are 0.883 s, one frame short of the exit time. The trigger has to stay
    // set until then.
    Frames(41); // 0.883 s
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
    Frames(1); // passes 0.9
    const AnimatorStateInfo attack = a.GetCurrentStateInfo(0);
    EXPECT_TRUE(attack.IsName("Attack"));
    // A state answers to its short name and to its name with the layer in front; a layer added
    // without a name is called "Base Layer".
    EXPECT_TRUE(attack.IsName("Base Layer.Attack"));
    EXPECT_FLOAT_EQ(attack.length, 0.5f);
    EXPECT_FALSE(a.GetBool("Attack")) << "the transition used the trigger up";
    // Thirty frames are the full 0.5 s of Attack. Its way back has no condition, so the end of the
    // clip is enough.
    Frames(30);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, TriggerSetAfterTheExitPointWaitsForTheNextLoop)
{
    Animator& a = Make(Fighter());
    Frames(57); // 0.95 s: past 0.9
    a.SetTrigger("Attack");
    // The next exit point is 1.9 s, which is frame 114. 57 + 56 = 113 frames stop just before it,
    // and the single frame below reaches it.
    Frames(56); // 1.883 s
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
    Frames(1);
    EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Attack"));
}

TEST_F(AnimatorTest, EventFiresOncePerLoop)
{
    Make(Fighter());
    Frames(185); // a little over three loops of Idle
    // The event lies at 0.5 in a clip of 1 s, so it is due at frames 30, 90 and 150. The next
    // would come at frame 210, after the 185 run here.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Step@30", "Step@90", "Step@150"}));
}

TEST_F(AnimatorTest, UpdateWithZeroTimeTakesATransitionAtOnce)
{
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Run", AnimatorParameterType::Trigger);
    c->AddParameter("Victory", AnimatorParameterType::Bool);
    AnimatorLayer& layer = c->AddLayer();
    layer.AddState("Idle", 1.0f, true).AddTransition("Run").When(AnimatorConditionMode::If, "Run");
    layer.AddState("Run", 1.0f, true);
    layer.AddState("Victory", 1.0f, false);
    // The Victory parameter is a bool and stays true, unlike a trigger. If the state could
    // transition to itself, this would be taken again on each update and the clip would never
    // advance.
    layer.AddAnyStateTransition("Victory").When(AnimatorConditionMode::If, "Victory").canTransitionToSelf =
        false;
    Animator& a = Make(c);
    a.SetTrigger("Run");
    // No time passes, but the conditions are still checked. Neither transition used here has an
    // exit time, so nothing has to be waited for.
    a.Update(0.0f);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Run"));
    // The new state starts at 0, as the update had no time to pass on to it.
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.0f);
    a.SetBool("Victory", true);
    a.Update(0.0f);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Victory"));
    Frames(30);
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-3f)
        << "not restarted by its own any-state transition";
}

TEST_F(AnimatorTest, ConditionsCompareTheirParameters)
{
    struct Case
    {
        AnimatorConditionMode mode;
        AnimatorParameterType type;
        // Holds a value of any type: ints are cast from it, and for a bool anything but 0 is true.
        float value;
        float threshold;
        bool taken;
    };
    // Greater is strict: 0.5 against 0.5 is not taken. If and IfNot look at the bool alone, so
    // their threshold is left at 0.
    const Case cases[] = {
        {AnimatorConditionMode::Greater, AnimatorParameterType::Float, 0.6f, 0.5f, true},
        {AnimatorConditionMode::Greater, AnimatorParameterType::Float, 0.5f, 0.5f, false},
        {AnimatorConditionMode::Less, AnimatorParameterType::Float, 0.4f, 0.5f, true},
        {AnimatorConditionMode::Equals, AnimatorParameterType::Int, 3.0f, 3.0f, true},
        {AnimatorConditionMode::Equals, AnimatorParameterType::Int, 2.0f, 3.0f, false},
        {AnimatorConditionMode::NotEqual, AnimatorParameterType::Int, 2.0f, 3.0f, true},
        {AnimatorConditionMode::Greater, AnimatorParameterType::Int, 4.0f, 3.0f, true},
        {AnimatorConditionMode::IfNot, AnimatorParameterType::Bool, 0.0f, 0.0f, true},
        {AnimatorConditionMode::IfNot, AnimatorParameterType::Bool, 1.0f, 0.0f, false},
        {AnimatorConditionMode::If, AnimatorParameterType::Bool, 1.0f, 0.0f, true},
    };
    for (const Case& k : cases)
    {
        // Marks a failing case in the output as ten times the mode plus the type. Cases with the
        // same mode and type share a number.
        SCOPED_TRACE(static_cast<int>(k.mode) * 10 + static_cast<int>(k.type));
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("p", k.type);
        AnimatorLayer& layer = c->AddLayer();
        // The first state added is the one the animator starts in.
        layer.AddState("From").AddTransition("To").When(k.mode, "p", k.threshold);
        layer.AddState("To");
        Animator& a = Make(c);
        if (k.type == AnimatorParameterType::Float)
        {
            a.SetFloat("p", k.value);
        }
        else if (k.type == AnimatorParameterType::Int)
        {
            a.SetInteger("p", static_cast<int>(k.value));
        }
        else
        {
            a.SetBool("p", k.value != 0.0f);
        }
        a.Update(0.0f);
        EXPECT_EQ(a.GetCurrentStateInfo().IsName("To"), k.taken);
    }
}

TEST_F(AnimatorTest, StateBehavioursAreToldOfEnterAndExitAndMayDriveTheAnimator)
{
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("jiggle", AnimatorParameterType::Trigger);
    AnimatorLayer& layer = c->AddLayer();
    layer.AddState("Idle", 1.0f, true)
        .AddBehaviour<Logging>("idle")
        .AddBehaviour<TriggerAfter>(0.5f)
        .AddTransition("Jiggle")
        .When(AnimatorConditionMode::If, "jiggle");
    layer.AddState("Jiggle", 0.25f).AddBehaviour<Logging>("jiggle").AddTransition("Idle").ExitTime(1.0f);
    Make(c);
    // The 0.5 s wait runs out after about 30 frames, and one more leaves room for the transition.
    // The old state's exit must be logged before the new state's enter.
    Frames(31);
    EXPECT_EQ(g_log, (std::vector<std::string>{"idle.enter", "idle.exit", "jiggle.enter"}));
    // Fifteen frames are the 0.25 s of Jiggle, whose exit time then leads back to Idle.
    Frames(15);
    EXPECT_EQ(g_log.back(), "idle.enter");
}

TEST_F(AnimatorTest, BehaviourMayForceAnUpdateAndDisableItsAnimator)
{
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer& layer = c->AddLayer();
    layer.AddState("Open", 0.5f).AddTransition("Closed").ExitTime(1.0f);
    layer.AddState("Closed").AddBehaviour<DisableOnEnter>();
    Animator& a = Make(c);
    // Open ends after 30 frames. The other ten give time in which an animator that was not really
    // off would show up.
    Frames(40);
    EXPECT_FALSE(a.IsEnabled());
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Closed"));
    // Playback must stay at this point: a disabled animator keeps its state but no longer
    // advances.
    const float frozen = a.GetCurrentStateInfo().normalizedTime;
    Frames(10);
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, frozen);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndSpeedsScaleTime)
{
    auto c = std::make_shared<AnimatorController>();
    // A default of 1 leaves the state's own speed as it is until the test sets the parameter.
    c->AddParameter("speed", AnimatorParameterType::Float).defaultFloat = 1.0f;
    AnimatorLayer& layer = c->AddLayer();
    layer.AddState("Idle");
    AnimatorState& hit = layer.AddState("Hit", 1.0f);
    hit.speed = 2.0f;
    hit.speedParameter = "speed";
    Animator& a = Make(c);
    a.Play("Hit", -1, 0.25f);
    // Play takes effect at once; no frame has run yet.
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Hit"));
    a.SetFloat("speed", 0.5f);
    a.SetSpeed(2.0f);
    Frames(15); // 0.25 s at 2 * 2 * 0.5
    // The clip is 1 s long and starts at 0.25. Then 0.25 s at a speed of 2 * 2 * 0.5 = 2 adds 0.5,
    // which gives 0.75.
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.75f, 1e-3f);
    // Reports the speed parameter alone, without the state's own speed or the animator's.
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().speedMultiplier, 0.5f);

    LogCapture log;
    a.Play("Missing");
    a.SetTrigger("Nope");
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Hit"));
    // An unknown state and an unknown parameter give one log line each and leave the current state
    // alone. The capture starts just above, so nothing earlier is counted.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTheGameIsPaused)
{
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer().AddState("Pulse", 1.0f, true);
    // Both animators share one controller, so this also shows that playback time belongs to the
    // animator and not to the controller.
    Animator& game = Make(c);
    Animator& menu = Make(c);
    menu.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Stops scaled time while frames go on, so only the animator on unscaled time moves.
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(game.GetCurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_NEAR(menu.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, ControllerReadFromJson)
{
    // The second transition leads to a state that does not exist. It must cost only a warning, and
    // the rest of the controller must still load and work.
    const char* text = R"({
        "name": "Tile",
        "parameters": [ { "name": "Victory", "type": "bool" }, { "name": "Hit", "type": "trigger" } ],
        "layers": [ { "name": "Base Layer", "defaultState": "_anim Tile Idle",
          "states": [
            { "name": "_anim Tile Idle", "length": 1, "loop": true,
              "transitions": [ { "to": "_anim Tile Victory",
                                 "conditions": [ { "mode": "If", "parameter": "Victory" } ] },
                               { "to": "Nowhere", "conditions": [ { "mode": "If", "parameter": "Hit" } ] } ] },
            { "name": "_anim Tile Victory", "length": 0.5,
              "events": [ { "time": 0.25, "function": "Animator_SwapColorMaterial" } ] } ] } ] })";
    LogCapture log;
    auto c = AnimatorController::FromJson(text, "tile.json");
    ASSERT_TRUE(c);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
    Animator& a = Make(c);
    a.SetBool("Victory", true);
    // Twenty frames are a third of a second: past the event, but short of the clip's end at 0.5 s.
    Frames(20);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("_anim Tile Victory"));
    ASSERT_EQ(g_log.size(), 1u);
    // The function name is 26 characters long; the cut drops the "@" and the frame number after
    // it.
    EXPECT_EQ(g_log[0].substr(0, 26), "Animator_SwapColorMaterial");
}

TEST_F(AnimatorTest, DamagedControllerTextGivesNoControllerAndALogLine)
{
    LogCapture log;
    // Text that cannot be parsed gives no controller at all, while the well-formed text below,
    // with wrong types in it, still gives one.
    EXPECT_EQ(AnimatorController::FromJson("{ \"layers\": [", "broken.json"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json"));
    auto odd = AnimatorController::FromJson(R"({ "layers": [ { "states": [ { "name": 5, "length": "x" },
                                                                              { "name": "A", "length": "x" } ] } ] })");
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->Layers().size(), 1u);
    // The state whose name is a number is dropped, so the one left is "A".
    ASSERT_EQ(odd->Layers()[0].states.size(), 1u);
    EXPECT_FLOAT_EQ(odd->Layers()[0].states[0].length, 1.0f) << "a mistyped length falls back to 1 s";
}

// Numbers past what their field can hold (an int event argument of 1e300 used to be cast as it
// was) fall back to the default with a warning; numbers in range are kept.
TEST_F(AnimatorTest, NumbersOutsideTheirRangeFallBackToTheirDefault)
{
    struct Case
    {
        const char* json;
        // The field the warning has to name.
        const char* field;
    };
    // The numbers lie just or far outside their field: -2147483649 is one below the smallest
    // 32-bit int, and 1e39 is above the largest float, about 3.4e38. A speed of 1e20 would fit a
    // float, so speed has a tighter limit of its own. Times and lengths below 0 are refused too.
    const Case cases[] = {
        {R"({"name": "S", "events": [{"function": "F", "int": 1e300}]})", "int"},
        {R"({"name": "S", "events": [{"function": "F", "int": -2147483649}]})", "int"},
        {R"({"name": "S", "events": [{"function": "F", "float": 1e39}]})", "float"},
        {R"({"name": "S", "events": [{"function": "F", "time": -1}]})", "time"},
        {R"({"name": "S", "length": 1e39})", "length"},
        {R"({"name": "S", "length": -0.5})", "length"},
        {R"({"name": "S", "speed": 1e20})", "speed"},
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        // Each document also carries a layer weight of 2, which is out of range and must come back
        // as 1.
        const std::string text = std::string(R"({"layers": [{"weight": 2, "states": [)") + c.json + "]}]}";
        auto controller = AnimatorController::FromJson(text, "ranges.json");
        ASSERT_TRUE(controller) << c.json;
        const AnimatorState& state = controller->Layers()[0].states[0];
        EXPECT_FLOAT_EQ(state.length, 1.0f) << c.json;
        EXPECT_FLOAT_EQ(state.speed, 1.0f) << c.json;
        // The length and speed cases have no events.
        if (!state.events.empty())
        {
            EXPECT_EQ(state.events[0].intParameter, 0) << c.json;
            EXPECT_FLOAT_EQ(state.events[0].floatParameter, 0.0f) << c.json;
            EXPECT_FLOAT_EQ(state.events[0].time, 0.0f) << c.json;
        }
        EXPECT_FLOAT_EQ(controller->Layers()[0].weight, 1.0f) << c.json;
        // The weight gives a warning in every case, so finding just any warning would prove
        // nothing. The quotes around the name keep "int" from matching inside a longer word.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + c.field + "\" is")) << c.json;
    }
    // These values sit on the edge of the int range and must pass unchanged. A negative speed is
    // kept, unlike a negative length.
    auto kept = AnimatorController::FromJson(
        R"({"parameters": [{"name": "n", "type": "int", "default": -2147483648}],
            "layers": [{"states": [{"name": "S", "length": 2.5, "speed": -3,
                                    "events": [{"function": "F", "int": 2147483647, "time": 0.5}]}]}]})");
    ASSERT_TRUE(kept);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain literal
    // would have a wider type.
    EXPECT_EQ(kept->Parameters()[0].defaultInt, -2147483647 - 1);
    const AnimatorState& state = kept->Layers()[0].states[0];
    EXPECT_FLOAT_EQ(state.length, 2.5f);
    EXPECT_FLOAT_EQ(state.speed, -3.0f);
    EXPECT_EQ(state.events[0].intParameter, 2147483647);
}

TEST_F(AnimatorTest, CopiedAnimatorStartsFromTheDefaultState)
{
    Animator& a = Make(Fighter());
    a.Play("Attack");
    SceneObject* copy = SceneObject::Instantiate(a.GetSceneObject());
    Animator* b = copy->GetComponent<Animator>();
    ASSERT_NE(b, nullptr);
    // The copy takes the controller but not the playback state: the original is in Attack at this
    // moment.
    EXPECT_TRUE(b->GetCurrentStateInfo().IsName("Idle"));
    Frames(61); // the copy passes Idle's event at 0.5 s, the original back in Idle at 1 s
    // The copy logs its event at about frame 30. The original needs 30 frames to finish Attack and
    // about 30 more to reach the same event in Idle, so 61 frames hold one event from each.
    EXPECT_EQ(g_log.size(), 2u);
}
