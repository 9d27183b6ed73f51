#pragma once
// Chooses the ads back end when the scene starts: when first updated, a selector that should
// select hands the AdsCaller on its own object to AdsCallManager. The base never selects.

#include "platform/core/Component.h"

namespace UniAds
{

class AdsCallerSelector : public Platform::Behaviour
{
public:
    // Editor-time switch; nothing reads it at run time.
    bool editor_forceSelect{false};

    virtual bool ShouldSelect() const { return false; }

    void OnStarted() override;
};

class AdsCallerSelector_Always : public AdsCallerSelector
{
public:
    bool ShouldSelect() const override { return true; }
};

} // namespace UniAds
