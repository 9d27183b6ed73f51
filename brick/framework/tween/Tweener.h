#pragma once
// Base of the framework's tweener components: each moves one property of its object from a
// start to an end value over a duration, after a delay, eased, once or looping, and calls its
// finished listeners when a single run ends. A tweener runs while it is enabled.
//
// Progress is a raw factor (0 start, 1 end) advanced by AmountPerDelta, whose sign is the play
// direction. The tweener advances once a frame in the runtime's tween phase, called by an endless
// tween of the effects library that dies with the component, on game or real time as it asks; or
// once per physics step on game time.
//
// Start one from code with a kind's Begin, or place it on a template.

#include <string_view>
#include <type_traits>

#include "brick/framework/tween/TweenTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Qel::Tween
{

struct TweenerValues
{
    // Designer values; times in seconds.
    // Enabled, and so running, from creation.
    bool m_playAtStart{false};
    Type m_easeType{Type::Linear};
    LoopStyle m_loopStyle{LoopStyle::Once};
    AnimationCurve m_animationCurve{AnimationCurve::Default()};
    // Advance in physics steps (on game time) instead of frames.
    bool m_useFixedUpdate{false};
    // Real time instead of game time (frames only).
    bool m_ignoreTimeScale{true};
    float m_delay{0.0f};
    float m_duration{1.0f};
    bool m_steeperCurves{false};
    // Begin reuses only tweeners of group 0.
    int m_tweenGroup{0};
    // No delay when a run starts backwards.
    bool m_ignoreDelayAtReverse{false};

    friend bool operator==(const TweenerValues&, const TweenerValues&) = default;
};

class Tweener : public Platform::Behaviour, public TweenerValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Tween.Tweener";
    static constexpr std::string_view TYPE_NAME = "Tweener";

    // Called when a Once run ends, after the tweener has disabled itself.
    Platform::Event<> OnFinishEvent;

    // Own transform, fetched again if the cached one is gone.
    Platform::Transform& CachedTransform();
    // Signed factor change per second; 1000 for a duration of 0. A changed m_duration is taken up
    // here, keeping the direction.
    float AmountPerDelta();
    float TweenFactor() const { return m_factor; }
    // Clamped to [0, 1].
    void SetTweenFactor(float factor);
    PlayDirection direction();

    virtual void OnFinish();
    virtual bool IsFinish();
    // Sets the direction, rewinds, enables and takes one step at once.
    virtual void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction (factor 1 when reversing), sampled there.
    void ResetToBeginning();
    // Reverses where it stands (forwards from factor 0) and enables.
    void Toggle();
    // Eases the factor and applies it.
    void Sample(float factor, bool isFinished);
    Platform::ListenerId AddOnFinished(finishedCallback callback);
    void RemoveOnFinished(Platform::ListenerId listener);
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // The object's first T of group 0 (a new T when it has none), reset to run `duration`
    // seconds once after `delay`, and enabled. Ease and finished listeners are kept.
    template <class T> static T* Begin(Platform::SceneObject& object, float duration, float delay)
    {
        static_assert(std::is_base_of_v<Tweener, T>);
        T* tweener = object.GetComponent<T>();
        if (tweener && tweener->m_tweenGroup != 0)
        {
            tweener = nullptr;
            for (T* candidate : object.GetComponents<T>())
            {
                if (candidate->m_tweenGroup == 0)
                {
                    tweener = candidate;
                    break;
                }
            }
        }
        if (!tweener)
        {
            tweener = object.AddComponent<T>();
        }
        if (!tweener)
        {
            ReportAddFailed(T::TYPE_NAME, object);
            return nullptr;
        }
        tweener->BeginRun(duration, delay);
        return tweener;
    }

protected:
    Tweener() = default;
    // Designer values and listeners; no run state.
    Tweener(const Tweener& other)
        : Platform::Behaviour(other), TweenerValues(other), OnFinishEvent(other.OnFinishEvent)
    {
    }

    // Applies an eased factor to the property.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    // A kind's Begin: Begin<T>, then `setup` sets the start and end values; with no duration the
    // tweener lands on the end at once and stops.
    template <class T, class Setup>
    static T* BeginWith(Platform::SceneObject& object, float duration, float delay, Setup&& setup)
    {
        T* tweener = Begin<T>(object, duration, delay);
        if (tweener)
        {
            setup(*tweener);
            tweener->EndAtOnceWhenInstant(duration);
        }
        return tweener;
    }

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

    Platform::Handle<Platform::Transform> m_transform;
    bool m_started{false};
    float m_startTime{0.0f};
    float m_curDuration{0.0f};
    float m_amountPerDelta{1000.0f};
    float m_factor{0.0f};

private:
    static void ReportAddFailed(std::string_view typeName, const Platform::SceneObject& object);
    void BeginRun(float duration, float delay);
    void EndAtOnceWhenInstant(float duration);
    void DoUpdate();
    float Now() const;
    float Delta() const;
    bool UsesRealTime() const;
    void StartDriver();
    void Tick();

    // Runs while the tweener is enabled on an active object, paused otherwise.
    Platform::Tween m_driver;
};

} // namespace Qel::Tween
