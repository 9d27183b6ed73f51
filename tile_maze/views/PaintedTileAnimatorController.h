#pragma once
// The paint animation of a cell: replayed on every accepted cover when the theme asks for it, with
// the painted material taken once and, in themes with several floor colours, a random recolour
// called from the animation.

#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/AnimationEvent.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

class TileView;

struct PaintedTileAnimatorControllerValues
{
    float LaunchDelay{0.2f};
    float ColorLerp{0.75f};
    Platform::Handle<Platform::Animator> animator;
    Platform::Handle<TileView> tileView;
    Platform::Handle<Platform::SceneObject> tileBackground;
    Platform::Handle<Platform::Renderer> renderer;

    friend bool operator==(const PaintedTileAnimatorControllerValues&,
                           const PaintedTileAnimatorControllerValues&) = default;
};

class PaintedTileAnimatorController : public Platform::Behaviour,
                                      public Platform::AnimationEventReceiver,
                                      public PaintedTileAnimatorControllerValues
{
public:
    static constexpr std::string_view PAINT_STATE = "_anim Tile Paint";
    static constexpr std::string_view VICTORY_STATE = "_anim Tile Victory";
    static constexpr std::string_view VICTORY_BOOL = "Victory";
    static constexpr std::string_view SWAP_COLOR_EVENT = "Animator_SwapColorMaterial";

    PaintedTileAnimatorController() = default;
    PaintedTileAnimatorController(const PaintedTileAnimatorController& other)
        : Behaviour(other), PaintedTileAnimatorControllerValues(other)
    {
    }

    void OnCreated() override;
    void OnAnimationEvent(const Platform::AnimationEvent& event) override;

    void PlayPaintAnimation();
    void OnTilePainted(const std::shared_ptr<Platform::Material>& material);
    void Animator_SwapColorMaterial();
    void PlayVictoryAnimation();
    // The delay a victory animation of this cell would wait (nothing starts it).
    float VictoryDelay() const { return m_victoryDelay; }

private:
    void PaintInRandomColor();
    void OnLevelEnd(bool won);
    void PlayState(std::string_view state);

    float m_victoryDelay{0.0f};
};
