#pragma once
// A full-screen ad: load, then show once; it closes after a few seconds or when the player closes it.

#include <memory>
#include <string>

#include "platform/services/AdUnit.h"

namespace Platform
{

class AdInterstitial final : public AdUnit
{
public:
    static std::shared_ptr<AdInterstitial> Create(std::string unitId);

    void Load(const AdRequest& request);
    // Only a loaded interstitial shows; showing uses it up.
    void Show();
    void Destroy();

private:
    explicit AdInterstitial(std::string unitId) : AdUnit(AdFormat::Interstitial, std::move(unitId)) {}
};

} // namespace Platform
