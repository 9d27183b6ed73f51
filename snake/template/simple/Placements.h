#pragma once
// Placements turn game moments into ad and rate opportunities. Without an ads manager or a rate
// manager in the scene they do nothing.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "snake/template/GameBehaviour.h"

namespace GameFramework::SimpleGame::Ads
{

// An interstitial opportunity at every game over.
class InterstitialPlacementAtGameOver : public GameBehaviour
{
protected:
    void OnGameOver() override;
};

// Base of the placements that wait for a confirmed game over (no continue taken).
class OnGameOverConfirmed : public Platform::Behaviour
{
public:
    void OnCreated() override;
    void OnDestroyed() override;

protected:
    virtual void OnConfirmed() = 0;

private:
    Platform::ListenerId m_listener{0};
};

class InterstitialPlacementOnGameOverConfirmed : public OnGameOverConfirmed
{
protected:
    void OnConfirmed() override;
};

} // namespace GameFramework::SimpleGame::Ads

namespace GameFramework::SimpleGame::Rate
{

class RateOpportunityOnGameOverConfirmed : public Ads::OnGameOverConfirmed
{
protected:
    void OnConfirmed() override;
};

} // namespace GameFramework::SimpleGame::Rate
