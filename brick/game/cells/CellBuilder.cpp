/*
 * Turns a CellSpec into a tree of scene objects: the root carries the cell component, collider,
 * providers, fader, functions and actions, and the visible parts hang below it as children. Build
 * creates the cell first, through AddCell, because AddSprite appends each renderer to that cell's
 * m_sortingElements. The root is left unscaled and the children carry the body's size, so collider
 * and label are measured in slots and not stretched.
 */
#include "brick/game/cells/CellBuilder.h"

#include "brick/game/actions/Fader.h"
#include "brick/game/actions/Motor.h"
#include "brick/game/actions/Rotator.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/cells/Supporter.h"
#include "brick/game/config/BrickLayers.h"
#include "brick/game/content/Shapes.h"
#include "brick/game/content/SoundClips.h"
#include "brick/game/functions/Functions.h"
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

constexpr float HIT_FX_SECONDS = 0.3f;

// Box is served by the default branch, so a shape added to CellShape without a case here is drawn
// as a box.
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

SceneObject* Child(SceneObject& parent, std::string_view name, Vector3 scale = Vector3::One())
{
    SceneObject* child = SceneObject::Create(name, &parent.GetTransform());
    child->GetTransform().SetLocalScale(scale);
    return child;
}

// The order stacks the parts of a cell: body 0, mark 1, flash 2, cover 3, and the label, which
// Build adds itself, 4. A new part needs a place in this sequence.
Platform::SpriteRenderer* AddSprite(SceneObject& object, std::shared_ptr<const Platform::Sprite> sprite,
                                    Platform::Color color, int order, Cell& cell)
{
    auto* renderer = object.AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetColor(color);
    cell.m_sortingElements.push_back({renderer, order});
    return renderer;
}

// Values of bricks and supporters are set here, where the concrete type is still known; Build gets
// back only a Cell pointer. A kind without a case becomes a plain Cell.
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

// A supporter gets a trigger circle whatever its shape says. Bricks and plain cells get a solid
// collider, round for Circle and a box for every other shape, so a diamond or ring collides as a
// box.
void AddCollider(SceneObject& root, const CellSpec& spec, Vector2 size)
{
    if (spec.kind == CellKind::Supporter)
    {
        root.SetLayer(Layers::SUPPORTER);
        auto* trigger = root.AddComponent<Platform::CircleCollider2D>();
        // Half the shorter side keeps the circle inside the cell: a supporter of 2 by 1 slots has
        // a size of 1.2 by 0.6 and gets a radius of 0.3.
        trigger->SetRadius(std::min(size.x, size.y) * 0.5f);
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

// An authored zero still adds the component, because the optional then holds a value; only an
// absent entry leaves it out.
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

// Components are added in authored order. There is no default case, so a new FunctionKind adds
// nothing until it has a branch here.
void AddFunctions(SceneObject& root, const CellSpec& spec)
{
    for (const FunctionSpec& f : spec.functions)
    {
        switch (f.kind)
        {
        case FunctionKind::Ability:
        {
            auto* ability = root.AddComponent<Function::Ability>();
            ability->m_ability = f.ability;
            ability->m_value = f.value;
            break;
        }
        case FunctionKind::Bomb:
        {
            auto* bomb = root.AddComponent<Function::Bomb>();
            bomb->m_effectiveRange = f.effectiveRange;
            bomb->m_range = f.range;
            break;
        }
        case FunctionKind::Shifter:
        {
            auto* shifter = root.AddComponent<Function::Shifter>();
            shifter->m_random = f.random;
            shifter->m_spreadRange = f.spreadRange;
            // Without an angle no child is made and m_refDirection is not set. With one, the
            // direction is the z rotation of a child, so it turns together with the root.
            if (f.refAngle)
            {
                SceneObject* reference = Child(root, "Direction");
                reference->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, *f.refAngle});
                shifter->m_refDirection = &reference->GetTransform();
            }
            break;
        }
        case FunctionKind::Striker:
        {
            auto* striker = root.AddComponent<Function::Striker>();
            striker->m_effectiveRange = f.effectiveRange;
            striker->m_range = f.range;
            striker->m_power = f.power;
            break;
        }
        case FunctionKind::Warp:
            root.AddComponent<Function::Warp>()->m_warpType = f.warpType;
            break;
        }
    }
}

// Every kind other than Motor is built as a Rotator, so a third ActionKind would need its own
// branch.
void AddActions(SceneObject& root, const CellSpec& spec)
{
    for (const ActionSpec& a : spec.actions)
    {
        if (a.kind == ActionKind::Motor)
        {
            auto* motor = root.AddComponent<Action::Motor>();
            motor->m_direction = a.direction;
            motor->m_range = a.range;
            motor->m_startToRightOrDown = a.startToRightOrDown;
            motor->m_minSpeed = a.minSpeed;
            motor->m_maxSpeed = a.maxSpeed;
        }
        else
        {
            auto* rotator = root.AddComponent<Action::Rotator>();
            rotator->m_speed = a.speed;
            rotator->m_direction = a.rotation;
        }
    }
}

Platform::ParticleSystem* AddHitFx(SceneObject& root, Platform::Color color)
{
    SceneObject* object = Child(root, CellBuilder::HIT_FX);
    auto* fx = object->AddComponent<Platform::ParticleSystem>();
    Platform::ParticleMainModule& main = fx->Main();
    main.duration = HIT_FX_SECONDS;
    main.loop = false;
    main.playOnAwake = false;
    main.startLifetime = HIT_FX_SECONDS;
    main.startSpeed = 2.5f;
    main.startSize = 0.08f;
    main.startColor = color;
    main.maxParticles = 16;
    // With a continuous rate of zero, the effect is a single burst of 8 at its start. The
    // particles live 0.3 seconds, as long as the run itself, and the cap of 16 has room for two
    // bursts.
    fx->Emission().rateOverTime = 0.0f;
    fx->Emission().bursts = {{0.0f, 8}};
    fx->Shape().angle = 180.0f;
    return fx;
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
    // A solid cell loses a fixed 0.08 of a slot per side length, however large it is: 1 by 1 gives
    // 0.92 by 0.92, and 2 by 1 gives 1.92 by 0.92. A trigger is scaled instead, so 1 by 1 gives
    // 0.6 by 0.6.
    const Vector2 size =
        trigger ? slots * TRIGGER_DIAMETER : slots - Vector2{1.0f - BODY_SHARE, 1.0f - BODY_SHARE};
    const Vector3 bodyScale{size.x, size.y, 1.0f};

    cell->m_renderer = AddSprite(*Child(*root, BODY, bodyScale), SpriteOf(spec.shape), spec.color, 0, *cell);
    if (spec.markShape)
    {
        AddSprite(*Child(*root, MARK, bodyScale * 0.8f), SpriteOf(*spec.markShape), spec.markColor, 1, *cell);
    }
    // The flash and the shield scale from 1 within a parent of the body's size.
    SceneObject* hit = Child(*Child(*root, "HitFrame", bodyScale), HIT);
    cell->m_hitRenderer = AddSprite(*hit, SpriteOf(spec.shape), Platform::Color::White(), 2, *cell);
    hit->SetActive(false);
    // For a brick that is not coverable m_coverRenderer stays empty, which Destroyable checks
    // before using it. On a one-slot brick the frame is 0.92 * 1.08 = 0.9936 wide, just within the
    // slot.
    if (auto* brick = dynamic_cast<Destroyable*>(cell); brick && spec.coverable)
    {
        SceneObject* cover = Child(*Child(*root, "CoverFrame", bodyScale * 1.08f), COVER);
        brick->m_coverRenderer =
            AddSprite(*cover, Content::FrameSprite(), Platform::Color::White(), 3, *cell);
        cover->SetActive(false);
    }
    auto* text = Child(*root, LABEL)->AddComponent<Platform::TextMesh>();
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
    cell->m_hitFx = AddHitFx(*root, trigger ? spec.color : Platform::Color::White());
    AddCollider(*root, spec, size);
    AddProviders(*root, spec);
    root->AddComponent<Action::Fader>();
    AddFunctions(*root, spec);
    AddActions(*root, spec);
    return root;
}

} // namespace Talvor
