/*
 * Stands in for an ad network: it decides whether loads fill, keeps at most one full-screen ad up
 * and closes it when its time has run. Unit events are posted to the main-thread queue instead of
 * being raised inside the call, and are dropped if the unit has gone by then. Scripted outcomes
 * are used first in, first out, before settings or defaults apply. All state sits in one runtime
 * system, which a reset returns to its starting point.
 */
#include "platform/services/AdSimulator.h"

#include <deque>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/services/AdBanner.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdRewardedVideo.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ServiceSettings.h"

namespace Platform
{

namespace
{
constexpr const char* NO_FILL = "No fill";
constexpr const char* NOT_INITIALISED = "The ad network is not initialised";
// Seeding again on reset makes the random fills repeat in the same sequence.
constexpr std::uint32_t FILL_SEED = 20240601u;

struct Shown
{
    AdOnScreen screen;
    // Weak, so being on screen does not keep a unit alive.
    std::weak_ptr<AdUnit> unit;
    AdVideoEnd end{AdVideoEnd::Completed};
};

// The per-frame clock of what is on screen; the events themselves go through the main-thread queue.
class SimulatorSystem final : public RuntimeSystem
{
public:
    std::deque<AdFill> loads;
    std::deque<AdVideoEnd> videos;
    std::optional<Shown> shown;
    std::weak_ptr<AdBanner> banner;
    RandomGenerator random{FILL_SEED};
    int loadCount{0};
    int showCount{0};

    void OnBeforeRoutines() override;
    void OnReset() override
    {
        loads.clear();
        videos.clear();
        shown.reset();
        banner.reset();
        random.Seed(FILL_SEED);
        loadCount = 0;
        showCount = 0;
    }
    void Finish(bool granted);
};

bool RewardAfterClose(const Shown& shown)
{
    return shown.end == AdVideoEnd::CompletedRewardAfterClose;
}

// The initialiser runs once, so the system is registered with the runtime a single time however
// often this is called.
SimulatorSystem& S()
{
    static auto* s_system = []
    {
        auto* system = new SimulatorSystem();
        Runtime::AddSystem(system);
        return system;
    }();
    return *s_system;
}

// Raises an event of `unit` in a later frame, unless the unit has since been destroyed or reloaded.
template <class Raise>
void Deliver(AdUnit& unit, std::uint32_t generation, Raise raise, float delaySeconds = 0.0f)
{
    MainThreadQueue::Post(
        [weak = unit.weak_from_this(), generation, raise]
        {
            std::shared_ptr<AdUnit> target = weak.lock();
            if (target && !target->IsDestroyed())
            {
                // The generation is only passed along here. Load results compare it with the
                // unit's current one, while the other events pass 0 and ignore it.
                raise(*target, generation);
            }
        },
        delaySeconds);
}

AdFill NextFill()
{
    SimulatorSystem& s = S();
    if (!s.loads.empty())
    {
        const AdFill fill = s.loads.front();
        s.loads.pop_front();
        return fill;
    }
    const float share = ServiceSettings::ADS_FILL.Read();
    // No random number is drawn at a full share, so such loads do not advance the sequence.
    if (share >= 1.0f)
    {
        return AdFill::Fill;
    }
    // With a share of 0.25, a draw of 0.1 fills and a draw of 0.7 does not.
    return s.random.Value() < share ? AdFill::Fill : AdFill::NoFill;
}

void SimulatorSystem::OnBeforeRoutines()
{
    if (!shown)
    {
        return;
    }
    std::shared_ptr<AdUnit> unit = shown->unit.lock();
    // An ad whose unit has gone is taken down without a Closed event.
    if (!unit || unit->IsDestroyed())
    {
        shown.reset();
        return;
    }
    shown->screen.elapsedSeconds += Time::UnscaledDeltaTime();
    const bool early =
        shown->screen.format == AdFormat::RewardedVideo && shown->end == AdVideoEnd::ClosedEarly;
    // A 10 second video scripted to close early ends at 5 seconds and earns no reward.
    const float closeAt = early ? shown->screen.lengthSeconds * 0.5f : shown->screen.lengthSeconds;
    if (shown->screen.elapsedSeconds >= closeAt)
    {
        Finish(shown->screen.format == AdFormat::RewardedVideo && !early);
    }
}

// Posts Closed once, before or after the reward as the script asks. Callers may pass granted only
// for a rewarded video, because the reward step casts the unit to that type.
void SimulatorSystem::Finish(bool granted)
{
    std::shared_ptr<AdUnit> unit = shown ? shown->unit.lock() : nullptr;
    const bool rewardLast = shown && RewardAfterClose(*shown);
    // The unit and the reward order are read before this clears them. From here another ad can be
    // presented, even though the Closed event is still waiting in the queue.
    shown.reset();
    if (!unit)
    {
        return;
    }
    const auto close = [](AdUnit& u, std::uint32_t) { u.Closed.Invoke(); };
    if (rewardLast)
    {
        Deliver(*unit, 0, close);
    }
    if (granted)
    {
        // Read now and copied into the event, so a later settings change does not alter this
        // reward.
        const AdReward reward{ServiceSettings::ADS_REWARD_TYPE.Read(),
                              static_cast<double>(ServiceSettings::ADS_REWARD_AMOUNT.Read())};
        Deliver(*unit, 0,
                [reward](AdUnit& u, std::uint32_t)
                { static_cast<AdRewardedVideo&>(u).Rewarded.Invoke(reward); });
    }
    if (!rewardLast)
    {
        Deliver(*unit, 0, close);
    }
}
} // namespace

void AdSimulator::ScriptLoad(AdFill fill)
{
    S().loads.push_back(fill);
}
void AdSimulator::ScriptVideo(AdVideoEnd end)
{
    S().videos.push_back(end);
}
int AdSimulator::ScriptedLoadsLeft()
{
    return static_cast<int>(S().loads.size());
}
int AdSimulator::LoadCount()
{
    return S().loadCount;
}
int AdSimulator::ShowCount()
{
    return S().showCount;
}

// The pointer leads into the shared state and is valid only until the ad is closed, withdrawn or
// reset.
const AdOnScreen* AdSimulator::OnScreen()
{
    return S().shown ? &S().shown->screen : nullptr;
}

void AdSimulator::CloseOnScreen()
{
    SimulatorSystem& s = S();
    if (s.shown)
    {
        const AdOnScreen& screen = s.shown->screen;
        // A 10 second video closed by hand at 7 seconds gives Closed without a reward. The
        // argument is worked out before Finish clears the screen it refers to.
        s.Finish(screen.format == AdFormat::RewardedVideo && screen.elapsedSeconds >= screen.lengthSeconds);
    }
}

void AdSimulator::ClickOnScreen()
{
    SimulatorSystem& s = S();
    if (std::shared_ptr<AdUnit> unit = s.shown ? s.shown->unit.lock() : nullptr)
    {
        Deliver(*unit, 0, [](AdUnit& u, std::uint32_t) { u.LeftApplication.Invoke(); });
    }
}

std::shared_ptr<AdBanner> AdSimulator::VisibleBanner()
{
    std::shared_ptr<AdBanner> banner = S().banner.lock();
    return banner && banner->IsLoaded() && banner->IsVisible() ? banner : nullptr;
}

void AdSimulator::ClickBanner()
{
    if (std::shared_ptr<AdBanner> banner = VisibleBanner())
    {
        // Both events share one post, so nothing else from the queue runs between them.
        Deliver(*banner, 0,
                [](AdUnit& u, std::uint32_t)
                {
                    u.Opening.Invoke();
                    u.LeftApplication.Invoke();
                });
    }
}

void AdSimulator::NoteBanner(const std::shared_ptr<AdBanner>& banner)
{
    // Replaces whichever banner was noted before, without hiding it.
    S().banner = banner;
}

void AdSimulator::StartLoad(AdUnit& unit)
{
    SimulatorSystem& s = S();
    ++s.loadCount;
    // Taken at the start of the load, so a result arriving after a newer load has begun no longer
    // matches and is ignored.
    const std::uint32_t generation = unit.m_generation;
    auto settle = [](AdUnit& u, std::uint32_t loadGeneration, bool filled, const char* message)
    {
        if (u.m_generation != loadGeneration)
        {
            return; // superseded by a later load
        }
        // The flags are set before the event is raised, so a handler sees the finished state.
        u.m_loading = false;
        u.m_loaded = filled;
        if (filled)
        {
            u.Loaded.Invoke();
        }
        else
        {
            u.FailedToLoad.Invoke(message);
        }
    };
    // This failure is posted as well, and it uses up no scripted outcome.
    if (!AdNetwork::IsInitialized())
    {
        Deliver(unit, generation,
                [settle](AdUnit& u, std::uint32_t g) { settle(u, g, false, NOT_INITIALISED); });
        return;
    }
    // Decided when the load starts, so scripted outcomes follow the order of the calls, and a
    // superseded load still uses one.
    const bool filled = NextFill() == AdFill::Fill;
    const float delay = std::max(0.0f, ServiceSettings::ADS_LOAD_DELAY_SECONDS.Read());
    Deliver(
        unit, generation, [settle, filled](AdUnit& u, std::uint32_t g) { settle(u, g, filled, NO_FILL); },
        delay);
}

void AdSimulator::Present(AdUnit& unit)
{
    SimulatorSystem& s = S();
    if (s.shown)
    {
        Log::Warning("A full-screen ad is already showing; " + unit.UnitId() + " is not shown.");
        return;
    }
    // Cleared only after the check above, so a refused ad keeps its load.
    unit.m_loaded = false;
    ++s.showCount;
    Shown shown;
    shown.unit = unit.weak_from_this();
    shown.screen.format = unit.Format();
    shown.screen.unitId = unit.UnitId();
    if (unit.Format() == AdFormat::RewardedVideo)
    {
        shown.screen.lengthSeconds = std::max(0.0f, ServiceSettings::ADS_VIDEO_SECONDS.Read());
        // A video takes its scripted end when it is presented, and with none queued it plays
        // through. Interstitials leave the queue alone.
        if (!s.videos.empty())
        {
            shown.end = s.videos.front();
            s.videos.pop_front();
        }
        Deliver(unit, 0,
                [](AdUnit& u, std::uint32_t)
                {
                    u.Opening.Invoke();
                    static_cast<AdRewardedVideo&>(u).Started.Invoke();
                });
    }
    else
    {
        shown.screen.lengthSeconds = std::max(0.0f, ServiceSettings::ADS_INTERSTITIAL_SECONDS.Read());
        Deliver(unit, 0, [](AdUnit& u, std::uint32_t) { u.Opening.Invoke(); });
    }
    s.shown = std::move(shown);
}

void AdSimulator::Withdraw(AdUnit& unit)
{
    SimulatorSystem& s = S();
    // Only the unit's own ad is removed, and no Closed event follows.
    if (s.shown && s.shown->unit.lock().get() == &unit)
    {
        s.shown.reset();
    }
}

} // namespace Platform
