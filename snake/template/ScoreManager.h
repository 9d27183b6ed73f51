#pragma once
// The play's score (one point per ball consumed), the best score of all plays and the money
// balance. The best score and the money live in the preference store; the best score follows the
// score live during a play.

#include <string_view>

#include "platform/core/Event.h"
#include "snake/template/Singletons.h"

namespace GameFramework
{

class ScoreManager : public GameBehaviourSingleton<ScoreManager>
{
public:
    // Stored int; absent means 0.
    static constexpr std::string_view bestScore_saveKey = "BestScore";

    static inline Platform::Event<> onScoreChange;
    static inline Platform::Event<> onBestScoreChange;

    int Score() const { return score; }
    int _Score() const { return score; }
    // Raises the stored best score when passed, then tells the score listeners.
    void Set_Score(int value);
    int BestScore() const { return _BestScore(); }
    static int _BestScore();
    // Stores the value and tells the best-score listeners.
    static void Set_BestScore(int value);
    bool HighScoreBeaten() const { return highScoreBeaten; }

    void AddScore(int value) { Set_Score(score + value); }

protected:
    void OnLoadGame() override;
    void OnAwake() override;

private:
    static void ResetStatics();

    int score{0};
    bool highScoreBeaten{false};
};

// The money balance. Nothing in the game adds to it.
class MoneyManager : public SingletonBehaviour<MoneyManager>
{
public:
    // Stored int; absent means 0.
    static constexpr std::string_view money_saveKey = "Money";

    static inline Platform::Event<> onMoneyChange;

    // Declared by the design and never used: the balance is the stored value.
    int money{0};

    int Money() const { return _Money(); }
    static int _Money();
    static void Set_Money(int value);
    void AddMoney(int value) { Set_Money(_Money() + value); }

    void OnCreated() override;

private:
    static void ResetStatics();
};

} // namespace GameFramework
