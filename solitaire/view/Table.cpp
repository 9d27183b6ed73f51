/*
 * Shows the model's game and turns its callbacks into motion. Attach hooks the table to the model,
 * InitTable builds and stacks the cards, and CHIABAI deals them column by column until Chiabaixong
 * opens the table for play. A move changes the model first, then the cards fly, and the landing
 * callback stores their pile and place and saves. Meanwhile m_BlockCount keeps input off and
 * m_Settling marks unfinished work; a BlockClick needs its EnableClick. Result holds the run in
 * hand from lift to landing.
 */
#include "solitaire/view/Table.h"

#include <algorithm>
#include <memory>

#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/ResetHook.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Transform.h"
#include "platform/tween/Motion.h"
#include "solitaire/model/CardControl.h"
#include "solitaire/model/Compute.h"
#include "solitaire/view/AudioController.h"
#include "solitaire/view/Card.h"
#include "solitaire/view/DrawCard.h"
#include "solitaire/view/SolitaireInstance.h"

using namespace Platform;

namespace
{
// Preference keys the table reads: the stored face style and the draw mode.
constexpr const char* CARD_FACE = "CARD_FACE";
constexpr const char* GAME_MODE = "GAME_MODE";
constexpr int NUMBER_COLLUM = SoliteGameData::NUMBER_COLLUM;
constexpr int TOTAL_COLLUM = SoliteGameData::TOTAL_COLLUM;
// Deck entries before this one go to the columns, the rest form the stock.
constexpr int STOCK_START = SoliteGameData::TOTALCARD_INCOLLUM;

Vector3 Scaled()
{
    // Flips bring a card's width back to CARD_SCALE, so the x scale here has to be the same value.
    const float s = SoliteGameData::CARD_SCALE;
    return {s, s, 1.0f};
}
} // namespace

Handle<Table> Table::m_Instance;

Table* Table::GetInstance()
{
    return m_Instance.Get();
}

void Table::ResetForTests()
{
    m_Instance.Reset();
    Result.clear();
}

void Table::OnCreated()
{
    // A function-local static, so the hook is registered once however many tables are created.
    static const ResetHook s_reset{[] { Table::ResetForTests(); }};
    ClaimInstance(m_Instance, *this, SOLITAIRE_INSTANCE);
    rectange.OnSound = [] { AudioController::SortCard(); };
    rectange.OnDone = [this]
    {
        if (OnNewGame)
        {
            OnNewGame();
        }
    };
}

void Table::OnStarted()
{
    FirstUpdate();
}

void Table::FirstUpdate()
{
    // The flag keeps a second call from adding a second listener, which would run HandleOndone
    // twice per deal.
    if (m_FirstUpdateDone)
    {
        return;
    }
    m_FirstUpdateDone = true;
    if (OnMoveCountReset)
    {
        OnMoveCountReset();
    }
    // Without this listener the end of a deal would not reach HandleOndone, and m_DealLock would
    // stay set.
    m_DoneListener = Chiabaixong.Add(this, [this] { HandleOndone(); });
}

void Table::OnDestroyed()
{
    Chiabaixong.Remove(m_DoneListener);
    ReleaseInstance(m_Instance, *this);
}

Compute* Table::Model() const
{
    return Compute::GetInstance();
}

::DrawCard* Table::Pile() const
{
    // The type is written ::DrawCard across this class, because the method Table::DrawCard hides
    // the class name here.
    return m_CardDraw.Get();
}

Card* Table::GetCard(int value) const
{
    // Null for a value that is no card and for a card that was not built, so callers test the
    // result.
    return CardValue::IsCard(value) ? m_Cards[value].Get() : nullptr;
}

void Table::Call(const std::function<void(bool)>& callback, bool value) const
{
    if (callback)
    {
        callback(value);
    }
}

float Table::SlotY(int collum, int index)
{
    const Compute* model = Compute::GetInstance();
    const int faceDown = model && PileCode::IsTableau(collum) ? model->GetCardFlip(collum) : 0;
    return SlotY(collum, index, faceDown);
}

// Face-down cards are spaced by CARD_RATIO_HEIGHT, face-up cards by CARD_RATIO. With 2 face down,
// index 1 lies one CARD_RATIO_HEIGHT below the anchor, and index 4 lies two CARD_RATIO_HEIGHT plus
// two CARD_RATIO below it. Other piles and a negative index get the bare anchor height.
float Table::SlotY(int collum, int index, int faceDown)
{
    const Compute* model = Compute::GetInstance();
    const float anchor = model ? model->GetPositionCollum(collum).y : 0.0f;
    if (!PileCode::IsTableau(collum) || index < 0)
    {
        return anchor;
    }
    if (index < faceDown)
    {
        return anchor - SoliteGameData::CARD_RATIO_HEIGHT * static_cast<float>(index);
    }
    return anchor - SoliteGameData::CARD_RATIO_HEIGHT * static_cast<float>(faceDown) -
           SoliteGameData::CARD_RATIO * static_cast<float>(index - faceDown);
}

// ---------------------------------------------------------------------------------------------
// Building and dealing

void Table::Attach(Compute& model)
{
    // The table calls SaveGame itself as part of its moves, so storing on each change is switched
    // off in the model.
    model.SetStoreOnChange(false);
    model.OnHideHint = [this] { HideHint(); };
    // Result is static, so this callback needs no table; DragCard and both end-drag handlers read
    // the run from it.
    model.OnLiftCards = [](const CardList& lifted) { Result = lifted; };
    model.OnDragCard = [this](Vector2 position) { DragCard(position); };
    model.OnCardEndDrag = [this](Vector3 position, int collum, int index, int cardflip, int value)
    { Handle_OnCardEndDrag(position, collum, index, cardflip, value); };
    // The two handlers share a name but not an order: a drop passes the pile before the place, a
    // return passes the place before the pile. Both are int, so a swap would compile.
    model.OnCardReturn = [this](Vector3 position, int index, int collum)
    { Handle_OnCardEndDrag(position, index, collum); };
    model.OnBlockClick = [this] { BlockClick(); };
    model.OnBlockAllCard = [this] { BlockAllCard(); };
    model.OnShowHint = [this](const std::vector<Hint>& hints) { HandleShowHint(hints); };
    model.OnUndo = [this](const SoluteUndo& undo, int cardflip, bool isFlip)
    { Undo(undo, cardflip, isFlip); };
    model.OnLoadCard = [this] { LoadCard(); };
}

void Table::BuildObjects()
{
    const int face = Prefs::GetInt(CARD_FACE, 0);
    const SceneObject* prefab = CardPrefab.Get();
    const SceneObject* placeholder = m_BG.Get();
    const Compute* model = Model();
    for (int value = 0; value < DECK_SIZE; ++value)
    {
        if (!prefab)
        {
            break;
        }
        SceneObject* object = SceneObject::Instantiate(*prefab, &GetTransform());
        object->SetActive(true);
        Card* card = object->GetComponent<Card>();
        m_Cards[value] = card;
        if (card)
        {
            card->SetIndexCardFace(face);
        }
        object->GetTransform().SetLocalScale(Scaled());
    }
    for (int c = 0; c < TOTAL_COLLUM && placeholder && model; ++c)
    {
        SceneObject* object = SceneObject::Instantiate(*placeholder, &GetTransform());
        object->SetActive(true);
        object->GetTransform().SetLocalScale(Scaled());
        const Vector2 anchor = model->GetPositionCollum(c);
        // Depth 1 puts the placeholder behind the cards, which lie at 0 or nearer.
        object->GetTransform().SetPosition({anchor.x, anchor.y, 1.0f});
        BG[c] = object;
    }
}

void Table::InitTable()
{
    Compute* model = Model();
    if (!model)
    {
        return;
    }
    // The objects are made once; a later call deals again with the same ones.
    if (!m_Built)
    {
        BuildObjects();
        m_Built = true;
    }
    CardControl::InitCardValue(CardValues);
    // Restart fills CardValues with the model's deck, which PrepareStock below reads, so it has to
    // come first.
    Restart();
    const Vector2 origin = model->GetPositionOrigin();
    for (int value = 0; value < DECK_SIZE; ++value)
    {
        if (Card* card = GetCard(value))
        {
            card->SetValue(value);
            card->GetTransform().SetPosition({origin.x, origin.y, 0.0f});
            card->Default();
        }
    }
    if (::DrawCard* pile = Pile())
    {
        pile->Place();
    }
    PrepareStock();
    ChangeCardBack(cardBackIndex);
}

void Table::Restart()
{
    if (Compute* model = Model())
    {
        model->PrepareDeal(Random::Global());
        CardValues = model->GetCardValues();
    }
}

void Table::PrepareStock()
{
    for (int j = 0; j + STOCK_START < DECK_SIZE; ++j)
    {
        if (Card* card = GetCard(CardValues[j + STOCK_START]))
        {
            card->SetCollum(PileCode::DRAW_CARD);
            card->SetIndex(j);
        }
    }
    if (::DrawCard* pile = Pile())
    {
        pile->InitCardDraw();
    }
}

void Table::ResetAllCard()
{
    for (const Handle<Card>& handle : m_Cards)
    {
        if (Card* card = handle.Get())
        {
            card->ResetCard();
            card->TurnInteractable(true);
        }
    }
}

void Table::CancelAll()
{
    // The table's own motions: the panels on top keep theirs.
    for (const Handle<Card>& handle : m_Cards)
    {
        if (Card* card = handle.Get())
        {
            Motion::Cancel(card->GetSceneObject());
        }
    }
    if (::DrawCard* pile = Pile())
    {
        pile->CancelMotions(m_Cards);
    }
    // The cancelled motions would have lowered these counts when they ended, so they are cleared
    // here. ListCardFlip is emptied without touching its cards: ResetAllCard and LoadCard set
    // their input again.
    m_BlockCount = 0;
    m_Settling = 0;
    ListCardFlip.clear();
    isDrag = false;
    Result.clear();
}

void Table::ResetTable()
{
    CancelAll();
    HideHint();
    // Ends a deal that is still running; the lock set next holds until HandleOndone or LoadCard
    // lifts it.
    ChiaBai = false;
    m_DealLock = true;
    m_EndLock = false;
    const Compute* model = Model();
    const Vector2 origin = model ? model->GetPositionOrigin() : Vector2{};
    for (int value = 0; value < DECK_SIZE; ++value)
    {
        Card* card = GetCard(value);
        if (!card)
        {
            continue;
        }
        // Keeping the depth leaves the cards in their order while they slide together.
        const float z = card->GetTransform().Position().z;
        MotionTween gather = Motion::Move(card->GetSceneObject(), {origin.x, origin.y, z}, GATHER_TIME);
        // The cards take the same time, so the last one's landing stands for all.
        if (value == DECK_SIZE - 1)
        {
            gather.SetOnComplete(
                [this]
                {
                    ResetAllCard();
                    PrepareStock();
                });
        }
    }
    // Model and deck are renewed at once, while the cards still gather. PrepareStock in the
    // callback above therefore works on the new order, and a deal has to wait for that callback,
    // which would otherwise put dealt cards back in the draw pile.
    if (Compute* m = Model())
    {
        m->Reset();
    }
    Restart();
    rectange.Reset();
}

void Table::CHIABAI()
{
    ChiaBai = true;
    DealCollum(0);
}

void Table::DealCollum(int c)
{
    if (!ChiaBai)
    {
        return;
    }
    // Column c takes the c + 1 deck entries from s on, so entry s - 1 is the last card of the
    // column before. That column has landed by now, and its top card is turned over.
    const int s = CardControl::SumNumber(c);
    if (c > 0)
    {
        FlipCard(CardValues[s - 1]);
    }
    // The one call past the last column does nothing but flip that column's top card.
    if (c >= NUMBER_COLLUM)
    {
        return;
    }
    const Compute* model = Model();
    const Vector2 anchor = model ? model->GetPositionCollum(c) : Vector2{};
    const int faceDown = model ? model->GetCardFlip(c) : c;
    for (int i = 0; i <= c; ++i)
    {
        if (!ChiaBai)
        {
            CancelAll();
            return;
        }
        AudioController::SortCard();
        Card* card = GetCard(CardValues[s + i]);
        if (!card)
        {
            continue;
        }
        const Vector3 slot(anchor.x, SlotY(c, i, faceDown), -static_cast<float>(i));
        MotionTween move = Motion::Move(card->GetSceneObject(), slot,
                                        DEAL_BASE_TIME + DEAL_STEP_TIME * static_cast<float>(i + 1))
                               .SetEase(Ease::InCubic);
        // Later cards take longer, so card c lands last and its landing completes the column.
        if (i == c)
        {
            move.SetOnComplete(
                [this, c, s]
                {
                    // Pile and place are stored on landing; until then the cards count as
                    // draw-pile cards.
                    for (int k = 0; k <= c; ++k)
                    {
                        if (Card* landed = GetCard(CardValues[s + k]))
                        {
                            landed->SetCollum(c);
                            landed->SetIndex(k);
                        }
                    }
                    // After the last column this call starts the final flip, and the event below
                    // then opens the table. That flip ends later, with the deal lock gone, and so
                    // writes a save of its own.
                    DealCollum(c + 1);
                    if (c == NUMBER_COLLUM - 1)
                    {
                        Chiabaixong.Invoke();
                    }
                });
        }
    }
}

void Table::HandleOndone()
{
    Call(OnActiveUI, true);
    if (::DrawCard* pile = Pile())
    {
        pile->EnableDraw(true);
    }
    rectange.Reset();
    ChiaBai = false;
    m_DealLock = false;
    if (OnDealt)
    {
        OnDealt();
    }
    SaveGame();
}

void Table::ChangeCardBack(int index)
{
    cardBackIndex = index;
    for (const Handle<Card>& handle : m_Cards)
    {
        if (Card* card = handle.Get())
        {
            card->SetCardBack(index);
            card->ChangeBackGround();
        }
    }
    if (::DrawCard* pile = Pile())
    {
        pile->SetCardBack(index);
    }
}

void Table::ChangeCardFace(int index)
{
    for (const Handle<Card>& handle : m_Cards)
    {
        if (Card* card = handle.Get())
        {
            card->SetIndexCardFace(index);
        }
    }
}

void Table::StopAnimation()
{
    isShowAnimation = false;
    rectange.StopAnimation();
}

void Table::ShowAnimationWIn()
{
    isShowAnimation = true;
    // Highest value first, as the turn in Rectange::MoveRect counts on it. CardValues no longer
    // holds the deal after this; Restart or LoadCard fills it again.
    std::sort(CardValues.begin(), CardValues.end());
    std::reverse(CardValues.begin(), CardValues.end());
    if (OnNewGameInteractable)
    {
        OnNewGameInteractable();
    }
    rectange.DrawRectange(m_Cards, CardValues);
}

// ---------------------------------------------------------------------------------------------
// Moves, flips and blocking

void Table::DragCard(Vector2 position)
{
    for (std::size_t i = 0; i < Result.size(); ++i)
    {
        Card* card = GetCard(Result[i]);
        if (!card)
        {
            continue;
        }
        // The position is the first card's, and the rest hang below it, CARD_RATIO apart. The
        // first move of a drag lifts the run in front, to -DEPT for the first card and one further
        // for each card after it; later moves keep that depth.
        const float y = position.y - SoliteGameData::CARD_RATIO * static_cast<float>(i);
        const float z =
            isDrag ? card->GetTransform().Position().z : -SoliteGameData::DEPT - static_cast<float>(i);
        card->GetTransform().SetPosition({position.x, y, z});
    }
    isDrag = true;
}

void Table::Handle_OnCardEndDrag(Vector3 position, int collum, int index, int cardflip, int value)
{
    // Held until SetAttributeCardResult, so that no other card is lifted during the flight.
    BlockClick();
    ++m_Settling;
    const int faceDown = PileCode::IsTableau(collum) && Model() ? Model()->GetCardFlip(collum) : 0;
    const CardList run = Result;
    for (std::size_t i = 0; i < run.size(); ++i)
    {
        Card* card = GetCard(run[i]);
        if (!card)
        {
            continue;
        }
        float y = position.y;
        if (PileCode::IsTableau(collum))
        {
            // index is the place the first card takes. For place 5 in a column with 2 face down,
            // that card goes two CARD_RATIO_HEIGHT and three CARD_RATIO below the position passed
            // in, the same distance as in SlotY.
            y = position.y -
                (SoliteGameData::CARD_RATIO_HEIGHT * static_cast<float>(faceDown) +
                 SoliteGameData::CARD_RATIO * static_cast<float>(index + static_cast<int>(i) - faceDown));
        }
        MotionTween move = Motion::Move(card->GetSceneObject(), {position.x, y, position.z},
                                        DROP_BASE_TIME + DROP_STEP_TIME * static_cast<float>(i + 1));
        AudioController::SortCard();
        // The last card has the longest flight, so the run is complete when it lands.
        if (i + 1 == run.size())
        {
            move.SetOnComplete([this, collum, index, cardflip, value]
                               { SetAttributeCardResult(collum, index, cardflip, value); });
        }
    }
    // With nothing to fly no landing would come, and the block taken above would stay.
    if (run.empty())
    {
        SetAttributeCardResult(collum, index, cardflip, value);
    }
}

void Table::SetAttributeCardResult(int collum, int index, int cardflip, int /*value*/)
{
    for (std::size_t i = 0; i < Result.size(); ++i)
    {
        if (Card* card = GetCard(Result[i]))
        {
            card->SetCollum(collum);
            card->SetIndex(index + static_cast<int>(i));
            card->TurnInteractable(true);
        }
    }
    // The model has taken a waste card off the waste already: the fan closes up.
    if (::DrawCard* pile = Pile())
    {
        pile->SortListCardDraw(m_Cards);
    }
    // A negative value means there is no card to turn over. The flip takes its own block before
    // EnableClick below gives this one up, so the count goes 1, 2, 1 and input stays off until the
    // card has turned.
    if (cardflip >= 0)
    {
        FlipCard(cardflip);
    }
    SaveGame();
    EnableClick();
    Result.clear();
    isDrag = false;
    if (m_Settling > 0)
    {
        --m_Settling;
    }
}

// Takes the run back after a refused drop. The cards are set down without a motion, so no block is
// taken and nothing is saved.
void Table::Handle_OnCardEndDrag(Vector3 position, int index, int collum)
{
    for (std::size_t i = 0; i < Result.size(); ++i)
    {
        Card* card = GetCard(Result[i]);
        if (!card)
        {
            continue;
        }
        card->GetTransform().SetPosition(position);
        // SetIndex moves a card of a column or foundation to its own slot. For a waste card the
        // position passed in is already the place.
        if (collum < PileCode::DRAW_PILE)
        {
            card->SetIndex(index + static_cast<int>(i));
        }
        AudioController::Wrong();
    }
    Result.clear();
    isDrag = false;
}

// Narrows the card to nothing, swaps the side while it cannot be seen, and widens it again. It
// turns either way, so a caller must know which side is up. The block lasts over both halves, and
// m_Settling tells IsBusy the same.
void Table::FlipCard(int value)
{
    Card* card = GetCard(value);
    if (!card)
    {
        return;
    }
    BlockClick();
    ++m_Settling;
    const Handle<Card> handle(card);
    Motion::ScaleX(card->GetSceneObject(), 0.0f, FLIP_HALF_TIME)
        .SetOnComplete(
            [this, handle]
            {
                Card* turned = handle.Get();
                if (!turned)
                {
                    return;
                }
                turned->SetFlip(!turned->isFlip());
                turned->TurnInteractable(false);
                Motion::ScaleX(turned->GetSceneObject(), SoliteGameData::CARD_SCALE, FLIP_HALF_TIME)
                    .SetOnComplete(
                        [this, handle]
                        {
                            EnableClick();
                            if (Card* done = handle.Get())
                            {
                                done->TurnInteractable(true);
                            }
                            if (m_Settling > 0)
                            {
                                --m_Settling;
                            }
                            // The deal writes the new game once it has landed.
                            if (!m_DealLock)
                            {
                                SaveGame();
                            }
                        });
            });
}

// Used by Undo to cover a card again. Unlike FlipCard it turns one way only, so a card already
// face down keeps its side, and it takes no block and writes no save.
void Table::AnimationUpCard(int value)
{
    Card* card = GetCard(value);
    if (!card)
    {
        return;
    }
    const Handle<Card> handle(card);
    Motion::ScaleX(card->GetSceneObject(), 0.0f, FLIP_HALF_TIME)
        .SetOnComplete(
            [handle]
            {
                Card* turned = handle.Get();
                if (!turned)
                {
                    return;
                }
                if (turned->isFlip())
                {
                    turned->Default();
                }
                Motion::ScaleX(turned->GetSceneObject(), SoliteGameData::CARD_SCALE, FLIP_HALF_TIME);
            });
}

// Blocks nest. A card is turned off and noted only if it still takes input, so a second block
// finds nothing new and EnableClick later gives input back to just the cards that had it. The top
// waste card is handled apart, since the loop leaves out the draw pile.
void Table::BlockClick()
{
    ++m_BlockCount;
    for (int value = 0; value < DECK_SIZE; ++value)
    {
        Card* card = GetCard(value);
        if (card && card->isFlip() && card->Collum() < PileCode::DRAW_PILE && card->IsInteractable())
        {
            card->TurnInteractable(false);
            ListCardFlip.push_back(value);
        }
    }
    if (::DrawCard* pile = Pile())
    {
        const Compute* model = Model();
        const int top = model ? model->GetDrawPile().GetLastCardDrawed() : -1;
        if (Card* card = GetCard(top); card && card->IsInteractable())
        {
            card->TurnInteractable(false);
            ListCardFlip.push_back(top);
        }
        pile->EnableDraw(false);
    }
}

void Table::EnableClick()
{
    if (m_BlockCount > 0)
    {
        --m_BlockCount;
    }
    // With two blocks open, the first call brings the count from 2 to 1 and leaves here; the
    // second reaches 0 and restores the cards.
    if (m_BlockCount > 0)
    {
        return;
    }
    for (int value : ListCardFlip)
    {
        if (Card* card = GetCard(value))
        {
            card->TurnInteractable(true);
        }
    }
    ListCardFlip.clear();
    if (::DrawCard* pile = Pile())
    {
        pile->EnableDraw(true);
    }
}

void Table::BlockAllCard()
{
    // Stays set until ResetTable or LoadCard clears it, so draws, hints and undo are refused even
    // if a later EnableClick turns cards on.
    m_EndLock = true;
    for (const Handle<Card>& handle : m_Cards)
    {
        if (Card* card = handle.Get())
        {
            card->TurnInteractable(false);
        }
    }
    if (::DrawCard* pile = Pile())
    {
        pile->EnableDraw(false);
    }
}

void Table::EnablekAllCard()
{
    for (const Handle<Card>& handle : m_Cards)
    {
        if (Card* card = handle.Get())
        {
            card->TurnInteractable(true);
        }
    }
    if (::DrawCard* pile = Pile())
    {
        pile->EnableDraw(true);
        // Comes after the loop, which has also turned on the covered waste cards; this leaves the
        // top one.
        pile->SetUpCardDraw(m_Cards);
    }
}

bool Table::GetStateCard(int cardValue) const
{
    const Card* card = GetCard(cardValue);
    return card && card->isFlip();
}

bool Table::IsInputBlocked() const
{
    return m_BlockCount > 0 || m_DealLock || m_EndLock;
}

bool Table::IsBusy() const
{
    const Compute* model = Model();
    const ::DrawCard* pile = Pile();
    // Wider than IsInputBlocked, which alone guards a draw: hints and undo also wait for flights,
    // flips and a held card.
    return IsInputBlocked() || m_Settling > 0 || (pile && pile->IsBusy()) || (model && model->IsHolding());
}

// ---------------------------------------------------------------------------------------------
// Stock, hints, undo, auto-win, restore

void Table::DrawCard()
{
    ::DrawCard* pile = Pile();
    if (!pile || IsInputBlocked())
    {
        return;
    }
    HideHint();
    pile->Draw(SoliteGameData::MODEDRAW, m_Cards);
}

void Table::ResetCard(const CardList& list)
{
    ::DrawCard* pile = Pile();
    if (pile)
    {
        // Flights still under way would carry cards off after they are placed below. This also
        // drops the pending re-enable, so the pile is turned on at the end.
        pile->CancelMotions(m_Cards);
    }
    const Compute* model = Model();
    const Vector2 origin = model ? model->GetPositionOrigin() : Vector2{};
    for (std::size_t j = 0; j < list.size(); ++j)
    {
        if (Card* card = GetCard(list[j]))
        {
            card->Default();
            // Position before place: SetIndex keeps a draw-pile card's x and y.
            card->GetTransform().SetPosition({origin.x, origin.y, 0.0f});
            card->SetCollum(PileCode::DRAW_CARD);
            card->SetIndex(static_cast<int>(j));
        }
    }
    if (pile)
    {
        pile->EnableDraw(true);
    }
}

void Table::HideHint()
{
    if (::DrawCard* pile = Pile())
    {
        pile->TurnOffShowHint();
    }
    for (int value : m_Hint)
    {
        if (Card* card = GetCard(value))
        {
            card->HideHint();
        }
    }
    m_Hint.clear();
}

void Table::ShowHint()
{
    Compute* model = Model();
    if (!model || IsBusy())
    {
        return;
    }
    Call(OnActiveHintButton, false);
    model->HandleCheckHint();
}

void Table::HandleShowHint(const std::vector<Hint>& hintdes)
{
    // Kept as a member because the hints are played one after another, long after this call.
    m_Hints = hintdes;
    if (m_Hints.empty())
    {
        if (::DrawCard* pile = Pile())
        {
            pile->ShowHintDraw();
        }
    }
    else
    {
        // One block for the whole demonstration, lifted when the last hint has returned.
        BlockClick();
        ++m_Settling;
    }
    ShowAllHint(0);
}

// Plays hint k and has its landing call k + 1, so the hints follow one another. An empty list
// means there is no move to show: either the game is lost or the stock is marked instead. Past the
// last hint, the block from HandleShowHint is given up.
void Table::ShowAllHint(std::size_t k)
{
    Compute* model = Model();
    if (m_Hints.empty())
    {
        if (model && model->CheckLose())
        {
            if (OnShowLose)
            {
                OnShowLose();
            }
            BlockAllCard();
            // A lost board stays blocked: the hint and undo buttons come back with the next deal.
            return;
        }
        if (::DrawCard* pile = Pile())
        {
            pile->ShowHintDraw();
        }
        Call(OnActiveHintButton, true);
        return;
    }
    if (k >= m_Hints.size())
    {
        Call(OnActiveHintButton, true);
        if (m_Settling > 0)
        {
            --m_Settling;
        }
        EnableClick();
        return;
    }
    if (AudioController* audio = AudioController::instance())
    {
        audio->PlayShowHint(true);
    }
    const Hint& hint = m_Hints[k];
    if (hint.ListDes.empty() || !model)
    {
        ShowAllHint(k + 1);
        return;
    }
    const int d = hint.ListDes[0];
    const Vector2 anchor = model->GetPositionCollum(d);
    const int faceDown = PileCode::IsTableau(d) ? model->GetCardFlip(d) : 0;
    // The run is shown joining the end of the column: with 5 cards there and 2 of them face down,
    // its first card aims at two CARD_RATIO_HEIGHT and three CARD_RATIO below the anchor.
    const int count = model->GetLenghtCollum(d);
    std::vector<std::pair<Handle<Card>, Vector3>> back;
    for (std::size_t i = 0; i < hint.ListCard.size(); ++i)
    {
        Card* card = GetCard(hint.ListCard[i]);
        if (!card)
        {
            continue;
        }
        card->ShowHint();
        // The start position is noted before the lift, so the card goes back to its real depth.
        const Vector3 at = card->GetTransform().Position();
        back.emplace_back(card, at);
        card->GetTransform().SetPosition(
            {at.x, at.y, HINT_LIFT - SoliteGameData::DEPT - static_cast<float>(i)});
        float y = anchor.y;
        if (PileCode::IsTableau(d))
        {
            y = anchor.y -
                (SoliteGameData::CARD_RATIO_HEIGHT * static_cast<float>(faceDown) +
                 SoliteGameData::CARD_RATIO * static_cast<float>(static_cast<int>(i) + count - faceDown));
        }
        m_Hint.assign(1, hint.ListCard[i]);
        MotionTween fly = Motion::Move(
            card->GetSceneObject(), {anchor.x, y, -(HINT_FLIGHT_DEPTH + static_cast<float>(i))}, HINT_TIME);
        if (i + 1 == hint.ListCard.size())
        {
            // The list is copied in the last pass, when it holds the whole run, and lives on in
            // the callback after this call returns.
            fly.SetOnComplete(
                [this, back, k]
                {
                    for (const auto& [handle, at] : back)
                    {
                        if (Card* card = handle.Get())
                        {
                            card->GetTransform().SetPosition(at);
                            card->HideHint();
                        }
                    }
                    ShowAllHint(k + 1);
                });
        }
    }
    // No card of this hint exists, so no flight will go on to the next one.
    if (back.empty())
    {
        ShowAllHint(k + 1);
    }
}

void Table::HandleUndo()
{
    Compute* model = Model();
    if (!model || IsBusy())
    {
        return;
    }
    model->Undo();
}

void Table::Undo(const SoluteUndo& undo, int cardflip, bool isFlip)
{
    if (isFlip)
    {
        AnimationUpCard(cardflip);
    }
    // Draw-pile records, a waste card coming back included, are played by the pile, with its own
    // busy count.
    if (undo.Collum >= PileCode::DRAW_PILE)
    {
        if (::DrawCard* pile = Pile())
        {
            pile->Undo(m_Cards, undo);
        }
        return;
    }
    const Compute* model = Model();
    if (!model)
    {
        return;
    }
    BlockClick();
    ++m_Settling;
    const int s = undo.Collum;
    const Vector2 anchor = model->GetPositionCollum(s);
    float y = anchor.y;
    if (PileCode::IsTableau(s))
    {
        const int faceDown = model->GetCardFlip(s);
        y = anchor.y - (SoliteGameData::CARD_RATIO_HEIGHT * static_cast<float>(faceDown) +
                        SoliteGameData::CARD_RATIO * static_cast<float>(undo.Index - faceDown));
    }
    // Every card's landing fans the whole run exactly (they land in the same frame, in any
    // order); the last one to land writes the game once.
    auto left = std::make_shared<int>(static_cast<int>(undo.ListCard.size()));
    for (std::size_t i = 0; i < undo.ListCard.size(); ++i)
    {
        Card* card = GetCard(undo.ListCard[i]);
        if (!card)
        {
            // A card that does not exist will not land, so it is taken off the count now.
            --*left;
            continue;
        }
        Motion::Move(card->GetSceneObject(),
                     {anchor.x, y, -static_cast<float>(static_cast<int>(i) + undo.Index)},
                     SoliteGameData::TIME_MOVEDRAW)
            .SetOnComplete(
                [this, undo, left]
                {
                    for (std::size_t j = 0; j < undo.ListCard.size(); ++j)
                    {
                        if (Card* returned = GetCard(undo.ListCard[j]))
                        {
                            returned->SetCollum(undo.Collum);
                            returned->SetIndex(undo.Index + static_cast<int>(j));
                        }
                    }
                    if (--*left > 0)
                    {
                        return;
                    }
                    SaveGame();
                    EnableClick();
                    if (m_Settling > 0)
                    {
                        --m_Settling;
                    }
                });
    }
    if (::DrawCard* pile = Pile())
    {
        pile->SortListCardDraw(m_Cards);
    }
}

void Table::RunAutoWin()
{
    Compute* model = Model();
    if (!model || m_EndLock)
    {
        return;
    }
    // Suits and card lists are read before FinishAutoWin below changes the model.
    const std::vector<int> suits = model->GetListAttributeDesCollum();
    EnableClick();
    // A copy, because stock and tableau cards are added to it. Waste and stock cards are turned
    // face up before the tableau joins them.
    CardList rest = model->GetListCarDrawed();
    const CardList& stock = model->GetListCardResult();
    rest.insert(rest.end(), stock.begin(), stock.end());
    for (int value : rest)
    {
        if (Card* card = GetCard(value))
        {
            card->Open();
        }
    }
    const CardList tableau = model->GetListCardAutoWin();
    rest.insert(rest.end(), tableau.begin(), tableau.end());
    std::sort(rest.begin(), rest.end());
    for (std::size_t k = 0; k < rest.size(); ++k)
    {
        const int value = rest[k];
        Card* card = GetCard(value);
        if (!card)
        {
            continue;
        }
        const auto suit = std::find(suits.begin(), suits.end(), CardValue::Suit(value));
        // A suit's position in the list is its foundation: found third, it goes to
        // FIRST_FOUNDATION + 2. A suit not in the list goes to the first.
        const int foundation =
            PileCode::FIRST_FOUNDATION + (suit == suits.end() ? 0 : static_cast<int>(suit - suits.begin()));
        const Vector2 anchor = model->GetPositionCollum(foundation);
        AudioController::SortCard();
        const Handle<Card> handle(card);
        // Landings are spread by AUTO_WIN_STEP in order of value, and a higher value lies further
        // in front.
        Motion::Move(card->GetSceneObject(),
                     {anchor.x, anchor.y, -AUTO_WIN_DEPTH * static_cast<float>(value)},
                     SoliteGameData::TIME_MOVEDRAW + AUTO_WIN_STEP * static_cast<float>(k + 1))
            .SetOnComplete(
                [handle, foundation, value]
                {
                    if (Card* landed = handle.Get())
                    {
                        landed->SetCollum(foundation);
                        landed->SetIndex(CardValue::Rank(value));
                    }
                });
    }
    // The model's foundations take the cards now, so whatever is written later reads back.
    model->FinishAutoWin();
    m_EndLock = true;
    BlockAllCard();
}

// Lays the cards out straight from the model, with no motion and no save. CancelAll comes first,
// so that no old flight or block reaches into the restored game.
void Table::LoadCard()
{
    Compute* model = Model();
    ::DrawCard* pile = Pile();
    if (!model)
    {
        return;
    }
    CancelAll();
    HideHint();
    m_DealLock = false;
    m_EndLock = false;
    for (int c = 0; c < TOTAL_COLLUM; ++c)
    {
        const CardList& pileCards = model->GetCollum(c);
        const Vector2 anchor = model->GetPositionCollum(c);
        const int faceDown = PileCode::IsTableau(c) ? model->GetCardFlip(c) : 0;
        for (std::size_t j = 0; j < pileCards.size(); ++j)
        {
            if (Card* card = GetCard(pileCards[j]))
            {
                card->SetCollum(c);
                card->GetTransform().SetPosition({anchor.x, anchor.y, 0.0f});
                card->SetIndex(static_cast<int>(j));
                // The first faceDown cards are hidden: with 2, places 0 and 1 show the back. On a
                // foundation the count is 0 and each card is open.
                card->SetFlip(static_cast<int>(j) >= faceDown);
                card->TurnInteractable(true);
                card->HideHint();
                card->GetTransform().SetLocalScale(Scaled());
            }
        }
    }
    const Vector2 origin = model->GetPositionOrigin();
    const CardList& stock = model->GetListCardResult();
    for (std::size_t j = 0; j < stock.size(); ++j)
    {
        if (Card* card = GetCard(stock[j]))
        {
            card->SetCollum(PileCode::DRAW_CARD);
            card->GetTransform().SetPosition({origin.x, origin.y, 0.0f});
            card->SetIndex(static_cast<int>(j));
            card->Default();
            card->TurnInteractable(true);
            card->GetTransform().SetLocalScale(Scaled());
        }
    }
    const Vector2 draw = model->GetPositionDraw();
    const CardList& waste = model->GetListCarDrawed();
    for (std::size_t j = 0; j < waste.size(); ++j)
    {
        if (Card* card = GetCard(waste[j]))
        {
            card->SetCollum(PileCode::DRAW_CARD);
            card->GetTransform().SetPosition({draw.x, draw.y, 0.0f});
            card->SetIndex(static_cast<int>(j));
            card->Open();
            card->TurnInteractable(true);
            card->GetTransform().SetLocalScale(Scaled());
        }
    }
    CardValues = model->GetCardValues();
    if (pile)
    {
        pile->SetDrawPosition(draw);
        // The fan is laid out in place at once: a restored game shows settled.
        for (std::size_t j = 0; j < waste.size(); ++j)
        {
            if (Card* card = GetCard(waste[j]))
            {
                const Vector2 at =
                    ::DrawPile::GetFanPosition(static_cast<int>(j), static_cast<int>(waste.size()), draw,
                                               SoliteGameData::CARDDRAW_RATIO);
                card->GetTransform().SetPosition({at.x, at.y, -static_cast<float>(j)});
            }
        }
        // The loop above turned input on for the whole waste; this leaves it to the top card.
        pile->SetUpCardDraw(m_Cards);
        // An empty stock shows the exhausted picture; otherwise the real cards show and the pile's
        // own picture is transparent.
        if (stock.empty())
        {
            pile->EndDraw();
        }
        else
        {
            pile->InitCardDraw();
        }
        pile->EnableDraw(true);
    }
    SoliteGameData::MODEDRAW = SoliteGameData::ModeFromSetting(Prefs::GetInt(GAME_MODE, 0));
    Call(OnActiveUI, true);
    ChiaBai = false;
    if (OnDealt)
    {
        OnDealt();
    }
}

void Table::SaveGame()
{
    if (const Compute* model = Model())
    {
        model->StoreGame();
    }
}
