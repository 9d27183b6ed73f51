#pragma once
// Measures the screen and the card art once and fills the card metrics the model places its piles
// with and the table scales its cards with; sizes the table camera.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"

namespace Platform
{
class Camera;
class Sprite;
class SpriteRenderer;
} // namespace Platform

// The reference card art, the card template, the table camera, the background and its choices.
struct SoluteGameControlValues
{
    std::shared_ptr<const Platform::Sprite> m_SpriteCard;
    Platform::Handle<Platform::SceneObject> m_PrefabCard;
    Platform::Handle<Platform::Camera> m_Camera;
    Platform::Handle<Platform::SpriteRenderer> m_BackGround;
    std::vector<std::shared_ptr<const Platform::Sprite>> BGs;

    friend bool operator==(const SoluteGameControlValues&, const SoluteGameControlValues&) = default;
};

class SoluteGameControl : public Platform::Behaviour, public SoluteGameControlValues
{
public:
    SoluteGameControl() = default;
    SoluteGameControl(const SoluteGameControl& other)
        : Platform::Behaviour(other), SoluteGameControlValues(other)
    {
    }
    static SoluteGameControl* Instance();

    void OnCreated() override;
    void OnDestroyed() override;

    void InitGameData();
    void SetUpPositionUI() {}
    // The background picker's hook: the table keeps its background.
    void ChangeBG(int /*indexBg*/) {}
    void SettingScreen(int /*screen*/) {}

private:
    static Platform::Handle<SoluteGameControl> s_Instance;
};

// The scene's start-up order, kept in one place: the metrics first, then the model's pile anchors
// from them, then the table built on those anchors. The table's first update and the restore of a
// saved game come after, in the scene manager's start step.
struct SolitaireStart
{
    // Finds the three components in the scene; false (nothing done) when one is missing.
    static bool Build();
};
