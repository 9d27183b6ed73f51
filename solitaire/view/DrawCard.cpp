/*
 * Runs the stock: a tap goes to the table, which calls Draw with its cards, and the model moves
 * card values between stock and waste and hands back a record. The record picks the flight shown:
 * one card, several cards, or the waste turned over. Undo plays such records backwards. The
 * model's lists have changed before a motion starts, so places are read from them and a save may
 * be written while cards are still flying. m_Busy counts the flights and flips under way, and
 * Table::IsBusy reads it to hold back hints and undo.
 */
#include "solitaire/view/DrawCard.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Motion.h"
#include "solitaire/model/Compute.h"
#include "solitaire/view/AudioController.h"
#include "solitaire/view/Card.h"
#include "solitaire/view/Table.h"

using namespace Platform;

namespace
{
// Draw starts the delayed re-enable under this name, and CancelMotions stops it by the same name.
constexpr const char* ENABLE_DRAW = "EnableDraw";
constexpr int EXHAUSTED_PICTURE = 1;
// Above zero, unlike the alpha set by InitCardDraw, which lets Undo tell that the exhausted
// picture is on show.
constexpr float EXHAUSTED_ALPHA = 0.2f;

Card* CardOf(const DrawCard::Cards& cards, int value)
{
    // Checks the value before it is used as an array index, so a value that is no card, such as
    // the -1 Undo passes for an empty record, gives null.
    return CardValue::IsCard(value) ? cards[value].Get() : nullptr;
}
} // namespace

void DrawCard::OnCreated()
{
    m_SpriteRender = GetComponent<SpriteRenderer>();
    m_Box = GetComponent<BoxCollider2D>();
}

void DrawCard::OnStarted()
{
    Place();
}

void DrawCard::Place()
{
    // The scene's start-up may place the pile before its own created hook has run.
    if (!m_SpriteRender || !m_Box)
    {
        OnCreated();
    }
    const float scale = SoliteGameData::CARD_SCALE;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (const Compute* model = Model())
    {
        OriginPosition = model->GetPositionOrigin();
        DrawPosition = model->GetPositionDraw();
    }
    GetTransform().SetPosition({OriginPosition.x, OriginPosition.y, 1.0f - SoliteGameData::DEPT});
}

Compute* DrawCard::Model() const
{
    return Compute::GetInstance();
}

void DrawCard::OnPointerDown(UI::PointerEventData& /*data*/)
{
    if (Table* table = Table::GetInstance())
    {
        table->DrawCard();
    }
}

void DrawCard::Save()
{
    if (Table* table = Table::GetInstance())
    {
        table->SaveGame();
    }
}

void DrawCard::Draw(eModeDraw mode, const Cards& cards)
{
    Compute* model = Model();
    if (!model)
    {
        return;
    }
    // The pile stops taking taps for DRAW_PAUSE, 0.4 s, longer than the 0.3 s a single card needs:
    // 0.2 s of flight and two flip halves of 0.05 s. The pause also runs out when the model has
    // nothing to draw.
    EnableDraw(false);
    Invoke(ENABLE_DRAW, DRAW_PAUSE, [this] { EnableDraw(true); });
    const std::optional<SoluteUndo> record = model->Draw(mode);
    if (!record)
    {
        return;
    }
    if (record->IsRecycle())
    {
        Recycle(cards);
    }
    else if (record->ListCard.size() == 1)
    {
        DrawOne(cards, record->ListCard[0]);
    }
    else
    {
        DrawThree(cards, *record);
    }
    Save();
}

// Reached from Draw alone, after the model was found and had moved the waste back to the stock.
// Table::ResetCard cancels the draw pile's motions, and with them the pending re-enable, then lays
// out the cards and turns the pile on again; without a table, the cancelling and the turning on
// are done here.
void DrawCard::Recycle(const Cards& cards)
{
    ResetCardDraw();
    EnableDraw(false);
    if (Table* table = Table::GetInstance())
    {
        table->ResetCard(Model()->GetListCardResult());
    }
    else
    {
        CancelMotions(cards);
        EnableDraw(true);
    }
}

Vector3 DrawCard::FanPosition(int place, int count) const
{
    const Vector2 at = ::DrawPile::GetFanPosition(place, count, DrawPosition, SoliteGameData::CARDDRAW_RATIO);
    // The depth falls by one per place, so place 2 lies at -2, in front of place 1 at -1.
    return {at.x, at.y, -static_cast<float>(place)};
}

void DrawCard::DrawOne(const Cards& cards, int value)
{
    Card* card = CardOf(cards, value);
    if (!card)
    {
        return;
    }
    const CardList& waste = Model()->GetListCarDrawed();
    // The model has put the card on the waste already, so its place is the last one: with 5 cards
    // now in the waste it is 4, and the flight aims at FanPosition(4, 5).
    const int place = static_cast<int>(waste.size()) - 1;
    ++m_Busy;
    // A draw-pile card keeps its x and y when its place is set, so the flight still starts from
    // the stock.
    card->SetCollum(PileCode::DRAW_CARD);
    card->SetIndex(place);
    // Face down in flight, turned over on arrival.
    Motion::Move(card->GetSceneObject(), FanPosition(place, place + 1), DRAW_ONE_TIME)
        .SetEase(Ease::InCubic)
        .SetOnComplete(
            [this, cards, value]
            {
                // AnimationCard raises m_Busy before Settled lowers it, so the count goes 1, 2, 1
                // and reaches 0 when the flip has ended; the other order would show an idle pile
                // between the two.
                AnimationCard(cards, value);
                Settled();
            });
    AudioController::SortCard();
    SortCardDraw(cards, value);
    SetUpCardDraw(cards);
    if (Model()->GetListCardResult().empty())
    {
        EndDraw();
    }
}

void DrawCard::DrawThree(const Cards& cards, const SoluteUndo& record)
{
    const CardList& waste = Model()->GetListCarDrawed();
    const int count = static_cast<int>(waste.size());
    ++m_Busy;
    for (std::size_t k = 0; k < record.ListCard.size(); ++k)
    {
        Card* card = CardOf(cards, record.ListCard[k]);
        if (!card)
        {
            continue;
        }
        // With 7 cards in the waste and 3 just drawn, k = 0, 1, 2 gives the places 4, 5 and 6.
        const int place = count - static_cast<int>(record.ListCard.size()) + static_cast<int>(k);
        card->Open();
        card->SetCollum(PileCode::DRAW_CARD);
        card->SetIndex(place);
        MotionTween move = Motion::Move(card->GetSceneObject(), FanPosition(place, count), DRAW_THREE_TIME)
                               .SetEase(Ease::InCubic);
        // The cards fly for the same time, so one completion, on the last card, settles the whole
        // draw.
        if (k + 1 == record.ListCard.size())
        {
            move.SetOnComplete([this] { Settled(); });
        }
        AudioController::SortCard();
    }
    for (int i = 0; i < count - static_cast<int>(record.ListCard.size()); ++i)
    {
        if (Card* older = CardOf(cards, waste[i]))
        {
            Motion::Move(older->GetSceneObject(), FanPosition(i, count), FAN_TIME);
        }
    }
    SetUpCardDraw(cards);
    if (Model()->GetListCardResult().empty())
    {
        EndDraw();
    }
}

void DrawCard::Settled()
{
    // CancelMotions may have cleared the count already, and it must not go below zero.
    if (m_Busy > 0)
    {
        --m_Busy;
    }
}

void DrawCard::SortCardDraw(const Cards& cards, int flying)
{
    const Compute* model = Model();
    if (!model)
    {
        return;
    }
    const CardList& waste = model->GetListCarDrawed();
    const int count = static_cast<int>(waste.size());
    for (int i = 0; i < count; ++i)
    {
        Card* card = CardOf(cards, waste[i]);
        if (!card || waste[i] == flying)
        {
            continue;
        }
        card->SetCollum(PileCode::DRAW_CARD);
        Motion::Move(card->GetSceneObject(), FanPosition(i, count), FAN_TIME);
    }
}

void DrawCard::SetUpCardDraw(const Cards& cards)
{
    const Compute* model = Model();
    if (!model)
    {
        return;
    }
    const CardList& waste = model->GetListCarDrawed();
    for (std::size_t i = 0; i < waste.size(); ++i)
    {
        if (Card* card = CardOf(cards, waste[i]))
        {
            card->TurnInteractable(i + 1 == waste.size());
        }
    }
}

void DrawCard::SortListCardDraw(const Cards& cards)
{
    SortCardDraw(cards);
    SetUpCardDraw(cards);
}

void DrawCard::AnimationCard(const Cards& cards, int value)
{
    Card* card = CardOf(cards, value);
    if (!card)
    {
        return;
    }
    ++m_Busy;
    SceneObject& object = card->GetSceneObject();
    const Handle<Card> handle(card);
    Motion::ScaleX(object, 0.0f, FLIP_HALF_TIME)
        .SetOnComplete(
            [this, handle]
            {
                Card* flipped = handle.Get();
                if (!flipped)
                {
                    return;
                }
                flipped->SetFlip(!flipped->isFlip());
                Motion::ScaleX(flipped->GetSceneObject(), SoliteGameData::CARD_SCALE, FLIP_HALF_TIME)
                    .SetOnComplete([this] { Settled(); });
            });
}

void DrawCard::InitCardDraw()
{
    if (SpriteRenderer* renderer = m_SpriteRender.Get())
    {
        // The stock's own cards lie here, so the pile's picture is hidden by its alpha, which
        // leaves the collider as it is.
        renderer->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
}

void DrawCard::EndDraw()
{
    if (SpriteRenderer* renderer = m_SpriteRender.Get())
    {
        if (static_cast<int>(m_Background.size()) > EXHAUSTED_PICTURE)
        {
            renderer->SetSprite(m_Background[EXHAUSTED_PICTURE]);
        }
        renderer->SetColor({1.0f, 1.0f, 1.0f, EXHAUSTED_ALPHA});
    }
}

void DrawCard::ResetCardDraw()
{
    // An index outside the list of backs leaves the current picture, and the colour is not touched
    // in either case.
    if (SpriteRenderer* renderer = m_SpriteRender.Get();
        renderer && CardBackIndex >= 0 && CardBackIndex < static_cast<int>(CardBacks.size()))
    {
        renderer->SetSprite(CardBacks[CardBackIndex]);
    }
}

void DrawCard::SetCardBack(int index)
{
    CardBackIndex = index;
    ResetCardDraw();
}

void DrawCard::ShowHintDraw()
{
    if (SceneObject* border = m_Border.Get())
    {
        border->SetActive(true);
    }
}

void DrawCard::TurnOffShowHint()
{
    if (SceneObject* border = m_Border.Get())
    {
        border->SetActive(false);
    }
}

bool DrawCard::IsHintShown() const
{
    const SceneObject* border = m_Border.Get();
    return border && border->IsActiveSelf();
}

void DrawCard::EnableDraw(bool enabled)
{
    if (BoxCollider2D* box = m_Box.Get())
    {
        box->SetEnabled(enabled);
    }
}

bool DrawCard::IsDrawEnabled() const
{
    const BoxCollider2D* box = m_Box.Get();
    return box && box->IsEnabled();
}

void DrawCard::CancelMotions(const Cards& cards)
{
    const Compute* model = Model();
    if (model)
    {
        // Both lists are walked because a draw or a recycle has moved the values between them
        // before the flights end.
        for (const CardList* list : {&model->GetListCardResult(), &model->GetListCarDrawed()})
        {
            for (int value : *list)
            {
                if (Card* card = CardOf(cards, value))
                {
                    Motion::Cancel(card->GetSceneObject());
                }
            }
        }
    }
    // The caller has to turn the pile on again: Table::ResetCard and LoadCard do so directly, a
    // new deal in HandleOndone.
    CancelInvoke(ENABLE_DRAW);
    m_Busy = 0;
}

void DrawCard::Undo(const Cards& cards, const SoluteUndo& undo)
{
    const Compute* model = Model();
    if (!model)
    {
        return;
    }
    if (undo.IsRecycle())
    {
        // The undone recycle has put the cards back in the waste, so they turn face up and are
        // fanned out again, and the pile shows its exhausted picture.
        for (int value : model->GetListCarDrawed())
        {
            if (Card* card = CardOf(cards, value))
            {
                card->Open();
            }
        }
        EndDraw();
        Save();
        SortCardDraw(cards);
    }
    else if (undo.IsDraw())
    {
        ++m_Busy;
        const Vector3 stock(OriginPosition.x, OriginPosition.y, 0.0f);
        const CardList& stockList = model->GetListCardResult();
        for (std::size_t k = 0; k < undo.ListCard.size(); ++k)
        {
            Card* card = CardOf(cards, undo.ListCard[k]);
            if (!card)
            {
                continue;
            }
            MotionTween move = Motion::Move(card->GetSceneObject(), stock, SoliteGameData::TIME_MOVEDRAW);
            if (k + 1 == undo.ListCard.size())
            {
                move.SetOnComplete(
                    [this, cards, undo]
                    {
                        // The stock is read when the cards land, and each place is the value's
                        // position in it: a value found third gets place 2.
                        const Compute* now = Model();
                        const CardList& back = now ? now->GetListCardResult() : CardList{};
                        for (int value : undo.ListCard)
                        {
                            if (Card* returned = CardOf(cards, value))
                            {
                                returned->Default();
                                const auto at = std::find(back.begin(), back.end(), value);
                                returned->SetCollum(PileCode::DRAW_CARD);
                                returned->SetIndex(static_cast<int>(at - back.begin()));
                            }
                        }
                        Save();
                        Settled();
                    });
            }
        }
        (void)stockList;
        // An alpha above zero means EndDraw had shown the empty stock; with cards coming back, the
        // card back replaces that picture.
        if (SpriteRenderer* renderer = m_SpriteRender.Get(); renderer && renderer->GetColor().a > 0.0f)
        {
            ResetCardDraw();
        }
        SortCardDraw(cards);
    }
    else if (Card* card = CardOf(cards, undo.ListCard.empty() ? -1 : undo.ListCard[0]))
    {
        // A waste card back from a column: on top of the waste again, saved once it has landed.
        ++m_Busy;
        const CardList& waste = model->GetListCarDrawed();
        const int place = static_cast<int>(waste.size()) - 1;
        card->SetCollum(PileCode::DRAW_CARD);
        card->SetIndex(place);
        Motion::Move(card->GetSceneObject(), FanPosition(place, place + 1), SoliteGameData::TIME_MOVEDRAW)
            .SetOnComplete(
                [this]
                {
                    Save();
                    Settled();
                });
        SortCardDraw(cards, card->Value());
    }
    // The top of the waste may be another card in all three cases, so touch is set again.
    SetUpCardDraw(cards);
}

SpriteRenderer* DrawCard::PileRenderer() const
{
    return m_SpriteRender.Get();
}
