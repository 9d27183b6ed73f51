#pragma once
// The pause manager: a stack of named pause requests. While any request is open the time scale
// stays at 0, and DeltaTime() keeps running on real time (capped) for what must move while paused.
// Listeners of onPause hear the pause state after every change, and again with true when a closed
// request leaves others open, so they can look at the newest name. The manager creates itself on
// first use on an object of its own, except while the application quits.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace UniTime
{

struct UniTimeValues
{
    // Designer value: seconds at most that DeltaTime() gives while paused.
    float maxDeltaTime{0.1f};

    friend bool operator==(const UniTimeValues&, const UniTimeValues&) = default;
};

class UniTime : public Platform::Behaviour, public UniTimeValues
{
public:
    // The name of the object made when the manager is first needed.
    static constexpr std::string_view OBJECT_NAME = "UniTime";
    // The name the nameless operations use.
    static inline const std::string mc_oDefaultPauseName{};

    // Raised with the pause state after each change.
    static inline Platform::Event<bool> onPause;

    // Last measured delta, capped; real time since start-up at the last per-frame update.
    float deltaTime{0.0f};
    float lastUpdateRealTime{0.0f};
    // Open requests, newest last; a name may stand more than once.
    std::vector<std::string> pauseNamesStack;
    // True exactly while the stack is not empty.
    bool paused{false};

    static inline Platform::Handle<UniTime> ms_oInstance;
    static inline bool ms_bApplicationEnd{false};

    UniTime() = default;
    // A copy keeps the cap; it starts unpaused.
    UniTime(const UniTime& other) : Platform::Behaviour(other), UniTimeValues(other) {}

    // The live manager, made when there is none; nullptr once the application quits.
    static UniTime* Instance();

    // The scaled frame delta; while time stands still, the manager's capped real-time delta.
    static float DeltaTime();
    static bool Paused();
    // Opens or closes a request under the default name, without stacking.
    static void SetPaused(bool value);
    static void Pause(bool pause, bool stackUp);
    // Opening moves an open request of the same name to the top unless `stackUp` adds another.
    // Closing removes the newest request of that name; an unknown name changes nothing.
    static void Pause(std::string_view name, bool pause, bool stackUp);
    // Paused, and the newest request has that name (or one of those names).
    static bool IsTheCurrentPauseName(std::string_view name);
    static bool ContainsTheCurrentPauseName(std::span<const std::string> names);

    // Clears the statics (the test reset calls it).
    static void ResetStatics();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnApplicationQuit() override;

private:
    void OpenRequest(std::string_view name, bool stackUp);
    void CloseRequest(std::string_view name);
    // Time scale and listeners follow `pausedState`.
    static void PauseChange(bool pausedState);
    // The newest request with that name, or end().
    std::vector<std::string>::iterator FindNewest(std::string_view name);
};

} // namespace UniTime
