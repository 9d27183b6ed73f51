#pragma once
// What code below the shell asks of the application's one ads facade. The shell's facade is a
// component deriving from this and makes itself current when it becomes the instance, so a
// framework (the touch framework's ads layer) reaches it without including the shell.

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform
{

class AdsFacade : public Behaviour
{
public:
    // The live facade; nullptr while there is none.
    static AdsFacade* Current() { return s_current.Get(); }

    // One interstitial opportunity; the facade decides what, if anything, it shows. Callers never
    // wait for it.
    virtual void ShowInterstitial() = 0;

protected:
    AdsFacade() = default;
    AdsFacade(const AdsFacade& other) : Behaviour(other) {}

    static void MakeCurrent(AdsFacade& facade) { s_current = &facade; }

private:
    // A handle: a destroyed facade reads as absent.
    static inline Handle<AdsFacade> s_current;
};

} // namespace Platform
