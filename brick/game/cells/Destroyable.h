#pragma once
// A brick: a durability counter with its label, a colour by durability band and an optional
// shield that alternates at every scroll of the rows.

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
    static constexpr std::string_view DURABILITY_FORMAT = "{0:n0}";
    static constexpr float SHIELD_DURATION = 0.35f;
    static constexpr float SHIELD_GROWN_SCALE = 1.5f;

    Destroyable() = default;
    Destroyable(const Destroyable& other) : Cell(other), DestroyableValues(other) {}

    // Whether the hit was taken: a brick already down refuses it; a shield absorbs a hit that
    // does not ignore it; a power of 0 or less takes every point.
    bool OnHit(int power, bool ignoreShield);
    void DecreaseDurability(int power);
    // Durability, colour of its band and the label.
    void UpdateDurability(int durability);
    // The colour of the band of the current durability.
    void UpdateColor();
    void UpdateColor(int colorIndex) override;

    void SetFieldPosition(int x, int y) override;
    void StoreCurrentState() override;
    void ResetoreState() override;
    void OnEntityDestroyed() override;
    void OnUpdatedRow() override;
    void Alpha(float alpha) override;

    int CurDurability() const { return m_durability; }
    int StoredDurability() const { return m_storedDurability; }
    bool IsCovered() const { return m_isCovered; }

private:
    void SetShield(bool on);

    bool m_isCovered{false};
    int m_durability{0};
    int m_storedDurability{0};
};

} // namespace Talvor
