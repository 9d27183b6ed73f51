/*
 * Holds a Klondike game and applies the player's actions to it, reporting changes through
 * callbacks that the views may set. A press lifts a run and lists its legal targets, a drag notes
 * the pile under the pointer, and the release either moves the run or sends it back. Moves and
 * draws are recorded for undo both as objects and as saved text, and the text is kept in step so
 * that storing need not rebuild it. Deals and loads both begin with Reset and then fill the piles.
 * While cards are held, Draw and Undo do nothing.
 */
#include "solitaire/model/Compute.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/ResetHook.h"
#include "platform/core/SingleInstance.h"
#include "solitaire/model/CardControl.h"
#include "solitaire/model/UndoReplay.h"

namespace
{
constexpr int NUMBER_COLLUM = SoliteGameData::NUMBER_COLLUM;
constexpr int TOTAL_COLLUM = SoliteGameData::TOTAL_COLLUM;
constexpr int FIRST_FOUNDATION = PileCode::FIRST_FOUNDATION;
constexpr int SUIT_COUNT = SoliteGameData::DESTINATION;
constexpr const char* NOT_LOADED = "Saved game not loaded: ";
constexpr const char* DROPPED = "Saved game dropped and a new game dealt: ";
constexpr const char* UNDO_MISFIT = "Undo record does not fit the position and was dropped";

// An unset callback is skipped, so a model with no views attached can still be played.
template <class F, class... Args> void Call(const F& callback, Args&&... args)
{
    if (callback)
    {
        callback(std::forward<Args>(args)...);
    }
}

// The newest model is the scene's; one made before it (a planner's own) stays alive beside it.
constexpr Platform::InstancePolicy MODEL_INSTANCE{
    .newcomer = Platform::Newcomer::Replace,
    .lifetime = Platform::InstanceLifetime::Scene,
    .duplicate = {},
};

void RegisterReset()
{
    // A function-local static is built on the first call only, so the hook is registered once
    // however many models are created.
    static const Platform::ResetHook s_reset{[]
                                             {
                                                 Compute::ResetForTests();
                                                 SoliteGameData::ResetForTests();
                                             }};
}
} // namespace

Platform::Handle<Compute> Compute::m_Instance;

Compute::Compute()
{
    // Shuffling only reorders what the array holds, so it has to contain each card once before the
    // first deal.
    CardControl::InitCardValue(m_CardValues);
}

Compute* Compute::GetInstance()
{
    return m_Instance.Get();
}

void Compute::ResetForTests()
{
    Dept = 0.0f;
    m_Instance.Reset();
}

void Compute::OnCreated()
{
    RegisterReset();
    Platform::ClaimInstance(m_Instance, *this, MODEL_INSTANCE);
    ComputePortraitLayout();
}

// Places the piles in units of 100 pixels around a centred origin. It also writes the computed gap
// to the shared CARD_PADDING_WIDTH.
void Compute::ComputePortraitLayout()
{
    const float w = SoliteGameData::SCREEN_WIDTH;
    const float h = SoliteGameData::SCREEN_HEIGHT;
    const float cw = SoliteGameData::CARD_WIDTH;
    const float p = SoliteGameData::CARD_PADDING_HEIGHT;
    // Seven cards leave eight gaps, counting both edges. If w were 1080 and cw 1.2, the gap would
    // be (10.8 - 8.4) / 8 = 0.3, with column 0 at x = -4.5 and column 6 at 4.5.
    const float gap = (w / 100.0f - 7.0f * cw) / 8.0f;
    SoliteGameData::CARD_PADDING_WIDTH = gap;
    const float topRow = h / 200.0f - p;
    for (int c = 0; c < NUMBER_COLLUM; ++c)
    {
        const float x = -w / 200.0f + gap * static_cast<float>(c + 1) + cw * (static_cast<float>(c) + 0.5f);
        PosCollums[c] = {x, h / 200.0f - 2.2f * p};
        // The foundations stand above the leftmost columns and share their x.
        if (c < SUIT_COUNT)
        {
            PosCollums[FIRST_FOUNDATION + c] = {x, topRow};
        }
    }
    // This works out to the x of column 6, and PositionDraw, one card and one gap to the left, to
    // that of column 5.
    PositionOrigin = {w / 200.0f - gap - cw / 2.0f, topRow};
    PositionDraw = {PositionOrigin.x - gap - cw, topRow};
}

// Empties the piles, the undo history and the touch state. Face-down counts, draw pile, deck, time
// and move count keep their old values until InitData, PrepareDeal or Apply sets them.
void Compute::Reset()
{
    for (CardList& pile : Collums)
    {
        pile.clear();
    }
    m_Result.clear();
    CurrentCardDarg.clear();
    m_Hint.clear();
    m_Undo.clear();
    m_UndoText.clear();
    m_UndoTextLength.clear();
    isFirstTouch = true;
    isDrag = false;
    m_Won = false;
    CurrentCollum = 0;
}

// Deals the deck by position: column k takes k + 1 cards from SumNumber(k), so column 3 gets
// positions 6 to 9 with three face down, and the stock gets 28 to 51. The foundations are not
// touched, so Reset must have emptied them.
void Compute::InitData(const Deck& cards)
{
    m_CardValues = cards;
    for (int k = 0; k < NUMBER_COLLUM; ++k)
    {
        CardFlip[k] = k;
        const int start = CardControl::SumNumber(k);
        Collums[k].assign(cards.begin() + start, cards.begin() + start + k + 1);
        LastCardCollums[k] = Collums[k].back();
    }
    const int stockStart = CardControl::SumNumber(NUMBER_COLLUM);
    m_DrawPile.InitCardDraw(CardList(cards.begin() + stockStart, cards.end()));
    UpdateAllCollum();
}

// Deals without storing, which leaves the saved game as it was; NewDeal is the variant that
// stores. The new deck is shuffled from the order of the previous one.
void Compute::PrepareDeal(Platform::RandomGenerator& random)
{
    Reset();
    CardControl::PrepareDeck(m_CardValues, random);
    InitData(m_CardValues);
    SetTime(0);
    SetMoveCount(0);
}

void Compute::NewDeal(Platform::RandomGenerator& random)
{
    PrepareDeal(random);
    StoreGame();
}

// Moves, draws and undos store through here, so a model with the flag off can be played without
// overwriting the saved game. NewDeal and direct calls to StoreGame pay no heed to the flag.
void Compute::StoreIfOwn() const
{
    if (m_StoreOnChange)
    {
        StoreGame();
    }
}

void Compute::UpdateAllCollum()
{
    for (int c = 0; c < TOTAL_COLLUM; ++c)
    {
        if (!Collums[c].empty())
        {
            LastCardCollums[c] = Collums[c].back();
        }
    }
}

// The caller's index and value must both agree with the piles, so a request based on an outdated
// view is refused. For a draw-pile card only the top of the waste qualifies, and the index is not
// used.
bool Compute::CanLift(int collum, int index, int value) const
{
    if (PileCode::IsDrawCard(collum))
    {
        return value >= 0 && m_DrawPile.GetLastCardDrawed() == value;
    }
    if (!PileCode::IsModelCollum(collum) || index < 0 || index >= GetLenghtCollum(collum))
    {
        return false;
    }
    const bool faceDown = PileCode::IsTableau(collum) && index < CardFlip[collum];
    return !faceDown && Collums[collum][index] == value;
}

void Compute::HandleOnTouch(int collum, int index, int value, Platform::Vector2 position)
{
    // The clock starts on the first touch after a Reset, even if that touch lifts nothing.
    if (isFirstTouch)
    {
        isFirstTouch = false;
        Call(OnStartTimeCount);
    }
    // A further press during a drag is ignored, or it would replace the cards being held.
    if (isDrag)
    {
        return;
    }
    Call(OnHideHint);
    CardOriginPosition = position;
    m_Hint.clear();
    ClearLifted();
    // The views only forward face-up cards that are in play; anything else lifts nothing.
    if (!CanLift(collum, index, value) || !m_Rule.CheckInCollum(Collums, index, collum))
    {
        return;
    }
    if (PileCode::IsModelCollum(collum))
    {
        // The run reaches from the touched card to the top of the pile. It is a copy; the pile
        // keeps its cards until the release.
        CurrentCardDarg.assign(Collums[collum].begin() + index, Collums[collum].end());
    }
    else
    {
        CurrentCardDarg.push_back(value);
    }
    Call(OnLiftCards, CurrentCardDarg);
    m_Rule.CheckAllCollum(Collums, LastCardCollums, value, m_Result, CurrentCardDarg);
}

// Foundations are tested before columns and the first hit wins. The source pile is skipped, and it
// is also the answer when nothing is hit.
void Compute::HandleOnDrag(Platform::Vector2 position, int collum, int /*index*/)
{
    isDrag = true;
    Call(OnDragCard, position);
    for (int f = FIRST_FOUNDATION; f < TOTAL_COLLUM; ++f)
    {
        if (f != collum && m_Rule.CheckPosition(position, PosCollums[f], true))
        {
            CurrentCollum = f;
            return;
        }
    }
    for (int d = 0; d < NUMBER_COLLUM; ++d)
    {
        if (d != collum && m_Rule.CheckPosition(position, PosCollums[d], false))
        {
            CurrentCollum = d;
            return;
        }
    }
    CurrentCollum = collum;
}

// Checks that the release concerns the lifted run: with six cards in the pile and index 4, exactly
// the two top cards must be held. A draw-pile release needs no match, since HandleEndDrag takes
// that card from the held list and not from its arguments.
bool Compute::LiftedFrom(int collum, int index) const
{
    if (CurrentCardDarg.empty())
    {
        return false;
    }
    if (PileCode::IsDrawCard(collum))
    {
        return true;
    }
    // The release names the run the press lifted, or the columns would lose other cards.
    return PileCode::IsModelCollum(collum) && index >= 0 &&
           GetLenghtCollum(collum) - index == static_cast<int>(CurrentCardDarg.size()) &&
           std::equal(CurrentCardDarg.begin(), CurrentCardDarg.end(), Collums[collum].begin() + index);
}

bool Compute::IsMoveTarget(int collum) const
{
    return std::find(m_Result.begin(), m_Result.end(), collum) != m_Result.end();
}

// Completes a press. A legal release records the undo, moves the cards, turns a card if one was
// uncovered, reports, counts, checks for a win and stores. Any other release puts the cards back
// and counts nothing.
void Compute::HandleEndDrag(int collum, int index, int value, Platform::Vector2 position)
{
    // Only sideways travel is measured, up to half a card width, so a vertical drag can also count
    // as a tap. It then goes to the first legal target unless the pointer was over another one.
    const bool isTap = !m_Result.empty() &&
                       std::fabs(position.x - CardOriginPosition.x) <= SoliteGameData::CARD_WIDTH * 0.5f;
    // Only a drag names a column under the pointer: a plain tap takes the first legal target.
    const bool overTarget = isDrag && IsMoveTarget(CurrentCollum);
    const bool fromDraw = PileCode::IsDrawCard(collum);
    if ((overTarget || isTap) && LiftedFrom(collum, index))
    {
        const int target = overTarget ? CurrentCollum : m_Result[0];
        // The waste index of the card about to leave, taken while it is still there, so that undo
        // knows its place.
        const int wastePlace = static_cast<int>(GetListCarDrawed().size()) - 1;
        SoluteUndo record(fromDraw ? wastePlace : index, collum, target, CurrentCardDarg, false);
        if (index >= 1 && !fromDraw)
        {
            // True when the card just below the run lies face down: with CardFlip 3 and index 3,
            // the card at 2 will be turned. This has to be read before IsFlipCard lowers the
            // count.
            record.IsFlip = PileCode::IsTableau(collum) && index - 1 < CardFlip[collum];
        }
        AddUndo(std::move(record));

        CardList& destination = Collums[target];
        // Taken before the insert, so it is the place of the first moved card in the target pile.
        const int place = static_cast<int>(destination.size());
        destination.insert(destination.end(), CurrentCardDarg.begin(), CurrentCardDarg.end());
        if (fromDraw)
        {
            value = CurrentCardDarg[0];
            m_DrawPile.RemoveCard(value);
        }
        else
        {
            Collums[collum].resize(static_cast<std::size_t>(index));
        }
        const Platform::Vector3 position3(PosCollums[target]);
        UpdateAllCollum();
        ClearLifted();
        // Has to follow the removal, since a column needs a turn only once its face-up cards are
        // gone. The result is the turned card's value, or -1.
        const int flip = IsFlipCard();
        Call(OnCardEndDrag, position3, target, place, flip, fromDraw ? value : -1);
        CountMove();
        CheckWin();
        if (overTarget)
        {
            m_Hint.clear();
        }
        // Storing comes last so that the saved game includes the turned card and the new move
        // count.
        StoreIfOwn();
    }
    else
    {
        const Platform::Vector3 back = PileCode::IsModelCollum(collum)
                                           ? Platform::Vector3(PosCollums[collum])
                                           : Platform::Vector3(PositionDraw.x, PositionDraw.y, Dept);
        ClearLifted();
        UpdateAllCollum();
        Call(OnCardReturn, back, index, collum);
    }
    isDrag = false;
    CurrentCollum = 0;
}

std::optional<SoluteUndo> Compute::Draw(eModeDraw mode)
{
    // The held card may be the top waste card: drawing under it would break the waste.
    if (IsHolding())
    {
        return std::nullopt;
    }
    SoluteUndo record = m_DrawPile.Draw(mode);
    // Turning the waste over is not a move.
    if (!record.IsRecycle())
    {
        CountMove();
    }
    // Turning the waste over is recorded as well, so it can be undone although it is not counted.
    AddUndo(record);
    StoreIfOwn();
    return record;
}

// Finds the first column whose remaining cards are all face down, lowers its count and returns its
// top card. Two cards with CardFlip 2 become one face down and one face up. Stopping there is
// enough, because a move takes cards from one pile only.
int Compute::IsFlipCard()
{
    // Column 0 is dealt with no face-down card and never gets one.
    for (int c = 1; c < NUMBER_COLLUM; ++c)
    {
        const int count = GetLenghtCollum(c);
        if (count > CardFlip[c])
        {
            continue;
        }
        if (CardFlip[c] > 0)
        {
            --CardFlip[c];
            // Tested only when a count has just dropped, so the offer is made as the last
            // face-down card turns and not again on later moves. It is made before HandleEndDrag
            // reports the move itself.
            if (ChecAutokWin())
            {
                Call(OnShowAutoWin);
                Call(OnBlockClick);
            }
        }
        if (count > 0)
        {
            return Collums[c].back();
        }
    }
    return -1;
}

bool Compute::IsWin() const
{
    int onFoundations = 0;
    for (int f = FIRST_FOUNDATION; f < TOTAL_COLLUM; ++f)
    {
        onFoundations += GetLenghtCollum(f);
    }
    return onFoundations == SoliteGameData::NUMBER_CARD;
}

void Compute::CheckWin()
{
    // m_Won keeps the win from being announced twice; Reset clears it for the next game.
    if (IsWin() && !m_Won)
    {
        m_Won = true;
        Call(OnShowWin);
        Call(OnBlockAllCard);
    }
}

// Asks only whether face-down cards remain in the columns. Cards in the stock or waste do not
// prevent it, because FinishAutoWin collects those too.
bool Compute::ChecAutokWin() const
{
    int faceDown = 0;
    for (int count : CardFlip)
    {
        faceDown += count;
    }
    return faceDown == 0;
}

bool Compute::CheckLose() const
{
    // While the stock still holds cards the game is not counted as lost. With stock and waste both
    // empty, the loop below has nothing to test and the answer is true.
    if (!GetListCardResult().empty())
    {
        return false;
    }
    const CardList& waste = GetListCarDrawed();
    const int w = static_cast<int>(waste.size());
    auto hasMove = [&](int i) { return m_Rule.CheckHintDrawCard(waste, Collums, LastCardCollums, i); };
    for (int i = 0; i < w; ++i)
    {
        // Drawing three at a time, only every third card (and the one or two left over at the end)
        // can come to the top after a recycle.
        const bool reachable = SoliteGameData::MODEDRAW == eModeDraw::OneCard || i % 3 == 2 ||
                               (w % 3 != 0 && (i == w - 2 || i == w - 1));
        // With eight waste cards drawn by threes, places 2, 5, 6 and 7 are tested; with six, only
        // 2 and 5.
        if (reachable && hasMove(i))
        {
            return false;
        }
    }
    return true;
}

// Gathers a hint for each face-up run that has somewhere to go, then at most one for the waste.
// OnShowHint is called even when the list is empty.
void Compute::HandleCheckHint()
{
    Call(OnHideHint);
    m_Hint.clear();
    for (int c = 0; c < NUMBER_COLLUM; ++c)
    {
        const CardList& pile = Collums[c];
        for (int i = CardFlip[c]; i < static_cast<int>(pile.size()); ++i)
        {
            if (!m_Rule.CheckInCollum(Collums, i, c) ||
                !m_Rule.CheckHintAllCollum(Collums, LastCardCollums, pile[i], c, i, CardFlip))
            {
                continue;
            }
            // The reference is good only until the next emplace_back, which may move the list, so
            // the hint is completed within this pass.
            Hint& hint = m_Hint.emplace_back();
            m_Rule.ComputeHintDes(Collums, LastCardCollums, pile[i], c, i, PosCollums, CardFlip, hint);
            hint.ListCard.assign(pile.begin() + i, pile.end());
        }
    }
    const CardList& waste = GetListCarDrawed();
    if (m_Rule.CheckHintDrawCard(waste, Collums, LastCardCollums))
    {
        m_Rule.ComputeHintDrawCard(waste, Collums, PosCollums, LastCardCollums, m_Hint.emplace_back());
    }
    Call(OnShowHint, m_Hint);
}

CardList Compute::GetListCardAutoWin() const
{
    CardList cards;
    for (int c = 0; c < NUMBER_COLLUM; ++c)
    {
        cards.insert(cards.end(), Collums[c].begin(), Collums[c].end());
    }
    return cards;
}

// Gives the suit each foundation collects. If the first holds suit 2, the third suit 0 and the
// others are empty, the result is 2, 1, 0, 3.
std::vector<int> Compute::GetListAttributeDesCollum() const
{
    std::vector<int> suits(SUIT_COUNT, -1);
    std::array<bool, SUIT_COUNT> taken{};
    for (int j = 0; j < SUIT_COUNT; ++j)
    {
        const CardList& pile = Collums[FIRST_FOUNDATION + j];
        if (!pile.empty())
        {
            suits[j] = CardValue::Suit(pile[0]);
            taken[suits[j]] = true;
        }
    }
    // Each foundation not started yet collects one of the suits no foundation has.
    int next = 0;
    for (int& suit : suits)
    {
        // next is not set back between foundations, so one pass over the suits serves them all and
        // none is given out twice.
        while (suit < 0 && next < SUIT_COUNT)
        {
            if (!taken[next])
            {
                suit = next;
                taken[next] = true;
            }
            ++next;
        }
    }
    return suits;
}

// Puts every remaining card on its foundation in one step. It makes no callbacks and stores
// nothing itself, so whoever calls it has to do both if they are wanted.
void Compute::FinishAutoWin()
{
    // The suits, and the copies of the columns and draw pile below, have to be taken before those
    // piles are emptied.
    const std::vector<int> suits = GetListAttributeDesCollum();
    CardList rest = GetListCardAutoWin();
    const CardList& drawPile = m_DrawPile.GetListCardDraw();
    rest.insert(rest.end(), drawPile.begin(), drawPile.end());
    // A value is rank * 4 + suit, so ascending order is also rank order within each suit: 40 goes
    // down before 44, the next rank of suit 0.
    std::sort(rest.begin(), rest.end());
    m_DrawPile.InitCardDraw({});
    ClearNumberCollums();
    ClearLifted();
    isDrag = false;
    for (int value : rest)
    {
        const auto it = std::find(suits.begin(), suits.end(), CardValue::Suit(value));
        const int foundation =
            FIRST_FOUNDATION + static_cast<int>(it == suits.end() ? 0 : it - suits.begin());
        Collums[foundation].push_back(value);
    }
    CardFlip.fill(0);
    // The records describe piles that no longer exist, so none of them could be applied.
    m_Undo.clear();
    m_UndoText.clear();
    m_UndoTextLength.clear();
    UpdateAllCollum();
    // CheckWin stays silent from here on, as the win is already settled.
    m_Won = true;
}

void Compute::ClearNumberCollums()
{
    for (int c = 0; c < NUMBER_COLLUM; ++c)
    {
        Collums[c].clear();
    }
}

void Compute::AddUndo(int index, int collum, int value)
{
    AddUndo(SoluteUndo(index, collum, collum, value, false));
}

void Compute::AddUndo(int index, int collum, const std::vector<int>& list)
{
    AddUndo(SoluteUndo(index, collum, collum, list, false));
}

// Notes the length of the text before appending, so that PopUndo can cut it back. If the text is
// 40 long and the record adds 12, 40 is noted and a later pop shortens 52 to 40. The record is
// moved only after its text has been written.
void Compute::AddUndo(SoluteUndo record)
{
    m_UndoTextLength.push_back(m_UndoText.size());
    SavedGame::AppendUndo(m_UndoText, record);
    m_Undo.push_back(std::move(record));
}

// There must be at least one record, since back() on an empty vector is undefined.
void Compute::PopUndo()
{
    m_UndoText.resize(m_UndoTextLength.back());
    m_UndoTextLength.pop_back();
    m_Undo.pop_back();
}

// Reverses the latest record. Undoing counts as a move of its own, so the move count rises and
// never returns to its earlier value here.
void Compute::Undo()
{
    if (m_Undo.empty() || IsHolding())
    {
        return;
    }
    // A copy, because it is still in use after the piles change.
    const SoluteUndo record = m_Undo.back();
    if (!UndoReplay::Fits(record, Collums, m_DrawPile))
    {
        // The misfit is removed so that the next undo can reach the record before it; the piles
        // and the move count stay as they are.
        Platform::Log::Error(UNDO_MISFIT);
        PopUndo();
        return;
    }
    CountMove();
    Call(OnHideHint);
    // Must be read before Apply puts cards back on top of the card in question.
    const int covered = UndoReplay::CoveredCard(record, Collums, CardFlip);
    UndoReplay::Apply(record, Collums, m_DrawPile);
    if (record.CollumDes != PileCode::DRAW_PILE)
    {
        ClearLifted();
    }
    UpdateAllCollum();
    Call(OnUndo, record, covered, covered >= 0);
    if (covered >= 0)
    {
        // Raised only after OnUndo, so a listener reading the face-down counts during the callback
        // sees them as they were before the undo.
        ++CardFlip[record.Collum];
    }
    PopUndo();
    StoreIfOwn();
}

void Compute::CountMove()
{
    SetMoveCount(m_MoveCount + 1);
}

void Compute::ClearLifted()
{
    m_Result.clear();
    CurrentCardDarg.clear();
}

bool Compute::IsCardFaceUp(int value) const
{
    // IsCard comes first because the value is used as an index. The table is rebuilt on each call,
    // so a caller asking about many cards does better to call FaceUpTable once.
    return CardValue::IsCard(value) && FaceUpTable(Collums, CardFlip, GetListCarDrawed())[value];
}

Platform::Vector2 Compute::GetPositionCollum(int collum) const
{
    // Any code outside the columns and foundations yields PositionOrigin.
    return PileCode::IsModelCollum(collum) ? PosCollums[collum] : PositionOrigin;
}

void Compute::SetMoveCount(int moveCount)
{
    m_MoveCount = moveCount;
    Call(OnMoveCount, m_MoveCount);
}

void Compute::SetTime(int time)
{
    m_Time = time;
    Call(OnTime, m_Time);
}

SavedGame Compute::Capture() const
{
    SavedGame game = CapturePosition();
    game.Undo = m_Undo;
    return game;
}

// Copies everything but the undo list, which stays empty in the result; Capture adds it.
SavedGame Compute::CapturePosition() const
{
    SavedGame game;
    game.Level = m_Level;
    game.CardValues = m_CardValues;
    game.Collums = Collums;
    game.CardFlip = CardFlip;
    game.Time = m_Time;
    game.MoveCount = m_MoveCount;
    game.Stock = GetListCardResult();
    game.Waste = GetListCarDrawed();
    return game;
}

std::string Compute::SaveGame() const
{
    return Capture().ModelText();
}

void Compute::StoreGame() const
{
    // The undo part comes from m_UndoText as it stands, which spares turning the whole history
    // into text after each move.
    Platform::Prefs::SetString(SavedGame::DATA_GAME, CapturePosition().ToText(&m_UndoText));
    Call(OnStored);
}

// Parsing finishes before anything is applied, so a refused save leaves the current game unchanged
// and only fills in error.
bool Compute::Load(const std::vector<std::string_view>& fields, std::string& error)
{
    const auto game = SavedGame::Parse(fields, error);
    if (!game)
    {
        return false;
    }
    Apply(*game);
    return true;
}

bool Compute::LoadDataGame(std::string_view text)
{
    return LoadDataGame(SavedGame::SplitFields(text));
}

bool Compute::LoadDataGame(const std::vector<std::string_view>& fields)
{
    std::string error;
    if (Load(fields, error))
    {
        return true;
    }
    Platform::Log::Warning(NOT_LOADED + error);
    return false;
}

// True means a stored game is now in play. False covers two cases: nothing was stored and the
// model is unchanged, or the save was unreadable and a new game has been dealt and stored in its
// place. LoadDataGame, by contrast, leaves both the board and the stored text alone on failure.
bool Compute::RestoreGame(Platform::RandomGenerator& random)
{
    const std::string text = Platform::Prefs::GetString(SavedGame::DATA_GAME);
    if (text.empty())
    {
        return false;
    }
    std::string error;
    if (Load(SavedGame::SplitFields(text), error))
    {
        return true;
    }
    Platform::Log::Warning(DROPPED + error);
    Platform::Prefs::DeleteKey(SavedGame::DATA_GAME);
    NewDeal(random);
    return false;
}

// Takes over a parsed game. Reset has to come first, since the records are appended to whatever
// history is present.
void Compute::Apply(const SavedGame& game)
{
    Reset();
    Collums = game.Collums;
    for (const SoluteUndo& record : game.Undo)
    {
        // Going through AddUndo rebuilds the saved text and its lengths along with the list;
        // assigning the list alone would leave PopUndo nothing to cut.
        AddUndo(record);
    }
    CardFlip = game.CardFlip;
    UpdateAllCollum();
    SetTime(game.Time);
    SetMoveCount(game.MoveCount);
    m_DrawPile.InitListCardResult(game.Stock);
    m_DrawPile.InitListCardDrawed(game.Waste);
    m_CardValues = game.CardValues;
    m_Level = game.Level;
    // Sent last, when piles, deck and level are all in place. The time and move callbacks fire
    // earlier, while the draw pile is still the old one.
    Call(OnLoadCard);
}
