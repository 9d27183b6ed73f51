#pragma once
// Lowers the render resolution to a share of the screen once, when created, to save fill rate.
// A singleton: a second one warns and removes its object.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace UniApplication
{

struct SetScreenResolutionValues
{
    // Designer values: the share of the screen's width and height rendered; the television share
    // is kept for scenes but never read on these platforms.
    float percent{0.75f};
    float appleTvPercent{1.0f};

    friend bool operator==(const SetScreenResolutionValues&, const SetScreenResolutionValues&) = default;
};

class SetScreenResolution : public Platform::Behaviour, public SetScreenResolutionValues
{
public:
    // Screen height before the change, and whether the change was made.
    float oldScreenHeight{0.0f};
    bool screenResolutionChanged{false};

    static inline Platform::Handle<SetScreenResolution> instance;

    SetScreenResolution() = default;
    // A copy keeps the shares; it has changed nothing yet.
    SetScreenResolution(const SetScreenResolution& other)
        : Platform::Behaviour(other), SetScreenResolutionValues(other)
    {
    }

    static SetScreenResolution* Instance() { return instance.Get(); }
    float Percent() const { return percent; }
    // Current screen height over the height before the change; 1 until a change was made.
    float EffectiveScreenScaleDown() const;

    void OnCreated() override;
    void OnDestroyed() override;
};

} // namespace UniApplication
