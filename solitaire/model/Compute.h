#pragma once
// The game model: eleven columns, the face-down counts of the tableau, the draw pile, the pile
// anchors, the card being touched, the undo stack, hints, and the move and time counters. It
// decides with Rule and never animates: what happened is reported through the On... callbacks
// (unset ones are skipped), which the table and the play controller set.
//
// One per scene, reached through GetInstance(): the newest one created (a tool's own model made
// earlier keeps working beside it). After every change that settles the position (a move, a
// draw, a recycle, an undo, NewDeal) the whole saved game is written to the preference store,
// unless a table has taken the writing over (SetStoreOnChange); InitData and PrepareDeal deal
// without writing, so a table can build before a restore reads.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "solitaire/model/CardTypes.h"
#include "solitaire/model/DrawPile.h"
#include "solitaire/model/Hint.h"
#include "solitaire/model/Rule.h"
#include "solitaire/model/SavedGame.h"
#include "solitaire/model/SoluteUndo.h"

class Compute : public Platform::Component
{
public:
    // --- What the table shows ---
    std::function<void()> OnHideHint;
    // A press lifted these cards (bottom first); they follow the pointer until the release.
    std::function<void(const CardList& lifted)> OnLiftCards;
    std::function<void(Platform::Vector2 pointer)> OnDragCard;
    // A legal drop or tap-move of the lifted cards into `collum` from place `index`; `cardflip` is
    // the card to turn face up afterwards or -1, `value` the moved card when it came from the waste.
    std::function<void(Platform::Vector3 position, int collum, int index, int cardflip, int value)>
        OnCardEndDrag;
    // An illegal drop: the lifted cards go back to (`collum`, `index`).
    std::function<void(Platform::Vector3 position, int index, int collum)> OnCardReturn;
    std::function<void()> OnBlockClick;
    std::function<void()> OnBlockAllCard;
    std::function<void(const std::vector<Hint>& hints)> OnShowHint;
    // An undone record, with the card it turns face down again (when isFlip). Columns and draw
    // pile are already back; the re-covered card is counted face down right after this call.
    std::function<void(const SoluteUndo& undo, int cardflip, bool isFlip)> OnUndo;
    // A restored game is in the model: lay every card out again.
    std::function<void()> OnLoadCard;

    // --- What the play controller shows ---
    std::function<void()> OnStartTimeCount;
    std::function<void()> OnShowWin;
    std::function<void()> OnShowAutoWin;
    std::function<void(int moveCount)> OnMoveCount;
    std::function<void(int time)> OnTime;
    // The saved game has just been written.
    std::function<void()> OnStored;

    // Depth of the draw-pile card last pressed; where it returns to when its drop fails.
    static inline float Dept = 0.0f;

    Compute();
    static Compute* GetInstance();

    void OnCreated() override;

    // Pile anchors for the current metrics; also sets the gap between tableau columns.
    void ComputePortraitLayout();

    // --- Life cycle ---
    // Empties the piles, the lifted run, the hints and the undo stack; the next press starts the
    // timer again. The face-down counts and the cache wait for the next deal or restore.
    void Reset();
    // Deals a prepared deck: column k gets positions S(k)..S(k)+k with k face down, positions
    // 28..51 become the stock. Writes nothing.
    void InitData(const Deck& cards);
    // A new game: the previous deck shuffled and prepared, dealt, counters at 0, not written.
    void PrepareDeal(Platform::RandomGenerator& random = Platform::Random::Global());
    // PrepareDeal, then written.
    void NewDeal(Platform::RandomGenerator& random = Platform::Random::Global());
    // Off: moves, draws and undos no longer write the saved game themselves; the table writes it
    // once each change has settled on screen.
    void SetStoreOnChange(bool store) { m_StoreOnChange = store; }
    void UpdateAllCollum();

    // --- Pointer input, for face-up cards (collum 0..10, or 12 for the top waste card) ---
    void HandleOnTouch(int collum, int index, int value, Platform::Vector2 position);
    void HandleOnDrag(Platform::Vector2 position, int collum, int index);
    void HandleEndDrag(int collum, int index, int value, Platform::Vector2 position);

    // --- The stock ---
    // A tap on the stock in the given mode (or the current one): returns the record it made, or
    // nothing while a card is held (the held card may be the top waste card).
    std::optional<SoluteUndo> Draw(eModeDraw mode);
    std::optional<SoluteUndo> Draw() { return Draw(SoliteGameData::MODEDRAW); }
    const DrawPile& GetDrawPile() const { return m_DrawPile; }
    const CardList& GetListCardResult() const { return m_DrawPile.GetListCardResult(); }
    const CardList& GetListCarDrawed() const { return m_DrawPile.GetListCardDrawed(); }
    // The stock moved onto the waste, for the auto-win run.
    const CardList& GetListCardDraw() { return m_DrawPile.GetListCardDraw(); }

    // --- Outcomes ---
    // The tableau card to turn face up now (counted face up at once), or -1.
    int IsFlipCard();
    // Reports the win once: a won game stays won until the next deal or restore.
    void CheckWin();
    bool IsWin() const;
    bool IsWon() const { return m_Won; }
    // The end of the auto-win run: every card left in the tableau, the stock and the waste goes
    // onto the foundation of its suit, so the position is a whole won game again. The undo stack
    // empties (nothing leads back from a finished run) and the win counts as reported.
    void FinishAutoWin();
    bool ChecAutokWin() const;
    bool CheckLose() const;

    // --- Hints, auto-win lists, undo ---
    void HandleCheckHint();
    const std::vector<Hint>& GetHints() const { return m_Hint; }
    CardList GetListCardAutoWin() const;
    // The suit each foundation 7..10 collects: its ace's suit, and for a foundation not started
    // yet one of the suits that no foundation has started, so all four are different.
    std::vector<int> GetListAttributeDesCollum() const;
    void ClearNumberCollums();
    void AddUndo(int index, int collum, int value);
    void AddUndo(int index, int collum, const std::vector<int>& list);
    // Refused while a card is held.
    void Undo();
    const std::vector<SoluteUndo>& GetUndo() const { return m_Undo; }
    // A press has lifted cards that are not released yet.
    bool IsHolding() const { return isDrag || !CurrentCardDarg.empty(); }

    // --- Data ---
    int GetCardFlip(int collum) const { return CardFlip[collum]; }
    int GetLenghtCollum(int collum) const { return static_cast<int>(Collums[collum].size()); }
    const CardList& GetCollum(int collum) const { return Collums[collum]; }
    const CollumArray& GetCollums() const { return Collums; }
    const LastCardArray& GetLastCardCollums() const { return LastCardCollums; }
    const Deck& GetCardValues() const { return m_CardValues; }
    bool IsCardFaceUp(int value) const;
    Platform::Vector2 GetPositionCollum(int collum) const;
    const PositionArray& GetPositionAllCollum() const { return PosCollums; }
    Platform::Vector2 GetPositionOrigin() const { return PositionOrigin; }
    Platform::Vector2 GetPositionDraw() const { return PositionDraw; }
    const CardList& GetCurrentCardDarg() const { return CurrentCardDarg; }
    const std::vector<int>& GetResult() const { return m_Result; }

    int MoveCount() const { return m_MoveCount; }
    void SetMoveCount(int moveCount);
    int Time() const { return m_Time; }
    void SetTime(int time);
    // The arcade level the saved game names (-1 for a classic game).
    int GetSaveLevel() const { return m_Level; }
    void SetSaveLevel(int level) { m_Level = level; }

    // --- Saved game ---
    // Fields 2 to 6 of the saved text.
    std::string SaveGame() const;
    SavedGame Capture() const;
    // Writes the whole text under its key.
    void StoreGame() const;
    // A saved text, or its nine fields, checked whole first: false (logged, nothing changed)
    // when it is not one the writer makes.
    bool LoadDataGame(std::string_view text);
    bool LoadDataGame(const std::vector<std::string_view>& fields);
    // The stored game when there is one. A stored text that fails the check is dropped with a
    // log line and a new game is dealt in its place. True when a game was restored.
    bool RestoreGame(Platform::RandomGenerator& random = Platform::Random::Global());

    // Tests only.
    static void ResetForTests();

private:
    bool Load(const std::vector<std::string_view>& fields, std::string& error);
    void Apply(const SavedGame& game);
    void AddUndo(SoluteUndo record);
    void PopUndo();
    // Everything but the undo stack, whose saved field is kept written as records come and go.
    SavedGame CapturePosition() const;
    void CountMove();
    void StoreIfOwn() const;
    void ClearLifted();
    bool CanLift(int collum, int index, int value) const;
    bool IsMoveTarget(int collum) const;
    bool LiftedFrom(int collum, int index) const;

    static Platform::Handle<Compute> m_Instance;

    PositionArray PosCollums{};
    Platform::Vector2 PositionOrigin;
    Platform::Vector2 PositionDraw;
    CollumArray Collums;
    LastCardArray LastCardCollums{};
    Rule m_Rule;
    std::vector<int> m_Result;
    CardList CurrentCardDarg;
    CardFlipArray CardFlip{};
    int CurrentCollum{0};
    bool isDrag{false};
    std::vector<Hint> m_Hint;
    Platform::Vector2 CardOriginPosition;
    std::vector<SoluteUndo> m_Undo;
    bool isFirstTouch{true};
    bool m_Won{false};
    bool m_StoreOnChange{true};

    // The undo stack's saved field, and its length before each record.
    std::string m_UndoText;
    std::vector<std::size_t> m_UndoTextLength;

    DrawPile m_DrawPile;
    Deck m_CardValues{};
    int m_MoveCount{0};
    int m_Time{0};
    int m_Level{-1};
};
