/*
 * Runs the volley as a state machine: a press turns standby into aiming, the release starts
 * launching, the last shot leads to recovery, and recovery ends in wait. Balls move between lists:
 * m_activeBalls is the volley, m_temporaryBalls marks those of its balls that leave after it,
 * m_additionalBalls holds gained balls until ApplyAdditionalBall, and m_pool keeps idle ones for
 * reuse. The first ball to drop fixes the indicator's place; later ones fly there, and the
 * launcher moves under it once recovery completes. Initialize must precede the prepare state,
 * which reads the board for its ball count.
 */
#include "brick/game/ball/Launcher.h"

#include <algorithm>

#include "brick/framework/EventMessenger.h"
#include "brick/framework/Log.h"
#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/framework/ui/UIManager.h"
#include "brick/framework/ui/floating/FloatingDigitDriver.h"
#include "brick/game/ball/Angles.h"
#include "brick/game/ball/Guider.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/config/Configure.h"
#include "brick/game/content/SoundClips.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace Talvor
{

namespace
{
constexpr std::string_view NO_BALLS_WARNING = "A volley of no balls starts with one ball.";
constexpr double RECOVERY_POLL = 0.5;
// Seconds a dropped ball waits before flying home; balls called back by Recovery wait RECALL_DELAY
// instead.
constexpr float FLY_BACK_DELAY = 0.05f;
constexpr float RECALL_DELAY = 0.15f;
constexpr float GATHER_DURATION = 0.3f;
constexpr float GAINED_FALL_SECONDS_PER_UNIT = 0.12f;
const Platform::Vector3 LABEL_LEFT{-0.6f, 0.25f, 0.0f};
const Platform::Vector3 LABEL_RIGHT{0.6f, 0.25f, 0.0f};

// Puts a pooled effect at the parent's origin. Position and scale are set after parenting because
// a reused instance may still carry those of its last use; without an instance nothing happens.
void SpawnEffect(const Platform::SceneObject* tmpl, Platform::Transform& parent)
{
    if (Platform::SceneObject* fx = Qel::ObjectPoolManager::InstantiateWithPool(tmpl))
    {
        fx->GetTransform().SetParent(&parent, false);
        fx->GetTransform().SetLocalPosition({});
        fx->GetTransform().SetLocalScale(Platform::Vector3::One());
    }
}

// Calls the listeners there were at the call; one may add listeners meanwhile, called from the next
// time. Each is moved out while it runs (a move never allocates, where copying the list would copy
// every callback) and put back after.
void CallEach(std::vector<std::function<void()>>& listeners)
{
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // The list is reached by index on both sides of the call, since a listener that adds
        // another may make the vector reallocate and would leave a reference dangling. A listener
        // must not shorten the list, or the index could run past its end.
        std::function<void()> listener = std::move(listeners[i]);
        if (listener)
        {
            listener();
        }
        listeners[i] = std::move(listener);
    }
}
} // namespace

// ---- Set-up ----

void Launcher::PreInitialize()
{
    StateMachine::PreInitialize();
    // The three callbacks of a state are its update, its entry and its exit, in that order; a null
    // one is simply not needed.
    AddState(
        STATE_PREPARE, nullptr, [this] { EnterPrepareState(); }, nullptr);
    AddState(
        STATE_STANDBY, nullptr,
        [this]
        {
            m_isStandby = true;
            // The helper comes up on each entry to standby, including after a cancelled aim, until
            // the first launch clears the flag.
            if (m_isFirstAiming)
            {
                if (BrickPlayBoard* board = Board())
                {
                    board->ActivateHelper();
                }
            }
        },
        [this] { m_isStandby = false; });
    AddState(
        STATE_AIMING, nullptr, [this] { EnterAiming(); }, [this] { LeaveAiming(); });
    AddState(
        STATE_LAUNCHING, [this](double t) { return UpdateLaunching(t); }, [this] { EnterLaunching(); },
        nullptr);
    AddState(
        STATE_RECOVERY, [this](double t) { return UpdateRecovery(t); }, nullptr, nullptr);
    // No callbacks: the launcher rests here until another state is set.
    AddState(STATE_WAIT, nullptr, nullptr, nullptr);
}

void Launcher::PostInitialize()
{
    // Being a function static, the hook is created once, however many launchers pass through here.
    static const Platform::ResetHook s_reset{[] { s_instance.Reset(); }};
    s_instance = this;
    // Kept as the home place: EnterPrepareState takes y and z from it, and x too unless a random
    // one is drawn.
    m_deployedPosition = GetTransform().LocalPosition();
}

void Launcher::OnDestroyed()
{
    // A launcher that has already been replaced must not clear its successor's entry.
    if (s_instance.Get() == this)
    {
        s_instance.Reset();
    }
}

void Launcher::OnEnabled()
{
    m_paused = false;
    EventMessenger::AddListener(Message::Resume, *this, &Launcher::OnResume);
    EventMessenger::AddListener(Message::Pause, *this, &Launcher::OnPause);
}

void Launcher::OnDisabled()
{
    // Temporary balls go first. They are also in m_activeBalls, so in the reverse order they would
    // be handed back by CleanupBalls and then put into m_pool again. This way they reach m_pool
    // once and are released from there.
    CleanupInvalidBalls();
    CleanupBalls();
    EventMessenger::RemoveListener(Message::Resume, *this, &Launcher::OnResume);
    EventMessenger::RemoveListener(Message::Pause, *this, &Launcher::OnPause);
    StateMachine::OnDisabled();
}

void Launcher::OnResume()
{
    // An aim interrupted by a pause is dropped rather than continued, as the release of the button
    // may have gone unnoticed meanwhile. Leaving the state also clears m_touched, so a new press
    // is needed.
    if (IsState(STATE_AIMING))
    {
        SetState(STATE_STANDBY);
    }
    m_paused = false;
}

void Launcher::Initialize(BrickPlayBoard& board)
{
    m_board = &board;
    m_parentTranform =
        board.m_ballLayer ? board.m_ballLayer : Platform::Handle<Platform::Transform>(&board.GetTransform());
    if (Guider* guider = m_guider.Get())
    {
        guider->Initialize();
    }
}

BrickPlayBoard* Launcher::Board() const
{
    return m_board.Get();
}

Platform::Transform* Launcher::SpawnPoint() const
{
    // Without a separate spawn transform the launcher's own serves, so the result is never null.
    return m_spawnTransform ? m_spawnTransform.Get() : &GetTransform();
}

float Launcher::BallRadius() const
{
    const Ball* ball = m_refCurrentBall.Get();
    return ball ? ball->m_radius : 0.0f;
}

Platform::Vector3 Launcher::GetBallSpawnPosition() const
{
    return SpawnPoint()->Position();
}

void Launcher::AddRecoveryCompletedListener(std::function<void()> listener)
{
    onRecoveryCompleted.push_back(std::move(listener));
}

void Launcher::AddActivateSpeedUpListener(std::function<void()> listener)
{
    onActivateSpeedUp.push_back(std::move(listener));
}

void Launcher::ResetSpawnRotation()
{
    // The launcher's own transform is left alone when it stands in as the spawn point; SetAngle
    // makes the same distinction.
    if (m_spawnTransform)
    {
        m_spawnTransform->SetLocalRotation(Platform::Quaternion::Identity());
    }
}

void Launcher::ShowCount(int count)
{
    if (Platform::TextMesh* label = m_indicatorText.Get())
    {
        label->SetText(Platform::Format(COUNT_FORMAT, count));
    }
}

// ---- Balls ----

Ball* Launcher::CreateBall()
{
    Ball* ball = nullptr;
    // Idle balls are reused from the back of the list, and handles whose ball is gone are thrown
    // away on the way.
    while (!ball && !m_pool.empty())
    {
        ball = m_pool.back().Get();
        m_pool.pop_back();
    }
    if (!ball)
    {
        ball = Qel::ObjectPoolManager::InstantiateWithPool<Ball>(m_ballPrefab.Get());
        if (!ball)
        {
            return nullptr;
        }
        ball->GetTransform().SetParent(m_parentTranform.Get(), false);
        ball->GetTransform().SetLocalScale(Platform::Vector3::One());
        // The callbacks hold a handle instead of `this`, because a ball may outlive the launcher
        // in the shared pool. They are set only on a ball newly taken from there; one from m_pool
        // still has them.
        const Platform::Handle<Launcher> self(this);
        ball->onDropped = [self](Ball& dropped, Platform::Vector3 point)
        {
            if (Launcher* launcher = self.Get())
            {
                launcher->OnDropped(dropped, point);
            }
        };
        ball->onRecovered = [self]
        {
            if (Launcher* launcher = self.Get())
            {
                launcher->ShowCount(launcher->RecoveredBallCount());
            }
        };
    }
    ball->GetTransform().SetPosition(GetBallSpawnPosition());
    // Balls are handed out hidden; Ball::Activate shows them when they are fired.
    ball->GetSceneObject().SetActive(false);
    if (BrickPlayBoard* board = Board())
    {
        ball->AttachTo(*board, true, false);
    }
    return ball;
}

// Appends to m_activeBalls without emptying it, so Clear has to come first where a fresh set is
// wanted. The first ball becomes the reference for the guide and for BallRadius.
void Launcher::InitBall(int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (Ball* ball = CreateBall())
        {
            m_activeBalls.emplace_back(ball);
        }
    }
    m_refCurrentBall = m_activeBalls.empty() ? Platform::Handle<Ball>() : m_activeBalls.front();
    if (Platform::SpriteRenderer* picture = m_ballRenderer.Get())
    {
        picture->SetSprite(m_defaultSprite);
    }
    // The spawn point must be in place before the guide is moved to it below.
    SpawnPoint()->SetLocalPosition(BallDeployOffset());
    if (Guider* guider = m_guider.Get())
    {
        if (Ball* reference = m_refCurrentBall.Get())
        {
            guider->SetBall(*reference);
        }
        guider->GetTransform().SetPosition(GetBallSpawnPosition());
    }
    ShowCount(MaxBall());
}

void Launcher::EnterPrepareState()
{
    BrickPlayBoard* board = Board();
    int count = 0;
    if (board && board->GetLevelData())
    {
        // An initial count of 20 with 3 additional balls gives 23; without level data the count
        // stays 0 and falls back to one ball.
        count = board->GetLevelData()->m_initialBallCount +
                (board->GetLevel() ? board->GetLevel()->m_additionalBalls : 0);
    }
    if (count <= 0)
    {
        Qel::Log::Warning(NO_BALLS_WARNING);
        count = 1;
    }
    InitBall(count);
    m_isFirstAiming = true;
    GetSceneObject().SetActive(true);
    ResetSpawnRotation();
    float x = m_deployedPosition.x;
    if (UseRandomDeploy && !m_randomDeployTables.empty())
    {
        // Range leaves out its upper bound, as in the draw of 0 to 99 for Range(0, 100), so the
        // size of the table is a valid limit.
        x = m_randomDeployTables[static_cast<std::size_t>(
            Platform::Random::Range(0, static_cast<int>(m_randomDeployTables.size())))];
    }
    GetTransform().SetLocalPosition({x, m_deployedPosition.y, m_deployedPosition.z});
    SpawnPoint()->SetLocalPosition(BallDeployOffset());
    ShowIndicator({x, SpawnPoint()->LocalPosition().y, 0.0f});
}

void Launcher::Clear()
{
    Platform::Time::SetTimeScale(1.0f);
    if (Guider* guider = m_guider.Get())
    {
        guider->Inactive();
    }
    // Temporary balls are already covered by m_activeBalls. Going through their list as well would
    // put the same ball into m_pool twice, and two later requests would get one ball.
    for (auto* list : {&m_additionalBalls, &m_activeBalls})
    {
        for (const auto& handle : *list)
        {
            if (Ball* ball = handle.Get())
            {
                ball->CleanupRecovery();
                ball->Inactivate();
                ball->GetSceneObject().SetActive(false);
                m_pool.push_back(handle);
            }
        }
        list->clear();
    }
    m_firedBalls.clear();
    m_droppedBalls.clear();
    m_temporaryBalls.clear();
    m_ballSpawnIndex = 0;
}

// Takes the temporary balls out of the volley and parks them in m_pool. Their flight home is
// stopped first, so that its completion can't hide a ball that has been reused.
void Launcher::CleanupInvalidBalls()
{
    for (const auto& handle : m_temporaryBalls)
    {
        if (Ball* ball = handle.Get())
        {
            m_activeBalls.erase(std::remove(m_activeBalls.begin(), m_activeBalls.end(), handle),
                                m_activeBalls.end());
            ball->CleanupRecovery();
            ball->Inactivate();
            ball->GetSceneObject().SetActive(false);
            m_pool.push_back(handle);
        }
    }
    m_temporaryBalls.clear();
}

void Launcher::CleanupBalls()
{
    m_firedBalls.clear();
    m_droppedBalls.clear();
    for (const auto& handle : m_pool)
    {
        if (Ball* ball = handle.Get())
        {
            Qel::ObjectPoolManager::DestroyWithPool(&ball->GetSceneObject());
        }
    }
    m_pool.clear();
    for (const auto& handle : m_activeBalls)
    {
        if (Ball* ball = handle.Get())
        {
            // The ball goes back to the shared pool with its default picture and size.
            ball->ResetAbility();
            ball->Inactivate();
            Qel::ObjectPoolManager::DestroyWithPool(&ball->GetSceneObject());
        }
    }
    m_activeBalls.clear();
}

void Launcher::SetBallPrefab(const Platform::SceneObject* prefab)
{
    // With the same prefab the balls are kept. A different one releases the idle and active balls,
    // as they were built from the old prefab; the volley is empty until InitBall fills it again.
    if (m_ballPrefab.Get() == prefab)
    {
        return;
    }
    CleanupBalls();
    m_ballPrefab = prefab;
}

void Launcher::ResetBallAbility()
{
    m_ballAbility = Ball::Ability::None;
    if (Platform::SpriteRenderer* picture = m_ballRenderer.Get())
    {
        picture->SetSprite(m_defaultSprite);
    }
    for (const auto& handle : m_activeBalls)
    {
        if (Ball* ball = handle.Get())
        {
            ball->ResetAbility();
        }
    }
}

// Changes the launcher's picture and remembers the ability, but touches no ball. Fire applies it
// to each ball as it leaves, so balls already in flight keep what they had.
void Launcher::SetBallAbility(Ball::Ability ability)
{
    Platform::SpriteRenderer* picture = m_ballRenderer.Get();
    switch (ability)
    {
    case Ball::Ability::Reflect:
        if (picture)
        {
            picture->SetSprite(m_reflectSprite);
        }
        SpawnEffect(m_reflectFxPrefab.Get(), *SpawnPoint());
        break;
    case Ball::Ability::PowerUp:
        if (picture)
        {
            picture->SetSprite(m_powerSprite);
        }
        SpawnEffect(m_powerUpFxPrefab.Get(), *SpawnPoint());
        break;
    default:
        if (picture)
        {
            picture->SetSprite(m_defaultSprite);
        }
    }
    m_ballAbility = ability;
}

// Shows gained balls where they were won and lets them fall to the spawn height. They are out of
// play and aren't part of the volley until ApplyAdditionalBall.
void Launcher::AddBall(int count, Platform::Vector3 position)
{
    const float spawnY = GetBallSpawnPosition().y;
    for (int i = 0; i < count; ++i)
    {
        Ball* ball = CreateBall();
        if (!ball)
        {
            return;
        }
        m_additionalBalls.emplace_back(ball);
        ball->GetSceneObject().SetActive(true);
        ball->Inactivate(position);
        ball->SetDummy();
        // The time grows with the height so that the average fall speed is the same from anywhere:
        // 5 units take 5 x 0.12 = 0.6 s.
        Platform::Tweens::MoveY(ball->GetTransform(), spawnY,
                                (position.y - spawnY) * GAINED_FALL_SECONDS_PER_UNIT)
            .SetEase(Platform::Ease::OutQuad);
    }
}

void Launcher::AddTemporaryBall(float growthRate, bool isSilent)
{
    // The product is cut to a whole number: 25 balls at a rate of 0.5 give 12, unless ADDBALL_MIN
    // is larger.
    const int count =
        std::max(Configure::ADDBALL_MIN, static_cast<int>(static_cast<float>(MaxBall()) * growthRate));
    for (int i = 0; i < count; ++i)
    {
        if (Ball* ball = CreateBall())
        {
            // Each ball goes into both lists: the first gets it fired, the second gets it removed
            // after the volley.
            m_activeBalls.emplace_back(ball);
            m_temporaryBalls.emplace_back(ball);
        }
    }
    SpawnEffect(m_addBallFxPrefab.Get(), *SpawnPoint());
    if (!isSilent && Qel::UI::FloatingDigitDriver::IsValidInstance())
    {
        const Platform::Vector3 spawn = GetBallSpawnPosition();
        // The text appears at x = 0, at the height of the spawn point, wherever the launcher
        // stands.
        Qel::UI::FloatingDigitDriver::Instance()->Activate({0.0f, spawn.y, spawn.z},
                                                           Platform::Format(ADD_BALL_FORMAT, count),
                                                           Platform::Color::Magenta(), 1.0f);
    }
    ShowCount(MaxBall());
}

void Launcher::ApplyAdditionalBall()
{
    for (const auto& handle : m_additionalBalls)
    {
        if (Ball* ball = handle.Get())
        {
            // Hidden again, since from here on the ball is one of the volley and waits for its
            // shot.
            ball->GetSceneObject().SetActive(false);
            m_activeBalls.push_back(handle);
        }
    }
    m_additionalBalls.clear();
    ShowCount(MaxBall());
}

// Puts launcher and indicator back where they stood when aiming last began; EnterAiming stores
// that place.
void Launcher::RestorePosition()
{
    if (Platform::SceneObject* indicator = m_indicatorGroup.Get())
    {
        indicator->GetTransform().SetPosition(m_storedPosition + BallDeployOffset());
    }
    GetTransform().SetPosition(m_storedPosition);
    if (Platform::SceneObject* indicator = m_indicatorGroup.Get())
    {
        // Passing the indicator its own local position doesn't move it; the call turns it on and
        // puts the label on the proper side.
        ShowIndicator(indicator->GetTransform().LocalPosition());
    }
}

bool Launcher::IsIndicatorShown() const
{
    const Platform::SceneObject* indicator = m_indicatorGroup.Get();
    return indicator && indicator->IsActiveSelf();
}

void Launcher::ShowIndicator(Platform::Vector3 position)
{
    Platform::SceneObject* indicator = m_indicatorGroup.Get();
    if (!indicator)
    {
        return;
    }
    indicator->SetActive(true);
    indicator->GetTransform().SetLocalPosition(position);
    // The label goes on the side facing the middle: at x = -2 it sits at +0.6 and the line is
    // mirrored. An x of 0 counts as right.
    const bool left = position.x < 0.0f;
    if (Platform::TextMesh* label = m_indicatorText.Get())
    {
        label->GetTransform().SetLocalPosition(left ? LABEL_RIGHT : LABEL_LEFT);
    }
    if (Platform::SceneObject* line = m_indicatorLine.Get())
    {
        line->GetTransform().SetLocalScale(left ? Platform::Vector3(-1.0f, 1.0f, 1.0f)
                                                : Platform::Vector3::One());
    }
}

void Launcher::HideIndicator()
{
    if (Platform::SceneObject* indicator = m_indicatorGroup.Get())
    {
        indicator->SetActive(false);
    }
}

// ---- Aiming and firing ----

Platform::Camera* Launcher::TouchCamera() const
{
    if (Qel::UI::UIManager::IsValidInstance())
    {
        if (Platform::Camera* camera = Qel::UI::UIManager::Camera())
        {
            return camera;
        }
    }
    return Platform::Camera::Main();
}

void Launcher::AimAt(Platform::Vector3 screen)
{
    Platform::Camera* camera = TouchCamera();
    Guider* guider = m_guider.Get();
    if (!camera)
    {
        return;
    }
    const Platform::Vector3 world = camera->ScreenToWorldPoint(screen);
    const Platform::Transform& frame = guider ? guider->GetTransform() : *SpawnPoint();
    // The pointer gets the frame's own z before the conversion, so its depth on screen has no
    // influence on the angle.
    const Platform::Vector3 local = frame.InverseTransformPoint({world.x, world.y, frame.Position().z});
    if (local.y > 0.0f)
    {
        // A local point of (1, 1) gives 45 - 90 = -45 degrees, which is up and to the right.
        SetAngle(AngleOfDirection({local.x, local.y}));
        return;
    }
    // A point level with or below the frame's origin gives no upward shot, so the last angle is
    // kept and traced again.
    SetAngle(m_curAngle);
}

void Launcher::SetAngle(float angle)
{
    // With a limit of 80, an angle of -95 becomes -80. The guide gets the limited value, which is
    // also the one Fire reads back.
    if (std::fabs(angle) > m_maxAngle)
    {
        angle = angle < 0.0f ? -m_maxAngle : m_maxAngle;
    }
    m_curAngle = angle;
    if (Guider* guider = m_guider.Get())
    {
        guider->SetGuideAngle(angle);
    }
    if (m_spawnTransform)
    {
        m_spawnTransform->SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
}

void Launcher::HandleTouch()
{
    const Platform::Vector3 pointer = Platform::Input::MousePosition();
    if (IsState(STATE_STANDBY))
    {
        // A new aim needs a fresh press while time is running; with a time scale of 0 the press is
        // ignored.
        if (m_touched || Platform::Time::TimeScale() <= 0.0f || !Platform::Input::GetMouseButtonDown(0))
        {
            return;
        }
        if (Qel::UI::UIManager::IsValidInstance() && Qel::UI::UIManager::Instance()->IsCoveredUI())
        {
            return;
        }
        Platform::Camera* camera = TouchCamera();
        Platform::RaycastHit hit;
        // The press must land on something in the touch layers; elsewhere it doesn't start an aim.
        if (!camera || !Platform::Physics::Raycast(camera->ScreenPointToRay(pointer), hit,
                                                   Platform::Physics::UNLIMITED, m_touchLayerMask))
        {
            return;
        }
        m_touched = true;
        // The order matters: entering the state activates the guide, which sets its angle to 0.
        // AimAt then sets the real one.
        SetState(STATE_AIMING);
        AimAt(pointer);
        return;
    }
    if (!IsState(STATE_AIMING) || !m_touched)
    {
        return;
    }
    // The release launches with the angle of the last aiming frame; the pointer's place at the
    // release itself isn't used.
    if (Platform::Input::GetMouseButtonUp(0))
    {
        m_touched = false;
        SetState(STATE_LAUNCHING);
        return;
    }
    if (!Platform::Input::GetMouseButton(0))
    {
        return;
    }
    // Covering UI prevents an aim from starting but doesn't end one under way; it goes on without
    // the cancel test below.
    if (Qel::UI::UIManager::IsValidInstance() && Qel::UI::UIManager::Instance()->IsCoveredUI())
    {
        AimAt(pointer);
        return;
    }
    Platform::Camera* camera = TouchCamera();
    // Dragging the pointer below the spawn height cancels the shot and returns to standby, where
    // the next aim needs a new press.
    if (camera && camera->ScreenToWorldPoint(pointer).y >= GetBallSpawnPosition().y)
    {
        AimAt(pointer);
        return;
    }
    ResetSpawnRotation();
    SetState(STATE_STANDBY);
}

void Launcher::OnLateFrame()
{
    HandleTouch();
}

void Launcher::EnterAiming()
{
    m_isAiming = true;
    if (Guider* guider = m_guider.Get())
    {
        guider->Activate();
    }
    m_storedPosition = GetTransform().Position();
    EventMessenger::Broadcast(Message::StartAiming);
}

void Launcher::LeaveAiming()
{
    // Cleared on exit rather than in each caller, so that no way out of aiming leaves a touch
    // pending.
    m_touched = false;
    m_isAiming = false;
    if (Guider* guider = m_guider.Get())
    {
        guider->Inactive();
    }
}

void Launcher::EnterLaunching()
{
    m_isFirstAiming = false;
    m_ballSpawnIndex = 0;
    // Zero makes the first ball leave on the first update instead of after a full interval.
    m_fireTrigger = 0;
    HideIndicator();
    if (BrickPlayBoard* board = Board())
    {
        board->InactivateHelper();
    }
    m_firedBalls.clear();
    EventMessenger::Broadcast(Message::LaunchTheBall);
}

void Launcher::Fire(Ball& ball)
{
    const Guider* guider = m_guider.Get();
    const float angle = guider ? guider->CurrentAngle() : m_curAngle;
    ball.Activate(GetBallSpawnPosition(), {0.0f, 0.0f, angle}, Ball::Ability::None, 0);
    // With the strength of 1, a power ball deals 1 + 1 = 2 per hit and a reflecting ball is saved
    // from the bottom once.
    ball.SetAbility(m_ballAbility, 1);
    m_firedBalls.emplace_back(&ball);
    Content::PlaySfx(m_fireSfx);
}

bool Launcher::UpdateLaunching(double /*seconds*/)
{
    // While paused neither the countdown nor the ball index moves, so the volley resumes exactly
    // where it stopped.
    if (m_paused)
    {
        return false;
    }
    // With an interval of 3 the balls leave on updates 1, 4 and 7. MaxBall() is asked again for
    // each shot, so balls added during the launch are fired as well.
    if (m_fireTrigger == 0)
    {
        if (m_ballSpawnIndex < MaxBall())
        {
            if (Ball* ball = m_activeBalls[static_cast<std::size_t>(m_ballSpawnIndex)].Get())
            {
                Fire(*ball);
            }
            // Moves on even when the ball is gone, or the launch would hang on that slot.
            ++m_ballSpawnIndex;
            if (m_ballSpawnIndex >= MaxBall())
            {
                EventMessenger::Broadcast(Message::LaunchCompleted);
                SetState(STATE_RECOVERY);
            }
        }
        m_fireTrigger = FIRE_INTERVAL_STEPS;
    }
    --m_fireTrigger;
    return true;
}

// ---- Recovery ----

bool Launcher::IsSpeedUP() const
{
    // The threshold is cut to a whole number: 10 balls at a rate of 0.75 need 7 recovered.
    return RecoveredBallCount() >=
           static_cast<int>(static_cast<float>(MaxBall()) * Configure::BALL_FORCE_RECOVERY_RATE);
}

// Returns false when the board already has the speed-up on, so neither the message nor the
// listeners are triggered twice. A launcher without a board counts as not sped up.
bool Launcher::SpeedUp()
{
    const BrickPlayBoard* board = Board();
    if (board && board->IsActivatedSpeedUp())
    {
        return false;
    }
    EventMessenger::Broadcast(Message::SpeedUp);
    CallEach(onActivateSpeedUp);
    return true;
}

void Launcher::FlyBack(Ball& ball, float delay)
{
    const Platform::SceneObject* indicator = m_indicatorGroup.Get();
    const Platform::Vector3 target =
        indicator ? indicator->GetTransform().Position() : GetBallSpawnPosition();
    ball.Recovery(target, delay);
}

void Launcher::OnDropped(Ball& ball, Platform::Vector3 point)
{
    // Inactivate clears IsActive, so a second report for the same ball is ignored and it enters
    // m_droppedBalls once.
    if (!ball.IsActive)
    {
        return;
    }
    m_droppedBalls.emplace_back(&ball);
    const float spawnY = GetBallSpawnPosition().y;
    // EnterLaunching hid the indicator, so finding it hidden marks the first drop of the volley.
    // That ball sets the next launching place, limited to DEPLOY_LIMIT on either side, and
    // disappears at once since it has nowhere to fly.
    if (!IsIndicatorShown())
    {
        const Platform::Transform* parent = GetTransform().Parent();
        Platform::Vector3 local = parent ? parent->InverseTransformPoint(point) : point;
        local.x = std::clamp(local.x, -DEPLOY_LIMIT, DEPLOY_LIMIT);
        ShowIndicator({local.x, SpawnPoint()->LocalPosition().y, 0.0f});
        ball.Inactivate();
        ball.GetSceneObject().SetActive(false);
        ShowCount(RecoveredBallCount());
        return;
    }
    // Later balls are lifted to the spawn height and fly to the indicator from there.
    ball.Inactivate({point.x, spawnY, 0.0f});
    FlyBack(ball, FLY_BACK_DELAY);
    const BrickPlayBoard* board = Board();
    if ((!board || !board->IsActivatedSpeedUp()) && IsSpeedUP())
    {
        SpeedUp();
    }
}

bool Launcher::UpdateRecovery(double seconds)
{
    // Looks only after half a second in the state, then restarts the clock while balls are still
    // out, so the test runs about twice per second and not on each update.
    if (seconds <= RECOVERY_POLL)
    {
        return false;
    }
    if (!IsAllDropped())
    {
        ResetStateTime();
        return false;
    }
    RecoveryCompleted();
    SetState(STATE_WAIT);
    return true;
}

void Launcher::RecoveryCompleted()
{
    Platform::Time::SetTimeScale(1.0f);
    const Platform::SceneObject* indicator = m_indicatorGroup.Get();
    // Taken before the launcher moves, so the gained balls below head for the same point in either
    // case. The launcher takes over x only and keeps its height.
    const Platform::Vector3 at = indicator ? indicator->GetTransform().Position() : GetTransform().Position();
    GetTransform().SetPosition({at.x, GetTransform().Position().y, 0.0f});
    m_ballSpawnIndex = 0;
    CleanupInvalidBalls();
    ResetBallAbility();
    m_firedBalls.clear();
    m_droppedBalls.clear();
    ResetSpawnRotation();
    for (const auto& handle : m_additionalBalls)
    {
        if (Ball* ball = handle.Get())
        {
            Platform::Tweens::Move(ball->GetTransform(), at, GATHER_DURATION);
        }
    }
    // The indicator is still hidden when no ball dropped by itself, as after an early recall; it
    // is then shown where it was.
    if (!IsIndicatorShown() && indicator)
    {
        ShowIndicator(indicator->GetTransform().LocalPosition());
    }
    // Last, so that listeners find the launcher in its new place and the lists of the finished
    // volley cleaned up.
    CallEach(onRecoveryCompleted);
}

// Ends a volley early. The gentle way calls the active balls home and leaves the rest to
// UpdateRecovery. The immediate way stops everything on the spot, but sets no state and calls no
// completion listeners, so the caller has to carry on from there.
void Launcher::Recovery(bool immediately)
{
    const Platform::SceneObject* indicator = m_indicatorGroup.Get();
    const Platform::Vector3 home = indicator ? indicator->GetTransform().Position() : GetBallSpawnPosition();
    if (!immediately)
    {
        // Changing the state also ends a launch in progress, so balls not yet fired stay back.
        if (!IsState(STATE_RECOVERY))
        {
            SetState(STATE_RECOVERY);
        }
        for (const auto& handle : m_activeBalls)
        {
            Ball* ball = handle.Get();
            if (ball && ball->IsActive)
            {
                m_droppedBalls.push_back(handle);
                // The ball is stopped before the flight begins, so its own velocity doesn't work
                // against the tween.
                ball->Inactivate();
                FlyBack(*ball, RECALL_DELAY);
            }
        }
        return;
    }
    // Balls on their way home are no longer active, so the loop over active balls below would miss
    // them; their tweens are ended here.
    for (const auto& handle : m_droppedBalls)
    {
        if (Ball* ball = handle.Get())
        {
            ball->CleanupRecovery();
        }
    }
    m_droppedBalls.clear();
    for (const auto& handle : m_activeBalls)
    {
        Ball* ball = handle.Get();
        if (ball && ball->IsActive)
        {
            ball->Inactivate(home);
        }
    }
    m_ballSpawnIndex = 0;
    m_firedBalls.clear();
    CleanupInvalidBalls();
}

} // namespace Talvor
