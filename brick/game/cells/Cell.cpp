/*
 * Runs a board cell from creation through fading in, scrolling and being hit to its return to the
 * pool. The cell collects its function and action components once, then passes events on to them:
 * functions hear of ball contacts and destruction, actions of deployment, activation, stored state
 * and scrolling. Movement and fades finish later through callbacks wrapped by WhileAlive, which
 * drops those whose cell is gone or in another use. The hit tweens and the hit effect's timer are
 * kept between hits and restarted rather than rebuilt.
 */
#include "brick/game/cells/Cell.h"

#include "brick/game/actions/Fader.h"
#include "brick/game/actions/Motor.h"
#include "brick/game/ball/Ball.h"
#include "brick/game/board/IPlayBoard.h"
#include "brick/game/functions/Function.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace Talvor
{

using Mirtle::Ovindo::Tarsk::Level;

namespace
{
// Runs `call` on each component that still lives. By index and through the handles, so a hook
// that destroys cells meanwhile is safe, and a turn's many calls allocate nothing.
template <class T, class Call> void ForEachAlive(const std::vector<Platform::Handle<T>>& handles, Call call)
{
    for (std::size_t i = 0; i < handles.size(); ++i)
    {
        if (T* component = handles[i].Get())
        {
            call(*component);
        }
    }
}
} // namespace

// Yields null once the level is gone. The lock ends with this call, so the pointer is good only
// while another owner keeps the level alive; use it at once and do not store it.
Level::Slot* SlotRef::Get() const
{
    const std::shared_ptr<Level> level = m_level.lock();
    return level ? level->GetSlot(m_point) : nullptr;
}

void Cell::OnCreated()
{
    Entity::OnCreated();
    m_fader = GetComponent<Action::Fader>();
    std::vector<Function::Function*> functions;
    GetSceneObject().GetComponents(functions);
    m_functions.assign(functions.begin(), functions.end());
    std::vector<Action::Action*> actions;
    GetSceneObject().GetComponents(actions);
    m_actions.assign(actions.begin(), actions.end());
    // Both lists are complete before the first Initialize runs, so one that calls back into the
    // cell reaches all its components. The motor handle is filled only at the end of this method,
    // so GetMotor cannot be relied on from there.
    for (Function::Function* function : functions)
    {
        function->Initialize(*this);
    }
    for (Action::Action* action : actions)
    {
        action->Initialize(*this);
    }
    if (Platform::ParticleSystem* fx = m_hitFx.Get())
    {
        fx->GetSceneObject().SetActive(false);
    }
    std::vector<Platform::ParticleSystem*> systems;
    GetSceneObject().GetComponentsInChildren(systems, true);
    for (Platform::ParticleSystem* system : systems)
    {
        if (system->Main().loop)
        {
            system->Stop(false);
        }
    }
    if (Platform::SpriteRenderer* body = m_renderer.Get())
    {
        // The resting scale sets the strength of the punch in PlayHitAnimation, so it is read
        // before any hit can distort it.
        m_defScale = body->GetTransform().LocalScale();
    }
    m_motor = GetComponent<Action::Motor>();
}

void Cell::OnEnabled()
{
    Entity::OnEnabled();
    if (Action::Fader* fader = m_fader.Get())
    {
        fader->SetEnabled(false);
    }
    if (Platform::SpriteRenderer* flash = m_hitRenderer.Get())
    {
        flash->GetSceneObject().SetActive(false);
    }
}

void Cell::OnDisabled()
{
    // Completing, rather than leaving them midway, puts the body back to its resting scale and
    // runs the fade's callback, which hides the flash.
    for (Platform::Tween* tween : {&m_hitBodyTweener, &m_hitScaleTweener, &m_hitFadeTweener})
    {
        if (tween->IsActive())
        {
            tween->Complete();
        }
    }
}

// The handle guards against a destroyed cell, the generation against a reused one. A pooled object
// can still be alive when an old tween or fade reports, and without the second test that report
// would activate or destroy the cell in its new use.
std::function<void()> Cell::WhileAlive(std::function<void(Cell&)> call)
{
    return [self = Platform::Handle<Cell>(this), generation = Generation(), call = std::move(call)]
    {
        Cell* cell = self.Get();
        if (cell && cell->Generation() == generation)
        {
            call(*cell);
        }
    };
}

Action::Fader* Cell::GetFader() const
{
    return m_fader.Get();
}

Action::Motor* Cell::GetMotor() const
{
    return m_motor.Get();
}

void Cell::AttachTo(IPlayBoard& board, bool resetScale, bool attachTransform)
{
    Entity::AttachTo(board, resetScale, attachTransform);
}

void Cell::OnInactiveResuable()
{
    Entity::OnInactiveResuable();
    Platform::Tweens::Kill(GetSceneObject());
    if (Level::Slot* slot = ReferedSlot.Get())
    {
        // Another cell may have been filed in the slot since, and its entry must survive this
        // one's return to the pool.
        if (slot->m_entity.Get() == this)
        {
            slot->m_entity.Reset();
        }
    }
    ReferedSlot = {};
}

void Cell::SetFieldPosition(int x, int y)
{
    Entity::SetFieldPosition(x, y);
    ForEachAlive(m_actions, [](Action::Action& action) { action.OnDeployed(); });
}

void Cell::Activate()
{
    Entity::Activate();
    ForEachAlive(m_actions, [](Action::Action& action) { action.SetEnabled(true); });
    EnableMotor(true);
}

// Mirrors Activate: there the base call comes first and the actions are enabled after it, here the
// actions are disabled before the base call.
void Cell::Inactivate()
{
    ForEachAlive(m_actions, [](Action::Action& action) { action.SetEnabled(false); });
    Entity::Inactivate();
}

void Cell::StoreCurrentState()
{
    ForEachAlive(m_actions, [](Action::Action& action) { action.StoreCurrentState(); });
}

void Cell::ResetoreState()
{
    ForEachAlive(m_actions, [](Action::Action& action) { action.ResetoreState(); });
}

void Cell::OnEntityDestroyed()
{
    // Functions hear of the end only if the cell was active, so one removed before its fade-in
    // completes goes without their effects.
    if (IsActive)
    {
        ForEachAlive(m_functions, [](Function::Function& function) { function.OnInvalidated(); });
    }
    Entity::OnEntityDestroyed();
}

void Cell::OnUpdatedRow()
{
    // The state is stored before the motor starts again, so it describes the cell at rest in its
    // new row.
    StoreCurrentState();
    if (IsActive)
    {
        EnableMotor(true);
    }
    if (!m_ignoreScrollDown)
    {
        ForEachAlive(m_actions, [](Action::Action& action) { action.OnScrollDown(); });
    }
}

// Any alpha above zero keeps the collider on, even 0.01. The value replaces each sprite's own
// alpha instead of scaling it, and the particle systems are stopped whatever the value, 1
// included.
void Cell::Alpha(float alpha)
{
    if (alpha > 0.0f)
    {
        TurnOnCollider();
    }
    else
    {
        TurnOffCollider();
    }
    std::vector<Platform::SpriteRenderer*> sprites;
    GetSceneObject().GetComponentsInChildren(sprites, true);
    for (Platform::SpriteRenderer* sprite : sprites)
    {
        Platform::Color c = sprite->GetColor();
        c.a = alpha;
        sprite->SetColor(c);
    }
    std::vector<Platform::ParticleSystem*> systems;
    GetSceneObject().GetComponentsInChildren(systems, false);
    for (Platform::ParticleSystem* system : systems)
    {
        system->Stop(true);
    }
}

bool Cell::OnTrigger(Ball& ball)
{
    const std::uint64_t identity = IdentityOf(GetSceneObject());
    // Repeated contacts with the same cell count once until the ball's record changes: touching A,
    // A, B, A triggers on the first, third and fourth.
    if (ball.LatestHitObject == identity)
    {
        return false;
    }
    if (Platform::ParticleSystem* fx = m_hitFx.Get())
    {
        RestartHitFx(*fx);
    }
    if (IPlayBoard* board = Board())
    {
        ForEachAlive(m_functions,
                     [board, &ball](Function::Function& function) { function.OnTrigger(*board, ball); });
    }
    // Written after the functions have run, so they still see the ball's previous object, and a
    // value they set here is overwritten.
    ball.LatestHitObject = identity;
    return true;
}

void Cell::OnSpawned()
{
    Platform::Transform& t = GetTransform();
    // Read before the raise, as it is the tween's goal: a cell placed at 3 jumps to 4 and drops
    // back to 3.
    const float restY = t.LocalPosition().y;
    Platform::Vector3 raised = t.LocalPosition();
    raised.y += 1.0f;
    t.SetLocalPosition(raised);
    Platform::Tweens::LocalMoveY(t, restY, SPAWN_DURATION).SetEase(Platform::Ease::OutQuad);
    StoreCurrentState();
    FadeIn(SPAWN_DURATION, true);
}

void Cell::ScrollDown()
{
    // A cell that stays put still stores its state and has its motor started if active;
    // OnUpdatedRow leaves out only the actions' scroll step.
    if (m_ignoreScrollDown)
    {
        OnUpdatedRow();
        return;
    }
    if (IsActive)
    {
        EnableMotor(false);
    }
    Platform::Transform& t = GetTransform();
    // The goal is taken from the current position, so slides must not overlap: from 5 a cell goes
    // to 4, but a second call at 4.4 would aim at 3.4. The motor stays stopped until OnUpdatedRow.
    Platform::Tweens::LocalMoveY(t, t.LocalPosition().y - 1.0f, SCROLL_DOWN_DURATION)
        .SetEase(Platform::Ease::OutQuad)
        .OnComplete(WhileAlive([](Cell& cell) { cell.OnUpdatedRow(); }));
}

// Activation hangs on the fader's completion. Without a fader this does nothing and the cell is
// not activated here, whereas FadeOut then destroys the cell at once if asked to.
void Cell::FadeIn(float duration, bool afterActivate)
{
    if (Action::Fader* fader = m_fader.Get())
    {
        fader->FadeIn(duration, afterActivate ? WhileAlive([](Cell& cell) { cell.Activate(); })
                                              : std::function<void()>());
    }
}

void Cell::FadeOut(float duration, bool afterDestroy)
{
    if (Action::Fader* fader = m_fader.Get())
    {
        fader->FadeOut(duration, afterDestroy ? WhileAlive([](Cell& cell) { cell.OnEntityDestroyed(); })
                                              : std::function<void()>());
        return;
    }
    if (afterDestroy)
    {
        OnEntityDestroyed();
    }
}

void Cell::PlayHitAnimation()
{
    const float now = Platform::Time::GameTime();
    // Hits inside the interval are dropped without moving the recorded time, so a steady stream of
    // them still plays the animation at regular gaps.
    if (now - m_latestHitTime < HIT_ANIMATION_INTERVAL)
    {
        return;
    }
    if (Platform::SpriteRenderer* body = m_renderer.Get())
    {
        if (!m_hitBodyTweener.IsActive())
        {
            m_hitBodyTweener = Platform::Tweens::PunchScale(body->GetTransform(), m_defScale * HIT_PUNCH,
                                                            HIT_ANIMATION_DURATION, 10, 1.0f)
                                   .SetAutoKill(false)
                                   .SetLink(GetSceneObject());
        }
        else
        {
            // Ends the running punch first, so the restart begins from the resting scale and quick
            // hits do not add up.
            m_hitBodyTweener.Complete();
            m_hitBodyTweener.Restart();
        }
    }
    if (Platform::SpriteRenderer* flash = m_hitRenderer.Get())
    {
        Platform::Transform& ft = flash->GetTransform();
        // The two flash tweens are treated as a pair: if either is gone, both are killed and built
        // anew.
        const bool first = !m_hitScaleTweener.IsActive() || !m_hitFadeTweener.IsActive();
        if (!first)
        {
            m_hitScaleTweener.Complete();
            m_hitFadeTweener.Complete();
        }
        // Has to follow the Complete calls, because completing a running fade fires the callback
        // that switches the flash off. Scale and colour go back to their starting values before
        // the tweens run.
        ft.SetLocalScale(Platform::Vector3::One());
        flash->SetColor(m_hitColor);
        flash->GetSceneObject().SetActive(true);
        if (first)
        {
            m_hitScaleTweener.Kill();
            m_hitFadeTweener.Kill();
            m_hitScaleTweener = Platform::Tweens::Scale(ft, m_hitScale, HIT_ANIMATION_DURATION)
                                    .SetAutoKill(false)
                                    .SetLink(GetSceneObject());
            Platform::Handle<Platform::SceneObject> flashObject(&flash->GetSceneObject());
            m_hitFadeTweener = Platform::Tweens::Fade(*flash, 0.0f, HIT_ANIMATION_DURATION)
                                   .SetAutoKill(false)
                                   .SetLink(GetSceneObject())
                                   .OnComplete(
                                       [flashObject]
                                       {
                                           if (Platform::SceneObject* o = flashObject.Get())
                                           {
                                               o->SetActive(false);
                                           }
                                       });
        }
        else
        {
            m_hitScaleTweener.Restart();
            m_hitFadeTweener.Restart();
        }
    }
    m_latestHitTime = now;
}

// Restarts only once the time left has fallen to a set share of the effect's length. With a share
// of 0.5 and a 1 s effect, hits in the first half second would leave it playing. OnTrigger skips
// this test and restarts at once.
void Cell::ActivateHitFx(bool hit)
{
    Platform::ParticleSystem* fx = m_hitFx.Get();
    if (!hit || !fx)
    {
        return;
    }
    if (m_hitFxTime <= HIT_FX_RESTART_SHARE * fx->Main().duration)
    {
        RestartHitFx(*fx);
    }
}

void Cell::RestartHitFx(Platform::ParticleSystem& fx)
{
    m_hitFxTime = fx.Main().duration;
    // The object is switched off between uses, so it must be active before Play. Clearing removes
    // particles left from the previous run.
    fx.GetSceneObject().SetActive(true);
    fx.Stop(true, Platform::ParticleStopBehavior::StopEmittingAndClear);
    fx.Play(true);
}

void Cell::OnFrame()
{
    // Zero means no effect is running. The timer is set to exactly 0 when it runs out, so the
    // object is switched off once per run.
    if (m_hitFxTime <= 0.0f)
    {
        return;
    }
    m_hitFxTime -= Platform::Time::DeltaTime();
    if (m_hitFxTime <= 0.0f)
    {
        m_hitFxTime = 0.0f;
        if (Platform::ParticleSystem* fx = m_hitFx.Get())
        {
            fx->GetSceneObject().SetActive(false);
        }
    }
}

void Cell::EnableMotor(bool on)
{
    if (Action::Motor* motor = m_motor.Get())
    {
        if (on)
        {
            motor->Move();
        }
        else
        {
            motor->Stop();
        }
    }
}

void Cell::OnHitFailedLine()
{
    if (IPlayBoard* board = Board())
    {
        board->ForceFailed();
    }
}

} // namespace Talvor
