/*
 * Renders the current frame into a memory surface and copies its pixels out. Capture asks Ensure
 * for a surface, renderer and painter of the current screen size, draws through the painter, then
 * reads the result back. Ensure keeps the three while the size holds and otherwise rebuilds them
 * after Release. A failed build sets m_failed, so later calls return false without trying or
 * logging again.
 */
#include "platform/frontend/OffScreen.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/Log.h"
#include "platform/frontend/Painter.h"
#include "platform/input/Screen.h"

namespace Platform::FrontEnd
{

OffScreen::~OffScreen()
{
    Release();
    if (m_fontsReady)
    {
        TTF_Quit();
    }
}

void OffScreen::Release()
{
    // The painter's textures belong to the renderer: they go first.
    m_painter.reset();
    if (m_renderer)
    {
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    // The software renderer draws into this surface, so the surface is freed after it.
    if (m_surface)
    {
        SDL_FreeSurface(m_surface);
        m_surface = nullptr;
    }
}

bool OffScreen::Ensure(int width, int height)
{
    if (m_surface && m_surface->w == width && m_surface->h == height)
    {
        return true;
    }
    Release();
    if (m_failed)
    {
        return false;
    }
    if (!m_fontsReady)
    {
        m_fontsReady = TTF_Init() == 0;
    }
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    m_renderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    if (!m_renderer)
    {
        Log::Error(std::string("No off-screen surface for headless drawing: ") + SDL_GetError());
        Release();
        m_failed = true;
        return false;
    }
    m_painter = std::make_unique<Painter>(m_renderer);
    return true;
}

bool OffScreen::Capture(DecodedImage& image)
{
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (!Ensure(width, height))
    {
        return false;
    }
    SDL_RenderSetViewport(m_renderer, nullptr);
    m_painter->DrawFrame();
    image.width = width;
    image.height = height;
    // Four bytes per pixel and no row padding, to match the pitch of width * 4 below.
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(),
                                width * 4) == 0;
}

} // namespace Platform::FrontEnd
