#pragma once
// The start-up loading screen: fills its bar, then (from the second start of the application on)
// shows the full-screen promotion, loads the hub with its middle promotion slot and clears the
// first-start flag.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::UI
{
class Scrollbar;
}

struct LooogoValues
{
    float _maxTimeLoading{5.0f};
    float _currentLoading{0.0f};
    // The bar: its handle size shows the progress.
    Platform::Handle<Platform::UI::Scrollbar> _scroll;

    friend bool operator==(const LooogoValues&, const LooogoValues&) = default;
};

class Looogo : public Platform::Behaviour, public LooogoValues
{
public:
    Looogo() = default;
    Looogo(const Looogo& other) : Platform::Behaviour(other), LooogoValues(other) {}

    void OnStarted() override;
    void OnFrame() override;

private:
    void FinishLoading();

    bool m_finished{false};
};
