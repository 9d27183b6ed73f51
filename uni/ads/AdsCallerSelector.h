#pragma once
// Chooses the ads back end when the scene starts: when first updated, a selector that should
// select hands the AdsCaller on its own object to AdsCallManager. The base never selects.

#include "platform/core/Component.h"

namespace UniAds
{

struct AdsCallerSelectorValues
{
    // Editor-time switch; nothing reads it at run time.
    bool editor_forceSelect{false};

    friend bool operator==(const AdsCallerSelectorValues&, const AdsCallerSelectorValues&) = default;
};

class AdsCallerSelector : public Platform::Behaviour, public AdsCallerSelectorValues
{
public:
    AdsCallerSelector() = default;
    AdsCallerSelector(const AdsCallerSelector& other)
        : Platform::Behaviour(other), AdsCallerSelectorValues(other)
    {
    }

    virtual bool ShouldSelect() const { return false; }

    void OnStarted() override;
};

class AdsCallerSelector_Always : public AdsCallerSelector
{
public:
    bool ShouldSelect() const override { return true; }
};

} // namespace UniAds
