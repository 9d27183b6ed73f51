#pragma once
// A whole number drawn with sprites in the game world, one sprite renderer per decimal place.
// Place 0 (the units) is the reference renderer; the others are copies of its object, made when
// the component is created. Each number lays the places out from the units leftwards, each digit
// (w + 10) * 0.0075 local units to the left of the previous one (w: its sprite's texture width in
// pixels), and shifts the text object from its base position so the number stays centred.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Qel::UI
{

struct SpriteTextValues
{
    // Designer values.
    int m_maxPlace{4};
    Platform::Handle<Platform::SpriteRenderer> m_refRenderer;
    // The digit images by value, 0 to 9.
    std::vector<std::shared_ptr<const Platform::Sprite>> m_refSprites;
    Platform::Color m_color{Platform::Color::White()};

    friend bool operator==(const SpriteTextValues&, const SpriteTextValues&) = default;
};

class SpriteText : public Platform::Behaviour, public SpriteTextValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.UI.SpriteText";
    static constexpr std::string_view TYPE_NAME = "SpriteText";
    static constexpr std::string_view PLACE_NAME_PREFIX = "place_";

    SpriteText() = default;
    // A copy takes the designer values; it makes its own places.
    SpriteText(const SpriteText& other) : Platform::Behaviour(other), SpriteTextValues(other) {}

    Platform::Color GetColor() const { return m_color; }
    // Recolours every place.
    void SetColor(Platform::Color color);

    // Shows the lowest m_maxPlace digits; 0 shows nothing and leaves the text where it is. A
    // negative number is refused (logged) and shows nothing.
    void SetNumber(int number);
    // 0 for 0, otherwise the count of decimal digits, the sign not counted.
    static int GetPlaceCount(int number);
    // Gives every place the sorting order of place 0; `baseOrder` is not used.
    void UpdateRenderOrder(int baseOrder);

    // The places, units first.
    const std::vector<Platform::Handle<Platform::SpriteRenderer>>& Places() const { return m_renderers; }

protected:
    void OnCreated() override;

private:
    void HideFrom(std::size_t first);

    Platform::Vector3 m_basePosition{};
    std::vector<Platform::Handle<Platform::SpriteRenderer>> m_renderers;
};

} // namespace Qel::UI
