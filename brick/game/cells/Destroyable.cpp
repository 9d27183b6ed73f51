/*
 * Takes a brick from its hits to its destruction and keeps durability, label, colours and shield
 * in step. OnHit lowers the durability by way of UpdateDurability, which also refreshes label and
 * colour, then copies the result to the level slot and calls OnEntityDestroyed at 0. The shield is
 * a flag that stops hits, with a cover sprite that follows it, and on coverable bricks it flips
 * after each scroll step.
 */
#include "brick/game/cells/Destroyable.h"

#include <algorithm>

#include "brick/framework/pool/ObjectPoolManager.h"
#include "brick/framework/sound/SoundManager.h"
#include "brick/game/board/IPlayBoard.h"
#include "brick/game/config/Configure.h"
#include "brick/game/content/SoundClips.h"
#include "platform/core/Format.h"
#include "platform/tween/Tweens.h"

namespace Talvor
{

namespace
{
Platform::Color WithAlpha(Platform::Color color, float alpha)
{
    color.a = alpha;
    return color;
}

} // namespace

// Returns false only for a brick with no durability left, so further hits cannot destroy it again.
// A hit stopped by the shield still counts and returns true.
bool Destroyable::OnHit(int power, bool ignoreShield)
{
    if (m_durability <= 0)
    {
        return false;
    }
    if (m_isCovered && !ignoreShield)
    {
        Content::PlaySfx(m_coveredSfx);
        return true;
    }
    ActivateHitFx(true);
    DecreaseDurability(power);
    // Written before OnEntityDestroyed, so the slot already holds 0 when the destruction runs.
    if (Mirtle::Ovindo::Tarsk::Level::Slot* slot = ReferedSlot.Get())
    {
        slot->m_durability = m_durability;
    }
    if (m_durability <= 0)
    {
        OnEntityDestroyed();
        return true;
    }
    if (IPlayBoard* board = Board())
    {
        board->PlayHitSfx();
    }
    PlayHitAnimation();
    return true;
}

// From a durability of 5, power 2 leaves 3 and power 8 stops at 0. A power of zero or less empties
// the brick at once.
void Destroyable::DecreaseDurability(int power)
{
    UpdateDurability(power <= 0 ? 0 : std::max(0, m_durability - power));
}

void Destroyable::UpdateDurability(int durability)
{
    m_durability = durability;
    UpdateColor();
    if (Platform::TextMesh* label = m_durabilityText.Get())
    {
        label->SetText(Platform::Format(DURABILITY_FORMAT, durability));
    }
}

void Destroyable::UpdateColor()
{
    if (IPlayBoard* board = Board())
    {
        const int index = board->GetColorIndex(m_durability);
        // A negative index leaves the colours as they are.
        if (index >= 0)
        {
            UpdateColor(index);
        }
    }
}

// Each part keeps its own alpha, so a recolour in the middle of a fade does not make it jump. The
// destruction effect takes the text colour when the label uses one, otherwise the brick colour.
void Destroyable::UpdateColor(int colorIndex)
{
    const ConfigureValues& config = Configure::Current();
    const Platform::Color color = Configure::GetBrickColor(config, colorIndex);
    if (Platform::SpriteRenderer* body = m_renderer.Get())
    {
        body->SetColor(WithAlpha(color, body->GetColor().a));
    }
    m_hitColor = color;
    if (Platform::SpriteRenderer* flash = m_hitRenderer.Get())
    {
        flash->SetColor(WithAlpha(color, flash->GetColor().a));
    }
    Platform::TextMesh* label = m_durabilityText.Get();
    if (m_useTextColor && label)
    {
        const Platform::Color text = Configure::GetTextColor(config, colorIndex);
        label->SetColor(WithAlpha(text, label->GetColor().a));
        m_destroyFxColor = text;
    }
    else
    {
        m_destroyFxColor = color;
    }
    m_destroyFxWithColor = true;
}

void Destroyable::SetFieldPosition(int x, int y)
{
    Cell::SetFieldPosition(x, y);
    m_isCovered = !m_coveredAtStart;
    if (Platform::SpriteRenderer* cover = m_coverRenderer.Get())
    {
        // Tweens from an earlier placement are killed first, or they would go on changing the
        // cover after its colour and scale are reset.
        Platform::Tweens::Kill(cover->GetSceneObject());
        Platform::Tweens::Kill(cover->GetTransform());
        cover->GetSceneObject().SetActive(m_isCovered);
        cover->SetColor(Platform::Color::White());
        cover->GetTransform().SetLocalScale(Platform::Vector3::One());
    }
}

void Destroyable::SetShield(bool on)
{
    m_isCovered = on;
    Platform::SpriteRenderer* cover = m_coverRenderer.Get();
    if (!cover)
    {
        return;
    }
    Platform::Transform& t = cover->GetTransform();
    Platform::Tweens::Kill(cover->GetSceneObject());
    const Platform::Vector3 grown{SHIELD_GROWN_SCALE, SHIELD_GROWN_SCALE, SHIELD_GROWN_SCALE};
    if (on)
    {
        cover->GetSceneObject().SetActive(true);
        t.SetLocalScale(grown);
        Platform::Tweens::Scale(t, 1.0f, SHIELD_DURATION).SetLink(GetSceneObject());
        Platform::Tweens::Fade(*cover, 1.0f, SHIELD_DURATION).SetLink(GetSceneObject());
        return;
    }
    Platform::Tweens::Fade(*cover, 0.0f, SHIELD_DURATION).SetLink(GetSceneObject());
    Platform::Tweens::Scale(t, grown, SHIELD_DURATION).SetLink(GetSceneObject());
    // The cover is switched off only when the fade has ended. The shield may be on again by then,
    // so the flag is tested once more, and the handle covers the case that the object is gone.
    Platform::Handle<Platform::SceneObject> coverObject(&cover->GetSceneObject());
    Platform::Tweens::DelayedCall(SHIELD_DURATION, WhileAlive(
                                                       [coverObject](Cell& cell)
                                                       {
                                                           auto* brick = dynamic_cast<Destroyable*>(&cell);
                                                           Platform::SceneObject* o = coverObject.Get();
                                                           if (brick && o && !brick->m_isCovered)
                                                           {
                                                               o->SetActive(false);
                                                           }
                                                       }))
        .SetLink(GetSceneObject());
}

void Destroyable::OnUpdatedRow()
{
    Cell::OnUpdatedRow();
    if (m_coverable)
    {
        SetShield(!m_isCovered);
    }
}

void Destroyable::StoreCurrentState()
{
    Cell::StoreCurrentState();
    m_storedDurability = m_durability;
}

// The slot gets its template id back along with the durability, so the level lists the brick again
// if the slot was emptied meanwhile. UpdateDurability then brings label and colour into line.
void Destroyable::ResetoreState()
{
    Cell::ResetoreState();
    if (Mirtle::Ovindo::Tarsk::Level::Slot* slot = ReferedSlot.Get())
    {
        slot->m_cell = m_id;
        slot->m_durability = m_storedDurability;
    }
    UpdateDurability(m_storedDurability);
}

void Destroyable::OnEntityDestroyed()
{
    // Read before the base class handles the destruction, so that sound and effect use the place
    // where the brick stood.
    const Platform::Vector3 position = GetTransform().Position();
    Cell::OnEntityDestroyed();
    Configure::TriggerHaptics(Platform::HapticKind::Medium);
    // A brick with its own clip does not fall back to the board's sound, even when there is no
    // SoundManager.
    if (m_destroySfx.m_audipClip)
    {
        if (Qel::Sound::SoundManager::IsValidInstance())
        {
            Qel::Sound::SoundManager::Instance()->PlayFx(m_destroySfx.m_audipClip, 1.0f,
                                                         Qel::Sound::Sfx::PlayMode::None,
                                                         m_destroySfx.m_overrapTime, position);
        }
    }
    else if (IPlayBoard* board = Board())
    {
        board->PlayDestroySfx();
    }
    if (m_specialFxPrefab)
    {
        Qel::ObjectPoolManager::InstantiateVfx(m_specialFxPrefab.Get(), position);
    }
}

// The label is a text mesh and not a sprite, so its alpha is set here in addition to the base
// class's work.
void Destroyable::Alpha(float alpha)
{
    Cell::Alpha(alpha);
    if (Platform::TextMesh* label = m_durabilityText.Get())
    {
        label->SetColor(WithAlpha(label->GetColor(), alpha));
    }
}

} // namespace Talvor
