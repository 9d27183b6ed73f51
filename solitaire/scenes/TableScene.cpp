/*
 * Creates the table's objects, with two templates first because later objects are given pointers
 * to them. The card template goes to both the game control on the camera object and the table, and
 * the placeholder template goes to the table alone. The stock's draw component is kept in a local
 * and handed to the table, which is therefore created last. Four file-local helpers build the
 * repeated parts. Within each object, the children and components that others point to are created
 * before the component that receives the pointers.
 */
#include "solitaire/scenes/TableScene.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "solitaire/model/Compute.h"
#include "solitaire/scenes/CardArt.h"
#include "solitaire/view/AudioController.h"
#include "solitaire/view/Card.h"
#include "solitaire/view/DrawCard.h"
#include "solitaire/view/SoluteGameControl.h"
#include "solitaire/view/Table.h"

using namespace Platform;

namespace
{
constexpr float CAMERA_Z = -800.0f;
constexpr float CLIP_SECONDS = 0.3f;
// Card-local places of the marks, in art units (the card is 1.0 x 1.4).
constexpr Vector3 CORNER_AT{-0.2f, 0.52f, -0.01f};
// With the camera at a negative z, a smaller z is nearer to it: the marks at -0.01 lie in front of
// the card's sprite and the border at 0.01 lies behind it.
constexpr Vector3 PIP_AT{0.05f, -0.12f, -0.01f};
constexpr int CORNER_SIZE = 3;
constexpr float CHARACTER_SIZE = 0.85f;
constexpr int PIP_SIZE = 7;
constexpr Vector3 BORDER_AT{0.0f, 0.0f, 0.01f};

// The mark is a child of the given transform, so its place is card-local and it moves with the
// card. No string is set here; the caller keeps the returned pointer and hands it to the card
// component.
TextMesh* MakeMark(const char* name, Transform& parent, Vector3 at, int size)
{
    SceneObject* object = SceneObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(at);
    return object->AddComponentWith<TextMesh>(
        [size](TextMesh& text)
        {
            text.SetFontSize(size);
            text.SetCharacterSize(CHARACTER_SIZE);
            text.SetAnchor(TextMeshAnchor::MiddleCenter);
            text.SetAlignment(TextMeshAlignment::Center);
            text.SetRichText(false);
        });
}

// Shared by the card template and the stock pile. The frame starts inactive, so it stays hidden
// until the component holding the returned pointer switches it on.
SceneObject* MakeBorder(Transform& parent)
{
    SceneObject* border = SceneObject::Create("Border", &parent);
    border->GetTransform().SetLocalPosition(BORDER_AT);
    border->AddComponentWith<SpriteRenderer>([](SpriteRenderer& r) { r.SetSprite(CardArt::HintFrame()); });
    border->SetActive(false);
    return border;
}

SceneObject* BuildCardTemplate()
{
    // The scope object lives until the function returns, so the card and the children made by the
    // helpers are all created inside it. Something created after the return would be outside.
    TemplateScope scope;
    SceneObject* object = SceneObject::Create("Card");
    object->AddComponentWith<SpriteRenderer>([](SpriteRenderer& r) { r.SetSprite(CardArt::Backs()[0]); });
    object->AddComponentWith<BoxCollider2D>(
        [](BoxCollider2D& box) {
            // Dividing by 100 turns art pixels into units: 140 pixels become 1.4. The float
            // divisor keeps the fraction.
            box.SetSize({CardArt::CARD_PIXELS_WIDE / 100.0f, CardArt::CARD_PIXELS_HIGH / 100.0f});
        });
    Transform& t = object->GetTransform();
    SceneObject* border = MakeBorder(t);
    TextMesh* corner = MakeMark("Corner", t, CORNER_AT, CORNER_SIZE);
    TextMesh* pip = MakeMark("Pip", t, PIP_AT, PIP_SIZE);
    // Added after the children because its fields point to them. The lambda captures these locals
    // by reference, so it must not be kept beyond this function.
    object->AddComponentWith<Card>(
        [&](Card& card)
        {
            card.m_SpriteCard = CardArt::Faces();
            card.CardBacks = CardArt::Backs();
            card.m_Border = border;
            card.m_Corner = corner;
            card.m_Pip = pip;
        });
    return object;
}

// A pile is only a sprite: it has no collider and no script of its own.
SceneObject* BuildPlaceholderTemplate()
{
    TemplateScope scope;
    SceneObject* object = SceneObject::Create("Pile");
    object->AddComponentWith<SpriteRenderer>([](SpriteRenderer& r) { r.SetSprite(CardArt::EmptyPile()); });
    return object;
}
} // namespace

void TableScene::Build()
{
    SceneObject* cardTemplate = BuildCardTemplate();
    SceneObject* pileTemplate = BuildPlaceholderTemplate();

    SceneObject* eye = SceneObject::Create(CAMERA);
    eye->SetTag(Camera::MAIN_CAMERA_TAG);
    eye->GetTransform().SetPosition({0.0f, 0.0f, CAMERA_Z});
    eye->AddComponentWith<Camera>(
        [](Camera& camera)
        {
            camera.SetClearFlags(CameraClearFlags::SolidColor);
            camera.SetBackgroundColor(CardArt::BackgroundColours()[0]);
            camera.SetOrthographic(true);
        });
    eye->AddComponentWith<SoluteGameControl>(
        [cardTemplate](SoluteGameControl& control)
        {
            control.m_SpriteCard = CardArt::Face();
            control.m_PrefabCard = cardTemplate;
        });

    SceneObject::Create(MODEL)->AddComponent<Compute>();

    SceneObject* audio = SceneObject::Create(AUDIO);
    AudioSource* source = audio->AddComponent<AudioSource>();
    audio->AddComponentWith<AudioController>(
        [source](AudioController& controller)
        {
            controller.m_Control = source;
            for (int i = 0; i < AudioController::CLIP_COUNT; ++i)
            {
                // A clip already registered under the name is reused, and a new one is registered
                // only when none is found. The index ties each name to its slot, so the order of
                // CLIP_NAMES matters, and CLIP_COUNT must not exceed its seven entries.
                controller.Clip[i] = AudioClip::Find(CLIP_NAMES[i]);
                if (!controller.Clip[i])
                {
                    controller.Clip[i] = AudioClip::Register(CLIP_NAMES[i], CLIP_SECONDS);
                }
            }
        });

    SceneObject* stock = SceneObject::Create(STOCK);
    stock->AddComponentWith<SpriteRenderer>(
        [](SpriteRenderer& r)
        {
            r.SetSprite(CardArt::Backs()[0]);
            // The alpha of 0 makes the back sprite start fully transparent, while the object keeps
            // its collider.
            r.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        });
    stock->AddComponentWith<BoxCollider2D>(
        [](BoxCollider2D& box) {
            box.SetSize({CardArt::CARD_PIXELS_WIDE / 100.0f, CardArt::CARD_PIXELS_HIGH / 100.0f});
        });
    SceneObject* stockBorder = MakeBorder(stock->GetTransform());
    DrawCard* pile = stock->AddComponentWith<DrawCard>(
        [stockBorder](DrawCard& drawCard)
        {
            // The order counts: the empty-pile sprite is entry 0 and the exhausted one is entry 1.
            drawCard.m_Background = {CardArt::EmptyPile(), CardArt::Exhausted()};
            drawCard.CardBacks = CardArt::Backs();
            drawCard.m_Border = stockBorder;
        });

    // The reference capture reaches the templates and the stock component, all of which are locals
    // of this function.
    SceneObject::Create(TABLE)->AddComponentWith<Table>(
        [&](Table& table)
        {
            table.CardPrefab = cardTemplate;
            table.m_CardDraw = pile;
            table.m_BG = pileTemplate;
        });
}
