// The window's draw of the hub and of the ball maze at 720x1280, with the renderer the front end
// chooses (on a machine without a GPU: the software renderer): the painter's frame and the
// present, with the heap allocations, the draw calls (how many with blending off), the triangles
// drawn and the faces culled of a frame, and the speed-up over the draw before the batching work
// with the renderer chosen then (the accelerated one, which here is OpenGL emulated in software).
// Those figures were measured on the build machine at commit 14187ad under the same virtual X
// server: 3,252 us for the hub and 9,270 us for the ball maze (12 and 274 allocations a frame;
// the ball maze drew each of its 2,932 triangles by a call of its own). Built on the code before
// (commit 8ed2596) and run beside this build, the same draw took 4,113 and 4,887 us with that
// accelerated renderer and 12,177 and 18,136 us with the software renderer. Needs a display: CTest
// runs it on a virtual X server of its own (bench/in_virtual_display.py); without a display it
// says so and skips.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>

#include "bench/BenchSupport.h"
#include "bench/ShellScene.h"
#include "platform/frontend/Painter.h"
#include "platform/frontend/WindowRenderer.h"
#include "platform/input/Screen.h"
#include "shell/MainAll.h"

using namespace Platform;

namespace
{
constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr double HUB_DRAW_BEFORE_US = 3252.0;
constexpr double BALL_MAZE_DRAW_BEFORE_US = 9270.0;

// The window, its renderer and a painter, for the whole run.
struct Window
{
    SDL_Window* window{nullptr};
    SDL_Renderer* renderer{nullptr};
    std::unique_ptr<FrontEnd::Painter> painter;

    bool Open()
    {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
        {
            return false;
        }
        TTF_Init();
        window = SDL_CreateWindow("painter benchmark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH,
                                  HEIGHT, 0);
        renderer = window ? FrontEnd::CreateWindowRenderer(window) : nullptr;
        if (!renderer)
        {
            return false;
        }
        painter = std::make_unique<FrontEnd::Painter>(renderer);
        return true;
    }
    ~Window()
    {
        painter.reset();
        if (renderer)
        {
            SDL_DestroyRenderer(renderer);
        }
        if (window)
        {
            SDL_DestroyWindow(window);
        }
        TTF_Quit();
        SDL_Quit();
    }
};

Window* g_window = nullptr;

void DrawScene(benchmark::State& state, const char* scene, double beforeMicros)
{
    if (!g_window)
    {
        state.SkipWithError("no window could be opened (run it through bench/in_virtual_display.py)");
        return;
    }
    Bench::EnterShellScene(scene);
    Screen::SetResolution(WIDTH, HEIGHT);
    Runner::Step(2, Bench::SHELL_FRAME);
    FrontEnd::Painter& painter = *g_window->painter;
    // Pictures and texts are made on first sight.
    for (int i = 0; i < 3; ++i)
    {
        painter.DrawFrame();
        SDL_RenderPresent(g_window->renderer);
    }
    Bench::MeasureAgainstBefore(state, beforeMicros,
                                [&painter]
                                {
                                    painter.DrawFrame();
                                    SDL_RenderPresent(g_window->renderer);
                                });
    const FrontEnd::Painter::FrameStats& stats = painter.LastFrame();
    state.counters["calls/frame"] = stats.drawCalls;
    state.counters["opaque_calls"] = stats.opaqueCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["culled"] = stats.culledTriangles;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(g_window->renderer, &info);
    state.SetLabel(info.name ? info.name : "");
    Runtime::ResetForTests();
}

void BM_DrawHub(benchmark::State& state)
{
    DrawScene(state, MainAll::MAIN_MENU_SCENE, HUB_DRAW_BEFORE_US);
}
BENCHMARK(BM_DrawHub)->Unit(benchmark::kMicrosecond);

void BM_DrawBallMaze(benchmark::State& state)
{
    DrawScene(state, Bench::BALL_MAZE_SCENE, BALL_MAZE_DRAW_BEFORE_US);
}
BENCHMARK(BM_DrawBallMaze)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    Window window;
    if (window.Open())
    {
        g_window = &window;
    }
    benchmark::RunSpecifiedBenchmarks();
    g_window = nullptr;
    benchmark::Shutdown();
    return 0;
}
