#pragma once
// Shows a list of objects one after another: after a start delay, one object per interval.
// Enabling hides them all (and starts a run when it starts by itself); disabling hides them.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Qel::Helper
{

struct DelayedActiveValues
{
    // Designer values; times in seconds.
    std::vector<Platform::Handle<Platform::SceneObject>> m_targetObjects;
    float m_delayAtStart{0.0f};
    // 0 or less shows nothing.
    float m_interval{1.0f};
    bool m_autoActivate{false};

    friend bool operator==(const DelayedActiveValues&, const DelayedActiveValues&) = default;
};

class DelayedActive : public Platform::Behaviour, public DelayedActiveValues
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Helper.DelayedActive";
    static constexpr std::string_view TYPE_NAME = "DelayedActive";

    DelayedActive() = default;
    // A copy takes the designer values, not a run in progress.
    DelayedActive(const DelayedActive& other) : Platform::Behaviour(other), DelayedActiveValues(other) {}

    // Starts a run showing the targets up to index `limit` (all of them for 0 or less). Targets
    // already shown stay shown.
    void Activate(int limit);

    // Stopped once the last object of the run is shown.
    bool IsRunning() const { return m_delayTime > 0.0f || m_activeTime > 0.0f; }
    int ActiveIndex() const { return m_activeIndex; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void HideAll();
    bool RunIsOver() const;

    float m_delayTime{0.0f};
    int m_activeIndex{0};
    int m_limit{ALL};
    // 0: stopped.
    float m_activeTime{0.0f};

    static constexpr int ALL = -1;
};

} // namespace Qel::Helper
