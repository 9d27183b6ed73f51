#pragma once
// The stock pile's component: the tap on the stock, the pictures of the pile, the flight of drawn
// cards, the waste fan with only its top card touchable, and the replay of draw-pile undo records.
// The stock and waste lists themselves are the model's; this component shows them.

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/EventHandlers.h"
#include "solitaire/model/CardTypes.h"
#include "solitaire/model/SoluteUndo.h"

namespace Platform
{
class Sprite;
class SpriteRenderer;
class BoxCollider2D;
} // namespace Platform

class Card;
class Compute;

// The stock pile's values: entry 1 is the exhausted stock's picture; the card backs; the hint frame.
struct DrawCardValues
{
    std::vector<std::shared_ptr<const Platform::Sprite>> m_Background;
    std::vector<std::shared_ptr<const Platform::Sprite>> CardBacks;
    int CardBackIndex{0};
    Platform::Handle<Platform::SceneObject> m_Border;

    friend bool operator==(const DrawCardValues&, const DrawCardValues&) = default;
};

class DrawCard : public Platform::Behaviour, public Platform::UI::IPointerDownHandler, public DrawCardValues
{
public:
    using SpriteList = std::vector<std::shared_ptr<const Platform::Sprite>>;
    using Cards = std::array<Platform::Handle<Card>, SoliteGameData::NUMBER_CARD>;

    static constexpr float DRAW_PAUSE = 0.4f;
    static constexpr float DRAW_ONE_TIME = 0.2f;
    static constexpr float DRAW_THREE_TIME = 0.1f;
    static constexpr float FAN_TIME = 0.2f;
    static constexpr float FLIP_HALF_TIME = 0.05f;

    DrawCard() = default;
    DrawCard(const DrawCard& other) : Platform::Behaviour(other), DrawCardValues(other) {}

    void OnCreated() override;
    void OnStarted() override;
    // Scale and place on the stock anchor, the anchors taken from the model.
    void Place();
    void OnPointerDown(Platform::UI::PointerEventData& data) override;

    // A tap on the stock: draw one or three, or turn the waste over.
    void Draw(eModeDraw mode, const Cards& cards);
    // The deal's stock is in the model: the pile picture turns transparent.
    void InitCardDraw();
    // Every waste card to its place in the fan over 0.2 s (but `flying`, which moves itself).
    void SortCardDraw(const Cards& cards, int flying = -1);
    void SetUpCardDraw(const Cards& cards);
    void SortListCardDraw(const Cards& cards);
    // Flip of one card: its width to 0, the other side, its width back.
    void AnimationCard(const Cards& cards, int value);
    void EndDraw();
    void ResetCardDraw();
    void SetCardBack(int index);
    void ShowHintDraw();
    void TurnOffShowHint();
    bool IsHintShown() const;
    void EnableDraw(bool enabled);
    bool IsDrawEnabled() const;
    // Replays one draw-pile record that the model has undone.
    void Undo(const Cards& cards, const SoluteUndo& undo);
    // Stops every motion of the draw pile's own cards and the pending re-enable.
    void CancelMotions(const Cards& cards);
    // A draw, a flip of a drawn card or a draw-pile undo is still under way.
    bool IsBusy() const { return m_Busy > 0; }
    void ClearBusy() { m_Busy = 0; }

    Platform::SpriteRenderer* PileRenderer() const;
    Platform::Vector2 GetOriginPosition() const { return OriginPosition; }
    Platform::Vector2 GetDrawPosition() const { return DrawPosition; }
    void SetDrawPosition(Platform::Vector2 position) { DrawPosition = position; }

private:
    void Recycle(const Cards& cards);
    void DrawOne(const Cards& cards, int value);
    void DrawThree(const Cards& cards, const SoluteUndo& record);
    void Settled();
    Platform::Vector3 FanPosition(int place, int count) const;
    void Save();
    Compute* Model() const;

    Platform::Handle<Platform::SpriteRenderer> m_SpriteRender;
    Platform::Handle<Platform::BoxCollider2D> m_Box;
    Platform::Vector2 OriginPosition;
    Platform::Vector2 DrawPosition;
    int m_Busy{0};
};
