/*
 * Picks a renderer in order of preference: the driver named by SDL's hint, then an accelerated one
 * when a render node exists, then software. Both earlier attempts fall back to software, so a null
 * result means that the software renderer failed as well.
 */
#include "platform/frontend/WindowRenderer.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace Platform::FrontEnd
{

namespace
{
constexpr const char* RENDER_NODES = "/dev/dri";
constexpr std::string_view RENDER_NODE_PREFIX = "renderD";
constexpr const char* SOFTWARE_DRIVER = "software";

SDL_Renderer* CreateSoftware(SDL_Window* window)
{
    // Default priority: an explicit SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
} // namespace

bool MachineHasGpu()
{
    std::error_code error;
    // If the directory can't be opened, the error code is set and the iterator starts at its end,
    // so the loop is skipped and the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator(RENDER_NODES, error))
    {
        if (entry.path().filename().string().starts_with(RENDER_NODE_PREFIX))
        {
            return true;
        }
    }
    return false;
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window)
{
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked)
    {
        if (SDL_strcasecmp(asked, SOFTWARE_DRIVER) == 0)
        {
            return CreateSoftware(window);
        }
        // With index -1 SDL looks up the hinted driver itself; flags of 0 demand no feature it may
        // lack.
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0))
        {
            return renderer;
        }
        return CreateSoftware(window);
    }
    if (!MachineHasGpu())
    {
        Log::Info("No GPU found: drawing with the software renderer.");
        return CreateSoftware(window);
    }
    if (SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
    {
        return renderer;
    }
    return CreateSoftware(window);
}

} // namespace Platform::FrontEnd
