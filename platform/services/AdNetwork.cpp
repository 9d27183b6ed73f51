#include "platform/services/AdNetwork.h"

#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"

namespace Platform
{

namespace
{
struct NetworkState
{
    bool initialized{false};
    std::string appId;
    bool pauseOnBackground{false};
};

NetworkState& N()
{
    static NetworkState s_state;
    static const ResetHook s_hooked{[] { s_state = NetworkState{}; }};
    return s_state;
}
} // namespace

void AdNetwork::Initialize(std::string appId)
{
    NetworkState& n = N();
    n.appId = std::move(appId);
    n.initialized = true;
    Log::Info("Ad network initialised for " + n.appId);
}

bool AdNetwork::IsInitialized()
{
    return N().initialized;
}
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
