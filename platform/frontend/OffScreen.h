#pragma once
// Headless drawing: the same painter as the window's, on SDL's software renderer over a memory
// surface the size of the screen. Made on first use, so a headless run that takes no picture
// never touches SDL; made again when the screen's size changes.

#include <memory>

#include "platform/net/DecodedImage.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace Platform::FrontEnd
{

class Painter;

class OffScreen
{
public:
    OffScreen() = default;
    ~OffScreen();
    OffScreen(const OffScreen&) = delete;
    OffScreen& operator=(const OffScreen&) = delete;

    // Draws the current frame and reads it back as RGBA rows from the top; false when no
    // surface or renderer could be had (logged once).
    bool Capture(DecodedImage& image);

private:
    bool Ensure(int width, int height);
    void Release();

    SDL_Surface* m_surface{nullptr};
    SDL_Renderer* m_renderer{nullptr};
    std::unique_ptr<Painter> m_painter;
    bool m_fontsReady{false};
    bool m_failed{false};
};

} // namespace Platform::FrontEnd
