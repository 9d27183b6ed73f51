#pragma once
// The player's tool at the bottom of the board: a named-state machine (prepare, standby, aiming,
// launching, recovery, wait) that waits for a touch, follows the finger to aim, fires the volley
// one ball every second physics step when the finger is lifted, collects the balls as they drop,
// moves to where the first one dropped and reports the end of the turn. It owns every ball of the
// level, adds the balls gained in a turn and gives the next volley its ability.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "brick/framework/StateMachine.h"
#include "brick/framework/sound/Sfx.h"
#include "brick/game/ball/Ball.h"
#include "brick/game/board/ILauncher.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Talvor
{

class Guider;

struct LauncherValues
{
    // Child of the launcher one ball radius above it; balls start here and it turns with the aim.
    Platform::Handle<Platform::Transform> m_spawnTransform;
    Platform::Handle<Platform::SpriteRenderer> m_ballRenderer;
    std::shared_ptr<const Platform::Sprite> m_defaultSprite;
    std::shared_ptr<const Platform::Sprite> m_powerSprite;
    std::shared_ptr<const Platform::Sprite> m_reflectSprite;
    // x positions (in the launcher's parent) a level may start at.
    std::vector<float> m_randomDeployTables;
    Platform::Handle<Guider> m_guider;
    // Degrees either side of straight up.
    float m_maxAngle{85.0f};
    // Layers of the touch area a touch must hit to start aiming.
    int m_touchLayerMask{0};
    Platform::Handle<const Platform::SceneObject> m_addBallFxPrefab;
    Platform::Handle<const Platform::SceneObject> m_powerUpFxPrefab;
    Platform::Handle<const Platform::SceneObject> m_reflectFxPrefab;
    Qel::Sound::Sfx m_fireSfx;
    // The launch-point indicator (shares the launcher's parent), its pointer line and ball count.
    Platform::Handle<Platform::SceneObject> m_indicatorGroup;
    Platform::Handle<Platform::SceneObject> m_indicatorLine;
    Platform::Handle<Platform::TextMesh> m_indicatorText;
    Platform::Handle<const Platform::SceneObject> m_ballPrefab;

    friend bool operator==(const LauncherValues&, const LauncherValues&) = default;
};

class Launcher : public Qel::StateMachine, public ILauncher, public LauncherValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Launcher";

    static constexpr std::string_view STATE_PREPARE = "prepare";
    static constexpr std::string_view STATE_STANDBY = "standby";
    static constexpr std::string_view STATE_AIMING = "aiming";
    static constexpr std::string_view STATE_LAUNCHING = "launching";
    static constexpr std::string_view STATE_RECOVERY = "recovery";
    static constexpr std::string_view STATE_WAIT = "wait";

    // How far from the board centre the first drop may put the next launch point.
    static constexpr float DEPLOY_LIMIT = 4.1f;
    static constexpr int FIRE_INTERVAL_STEPS = 2;
    static constexpr std::string_view COUNT_FORMAT = "{0:n0}";
    static constexpr std::string_view ADD_BALL_FORMAT = "+{0}";

    // The scene's launcher; none while none lives.
    static Launcher* Instance() { return s_instance.Get(); }

    Launcher() = default;
    Launcher(const Launcher& other) : StateMachine(other), ILauncher(), LauncherValues(other) {}

    // Start each level at a random x from the deploy table.
    bool UseRandomDeploy{false};

    // ILauncher.
    using StateMachine::Initialize;
    Platform::Component& LauncherComponent() override { return *this; }
    void Initialize(BrickPlayBoard& board) override;
    void EnterPrepare() override { SetState(STATE_PREPARE); }
    void EnterStandby() override { SetState(STATE_STANDBY); }
    void EnterWait() override { SetState(STATE_WAIT); }
    void ClearState() override { StateMachine::ClearState(); }
    void Clear() override;
    void Recovery(bool immediately) override;
    void AddBall(int count, Platform::Vector3 position) override;
    void AddTemporaryBall(float growthRate, bool isSilent) override;
    void ApplyAdditionalBall() override;
    void RestorePosition() override;
    Platform::Vector3 GetBallSpawnPosition() const override;
    void AddRecoveryCompletedListener(std::function<void()> listener) override;
    void AddActivateSpeedUpListener(std::function<void()> listener) override;

    // Speed-up on; false when it was on already.
    bool SpeedUp();
    void SetBallAbility(Ball::Ability ability);
    void ShowIndicator(Platform::Vector3 position);
    void HideIndicator();
    // A different template first destroys every parked and active ball.
    void SetBallPrefab(const Platform::SceneObject* prefab);
    // Aims at a screen point (pixels), as a touch does.
    void AimAt(Platform::Vector3 screen);
    // Clamped to the largest angle either side; turns the spawn point and traces the guide.
    void SetAngle(float angle);

    bool IsStandby() const { return m_isStandby; }
    bool IsAiming() const { return m_isAiming; }
    bool IsAllDropped() const { return m_firedBalls.size() == m_droppedBalls.size(); }
    // At least 0.75 of the volley has dropped.
    bool IsSpeedUP() const;
    int MaxBall() const { return static_cast<int>(m_activeBalls.size()); }
    int AvailableBallCount() const { return MaxBall() - m_ballSpawnIndex; }
    int RecoveredBallCount() const { return static_cast<int>(m_droppedBalls.size()); }
    int FiredBallCount() const { return static_cast<int>(m_firedBalls.size()); }
    int AdditionalBallCount() const { return static_cast<int>(m_additionalBalls.size()); }
    int TemporaryBallCount() const { return static_cast<int>(m_temporaryBalls.size()); }
    int ParkedBallCount() const { return static_cast<int>(m_pool.size()); }
    float BallRadius() const;
    Platform::Vector3 BallDeployOffset() const { return {0.0f, BallRadius(), 0.0f}; }
    float CurrentAngle() const { return m_curAngle; }
    Ball::Ability BallAbility() const { return m_ballAbility; }
    bool IsPaused() const { return m_paused; }
    bool IsIndicatorShown() const;
    const std::vector<Platform::Handle<Ball>>& ActiveBalls() const { return m_activeBalls; }

    // Pause and Resume of the event bus.
    void OnPause() { m_paused = true; }
    void OnResume();

protected:
    void PreInitialize() override;
    void PostInitialize() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnLateFrame() override;

private:
    void EnterPrepareState();
    void EnterAiming();
    void LeaveAiming();
    void EnterLaunching();
    bool UpdateLaunching(double seconds);
    bool UpdateRecovery(double seconds);

    void InitBall(int count);
    Ball* CreateBall();
    void Fire(Ball& ball);
    void OnDropped(Ball& ball, Platform::Vector3 point);
    void FlyBack(Ball& ball, float delay);
    void RecoveryCompleted();
    void CleanupInvalidBalls();
    void CleanupBalls();
    void ResetBallAbility();
    void ResetSpawnRotation();
    void ShowCount(int count);
    void HandleTouch();
    Platform::Camera* TouchCamera() const;
    Platform::Transform* SpawnPoint() const;
    BrickPlayBoard* Board() const;

    static inline Platform::Handle<Launcher> s_instance;

    std::vector<Platform::Handle<Ball>> m_pool;
    std::vector<Platform::Handle<Ball>> m_activeBalls;
    std::vector<Platform::Handle<Ball>> m_additionalBalls;
    Ball::Ability m_ballAbility{Ball::Ability::None};
    Platform::Handle<BrickPlayBoard> m_board;
    bool m_touched{false};
    std::vector<Platform::Handle<Ball>> m_firedBalls;
    std::vector<Platform::Handle<Ball>> m_droppedBalls;
    std::vector<Platform::Handle<Ball>> m_temporaryBalls;
    Platform::Handle<Platform::Transform> m_parentTranform;
    Platform::Vector3 m_deployedPosition{};
    Platform::Vector3 m_storedPosition{};
    Platform::Handle<Ball> m_refCurrentBall;
    bool m_paused{false};
    float m_curAngle{0.0f};
    std::vector<std::function<void()>> onRecoveryCompleted;
    std::vector<std::function<void()>> onActivateSpeedUp;
    bool m_isFirstAiming{false};
    int m_ballSpawnIndex{0};
    int m_fireTrigger{0};
    bool m_isStandby{false};
    bool m_isAiming{false};
};

} // namespace Talvor
