/*
 * Shows one playing card and passes pointer input on it to the model. The model decides what a
 * press, drag or release means; the card supplies its pile, index, value and position. Position
 * holds the anchor of the card's pile, and SlotPosition derives the resting place from it and the
 * index. A card is set up with a value, a pile and an index, and the pile should be set before the
 * index because only SetIndex moves the card.
 */
#include "solitaire/view/Card.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "solitaire/model/CardTypes.h"
#include "solitaire/model/Compute.h"
#include "solitaire/view/Table.h"

using namespace Platform;

namespace
{
// Indexed by rank, from 0 for the ace to 12 for the king.
constexpr const char* RANK_NAMES[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// Suits 0 and 1 share a colour, 2 and 3 the other.
constexpr const char* SUIT_SIGNS[] = {"\u2660", "\u2663", "\u2665", "\u2666"};
constexpr Color BLACK_INK{0.08f, 0.08f, 0.1f, 1.0f};
constexpr Color RED_INK{0.8f, 0.08f, 0.1f, 1.0f};
} // namespace

void Card::OnCreated()
{
    Background = GetComponent<SpriteRenderer>();
    m_Box = GetComponent<BoxCollider2D>();
}

void Card::OnStarted()
{
    // A card that already has an index keeps the anchor it was given; the others start at the
    // stock.
    if (const Compute* model = Compute::GetInstance(); model && m_Index < 0)
    {
        Position = Vector3(model->GetPositionOrigin());
    }
}

// The value must be a real card, since its rank and suit index the name tables directly.
void Card::SetValue(int value)
{
    m_Value = value;
    const Color ink = CardValue::Colour(value) == 0 ? BLACK_INK : RED_INK;
    const int rank = CardValue::Rank(value);
    const int suit = CardValue::Suit(value);
    if (TextMesh* corner = m_Corner.Get())
    {
        corner->SetText(std::string(RANK_NAMES[rank]) + SUIT_SIGNS[suit]);
        corner->SetColor(ink);
    }
    if (TextMesh* pip = m_Pip.Get())
    {
        pip->SetText(SUIT_SIGNS[suit]);
        pip->SetColor(ink);
    }
    ChangeSprite();
}

void Card::ChangeSprite()
{
    // A value without a sprite leaves the current picture in place.
    if (SpriteRenderer* renderer = Background.Get();
        renderer && m_Value >= 0 && m_Value < static_cast<int>(m_SpriteCard.size()))
    {
        renderer->SetSprite(m_SpriteCard[m_Value]);
    }
}

void Card::SetIndex(int index)
{
    // The index and anchor must be current before SlotPosition reads them.
    m_Index = index;
    ReAnchor();
    GetTransform().SetPosition(SlotPosition());
}

// Changes the anchor but does not move the card; that is left to SetIndex or to whoever animates
// it.
void Card::SetCollum(int collum)
{
    m_Collum = collum;
    ReAnchor();
}

void Card::ReAnchor()
{
    const Compute* model = Compute::GetInstance();
    if (!model)
    {
        return;
    }
    Position = Vector3(PileCode::IsModelCollum(m_Collum) ? model->GetPositionCollum(m_Collum)
                                                         : model->GetPositionDraw());
}

// A higher index gives a lower z, so index 5 lies at z -5, in front of index 4. A waste card keeps
// its present x and y and takes just the depth, and only tableau cards are fanned out by SlotY.
Vector3 Card::SlotPosition() const
{
    const float z = -static_cast<float>(m_Index);
    if (PileCode::IsDrawCard(m_Collum))
    {
        const Vector3 at = GetTransform().Position();
        return {at.x, at.y, z};
    }
    if (!PileCode::IsTableau(m_Collum) || m_Index < 0)
    {
        return {Position.x, Position.y, m_Index < 0 ? 0.0f : z};
    }
    return {Position.x, Table::SlotY(m_Collum, m_Index), z};
}

void Card::SetFlip(bool faceUp)
{
    IsFlip = faceUp;
    ShowSide();
}

// A face-down card just remembers the choice, so that its back is not replaced by a face.
void Card::SetIndexCardFace(int index)
{
    m_IndexCardFace = index;
    if (IsFlip)
    {
        ChangeSprite();
    }
}

void Card::ChangeBackGround()
{
    ShowSide();
}

void Card::ShowSide()
{
    if (IsFlip)
    {
        ChangeSprite();
    }
    else if (SpriteRenderer* renderer = Background.Get();
             renderer && IndexCardBack >= 0 && IndexCardBack < static_cast<int>(CardBacks.size()))
    {
        renderer->SetSprite(CardBacks[IndexCardBack]);
    }
    // The rank and suit texts are separate objects and would show on top of the back if left
    // enabled.
    for (TextMesh* mark : {m_Corner.Get(), m_Pip.Get()})
    {
        if (mark)
        {
            mark->SetEnabled(IsFlip);
        }
    }
}

void Card::ResetCard()
{
    // The pile is set before the index, so SetIndex works with the waste anchor; the card stays
    // where it is in x and y.
    SetFlip(false);
    SetCollum(PileCode::DRAW_CARD);
    SetIndex(-1);
    HideHint();
    const float scale = SoliteGameData::CARD_SCALE;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void Card::TurnInteractable(bool interactable)
{
    if (BoxCollider2D* box = m_Box.Get())
    {
        box->SetEnabled(interactable);
    }
}

bool Card::IsInteractable() const
{
    const BoxCollider2D* box = m_Box.Get();
    return box && box->IsEnabled();
}

void Card::ShowHint()
{
    if (SceneObject* border = m_Border.Get())
    {
        border->SetActive(true);
    }
}

void Card::HideHint()
{
    if (SceneObject* border = m_Border.Get())
    {
        border->SetActive(false);
    }
}

bool Card::IsHintShown() const
{
    const SceneObject* border = m_Border.Get();
    return border && border->IsActiveSelf();
}

// Without a table, being face up is enough.
bool Card::TakesInput() const
{
    const Table* table = Table::GetInstance();
    return IsFlip && (!table || !table->IsInputBlocked());
}

void Card::OnPointerDown(UI::PointerEventData& /*data*/)
{
    Compute* model = Compute::GetInstance();
    if (!model || !TakesInput())
    {
        return;
    }
    // Set only for a press that is passed to the model, so OnDrag and OnPointerUp ignore gestures
    // refused here.
    m_Pressed = true;
    const Vector3 at = GetTransform().Position();
    // The depth is stored before the touch is handed over, while the card still lies at its
    // resting z.
    if (m_Collum >= PileCode::DRAW_PILE)
    {
        Compute::Dept = at.z;
    }
    model->HandleOnTouch(m_Collum, m_Index, m_Value, Vector2(at));
}

void Card::OnDrag(UI::PointerEventData& data)
{
    Compute* model = Compute::GetInstance();
    const Camera* camera = Camera::Main();
    if (!model || !camera || !m_Pressed || !IsFlip)
    {
        return;
    }
    // Pointer positions are screen pixels, while the model works in world units.
    const Vector3 world = camera->ScreenToWorldPoint({data.position.x, data.position.y, 0.0f});
    model->HandleOnDrag(Vector2(world), m_Collum, m_Index);
}

void Card::OnPointerUp(UI::PointerEventData& /*data*/)
{
    Compute* model = Compute::GetInstance();
    // A press that reached the model is always released there, so no card is left held.
    if (!model || !m_Pressed)
    {
        return;
    }
    // Input blocking is not tested here: a block that begins during a drag must not keep the
    // release from the model.
    m_Pressed = false;
    model->HandleEndDrag(m_Collum, m_Index, m_Value, Vector2(GetTransform().Position()));
}
