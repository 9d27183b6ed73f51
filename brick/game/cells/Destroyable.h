#pragma once
// A brick: a durability counter with its label, a colour by durability band and an optional
// shield that alternates at every scroll.

#include <string_view>

#include "brick/framework/sound/Sfx.h"
#include "brick/game/cells/Cell.h"
#include "platform/render/TextMesh.h"

namespace Talvor
{

struct DestroyableValues
{
    Platform::Handle<const Platform::SceneObject> m_specialFxPrefab;
    // Without a clip the board's shared destruction sound plays.
    Qel::Sound::Sfx m_destroySfx;
    Platform::Handle<Platform::TextMesh> m_durabilityText;
    bool m_useTextColor{true};
    bool m_coverable{false};
    bool m_coveredAtStart{true};
    Platform::Handle<Platform::SpriteRenderer> m_coverRenderer;
    Qel::Sound::Sfx m_coveredSfx;

    friend bool operator==(const DestroyableValues&, const DestroyableValues&) = default;
};

class Destroyable : public Cell, public DestroyableValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Talvor.Destroyable";

    Destroyable() = default;
    Destroyable(const Destroyable& other) : Cell(other), DestroyableValues(other) {}

    int CurDurability() const { return m_durability; }

protected:
    bool m_isCovered{false};
    int m_durability{0};
    int m_storedDurability{0};
};

} // namespace Talvor
