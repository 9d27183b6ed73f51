/*
 * Tunable fields sit in the Values structs, which the copy constructors pass on; counters, times,
 * listeners and manager handles start fresh in a copy. Points flow one way, from ComboManager
 * through GamePointsManager to UGamePoints, so the views never change a total.
 */
#pragma once
// Points with a stored best, a combo counter that turns consecutive good hits into points, the
// points caption with its floating popups, and the combo message. Scene bindings feed the hits.

#include <array>
#include <memory>
#include <string>

#include "helpers/SceneSingleton.h"
#include "helpers/TemplateEvent.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"

class GameConfig;
class PlayerAccount;
class WorldManager;

class GamePointsManager : public SceneSingleton<GamePointsManager>
{
public:
    static constexpr const char* TYPE_FULL_NAME = "GamePointsManager";

    enum class EGamePointsType
    {
        Simple = 0,
        Combo = 1,
        Fever = 2,
        // Marks a refresh: UGamePoints rewrites its caption but spawns no popup.
        None = 3,
    };

    GamePointsManager() = default;
    GamePointsManager(const GamePointsManager& other) : SceneSingleton(other) {}

    // Points added and their kind.
    TemplateEvent<int, EGamePointsType> OnGamePointsChangedEvent;

    // Takes the final amount, with the level factor already applied. The kind is only passed on to
    // listeners.
    void AddPoints(int addPoints, EGamePointsType pointsType);
    int ActualGamePoints() const;
    int BestGamePoints() const;

protected:
    // Replaces the singleton's registration: the first GetInstance registers this one.
    void OnCreated() override;

private:
    // Bound to the world's level end in OnCreated.
    void OnLevelEnd(bool won);

    Platform::Handle<PlayerAccount> _playerAccount;
};

struct ComboManagerValues
{
    // Played from the third arrow of a combo on; null means silence.
    std::shared_ptr<const Platform::AudioClip> comboArrowClip;
    // Pitch added per counted arrow, multiplied by the current count.
    float pitchStep{0.3f};

    friend bool operator==(const ComboManagerValues&, const ComboManagerValues&) = default;
};

class ComboManager : public SceneSingleton<ComboManager>, public ComboManagerValues
{
public:
    static constexpr const char* TYPE_FULL_NAME = "ComboManager";

    ComboManager() = default;
    ComboManager(const ComboManager& other) : SceneSingleton(other), ComboManagerValues(other) {}

    // Carries the number of arrows in the combo that has just ended.
    TemplateEvent<int> arrowComboEvent;

    // isFire alone decides whether the count resets or grows, while wasFeverHit has the last word
    // on the points.
    void OnGoodHit(bool isFire, bool wasFeverHit);
    // Firing the fever cashes in the running combo.
    void OnFeverFire() { PerformCombo(); }
    int ComboArrows() const { return _comboArrows; }
    // Arrows counted from the start of the combo: 2 gives 0, 3 gives 1, 5 gives 3.
    int ComboArrowsNum() const { return _comboArrows > 2 ? _comboArrows - 2 : 0; }
    // Real seconds since the last good hit.
    float Delay() const;

protected:
    void OnAwake() override;

private:
    void PerformCombo();

    Platform::Handle<WorldManager> _worldManager;
    Platform::Handle<GameConfig> _gameConfig;
    // Good hits in a row without fire; a fire hit or a performed combo sets it to 0.
    int _comboArrows{0};
    float _lastCircleRemovedTime{0.0f};
    Platform::Handle<GamePointsManager> _gamePointsManager;
};

struct UGamePointsValues
{
    // Template paths of the floating popups.
    std::string feverAnimatedTextPrefab;
    std::string comboAnimatedTextPrefab;
    std::string simpleAnimatedTextPrefab;
    // Parent of the popups, which are placed at its origin.
    Platform::Handle<Platform::Transform> pointsSpawnAnchor;
    Platform::Handle<Platform::UI::Text> targetText;

    friend bool operator==(const UGamePointsValues&, const UGamePointsValues&) = default;
};

class UGamePoints : public Platform::Behaviour, public UGamePointsValues
{
public:
    // Time after which a popup object is destroyed.
    static constexpr float POPUP_SECONDS = 10.0f;

    UGamePoints() = default;
    UGamePoints(const UGamePoints& other) : Behaviour(other), UGamePointsValues(other) {}

    void OnStarted() override;
    // newScore is the amount just added, used for the popup; the caption takes the total from the
    // manager.
    void UpdateText(int newScore, GamePointsManager::EGamePointsType type);

private:
    void AnimateText(int newScore, GamePointsManager::EGamePointsType type);

    Platform::Handle<GamePointsManager> _gamePointsManager;
};

struct UPerfectValues
{
    Platform::Handle<Platform::Animator> _animator;
    Platform::Handle<Platform::UI::Text> messageText;
    // Indexed by count minus 3, so the entries serve counts 3 to 8.
    std::array<std::string, 6> Messages{"COOL!", "GREAT!", "WOW!", "NICE!", "AMAZING!", "FANTASTIC!"};
    // Follows the multiplier text for counts above 8.
    std::string OutOfRangeMessage{"OMG!"};
    std::shared_ptr<const Platform::AudioClip> comboPerformedSound;

    friend bool operator==(const UPerfectValues&, const UPerfectValues&) = default;
};

class UPerfect : public Platform::Behaviour, public UPerfectValues
{
public:
    // State that OnPerfect plays after enabling the animator.
    static constexpr const char* PERFECT_STATE = "Perfect";

    UPerfect() = default;
    UPerfect(const UPerfect& other) : Behaviour(other), UPerfectValues(other) {}

    void OnArrowEvent(int arrowNum) { OnPerfect(arrowNum); }
    void OnPerfect(int count);
};
