#pragma once
// Fades a cell's sprites and its label in and out with a smooth step, then runs a one-shot
// callback. Runs only while switched on; the cell switches it off whenever it is enabled.

#include <functional>
#include <string_view>
#include <vector>

#include "brick/game/actions/Action.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Talvor::Action
{

class Fader : public Action
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Action.Fader";

    Fader() = default;
    Fader(const Fader& other) : Action(other) {}

    // Shows the object, applies alpha 0 and fades to 1 over `duration` seconds of game time.
    void FadeIn(float duration, std::function<void()> action);
    void FadeOut(float duration, std::function<void()> action);
    // Every collected sprite and the label keep their colour with this alpha.
    void SetAlpha(float alpha);
    // Collects the sprites of the object and its children and the first label, once.
    void PrepareRenderer();

    float FromAlpha() const { return m_fromAlpha; }
    float ToAlpha() const { return m_toAlpha; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Start(float from, float to, float duration, std::function<void()> action);

    std::vector<Platform::Handle<Platform::SpriteRenderer>> m_targetRenderer;
    bool m_initialized{false};
    Platform::Handle<Platform::TextMesh> m_spriteText;
    float m_startTime{0.0f};
    float m_fromAlpha{0.0f};
    float m_toAlpha{0.0f};
    float m_duration{0.0f};
    std::function<void()> m_callback;
};

} // namespace Talvor::Action
