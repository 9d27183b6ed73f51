#pragma once
// The window's renderer. With a GPU: SDL's accelerated renderer. Without one: SDL's plain software
// renderer, and the window's pixels copied to the screen without OpenGL, so no OpenGL stack
// emulated in software is loaded (several times the memory, and no faster). SDL_RENDER_DRIVER,
// when set, still picks the driver.

struct SDL_Renderer;
struct SDL_Window;

namespace Platform::FrontEnd
{

// Whether the machine offers a GPU to draw with (a render node of the kernel's graphics layer).
bool MachineHasGpu();

// nullptr (with SDL's error) when no renderer at all could be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

} // namespace Platform::FrontEnd
