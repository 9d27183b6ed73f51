#include "brick/game/cells/CellBuilder.h"

#include "brick/game/cells/Destroyable.h"
#include "brick/game/cells/Supporter.h"
#include "brick/game/config/BrickLayers.h"
#include "brick/game/content/Shapes.h"
#include "brick/game/content/SoundClips.h"
#include "brick/game/provider/Providers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"

namespace Talvor
{

namespace
{
using Platform::SceneObject;
using Platform::Vector2;
using Platform::Vector3;

std::shared_ptr<const Platform::Sprite> SpriteOf(CellShape shape)
{
    switch (shape)
    {
    case CellShape::Circle:
        return Content::DiscSprite();
    case CellShape::Diamond:
        return Content::DiamondSprite();
    case CellShape::Ring:
        return Content::RingSprite();
    default:
        return Content::BoxSprite();
    }
}

SceneObject* Child(SceneObject& parent, std::string_view name)
{
    return SceneObject::Create(name, &parent.GetTransform());
}

Platform::SpriteRenderer* AddSprite(SceneObject& parent, std::string_view name, CellShape shape,
                                    Vector3 scale, Platform::Color color, int order, Cell& cell)
{
    SceneObject* object = Child(parent, name);
    object->GetTransform().SetLocalScale(scale);
    auto* renderer = object->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(SpriteOf(shape));
    renderer->SetColor(color);
    cell.m_sortingElements.push_back({renderer, order});
    return renderer;
}

Cell* AddCell(SceneObject& root, const CellSpec& spec)
{
    switch (spec.kind)
    {
    case CellKind::Brick:
    {
        auto* brick = root.AddComponent<Destroyable>();
        brick->m_coverable = spec.coverable;
        brick->m_coveredAtStart = spec.coveredAtStart;
        brick->m_destroySfx.m_audipClip = Content::SoundClip(spec.destroySfx);
        brick->m_coveredSfx.m_audipClip = Content::SoundClip(spec.coveredSfx);
        return brick;
    }
    case CellKind::Supporter:
    {
        auto* supporter = root.AddComponent<Supporter>();
        supporter->m_immediatelyExtinction = spec.immediatelyExtinction;
        return supporter;
    }
    default:
        return root.AddComponent<Cell>();
    }
}

void AddCollider(SceneObject& root, const CellSpec& spec, Vector2 size)
{
    if (spec.kind == CellKind::Supporter)
    {
        root.SetLayer(Layers::SUPPORTER);
        auto* trigger = root.AddComponent<Platform::CircleCollider2D>();
        trigger->SetRadius(CellBuilder::TRIGGER_DIAMETER * 0.5f *
                           static_cast<float>(std::min(spec.width, spec.height)));
        trigger->SetIsTrigger(true);
        return;
    }
    root.SetLayer(spec.kind == CellKind::Brick ? Layers::DESTROYABLE : Layers::CELL);
    if (spec.shape == CellShape::Circle)
    {
        root.AddComponent<Platform::CircleCollider2D>()->SetRadius(std::min(size.x, size.y) * 0.5f);
        return;
    }
    root.AddComponent<Platform::BoxCollider2D>()->SetSize(size);
}

void AddProviders(SceneObject& root, const CellSpec& spec)
{
    if (spec.score)
    {
        root.AddComponent<Provider::Score>()->m_score = *spec.score;
    }
    if (spec.life)
    {
        root.AddComponent<Provider::Life>()->m_life = *spec.life;
    }
    if (spec.money)
    {
        root.AddComponent<Provider::Money>()->m_value = *spec.money;
    }
}
} // namespace

SceneObject* CellBuilder::Build(const CellSpec& spec)
{
    SceneObject* root = SceneObject::Create(spec.name);
    Cell* cell = AddCell(*root, spec);
    cell->m_id = spec.id;
    cell->m_name = spec.name;
    cell->m_comment = spec.comment;
    cell->m_cellCategory = spec.category;
    cell->m_width = spec.width;
    cell->m_height = spec.height;
    cell->m_ignoreScrollDown = spec.ignoreScrollDown;

    const bool trigger = spec.kind == CellKind::Supporter;
    const Vector2 slots{static_cast<float>(spec.width), static_cast<float>(spec.height)};
    const Vector2 size =
        trigger ? slots * TRIGGER_DIAMETER : slots - Vector2{1.0f - BODY_SHARE, 1.0f - BODY_SHARE};
    const Vector3 bodyScale{size.x, size.y, 1.0f};

    cell->m_renderer = AddSprite(*root, BODY, spec.shape, bodyScale, spec.color, 0, *cell);
    Platform::SpriteRenderer* hit =
        AddSprite(*root, HIT, spec.shape, bodyScale, Platform::Color::White(), 2, *cell);
    hit->GetSceneObject().SetActive(false);
    cell->m_hitRenderer = hit;

    if (spec.markShape)
    {
        AddSprite(*root, MARK, *spec.markShape, bodyScale * 0.8f, spec.markColor, 1, *cell);
    }
    if (auto* brick = dynamic_cast<Destroyable*>(cell))
    {
        if (spec.coverable)
        {
            Platform::SpriteRenderer* cover = AddSprite(*root, COVER, CellShape::Box, bodyScale * 1.04f,
                                                        Platform::Color(0.85f, 0.92f, 1.0f, 0.8f), 3, *cell);
            cover->GetSceneObject().SetActive(false);
            brick->m_coverRenderer = cover;
        }
    }
    SceneObject* label = Child(*root, LABEL);
    auto* text = label->AddComponent<Platform::TextMesh>();
    text->SetAnchor(Platform::TextMeshAnchor::MiddleCenter);
    text->SetAlignment(Platform::TextMeshAlignment::Center);
    text->SetFontSize(4);
    text->SetCharacterSize(trigger ? 0.8f : 0.85f);
    text->SetColor(Platform::Color::White());
    text->SetText(spec.label);
    cell->m_sortingElements.push_back({text, 4});
    if (auto* brick = dynamic_cast<Destroyable*>(cell))
    {
        brick->m_durabilityText = text;
    }
    AddCollider(*root, spec, size);
    AddProviders(*root, spec);
    return root;
}

} // namespace Talvor
