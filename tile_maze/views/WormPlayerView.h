#pragma once
// The worm theme's player: it faces each move, stretches by how many cells the move covers and
// shrinks back when it stops, and tells the worm tiles.

#include "helpers/EDirection.h"
#include "helpers/SceneSingleton.h"
#include "helpers/TemplateEvent.h"
#include "platform/render/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/UIEvent.h"

class OrvanaPlayerController;
class Tile;

struct WormPlayerViewValues
{
    Platform::Handle<Platform::Transform> snakeTransform;
    Platform::Handle<Platform::Animator> snakeAnimator;
    Platform::Handle<Platform::SkinnedMeshRenderer> BodyRenderer;
    Platform::Handle<Platform::SkinnedMeshRenderer> EyesRenderer;

    friend bool operator==(const WormPlayerViewValues&, const WormPlayerViewValues&) = default;
};

class WormPlayerView : public SceneSingleton<WormPlayerView>, public WormPlayerViewValues
{
public:
    static constexpr const char* TYPE_FULL_NAME = "WormPlayerView";
    static constexpr const char* RUN_TRIGGER = "Run";
    static constexpr const char* HIT_TRIGGER = "Hit";
    static constexpr float FULL_WEIGHT = 100.0f;

    WormPlayerView() = default;
    WormPlayerView(const WormPlayerView& other) : SceneSingleton(other), WormPlayerViewValues(other) {}

    TemplateEvent<Tile*> handleMovementEndedEvent;
    Platform::UI::UIEvent<> handleMovementStartedEvent;

    void OnEnabled() override;
    void OnDisabled() override;

    void HandleMoveStarted(Tile* start, Tile* end, EDirection direction);
    void HandleMoveEnded(Tile* start, Tile* end);
    void RotateToDirection(EDirection direction);
    bool IsMoving() const { return _isMoving; }
    // The stretched weight a move of that many cells reaches.
    static float StretchFor(int cells);

private:
    void SetWeight(float weight);
    void TweenWeight(float from, float to, float seconds);

    Platform::Handle<OrvanaPlayerController> _playerController;
    bool _isMoving{false};
    Platform::ListenerId m_startedListener{0};
    Platform::ListenerId m_endedListener{0};
};
