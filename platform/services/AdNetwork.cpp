/*
 * Keeps the network's start-up state in one function-local object that every call goes through. Ad
 * loads consult the initialised flag, so Initialize has to run before the first load.
 */
#include "platform/services/AdNetwork.h"

#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"

namespace Platform
{

namespace
{
constexpr const char* INITIALISED = "Ad network initialised for ";
constexpr const char* ALREADY_INITIALISED = "Ad network already initialised for ";
constexpr const char* IGNORED_ID = "; app id ignored: ";

struct NetworkState
{
    bool initialized{false};
    std::string appId;
    bool pauseOnBackground{false};
};

NetworkState& N()
{
    static NetworkState s_state;
    // Registered on the first call to N(). Assigning a fresh state puts every field back to its
    // default, after which Initialize can take a new app id.
    static const ResetHook s_hooked{[] { s_state = NetworkState{}; }};
    return s_state;
}
} // namespace

void AdNetwork::Initialize(std::string appId)
{
    NetworkState& n = N();
    // The network starts once a run; the ads facade and its adapter both ask for it at start-up.
    if (n.initialized)
    {
        if (appId != n.appId)
        {
            Log::Warning(ALREADY_INITIALISED + n.appId + IGNORED_ID + appId);
        }
        return;
    }
    n.appId = std::move(appId);
    n.initialized = true;
    Log::Info(INITIALISED + n.appId);
}

bool AdNetwork::IsInitialized()
{
    return N().initialized;
}
// The reference is to the shared state, so its text changes with Initialize or a reset.
const std::string& AdNetwork::AppId()
{
    return N().appId;
}
void AdNetwork::SetPauseAppOnBackground(bool pause)
{
    N().pauseOnBackground = pause;
}
bool AdNetwork::PausesAppOnBackground()
{
    return N().pauseOnBackground;
}

} // namespace Platform
