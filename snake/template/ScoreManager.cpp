/*
 * Keeps the score in memory, but reads the best score and the money from Prefs on each query, so
 * there is no second copy to keep in step. Changes go through setters that raise an event.
 */
#include "snake/template/ScoreManager.h"

#include "platform/core/Prefs.h"
#include "platform/core/ResetHook.h"

using namespace Platform;

namespace GameFramework
{

void ScoreManager::OnAwake()
{
    static const Platform::ResetHook s_reset{&ScoreManager::ResetStatics};
    GameBehaviourSingleton::OnAwake();
}

void ScoreManager::OnLoadGame()
{
    Set_Score(0);
    // Cleared after Set_Score, which would set it if the stored best were below 0.
    highScoreBeaten = false;
}

void ScoreManager::Set_Score(int value)
{
    score = value;
    // Strictly greater: with a best of 10, a score of 10 changes nothing, while 11 is stored and
    // sets highScoreBeaten.
    if (_BestScore() < score)
    {
        Set_BestScore(score);
        highScoreBeaten = true;
    }
    onScoreChange.Invoke();
}

int ScoreManager::_BestScore()
{
    return Prefs::GetInt(bestScore_saveKey, 0);
}

void ScoreManager::Set_BestScore(int value)
{
    Prefs::SetInt(bestScore_saveKey, value);
    onBestScoreChange.Invoke();
}

void ScoreManager::ResetStatics()
{
    onScoreChange.Clear();
    onBestScoreChange.Clear();
}

void MoneyManager::OnCreated()
{
    static const Platform::ResetHook s_reset{&MoneyManager::ResetStatics};
    SingletonBehaviour::OnCreated();
}

int MoneyManager::_Money()
{
    return Prefs::GetInt(money_saveKey, 0);
}

void MoneyManager::Set_Money(int value)
{
    Prefs::SetInt(money_saveKey, value);
    onMoneyChange.Invoke();
}

void MoneyManager::ResetStatics()
{
    onMoneyChange.Clear();
}

} // namespace GameFramework
