#pragma once
// Base of everything a canvas draws: a colour, whether it catches the pointer, and the renderer
// tint that cross-fades animate (button colour states, fades). The front end draws
// DrawColor(): the colour times the tint, with the alpha of the canvas groups above applied.

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Math.h"

namespace Platform::UI
{

class Canvas;
class RectTransform;

struct GraphicValues
{
    Color m_color{Color::White()};
    bool m_raycastTarget{true};

    friend bool operator==(const GraphicValues&, const GraphicValues&) = default;
};

class Graphic : public Behaviour, private GraphicValues
{
public:
    Graphic() = default;
    // A running cross-fade is not copied: the copy shows where it was heading.
    Graphic(const Graphic& other)
        : Behaviour(other), GraphicValues(other), m_tint(other.IsFading() ? other.m_fadeTo : other.m_tint)
    {
    }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    // The renderer tint, white unless a cross-fade moved it.
    Color CanvasTint() const { return m_tint; }
    void SetCanvasTint(Color tint);
    // Fades the tint to the target over duration seconds (at once when duration <= 0), on real
    // time or game time. useAlpha / useRgb false keep that part of the tint.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRgb = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool IsFading() const { return m_fadeDuration > 0.0f; }

    Color DrawColor() const;
    RectTransform& GetRectTransform() const;
    // The nearest canvas above (nullptr outside any canvas).
    Canvas* GetCanvas() const;

    void OnCreated() override;

    // Advances a running cross-fade (the UI runtime calls it once per frame).
    void AdvanceFade(float delta, float unscaledDelta);

private:
    friend struct Platform::DesignerAccess;

    Color m_tint{Color::White()};
    Color m_fadeFrom{Color::White()};
    Color m_fadeTo{Color::White()};
    float m_fadeDuration{0.0f};
    float m_fadeElapsed{0.0f};
    bool m_fadeRealTime{true};
};

} // namespace Platform::UI
