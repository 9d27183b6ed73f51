/*
 * Turns hits into points and shows them. ComboManager::OnGoodHit works out the amount and kind of
 * a hit and hands them to GamePointsManager::AddPoints, which updates the totals in PlayerAccount
 * and then raises its change event. UGamePoints listens to that event and reads the new total back
 * from the manager. The combo message is a separate path: PerformCombo raises the arrow count, and
 * UPerfect turns a count into text.
 */
#include "tile_maze/points/Points.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/account/PlayerAccount.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/views/AudioPlayerHelper.h"

using namespace Platform;
using PointsType = GamePointsManager::EGamePointsType;

namespace
{
constexpr int FIRE_POINTS = 10;
constexpr int FEVER_HIT_POINTS = 20;
// Shared by the scoring and the message: the third arrow in a row is the first that counts as a
// combo.
constexpr int COMBO_START = 3;
} // namespace

void GamePointsManager::OnCreated()
{
    _playerAccount = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
    if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
    {
        world->OnLevelEndEvent.Add(this, [this](bool won) { OnLevelEnd(won); });
    }
}

int GamePointsManager::ActualGamePoints() const
{
    // Without an account the total reads as 0.
    return _playerAccount ? _playerAccount->ActualGamePoints().Value() : 0;
}

int GamePointsManager::BestGamePoints() const
{
    return _playerAccount ? _playerAccount->BestGamePoints().Value() : 0;
}

void GamePointsManager::AddPoints(int addPoints, EGamePointsType pointsType)
{
    if (PlayerAccount* account = _playerAccount.Get())
    {
        const int actual = account->ActualGamePoints().Value() + addPoints;
        account->ActualGamePoints().SetValue(actual);
        if (account->BestGamePoints().Value() < actual)
        {
            account->BestGamePoints().SetValue(actual);
        }
    }
    // Raised after both totals are stored, so a listener that reads them back sees the new values.
    // It is raised even when there is no account.
    OnGamePointsChangedEvent.Invoke(addPoints, pointsType);
}

void GamePointsManager::OnLevelEnd(bool won)
{
    // A win keeps the running total for the next level. A loss sets it to 0 and leaves the best as
    // it is.
    if (won)
    {
        return;
    }
    if (PlayerAccount* account = _playerAccount.Get())
    {
        account->ActualGamePoints().SetValue(0);
    }
    OnGamePointsChangedEvent.Invoke(0, EGamePointsType::None);
}

void ComboManager::OnAwake()
{
    SceneSingleton::OnAwake();
    _worldManager = SceneSingleton<WorldManager>::GetInstance();
    _gameConfig = SceneSingleton<GameConfig>::GetInstance();
    _gamePointsManager = SceneSingleton<GamePointsManager>::GetInstance();
    _comboArrows = 0;
    // Starting the clock here makes Delay count from waking until the first good hit.
    _lastCircleRemovedTime = Time::RealtimeSinceStartup();
}

float ComboManager::Delay() const
{
    return Time::RealtimeSinceStartup() - _lastCircleRemovedTime;
}

void ComboManager::OnGoodHit(bool isFire, bool wasFeverHit)
{
    _lastCircleRemovedTime = Time::RealtimeSinceStartup();
    int points = 0;
    PointsType type = PointsType::Simple;
    if (isFire)
    {
        // A fire hit drops the count without raising arrowComboEvent.
        _comboArrows = 0;
        points = FIRE_POINTS;
        type = PointsType::Fever;
    }
    else
    {
        const int k = ++_comboArrows;
        if (k >= COMBO_START && comboArrowClip)
        {
            if (AudioSource* source = AudioPlayerHelper::Play(comboArrowClip))
            {
                // The pitch climbs with the combo: with a step of 0.3 the third arrow adds 0.9 and
                // the fourth 1.2.
                source->SetPitch(source->Pitch() + pitchStep * static_cast<float>(k));
            }
        }
        // Arrows 1 and 2 give 1 point each, arrow 3 gives 2, arrow 4 gives 3, and so on.
        points = k < COMBO_START ? 1 : k - 1;
        type = k >= COMBO_START ? PointsType::Combo : PointsType::Simple;
    }
    // This overrides the amount and kind chosen above, but the change to the combo count stands.
    if (wasFeverHit)
    {
        points = FEVER_HIT_POINTS;
        type = PointsType::Fever;
    }
    const WorldManager* world = _worldManager.Get();
    const int level = world ? world->CurrentLevel() : 0;
    if (GamePointsManager* manager = _gamePointsManager.Get())
    {
        // Levels count from 0, so the factor is at least 1 there: on level 4 a third arrow gives 2
        // * 5 = 10 points.
        manager->AddPoints(points * (level + 1), type);
    }
}

void ComboManager::PerformCombo()
{
    const WorldManager* world = _worldManager.Get();
    // After the game has ended the count is kept and no event goes out. Otherwise listeners get
    // the count before it is cleared.
    if (_comboArrows > 0 && !(world && world->IsGameEnded()))
    {
        arrowComboEvent.Invoke(_comboArrows);
        _comboArrows = 0;
    }
}

void UGamePoints::OnStarted()
{
    GamePointsManager* manager = SceneSingleton<GamePointsManager>::GetInstance();
    _gamePointsManager = manager;
    if (manager)
    {
        manager->OnGamePointsChangedEvent.AddListener(this, [this](int points, PointsType type)
                                                      { UpdateText(points, type); });
    }
    // Fills the caption at once; the None kind keeps a popup from appearing.
    UpdateText(0, PointsType::None);
}

void UGamePoints::UpdateText(int newScore, PointsType type)
{
    const WorldManager* world =
        SceneSingleton<WorldManager>::HasInstance() ? SceneSingleton<WorldManager>::GetInstance() : nullptr;
    // A loss resets the total and raises the event, so this check keeps the last score on screen
    // while the world reports a failure.
    if (world && world->IsGameFailure())
    {
        return;
    }
    const GamePointsManager* manager = _gamePointsManager.Get();
    if (UI::Text* text = targetText.Get(); text && manager)
    {
        text->SetText(std::to_string(manager->ActualGamePoints()));
    }
    if (type != PointsType::None)
    {
        AnimateText(newScore, type);
    }
}

void UGamePoints::AnimateText(int newScore, PointsType type)
{
    const std::string& path = type == PointsType::Fever   ? feverAnimatedTextPrefab
                              : type == PointsType::Combo ? comboAnimatedTextPrefab
                                                          : simpleAnimatedTextPrefab;
    Transform* anchor = pointsSpawnAnchor.Get();
    const SceneObject* source = path.empty() ? nullptr : Resources::LoadTemplate(path);
    // An empty path, a template that does not load or a missing anchor means no popup; the caption
    // is already up to date by then.
    if (!source || !anchor)
    {
        return;
    }
    SceneObject* popup = SceneObject::Instantiate(*source, anchor);
    popup->SetActive(true);
    popup->GetTransform().SetLocalPosition({});
    popup->GetTransform().SetLocalRotation(Quaternion::Identity());
    if (UI::Text* label = popup->GetComponentInChildren<UI::Text>(true))
    {
        label->SetText("+" + std::to_string(newScore));
    }
    Object::Destroy(popup, POPUP_SECONDS);
}

void UPerfect::OnPerfect(int count)
{
    if (count < COMBO_START)
    {
        return;
    }
    if (Animator* animator = _animator.Get())
    {
        animator->SetEnabled(true);
        animator->Play(PERFECT_STATE);
    }
    if (UI::Text* text = messageText.Get())
    {
        const int index = count - COMBO_START;
        // Count 3 shows the first message and count 8 the sixth. Count 9 gives index 6, past the
        // list, and shows "x10 OMG!" with the default text.
        text->SetText(index < static_cast<int>(Messages.size())
                          ? Messages[static_cast<std::size_t>(index)]
                          : "x" + std::to_string(count + 1) + " " + OutOfRangeMessage);
    }
    if (comboPerformedSound)
    {
        AudioPlayerHelper::Play(comboPerformedSound);
    }
}
