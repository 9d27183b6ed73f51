#pragma once
// Turns every after-rate moment into an interstitial opportunity of the scene's ads manager, when
// the scene has one.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace UniRate
{

class InterstitialPlacementAfterRateOpportunity : public Platform::Behaviour
{
public:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnAfterRateOpportunity();

    Platform::ListenerId m_listener{0};
};

} // namespace UniRate
