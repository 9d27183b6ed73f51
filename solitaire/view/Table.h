#pragma once
// The scene side of the solitaire: the 52 card objects, the eleven pile placeholders and the deck
// order. It shows what the model decides (the animated deal, drags and drops, flips, hints, undo
// replays, the auto-win run, a restored game), takes input away while cards move, and writes the
// saved game through the model's one writer when a change has settled.
//
// Input is taken away in two ways. Short blocks (a drop, a flip, a hint, an undo replay) nest: each
// BlockClick is matched by one EnableClick, and the cards come back when the last block ends.
// Locks hold from a new game until its deal has landed, and from a win or an auto-win run until
// the next deal. Undo and hint wait while anything moves.

#include <array>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DesignerValues.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "solitaire/model/CardTypes.h"
#include "solitaire/model/Hint.h"
#include "solitaire/model/SoluteUndo.h"
#include "solitaire/view/Rectange.h"

class Card;
class Compute;
class DrawCard;

// The table's values: the card template, the stock pile, the placeholder template, the back.
struct TableValues
{
    Platform::Handle<Platform::SceneObject> CardPrefab;
    Platform::Handle<::DrawCard> m_CardDraw;
    Platform::Handle<Platform::SceneObject> m_BG;
    int cardBackIndex{0};

    friend bool operator==(const TableValues&, const TableValues&) = default;
};

class Table : public Platform::Behaviour, public TableValues
{
public:
    using Cards = std::array<Platform::Handle<Card>, SoliteGameData::NUMBER_CARD>;

    static constexpr int DECK_SIZE = SoliteGameData::NUMBER_CARD;
    static constexpr float GATHER_TIME = 0.1f;
    static constexpr float DEAL_BASE_TIME = 0.1f;
    static constexpr float DEAL_STEP_TIME = 0.05f;
    static constexpr float DROP_BASE_TIME = 0.08f;
    static constexpr float DROP_STEP_TIME = 0.002f;
    static constexpr float FLIP_HALF_TIME = 0.04f;
    static constexpr float HINT_TIME = 0.7f;
    static constexpr float HINT_LIFT = 10.0f;
    static constexpr float HINT_FLIGHT_DEPTH = 28.0f;
    static constexpr float AUTO_WIN_STEP = 0.02f;
    static constexpr float AUTO_WIN_DEPTH = 0.25f;

    // What the play controller does for the table (unset ones are skipped).
    std::function<void(bool)> OnActiveUI;
    std::function<void(bool)> OnActiveHintButton;
    std::function<void()> OnShowLose;
    std::function<void()> OnNewGame;
    std::function<void()> OnMoveCountReset;
    std::function<void()> OnNewGameInteractable;
    // A deal has landed or a saved game has been laid out.
    std::function<void()> OnDealt;

    // Raised once when the animated deal has placed the last column.
    Platform::Event<> Chiabaixong;

    // The run being dragged, bottom card first.
    static inline CardList Result;

    Table() = default;
    Table(const Table& other) : Platform::Behaviour(other), TableValues(other) {}
    static Table* GetInstance();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    // The first update's work, once: the move count back to 0 and the deal-finished handler.
    void FirstUpdate();

    // The model reports to this table from now on, and leaves the writing of the saved game to it.
    void Attach(Compute& model);
    // Builds the cards and placeholders (once) and prepares a deal on the stock without animation.
    void InitTable();
    // A new deck order, prepared and handed to the model.
    void Restart();
    // Cards gathered on the stock, a new deck order, input locked until the next deal lands.
    void ResetTable();
    // The animated deal, column by column.
    void CHIABAI();
    void HandleOndone();

    void ChangeCardBack(int index);
    void ChangeCardFace(int index);
    void StopAnimation();
    void ShowAnimationWIn();
    bool IsShowAnimation() const { return isShowAnimation; }
    bool IsDealing() const { return ChiaBai; }

    // --- Called by the model ---
    void DragCard(Platform::Vector2 position);
    void Handle_OnCardEndDrag(Platform::Vector3 position, int collum, int index, int cardflip, int value);
    void Handle_OnCardEndDrag(Platform::Vector3 position, int index, int collum);
    void HideHint();
    void HandleShowHint(const std::vector<Hint>& hintdes);
    void Undo(const SoluteUndo& undo, int cardflip, bool isFlip);
    void BlockClick();
    void EnableClick();
    void BlockAllCard();
    void EnablekAllCard();
    bool GetStateCard(int cardValue) const;
    // The restored model laid out: every card in its slot, the stock and the waste.
    void LoadCard();

    // --- Called by the stock pile ---
    void DrawCard();
    void ResetCard(const CardList& list);

    // --- Called by the play controller ---
    void ShowHint();
    void HandleUndo();
    void RunAutoWin();
    // The whole game as it stands, under the saved game's key.
    void SaveGame();

    // --- State ---
    const Cards& GetCards() const { return m_Cards; }
    Card* GetCard(int value) const;
    Platform::SceneObject* GetPlaceholder(int collum) const { return BG[collum].Get(); }
    const Deck& GetCardValues() const { return CardValues; }
    const Rectange& GetRectange() const { return rectange; }
    // Card input is taken away (a block under way or a lock held).
    bool IsInputBlocked() const;
    // Something still moves or settles: undo and hint wait.
    bool IsBusy() const;
    bool IsLocked() const { return m_DealLock || m_EndLock; }

    // Y of place `index` in tableau pile `collum`, with the model's face-down count of that pile.
    static float SlotY(int collum, int index);
    // Y of place `index` when `faceDown` cards lie at the bottom.
    static float SlotY(int collum, int index, int faceDown);

    static void ResetForTests();

private:
    void BuildObjects();
    void PrepareStock();
    void ResetAllCard();
    void DealCollum(int c);
    void FlipCard(int value);
    void AnimationUpCard(int value);
    void SetAttributeCardResult(int collum, int index, int cardflip, int value);
    void ShowAllHint(std::size_t k);
    void CancelAll();
    void Call(const std::function<void(bool)>& callback, bool value) const;
    Compute* Model() const;
    ::DrawCard* Pile() const;

    static Platform::Handle<Table> m_Instance;

    Deck CardValues{};
    Cards m_Cards;
    std::array<Platform::Handle<Platform::SceneObject>, SoliteGameData::TOTAL_COLLUM> BG;
    bool isDrag{false};
    std::vector<int> m_Hint;
    std::vector<Hint> m_Hints;
    std::vector<int> ListCardFlip;
    Rectange rectange;
    bool isShowAnimation{false};
    bool ChiaBai{false};
    bool m_Built{false};
    bool m_FirstUpdateDone{false};
    int m_BlockCount{0};
    int m_Settling{0};
    bool m_DealLock{false};
    bool m_EndLock{false};
    Platform::ListenerId m_DoneListener{};
};
