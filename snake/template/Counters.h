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

// A number text that follows one change event from its creation to its destruction and refreshes
// whenever it is enabled.
class FollowingCounter : public Platform::Behaviour
{
public:
    // Designer value.
    Platform::Handle<Platform::UI::Text> textComponent;

    virtual void Refresh() = 0;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

protected:
    virtual Platform::Event<>& ChangeEvent() const = 0;

private:
    Platform::ListenerId m_listener{0};
};

class ScoreCounter : public FollowingCounter
{
public:
    bool hideZeroScore{false};

    void Refresh() override;

protected:
    Platform::Event<>& ChangeEvent() const override;
};

class BestScoreCounter : public Platform::Behaviour
{
public:
    Platform::Handle<Platform::UI::Text> textComponent;
    bool started{false};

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
class ActivateOnlyWhenHaveABestScore : public Platform::Behaviour
{
public:
    Platform::Handle<Platform::SceneObject> activationRoot;
    bool started{false};

    void Apply();
    void OnStarted() override;
    void OnEnabled() override;
};

} // namespace GameFramework
