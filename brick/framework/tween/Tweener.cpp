/*
 * Runs the clock shared by the tweeners. While enabled, an endless driver tween calls Tick each
 * step, or OnPhysicsStep takes over when m_useFixedUpdate is set; both lead to DoUpdate. That
 * waits out the delay, moves m_factor by the signed m_amountPerDelta, applies the loop style and
 * calls Sample, which eases the factor and passes it to the subclass's OnUpdate. The sign of
 * m_amountPerDelta is the direction, and clearing m_started makes the next update fix a new start
 * time.
 */
#include "brick/framework/tween/Tweener.h"

#include <cmath>
#include <string>
#include <utility>

#include "brick/framework/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"

namespace Qel::Tween
{

namespace
{
constexpr std::string_view UNABLE_TO_ADD_ERROR = "Unable to add ";
constexpr std::string_view TO = " to ";
// One loop of the endless driver tween; its value is never read.
constexpr float DRIVER_LOOP_SECONDS = 1.0f;
// Large enough that a delta above a millisecond carries the factor from 0 past 1.
constexpr float INSTANT_AMOUNT_PER_DELTA = 1000.0f;

bool IsZero(float duration)
{
    return Platform::Mathf::Approximately(duration, 0.0f);
}
} // namespace

Platform::Transform& Tweener::CachedTransform()
{
    // Covers calls made before OnCreated has filled the cache.
    if (!m_transform)
    {
        m_transform = GetTransform();
    }
    return *m_transform;
}

float Tweener::AmountPerDelta()
{
    if (IsZero(m_duration))
    {
        return INSTANT_AMOUNT_PER_DELTA;
    }
    // Subclasses may simply assign m_duration: a change is noticed here and the direction kept. At
    // -0.5 (2 seconds, reversed), a new duration of 4 gives -0.25.
    if (m_curDuration != m_duration)
    {
        m_curDuration = m_duration;
        const float amount = std::abs(1.0f / m_duration);
        m_amountPerDelta = m_amountPerDelta < 0.0f ? -amount : amount;
    }
    return m_amountPerDelta;
}

void Tweener::SetTweenFactor(float factor)
{
    // Nothing is sampled here; the object changes at the next update.
    m_factor = Platform::Mathf::Clamp01(factor);
}

PlayDirection Tweener::direction()
{
    return AmountPerDelta() < 0.0f ? PlayDirection::Reverse : PlayDirection::Forward;
}

void Tweener::OnFinish()
{
    OnFinishEvent.Invoke();
}

bool Tweener::IsFinish()
{
    return true;
}

void Tweener::Play(bool forward)
{
    const float amount = std::abs(AmountPerDelta());
    // Set before ResetToBeginning, which picks the starting end from the direction.
    m_amountPerDelta = forward ? amount : -amount;
    ResetToBeginning();
    if (!IsEnabled())
    {
        SetEnabled(true);
        m_started = false;
    }
    // Fixes the start time now, with a delta of 0. Without a delay, a Once run of zero duration
    // already finishes in this call.
    DoUpdate();
}

void Tweener::ResetToBeginning()
{
    m_started = false;
    m_factor = AmountPerDelta() < 0.0f ? 1.0f : 0.0f;
    // Shows the starting value at once, even if a delay is still to be waited out.
    Sample(m_factor, false);
}

void Tweener::Toggle()
{
    // Above 0 the direction flips, so a run at 0.3 going forwards turns back; at 0 it can only go
    // forwards.
    m_amountPerDelta = m_factor > 0.0f ? -AmountPerDelta() : std::abs(AmountPerDelta());
    SetEnabled(true);
}

void Tweener::Sample(float factor, bool isFinished)
{
    OnUpdate(Detail::EaseFactor(m_easeType, m_steeperCurves, factor), isFinished);
}

Platform::ListenerId Tweener::AddOnFinished(finishedCallback callback)
{
    return OnFinishEvent.Add(std::move(callback));
}

void Tweener::RemoveOnFinished(Platform::ListenerId listener)
{
    OnFinishEvent.Remove(listener);
}

void Tweener::EndAtOnceWhenInstant(float duration)
{
    if (duration <= 0.0f)
    {
        // Samples the end directly; m_factor is not moved and OnFinish is not called.
        Sample(1.0f, true);
        SetEnabled(false);
    }
}

void Tweener::OnCreated()
{
    m_transform = GetTransform();
    SetEnabled(m_playAtStart);
}

void Tweener::OnStarted()
{
    // Fixes the start time before the first advance, as a run started by Play would be.
    if (!m_started)
    {
        DoUpdate();
    }
}

void Tweener::OnEnabled()
{
    // Kept paused while disabled, so enabling again costs no new tween.
    if (m_driver.IsActive())
    {
        m_driver.Play();
    }
    else
    {
        StartDriver();
    }
}

void Tweener::OnDisabled()
{
    // Enabling again waits for the delay again; the factor stays where it stood.
    m_started = false;
    m_driver.Pause();
}

void Tweener::OnPhysicsStep()
{
    if (m_useFixedUpdate)
    {
        DoUpdate();
    }
}

void Tweener::ReportAddFailed(std::string_view typeName, const Platform::SceneObject& object)
{
    Log::Error(std::string(UNABLE_TO_ADD_ERROR) + std::string(typeName) + std::string(TO) + object.GetName());
}

void Tweener::BeginRun(float duration, float delay)
{
    m_started = false;
    m_factor = 0.0f;
    m_duration = duration;
    m_curDuration = duration;
    m_delay = delay;
    // As m_curDuration already matches, AmountPerDelta keeps this amount: 0.5 for 2 seconds, 1000
    // for a duration of 0 or below.
    m_amountPerDelta = duration > 0.0f ? std::abs(1.0f / duration) : INSTANT_AMOUNT_PER_DELTA;
    m_loopStyle = LoopStyle::Once;
    m_animationCurve.SetDefault();
    // Last, so the run's settings are in place when enabling takes effect.
    SetEnabled(true);
}

void Tweener::DoUpdate()
{
    const float now = Now();
    float delta = Delta();
    if (!m_started)
    {
        m_started = true;
        const bool skipDelay = m_amountPerDelta < 0.0f && m_ignoreDelayAtReverse;
        m_startTime = skipDelay ? now : now + m_delay;
        // Time that passed before the start must not count towards the run.
        delta = 0.0f;
    }
    if (now < m_startTime)
    {
        return;
    }
    // A zero duration crosses the whole range in one step.
    m_factor += IsZero(m_duration) ? 1.0f : AmountPerDelta() * delta;

    switch (m_loopStyle)
    {
    case LoopStyle::Loop:
        if (m_factor > 1.0f)
        {
            // 1.25 becomes 0.25, so the overshoot carries into the next lap.
            m_factor -= std::floor(m_factor);
        }
        break;
    case LoopStyle::PingPong:
        if (m_factor > 1.0f)
        {
            // Reflects the overshoot: 1.25 becomes 0.75, now heading down.
            m_factor = 1.0f - (m_factor - std::floor(m_factor));
            m_amountPerDelta = -m_amountPerDelta;
        }
        else if (m_factor < 0.0f)
        {
            // The same at the lower end: -0.25 becomes 0.25, heading up; floor drops whole laps
            // after a very long step.
            m_factor = -m_factor;
            m_factor -= std::floor(m_factor);
            m_amountPerDelta = -m_amountPerDelta;
        }
        break;
    case LoopStyle::Once:
        // Landing exactly on 0 or 1 does not finish a timed run; the step beyond it does.
        if (IsZero(m_duration) || m_factor > 1.0f || m_factor < 0.0f)
        {
            m_factor = Platform::Mathf::Clamp01(m_factor);
            Sample(m_factor, true);
            // Disabled before the listeners are called, so one that starts a new run is not
            // switched off afterwards.
            SetEnabled(false);
            OnFinish();
            return;
        }
        break;
    }
    Sample(m_factor, false);
}

float Tweener::Now() const
{
    return UsesRealTime() ? Platform::Time::UnscaledTime() : Platform::Time::GameTime();
}

float Tweener::Delta() const
{
    // Inside a physics step the game delta reads as the fixed step.
    return UsesRealTime() ? Platform::Time::UnscaledDeltaTime() : Platform::Time::DeltaTime();
}

bool Tweener::UsesRealTime() const
{
    // Fixed updates take precedence over m_ignoreTimeScale. Now and Delta both ask here, so the
    // delay and the advance use the same clock.
    return m_ignoreTimeScale && !m_useFixedUpdate;
}

void Tweener::StartDriver()
{
    // The callback holds a handle and checks it at each step instead of relying on a raw pointer.
    const Platform::Handle<Tweener> self(this);
    // Real time, so it keeps calling while the game is paused; each step picks its own source.
    m_driver = Platform::Tweens::Virtual(0.0f, 1.0f, DRIVER_LOOP_SECONDS, nullptr)
                   .SetEase(Platform::Ease::Linear)
                   .SetLoops(-1)
                   .SetUpdate(true)
                   .SetLink(*this)
                   .OnUpdate(
                       [self]
                       {
                           if (Tweener* tweener = self.Get())
                           {
                               tweener->Tick();
                           }
                       });
}

void Tweener::Tick()
{
    // Someone resuming every tween of the library must not move a disabled tweener.
    if (!m_useFixedUpdate && IsActiveAndEnabled())
    {
        DoUpdate();
    }
}

} // namespace Qel::Tween
