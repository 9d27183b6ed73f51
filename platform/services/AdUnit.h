#pragma once
// What banners, interstitials and rewarded videos share: a unit id, a load state and the events
// every format raises. Events are raised on the main thread in a later frame than the call that
// caused them, never inside it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/services/AdRequest.h"

namespace Platform
{

enum class AdFormat
{
    Banner,
    Interstitial,
    RewardedVideo,
};

class AdUnit : public std::enable_shared_from_this<AdUnit>
{
public:
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    AdFormat Format() const { return m_format; }
    const std::string& UnitId() const { return m_unitId; }
    bool IsLoaded() const { return m_loaded; }
    bool IsLoading() const { return m_loading; }
    bool IsDestroyed() const { return m_destroyed; }
    // The request of the last load.
    const AdRequest& LastRequest() const { return m_request; }

    Event<> Loaded;
    // The network's message.
    Event<const std::string&> FailedToLoad;
    Event<> Opening;
    Event<> Closed;
    Event<> LeftApplication;

protected:
    AdUnit(AdFormat format, std::string unitId) : m_format(format), m_unitId(std::move(unitId)) {}
    // Starts a load; a load still running is superseded.
    void BeginLoad(const AdRequest& request);
    void SetUnitId(std::string unitId) { m_unitId = std::move(unitId); }
    // Marks the unit destroyed: its pending events are dropped and later calls do nothing.
    void MarkDestroyed();

private:
    friend class AdSimulator;

    AdFormat m_format;
    std::string m_unitId;
    AdRequest m_request;
    bool m_loaded{false};
    bool m_loading{false};
    bool m_destroyed{false};
    // Tells events of a superseded load or a destroyed unit from current ones.
    std::uint32_t m_generation{0};
};

} // namespace Platform
