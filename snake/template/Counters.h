#pragma once
// Texts that show the score, the best score and the money and follow their change events, and an
// object shown only once a best score exists.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace GameFramework
{

// The text a counter writes its number into.
struct CounterValues
{
    Platform::Handle<Platform::UI::Text> textComponent;

    friend bool operator==(const CounterValues&, const CounterValues&) = default;
};

// A number text that follows one change event from its creation to its destruction and refreshes
// whenever it is enabled.
class FollowingCounter : public Platform::Behaviour, public CounterValues
{
public:
    virtual void Refresh() = 0;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

protected:
    FollowingCounter() = default;
    FollowingCounter(const FollowingCounter& other) : Behaviour(other), CounterValues(other) {}

    virtual Platform::Event<>& ChangeEvent() const = 0;

private:
    Platform::ListenerId m_listener{0};
};

struct ScoreCounterValues
{
    bool hideZeroScore{false};

    friend bool operator==(const ScoreCounterValues&, const ScoreCounterValues&) = default;
};

class ScoreCounter : public FollowingCounter, public ScoreCounterValues
{
public:
    ScoreCounter() = default;
    ScoreCounter(const ScoreCounter& other) : FollowingCounter(other), ScoreCounterValues(other) {}

    void Refresh() override;

protected:
    Platform::Event<>& ChangeEvent() const override;
};

class BestScoreCounter : public Platform::Behaviour, public CounterValues
{
public:
    bool started{false};

    BestScoreCounter() = default;
    BestScoreCounter(const BestScoreCounter& other) : Behaviour(other), CounterValues(other) {}

    void Refresh();
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    Platform::ListenerId m_listener{0};
};

class MoneyCounter : public FollowingCounter
{
public:
    void Refresh() override;

protected:
    Platform::Event<>& ChangeEvent() const override;
};

// `activationRoot` is active exactly when the stored best score is above 0, checked at the first
// update and at every later enabling (not on change events).
struct ActivateOnlyWhenHaveABestScoreValues
{
    Platform::Handle<Platform::SceneObject> activationRoot;

    friend bool operator==(const ActivateOnlyWhenHaveABestScoreValues&,
                           const ActivateOnlyWhenHaveABestScoreValues&) = default;
};

class ActivateOnlyWhenHaveABestScore : public Platform::Behaviour, public ActivateOnlyWhenHaveABestScoreValues
{
public:
    bool started{false};

    ActivateOnlyWhenHaveABestScore() = default;
    ActivateOnlyWhenHaveABestScore(const ActivateOnlyWhenHaveABestScore& other)
        : Behaviour(other), ActivateOnlyWhenHaveABestScoreValues(other)
    {
    }

    void Apply();
    void OnStarted() override;
    void OnEnabled() override;
};

} // namespace GameFramework
