#pragma once
// The view of one card: its value, pile and place, the face or the back, and the pointer, which
// it forwards to the model while the card lies face up and the table takes input.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Vector3.h"
#include "platform/ui/EventHandlers.h"

namespace Platform
{
class Sprite;
class SpriteRenderer;
class BoxCollider2D;
class TextMesh;
} // namespace Platform

// A card template's values: face pictures by value, back pictures, the hint frame and the face marks (rank
// and suit in the corner, the suit in the middle). A list of card pictures.
using CardSprites = std::vector<std::shared_ptr<const Platform::Sprite>>;

struct CardViewValues
{
    CardSprites m_SpriteCard;
    CardSprites CardBacks;
    int IndexCardBack{0};
    Platform::Handle<Platform::SceneObject> m_Border;
    Platform::Handle<Platform::TextMesh> m_Corner;
    Platform::Handle<Platform::TextMesh> m_Pip;

    friend bool operator==(const CardViewValues&, const CardViewValues&) = default;
};

class Card : public Platform::Behaviour,
             public Platform::UI::IPointerDownHandler,
             public Platform::UI::IDragHandler,
             public Platform::UI::IPointerUpHandler,
             public CardViewValues
{
public:
    using SpriteList = CardSprites;

    Card() = default;
    Card(const Card& other) : Platform::Behaviour(other), CardViewValues(other) {}

    void OnCreated() override;
    void OnStarted() override;

    int Value() const { return m_Value; }
    void SetValue(int value);
    int Index() const { return m_Index; }
    // Stores the place, re-anchors the card and puts it in its slot at once.
    void SetIndex(int index);
    int Collum() const { return m_Collum; }
    // Stores the pile and re-anchors the card; it moves when its place is set.
    void SetCollum(int collum);
    bool isFlip() const { return IsFlip; }
    void SetFlip(bool faceUp);
    int IndexCardFace() const { return m_IndexCardFace; }
    void SetIndexCardFace(int index);

    void Open() { SetFlip(true); }
    void Default() { SetFlip(false); }
    void SetCardBack(int index) { IndexCardBack = index; }
    void ChangeBackGround();
    void ChangeSprite();
    // Face down in the draw pile, no place, hint frame off, scale restored.
    void ResetCard();
    void TurnInteractable(bool interactable);
    bool IsInteractable() const;
    void ShowHint();
    void HideHint();
    bool IsHintShown() const;

    // The anchor of the card's pile.
    Platform::Vector3 GetAnchor() const { return Position; }
    // Where the card lies in its pile: the pile's slot for its place, the draw pile's cards
    // keeping their x and y.
    Platform::Vector3 SlotPosition() const;

    void OnPointerDown(Platform::UI::PointerEventData& data) override;
    void OnDrag(Platform::UI::PointerEventData& data) override;
    void OnPointerUp(Platform::UI::PointerEventData& data) override;

private:
    void ReAnchor();
    void ShowSide();
    bool TakesInput() const;

    Platform::Handle<Platform::SpriteRenderer> Background;
    Platform::Handle<Platform::BoxCollider2D> m_Box;
    Platform::Vector3 Position;
    int m_IndexCardFace{0};
    int m_Value{0};
    int m_Index{-1};
    int m_Collum{12};
    bool IsFlip{false};
    bool m_Pressed{false};
};
