/*
 * Turns command-line options into one run of the game, in a window or headless. ParseOptions fills
 * an Options, SeedRandom seeds the generator and Run hands the options to a Session; Run does no
 * seeding itself, so a caller wanting a known seed does that first. Both of the session's loops
 * have the same core: play the script actions that are due, run a runtime frame, move the run
 * clock on, and stop on time, a quit request or a signal. The window loop also pumps SDL events
 * and presents the picture. The renderer, viewport, painter and clock are shared state that
 * callbacks reach through the session, so they are unhooked before it goes away.
 */
#include "platform/frontend/FrontEnd.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <signal.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WallClock.h"
#include "platform/frontend/OffScreen.h"
#include "platform/frontend/Painter.h"
#include "platform/frontend/RunClock.h"
#include "platform/frontend/Script.h"
#include "platform/frontend/SdlAudio.h"
#include "platform/frontend/WindowRenderer.h"
#include "platform/input/InputFeeder.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/services/AdSimulator.h"
#include "platform/services/PhoneBridge.h"
#include "platform/services/ScreenCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform::FrontEnd
{

namespace
{
// Paces a real-time window when the application's target frame rate is zero or negative.
constexpr int DEFAULT_FPS = 60;
// The smallest size --size accepts. The figures are repeated as text in its error message and in
// Usage, so change them together.
constexpr int MIN_WIDTH = 90;
constexpr int MIN_HEIGHT = 160;
constexpr const char* LOG_VARIABLE = "HUB_LOG";
// A phone's portrait shape: the game screen is the largest 9:16 box that fits the window.
constexpr float ASPECT = 9.0f / 16.0f;

KeyCode MapKey(SDL_Keycode key)
{
    // SDL letter codes are consecutive character codes, so the offset from SDLK_a carries over to
    // KeyCode as long as its letters are consecutive too: SDLK_c is 2 past SDLK_a and gives
    // KeyCode::A + 2. The digits below work the same way from Alpha0.
    if (key >= SDLK_a && key <= SDLK_z)
    {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9)
    {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    switch (key)
    {
    case SDLK_ESCAPE:
    // The system back button of a phone or keyboard acts as Escape.
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    default:
        // None means that the key has no counterpart. Callers test for it and feed nothing to the
        // input.
        return KeyCode::None;
    }
}

// Resolves a script's key name to an SDL key and then goes through MapKey, so a scripted key and a
// pressed one end at the same KeyCode. Names are matched exactly and in lower case; an unknown one
// gives None, which RunScript skips without a message.
KeyCode KeyByName(std::string_view name)
{
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    {
        return MapKey(SDLK_a + (name[0] - 'a'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    {
        return MapKey(SDLK_0 + (name[0] - '0'));
    }
    struct Named
    {
        std::string_view name;
        SDL_Keycode key;
    };
    static constexpr Named NAMES[] = {
        {"escape", SDLK_ESCAPE}, {"back", SDLK_ESCAPE},  {"space", SDLK_SPACE},
        {"return", SDLK_RETURN}, {"enter", SDLK_RETURN}, {"backspace", SDLK_BACKSPACE},
        {"left", SDLK_LEFT},     {"right", SDLK_RIGHT},  {"up", SDLK_UP},
        {"down", SDLK_DOWN},     {"tab", SDLK_TAB}};
    for (const Named& n : NAMES)
    {
        if (n.name == name)
        {
            return MapKey(n.key);
        }
    }
    return KeyCode::None;
}

// The centre of a named UI object's rectangle in window pixels (from the top-left of the game screen).
bool CentreOfObject(const std::string& name, Vector2& out)
{
    SceneObject* object = SceneObject::Find(name);
    if (!object)
    {
        return false;
    }
    // Without a RectTransform there is no rectangle to aim at, so the object counts as not found
    // and `out` stays untouched.
    auto* rect = object->GetComponent<UI::RectTransform>();
    if (!rect)
    {
        return false;
    }
    const std::array<Vector3, 4> corners = rect->WorldCorners();
    // Corners 0 and 2 are taken as diagonal opposites, so their midpoint is the centre even when
    // the rectangle is rotated.
    Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // A canvas drawn through a camera has its elements in that camera's world.
    if (const Camera* camera = UI::Canvas::EventCameraOf(*object))
    {
        centre = camera->WorldToScreenPoint(centre);
    }
    // Screen y grows upwards while script coordinates grow downwards. On a screen 1920 high, a
    // centre at y 1500 becomes 420. Pointer or ToScreen turns it back later.
    out = {centre.x, static_cast<float>(Screen::Height()) - centre.y};
    return true;
}

// Position and size of the game screen inside a larger area, in pixels from that area's top-left.
struct Letterbox
{
    int x{0};
    int y{0};
    int width{0};
    int height{0};
};

// Tries the full height first and falls back to the full width when the box would be too wide.
// 1920x1080 gives a box of 608x1080 at x 656. 600x1200 would need a width of 675, so it becomes
// 600x1067 at y 66. The added 0.5 rounds to the nearest pixel.
Letterbox FitPortrait(int windowWidth, int windowHeight)
{
    Letterbox box;
    box.height = windowHeight;
    box.width = static_cast<int>(static_cast<float>(windowHeight) * ASPECT + 0.5f);
    if (box.width > windowWidth)
    {
        box.width = windowWidth;
        box.height = static_cast<int>(static_cast<float>(windowWidth) / ASPECT + 0.5f);
    }
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

// SIGTERM and SIGINT end the run the way its time running out does: at the end of the frame, with
// the quit notice (the preference store saves) and the final screenshot.
volatile std::sig_atomic_t s_stopSignal = 0;

// Does nothing but store the number, because little else is allowed inside a signal handler. The
// message and the shutdown are left to the loop, which polls StopSignalled.
extern "C" void OnStopSignal(int signal)
{
    s_stopSignal = signal;
}

void CatchStopSignals()
{
    // Cleared before the handlers go in, so a signal arriving right after installation is not
    // lost.
    s_stopSignal = 0;
    // The empty braces zero the whole structure, flags included. The handler therefore stays
    // installed after the first signal, and a second Ctrl-C just sets the flag again instead of
    // killing the process during the clean end.
    struct sigaction action
    {
    };
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Polled once per frame in the loop conditions. The printing happens here, in normal code, since
// fprintf must not be called from a signal handler; the static flag keeps the message to one per
// process.
bool StopSignalled()
{
    if (s_stopSignal == 0)
    {
        return false;
    }
    static bool s_told = false;
    if (!s_told)
    {
        s_told = true;
        std::fprintf(stderr, "[info] %s received; quitting.\n",
                     s_stopSignal == SIGINT ? "SIGINT" : "SIGTERM");
    }
    return true;
}

// Failures of the developer's own requests go to stderr even after the log is switched off.
void ReportError(const std::string& text)
{
    if (Log::IsEnabled())
    {
        Log::Error(text);
    }
    else
    {
        std::fprintf(stderr, "[error] %s\n", text.c_str());
    }
}

// The state of one run. RunHeadless and RunWindow are alternatives: RunWindow hands over to
// RunHeadless when SDL or the window fails, and does so before calling `start`, so `start` is not
// run twice.
class Session
{
public:
    explicit Session(const Options& options) : m_options(options) {}

    // Steps frames of one fixed length without waiting between them. The clock is tested before a
    // frame, so --seconds 0 runs `start` and takes the screenshot without stepping a single frame.
    int RunHeadless(const std::function<void()>& start)
    {
        if (m_options.sizeGiven)
        {
            const Letterbox box = FitPortrait(m_options.windowWidth, m_options.windowHeight);
            Screen::SetResolution(box.width, box.height);
        }
        OffScreen offScreen;
        // The callback refers to the local OffScreen, so it has to be removed before this method
        // returns.
        ScreenCapture::SetPixelSource([&offScreen](DecodedImage& image) { return offScreen.Capture(image); });
        // Also the road of a window that could not open: headless frames are always fixed.
        const double fixed = FrameDelta(m_options);
        FollowFixedFrames(fixed > 0.0 ? fixed : RunClock::HEADLESS_FRAME);
        // The simulated time of day is already in place here, so whatever `start` reads from
        // WallClock belongs to the same timeline as the frames.
        start();
        LoadScript();
        const double seconds = m_options.seconds < 0.0 ? DEFAULT_HEADLESS_SECONDS : m_options.seconds;
        const auto delta = static_cast<float>(m_clock.frameLength);
        while (m_clock.Seconds() < seconds && !Runtime::QuitRequested() && !StopSignalled())
        {
            // Script first, frame second, clock last: an action timed at 0 acts on the very first
            // frame. There is no window, so pointer actions go straight to the input feeder.
            RunScript(nullptr);
            Runtime::Frame(delta);
            m_clock.AddFrame();
        }
        if (!m_options.screenshot.empty())
        {
            // Taken before the quit notice, while the game is still in the state its last frame
            // left.
            TakeScreenshot(m_options.screenshot);
        }
        Runtime::SendApplicationQuit();
        // The time source captures this session, so it must not outlive the run.
        WallClock::SetSource(nullptr);
        ScreenCapture::SetPixelSource(nullptr);
        return m_failed ? EXIT_FAILURE : EXIT_SUCCESS;
    }

    // Sets up SDL, the renderer and audio, then hooks the session into the runtime, runs the loop
    // and undoes it all in reverse dependency order. A missing window falls back to headless, but
    // a missing renderer ends the run with a failure before `start` is called.
    int RunWindow(const std::function<void()>& start)
    {
        // Our own handlers stop the run; SDL's would only queue a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        {
            Log::Error(std::string("No window could be opened (") + SDL_GetError() + "); running headless.");
            return RunHeadless(start);
        }
        TTF_Init();
        // With high DPI allowed, the drawable may have more pixels than the window's logical size.
        // UpdateScreen measures the ratio, and mouse positions are scaled by it.
        SDL_Window* window = SDL_CreateWindow("Game Hub", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              m_options.windowWidth, m_options.windowHeight,
                                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window)
        {
            Log::Error(std::string("No window could be opened (") + SDL_GetError() + "); running headless.");
            TTF_Quit();
            SDL_Quit();
            return RunHeadless(start);
        }
        SDL_Renderer* renderer = CreateWindowRenderer(window);
        if (!renderer)
        {
            Log::Error(std::string("No renderer: ") + SDL_GetError());
            SDL_DestroyWindow(window);
            TTF_Quit();
            SDL_Quit();
            return EXIT_FAILURE;
        }
        // UpdateScreen, the draw system and ReadPixels all use this member, so it is set before
        // any of them can run.
        m_renderer = renderer;
        SdlAudio audio;
        // Audio is optional: when the device does not open, no backend is installed and the run
        // carries on.
        if (audio.Open())
        {
            AudioBackend::Install(&audio);
        }
        {
            // The inner block makes the painter and the draw system go out of scope while the
            // renderer they draw with still exists.
            Painter painter(renderer);
            m_painter = &painter;
            DrawSystem drawSystem(*this);
            Runtime::AddSystem(&drawSystem);
            ScreenCapture::SetPixelSource([this](DecodedImage& image) { return ReadPixels(image); });
            PhoneBridge::SetMoveTaskToBackHandler([window] { SDL_MinimizeWindow(window); });
            InputFeeder::SetMouseAsTouch(true);
            // Sets the resolution before `start`, so scenes built there already see the real
            // screen size.
            UpdateScreen(window);
            const double fixed = FrameDelta(m_options);
            FollowFixedFrames(fixed);
            start();
            LoadScript();

            // Sampled after `start` and the script have loaded, so that loading time does not
            // count towards the first frame's delta.
            Uint64 last = SDL_GetPerformanceCounter();
            const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
            bool running = true;
            while (running && !Runtime::QuitRequested() && !StopSignalled())
            {
                // A close request does not cut the loop short: this frame is still run and
                // presented, and the loop condition then ends it.
                running = PumpEvents(window);
                const Uint64 now = SDL_GetPerformanceCounter();
                float delta = static_cast<float>(fixed);
                if (fixed <= 0.0)
                {
                    delta = static_cast<float>(static_cast<double>(now - last) / frequency);
                    // A stall, such as a dragged window or a slow load, must not reach the game as
                    // one huge step. After a 2 s pause the frame advances by 0.25 s, and the run
                    // clock is given that same shortened value.
                    delta = std::min(delta, static_cast<float>(MAX_FIXED_DELTA));
                }
                last = now;
                // Pointer actions pushed here sit in SDL's queue until the next PumpEvents, so the
                // game sees them one frame later. Key actions bypass the queue and count for the
                // frame below.
                RunScript(window);
                Runtime::Frame(delta);
                SDL_RenderPresent(renderer);
                if (fixed > 0.0)
                {
                    m_clock.AddFrame();
                }
                else
                {
                    m_clock.AddReal(delta);
                }
                // Tested after the frame, so in a window even --seconds 0 draws one frame. A
                // negative value means no time limit.
                if (m_options.seconds >= 0.0 && m_clock.Seconds() >= m_options.seconds)
                {
                    break;
                }
                // Fixed frames follow one another as fast as they are drawn: the run's outcome
                // depends on their count alone, and a slow machine only takes longer.
                if (fixed > 0.0)
                {
                    continue;
                }
                const int fps =
                    Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : DEFAULT_FPS;
                // Counts from just after the events were pumped and includes the script, the frame
                // and the present. At 60 fps with 5 ms spent, about 11.67 ms remain, and the cast
                // cuts that to a delay of 11 ms. A frame over budget does not wait.
                const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
                const double wait = 1.0 / fps - spent;
                if (wait > 0.0)
                {
                    SDL_Delay(static_cast<Uint32>(wait * 1000.0));
                }
            }
            if (!m_options.screenshot.empty())
            {
                // Has to happen inside this block, while the painter and the pixel source are
                // still connected.
                TakeScreenshot(m_options.screenshot);
            }
            Runtime::SendApplicationQuit();
            WallClock::SetSource(nullptr);
            // The runtime holds a pointer to a local object, so it is removed before the block
            // ends. The callbacks and m_painter are cleared here for the same reason.
            Runtime::RemoveSystem(&drawSystem);
            ScreenCapture::SetPixelSource(nullptr);
            PhoneBridge::SetMoveTaskToBackHandler(nullptr);
            m_painter = nullptr;
        }
        // The backend is detached before the device closes, so nothing can play into a closed one.
        AudioBackend::Install(nullptr);
        audio.Close();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
        return m_failed ? EXIT_FAILURE : EXIT_SUCCESS;
    }

private:
    // Draws in the frame's drawing phase, so end-of-frame routines (screen captures) see the frame.
    class DrawSystem final : public RuntimeSystem
    {
    public:
        explicit DrawSystem(Session& session) : m_session(session) {}
        void OnDraw() override
        {
            if (m_session.m_painter)
            {
                // SDL draws relative to the viewport, so the painter can treat the game box's
                // top-left as its origin, wherever the box lies in the window.
                SDL_RenderSetViewport(m_session.m_renderer, &m_session.m_viewport);
                m_session.m_painter->DrawFrame();
            }
        }

    private:
        Session& m_session;
    };

    // On fixed frames the run's clock counts them, and the time of day moves with it.
    void FollowFixedFrames(double frameLength)
    {
        // Zero selects real time: the clock gets no frame length and WallClock keeps its own
        // source.
        if (frameLength <= 0.0)
        {
            m_clock.frameLength = 0.0;
            return;
        }
        m_clock.frameLength = frameLength;
        // The real time is read once, as the starting point. From then on only the run clock moves
        // it: 120 frames of 1/60 s put the time of day exactly 2 s after `start`, however long
        // they took to draw.
        const WallClock::TimePoint start = WallClock::Clock::now();
        WallClock::SetSource(
            [this, start]
            {
                return start + std::chrono::duration_cast<WallClock::Clock::duration>(
                                   std::chrono::duration<double>(m_clock.Seconds()));
            });
    }

    void LoadScript()
    {
        if (!m_options.script.empty())
        {
            // The qualification is needed because this member hides the free function of the same
            // name.
            FrontEnd::LoadScript(m_options.script, m_script);
        }
    }

    // Fits the game box to the renderer's real pixels and derives the scale from logical to real
    // ones. Runs at start-up and on each size change, so pointer conversion and Screen stay in
    // step with the viewport.
    void UpdateScreen(SDL_Window* window)
    {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
        const Letterbox box = FitPortrait(w, h);
        m_viewport = SDL_Rect{box.x, box.y, box.width, box.height};
        int windowW = 0;
        int windowH = 0;
        SDL_GetWindowSize(window, &windowW, &windowH);
        // A logical width of 540 with 1080 pixels of output gives 2. The fallback of 1 avoids a
        // division by zero here, and the value is used as a divisor in PushMouse.
        m_pixelScale = windowW > 0 ? static_cast<float>(w) / static_cast<float>(windowW) : 1.0f;
        // A tiny window could round a side of the box to 0; the screen is kept at 1 pixel or more.
        Screen::SetResolution(std::max(1, box.width), std::max(1, box.height));
    }

    // Window coordinates (logical) to game-screen pixels from the bottom-left.
    Vector2 ToScreen(int x, int y) const
    {
        const float px = static_cast<float>(x) * m_pixelScale - static_cast<float>(m_viewport.x);
        const float py = static_cast<float>(y) * m_pixelScale - static_cast<float>(m_viewport.y);
        return {px, static_cast<float>(m_viewport.h) - py};
    }

    // Returns whether the press belongs to a simulated ad. While one is showing, every press does,
    // so it cannot reach the game underneath; only a press near the top-right corner closes the
    // ad.
    bool AdPanelTap(Vector2 screen)
    {
        if (!AdSimulator::OnScreen())
        {
            return false;
        }
        // The close box sits in the top-right corner (see the painter).
        const float unit = static_cast<float>(std::max(8, Screen::Height() / 40));
        const float size = unit * 3.0f;
        const float fromRight = static_cast<float>(Screen::Width()) - screen.x;
        const float fromTop = static_cast<float>(Screen::Height()) - screen.y;
        if (fromRight <= size * 1.4f && fromTop <= size * 1.4f)
        {
            AdSimulator::CloseOnScreen();
        }
        return true;
    }

    // Empties SDL's queue into the input feeder before the frame runs. Returns false on a close
    // request, leaving whatever was queued behind it unread.
    bool PumpEvents(SDL_Window* window)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            switch (event.type)
            {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                {
                    UpdateScreen(window);
                }
                else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                         event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                {
                    Runtime::SendApplicationPause(true);
                }
                else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                {
                    Runtime::SendApplicationPause(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            {
                const Vector2 p = ToScreen(event.button.x, event.button.y);
                if (event.button.button == SDL_BUTTON_LEFT && AdPanelTap(p))
                {
                    // The press is swallowed without setting m_mouseHeld, which is what makes its
                    // release be dropped as well.
                    break;
                }
                if (event.button.button == SDL_BUTTON_LEFT)
                {
                    m_mouseHeld = true;
                }
                // Buttons are numbered 0 for left, 1 for right and 2 for any other.
                InputFeeder::MouseButtonDown(event.button.button == SDL_BUTTON_LEFT    ? 0
                                             : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                                       : 2,
                                             p);
                break;
            }
            case SDL_MOUSEBUTTONUP:
            {
                const Vector2 p = ToScreen(event.button.x, event.button.y);
                if (event.button.button == SDL_BUTTON_LEFT)
                {
                    // A left release without a press the game saw is dropped. This happens after a
                    // press on an ad, even when that press closed it; otherwise the game would get
                    // a release out of nowhere.
                    if (!m_mouseHeld)
                    {
                        break;
                    }
                    m_mouseHeld = false;
                }
                InputFeeder::MouseButtonUp(event.button.button == SDL_BUTTON_LEFT    ? 0
                                           : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                                     : 2,
                                           p);
                break;
            }
            case SDL_MOUSEMOTION:
                InputFeeder::MouseMove(ToScreen(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                InputFeeder::Scroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
                break;
            case SDL_KEYDOWN:
                // A held key makes SDL send repeated presses; only the first one is passed on.
                if (event.key.repeat == 0)
                {
                    if (const KeyCode key = MapKey(event.key.keysym.sym); key != KeyCode::None)
                    {
                        InputFeeder::KeyDown(key);
                    }
                }
                break;
            case SDL_KEYUP:
                if (const KeyCode key = MapKey(event.key.keysym.sym); key != KeyCode::None)
                {
                    InputFeeder::KeyUp(key);
                }
                break;
            case SDL_TEXTINPUT:
                InputFeeder::Text(event.text.text);
                break;
            default:
                break;
            }
        }
        return true;
    }

    // Script taps go through the window's own event queue, so they take the same path as the mouse.
    void PushMouse(SDL_Window* window, Uint32 type, float x, float y)
    {
        // Reverses ToScreen except for the flip of y, which ToScreen adds when the event is read.
        // At scale 2 with no border, (300, 400) is queued as (150, 200) and comes back as x 300,
        // with y measured from the bottom. Positions are cut to whole logical pixels.
        SDL_Event event{};
        const int wx = static_cast<int>((x + static_cast<float>(m_viewport.x)) / m_pixelScale);
        const int wy = static_cast<int>((y + static_cast<float>(m_viewport.y)) / m_pixelScale);
        if (type == SDL_MOUSEMOTION)
        {
            event.type = SDL_MOUSEMOTION;
            event.motion.windowID = SDL_GetWindowID(window);
            event.motion.x = wx;
            event.motion.y = wy;
        }
        else
        {
            event.type = type;
            event.button.windowID = SDL_GetWindowID(window);
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = wx;
            event.button.y = wy;
        }
        SDL_PushEvent(&event);
    }

    // Performs one pointer action at a point in game-screen pixels from the top-left. With a
    // window it becomes SDL events; without one it goes to the input feeder as pointer 0.
    void Pointer(SDL_Window* window, const std::string& verb, float x, float y)
    {
        if (window)
        {
            if (verb == "down" || verb == "tap")
            {
                // The motion comes first so that the pointer is already at the spot when the press
                // arrives.
                PushMouse(window, SDL_MOUSEMOTION, x, y);
                PushMouse(window, SDL_MOUSEBUTTONDOWN, x, y);
            }
            if (verb == "move")
            {
                PushMouse(window, SDL_MOUSEMOTION, x, y);
            }
            if (verb == "up")
            {
                PushMouse(window, SDL_MOUSEBUTTONUP, x, y);
            }
            if (verb == "tap")
            {
                // Only the press is sent now; RunScript sends the release on its next call, so the
                // game sees the button held for a frame.
                m_pendingUp.push_back({x, y});
            }
            return;
        }
        // The feeder expects y from the bottom, and there is no ToScreen on this path to flip it.
        const Vector2 p{x, static_cast<float>(Screen::Height()) - y};
        if (verb == "tap")
        {
            InputFeeder::Tap(0, p);
        }
        else if (verb == "down")
        {
            InputFeeder::PointerDown(0, p);
        }
        else if (verb == "move")
        {
            InputFeeder::PointerMove(0, p);
        }
        else if (verb == "up")
        {
            InputFeeder::PointerUp(0, p);
        }
    }

    // Sends the releases left by the previous call, then runs all actions whose time has come. A
    // window tap made in frame N is pumped as a press in N+1, where its release is queued, and
    // released in N+2.
    void RunScript(SDL_Window* window)
    {
        // A tap's release goes one frame after its press.
        for (const Vector2& up : m_pendingUp)
        {
            PushMouse(window, SDL_MOUSEBUTTONUP, up.x, up.y);
        }
        m_pendingUp.clear();
        // Stops at the first action that is not due, so an action placed behind one with a later
        // time waits for it. Several due actions run in the same frame, in list order.
        while (m_next < m_script.size() && m_script[m_next].time <= m_clock.Seconds())
        {
            const ScriptAction& a = m_script[m_next++];
            if (a.verb == "tap" || a.verb == "down" || a.verb == "move" || a.verb == "up")
            {
                Pointer(window, a.verb, a.x, a.y);
            }
            else if (a.verb == "click")
            {
                Vector2 centre;
                // The position is looked up when the click is due, so the object has to exist by
                // then. A missing one gives a warning and the script goes on.
                if (CentreOfObject(a.argument, centre))
                {
                    std::printf("click: %s at %.0f %.0f\n", a.argument.c_str(), centre.x, centre.y);
                    // Flushed at once, so a program reading the output through a pipe sees the
                    // click as it happens.
                    std::fflush(stdout);
                    Pointer(window, "tap", centre.x, centre.y);
                }
                else
                {
                    Log::Warning("Script: no UI object named " + a.argument);
                }
            }
            else if (a.verb == "key")
            {
                if (const KeyCode key = KeyByName(a.argument); key != KeyCode::None)
                {
                    InputFeeder::KeyPress(key);
                }
            }
            else if (a.verb == "screenshot")
            {
                TakeScreenshot(a.argument);
            }
            else if (a.verb == "quit")
            {
                // Only raises the request: the remaining due actions and the current frame still
                // run before the loop ends.
                Runtime::RequestQuit();
            }
        }
    }

    // A developer's picture: the frame drawn now, at the path given. A failure is reported even
    // with the log switched off, and the run's exit status says so.
    void TakeScreenshot(const std::string& path)
    {
        // Presenting leaves the back buffer's content undefined, so the frame is drawn again
        // before its pixels are read. In headless runs m_painter is null and the off-screen source
        // supplies the picture.
        if (m_painter)
        {
            SDL_RenderSetViewport(m_renderer, &m_viewport);
            m_painter->DrawFrame();
        }
        std::string error;
        if (!ScreenCapture::CaptureToPath(path, error))
        {
            ReportError(error);
            // Not reset by a later success, so one failed picture is enough to make the exit
            // status a failure.
            m_failed = true;
        }
    }

    bool ReadPixels(DecodedImage& image)
    {
        if (!m_renderer)
        {
            return false;
        }
        image.width = m_viewport.w;
        image.height = m_viewport.h;
        // Four bytes per pixel, sized before SDL writes into it. The cast comes first so that the
        // product is computed in size_t rather than int.
        image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
        SDL_Rect area{0, 0, m_viewport.w, m_viewport.h};
        SDL_RenderSetViewport(m_renderer, &m_viewport);
        // The row length passed is exactly width times 4, so rows are stored without padding.
        return SDL_RenderReadPixels(m_renderer, &area, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(),
                                    image.width * 4) == 0;
    }

    Options m_options;
    SDL_Renderer* m_renderer{nullptr};
    Painter* m_painter{nullptr};
    // The game box in renderer pixels, set by UpdateScreen.
    SDL_Rect m_viewport{0, 0, 1, 1};
    float m_pixelScale{1.0f};
    RunClock m_clock;
    // True between a left press the game received and its release.
    bool m_mouseHeld{false};
    bool m_failed{false};
    std::vector<ScriptAction> m_script;
    // Index of the next action to run; it only grows, so no action runs twice.
    std::size_t m_next{0};
    // Where to release window taps pressed in the last RunScript call, in script coordinates.
    // Stays empty in headless runs.
    std::vector<Vector2> m_pendingUp;
};

// A finite number and nothing after it.
bool ReadSeconds(const std::string& text, double& out)
{
    // strtod leaves `end` at the first character it could not use: "1.5s" stops at the s and is
    // refused. Empty text needs its own test, since `end` then already points at the terminator.
    // "inf" and "nan" parse but fail the finite test. `out` is written even on failure.
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}
} // namespace

// The limits and defaults are spelled out as plain text, so a change to the constants or to the
// defaults in Options must be repeated here.
const char* Usage()
{
    return "usage: hub [options]\n"
           "  --headless          run without a window: fixed frames (1/60 s unless --fixed-delta gives\n"
           "                      another length) as fast as the machine goes;\n"
           "                      also chosen when no window can be opened\n"
           "  --scene NAME        start in the scene NAME instead of the splash (build index 0)\n"
           "  --seconds N         stop after N seconds (N >= 0) of the run's clock: simulated seconds on\n"
           "                      fixed frames (headless, default 10; a scripted window; --fixed-delta),\n"
           "                      else wall-clock seconds in the window (default: until it closes)\n"
           "  --fixed-delta S     every frame advances the game by exactly S seconds (0.001 to 0.25),\n"
           "                      and the window draws frames one after another as fast as it can, so\n"
           "                      a run does the same however fast or slow the machine is; --seconds,\n"
           "                      script times and the time of day follow that simulated clock.\n"
           "                      --script implies --fixed-delta 1/60 s; --fixed-delta 0 keeps the\n"
           "                      wall clock (a script at the real pace). Without --script a window\n"
           "                      runs on the wall clock, as a person plays; headless always steps\n"
           "                      fixed frames\n"
           "  --screenshot FILE   when the run ends, write the last frame as a PNG to FILE (a path,\n"
           "                      relative to the working folder); headless runs draw it off-screen;\n"
           "                      a picture that cannot be written makes the exit status 1\n"
           "  --script FILE       timed taps, clicks, keys, screenshots and quit, one per line, at\n"
           "                      seconds of the run's clock (format in platform/frontend/Script.h);\n"
           "                      implies --fixed-delta 1/60 s unless --fixed-delta is given\n"
           "  --size WxH          window size in pixels, at least 90x160 (default 540x960); the game\n"
           "                      screen is the largest 9:16 box inside, headless too when given\n"
           "                      (headless default 1080x1920)\n"
           "  --seed N            seed the global random generator with N (0 to 4294967295) for a\n"
           "                      repeatable run; without it a seed is drawn from the system's random\n"
           "                      source; either way it is printed as \"seed: N\"\n"
           "  --log               keep the log on, on standard error, even after the ads start-up\n"
           "                      switches it off\n"
           "  --tour              headless road: splash, loading, hub, every game and back\n"
           "  --help, -h          print this text and exit\n"
           "environment:\n"
           "  HUB_USER_DATA       user data folder (settings.json, prefs.db, captures); default\n"
           "                      $XDG_DATA_HOME/game-hub, else ~/.local/share/game-hub\n"
           "  HUB_LOG             set to anything but empty or 0: as --log\n";
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& error)
{
    // An empty value or "0" leaves the log choice to --log. No option turns the log off again once
    // the variable has turned it on.
    if (const char* log = std::getenv(LOG_VARIABLE); log && *log && std::string_view(log) != "0")
    {
        options.log = true;
    }
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        // Takes the following argument, whatever it looks like, and moves `i` past it: "--scene
        // --log" starts a scene called "--log" and does not switch the log on.
        auto value = [&](std::string& out)
        {
            if (i + 1 >= argc)
            {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h")
        {
            // Parsing goes on after this, so a bad option later in the line still makes the call
            // fail.
            options.help = true;
        }
        else if (arg == "--headless")
        {
            options.headless = true;
        }
        else if (arg == "--tour")
        {
            options.tour = true;
        }
        else if (arg == "--log")
        {
            options.log = true;
        }
        else if (arg == "--scene")
        {
            if (!value(options.scene))
            {
                return false;
            }
        }
        else if (arg == "--seconds")
        {
            if (!value(text))
            {
                return false;
            }
            // The number is written straight into the options, so they are not usable after a
            // failure. Negatives are refused because a value below 0 stands for "not given".
            if (!ReadSeconds(text, options.seconds) || options.seconds < 0.0)
            {
                error = "--seconds needs a number of seconds, at least 0";
                return false;
            }
        }
        else if (arg == "--fixed-delta")
        {
            if (!value(text))
            {
                return false;
            }
            // Zero is let through as a deliberate choice of the wall clock, distinct from the
            // default of -1, which lets FrameDelta decide.
            if (!ReadSeconds(text, options.fixedDelta) ||
                (options.fixedDelta != 0.0 &&
                 (options.fixedDelta < MIN_FIXED_DELTA || options.fixedDelta > MAX_FIXED_DELTA)))
            {
                error = "--fixed-delta needs 0 (the wall clock) or seconds from 0.001 to 0.25";
                return false;
            }
        }
        else if (arg == "--seed")
        {
            if (!value(text))
            {
                return false;
            }
            std::uint32_t seed = 0;
            const char* last = text.data() + text.size();
            // from_chars takes no sign or leading spaces for an unsigned type and reports
            // overflow, so "-1" and "4294967296" are refused. "12x" converts but stops short of
            // `last`, which is refused too.
            const auto [end, failure] = std::from_chars(text.data(), last, seed);
            if (text.empty() || failure != std::errc{} || end != last)
            {
                error = "--seed needs a whole number from 0 to 4294967295";
                return false;
            }
            options.seed = seed;
        }
        else if (arg == "--screenshot")
        {
            if (!value(options.screenshot) || options.screenshot.empty())
            {
                // Replaces the general message about a missing value, so a missing and an empty
                // name read the same.
                error = "--screenshot needs a file name";
                return false;
            }
        }
        else if (arg == "--script")
        {
            if (!value(options.script))
            {
                return false;
            }
        }
        else if (arg == "--size")
        {
            char tail = 0;
            // The trailing %c catches leftovers: "540x960" converts two fields and passes, while
            // "540x960px" converts three and is refused.
            if (!value(text) ||
                std::sscanf(text.c_str(), "%dx%d%c", &options.windowWidth, &options.windowHeight, &tail) !=
                    2 ||
                options.windowWidth < MIN_WIDTH || options.windowHeight < MIN_HEIGHT)
            {
                error = "--size needs WIDTHxHEIGHT in pixels (at least 90x160)";
                return false;
            }
            options.sizeGiven = true;
        }
        else
        {
            error = "unknown option " + std::string(arg);
            return false;
        }
    }
    return true;
}

double FrameDelta(const Options& options)
{
    // The order of the tests decides. Headless with --fixed-delta 0 still gets 1/60 s; a scripted
    // window gets 1/60 s when the option is absent but the wall clock when it is 0; a window
    // without a script or an option gets the wall clock.
    if (options.fixedDelta > 0.0)
    {
        return options.fixedDelta;
    }
    if (options.headless || (options.fixedDelta < 0.0 && !options.script.empty()))
    {
        return RunClock::HEADLESS_FRAME;
    }
    return 0.0;
}

std::uint32_t SeedRandom(const Options& options)
{
    // The optional tells "not given" from a chosen seed of 0, which is used as it stands.
    const std::uint32_t seed = options.seed ? *options.seed : Random::EntropySeed();
    Random::InitState(seed);
    return seed;
}

int Run(const Options& options, const std::function<void()>& start)
{
    // Installed before SDL starts or `start` runs, so a signal during a long set-up is remembered
    // and ends the run at the loop's first test.
    CatchStopSignals();
    Session session(options);
    if (options.headless)
    {
        return session.RunHeadless(start);
    }
    return session.RunWindow(start);
}

} // namespace Platform::FrontEnd
