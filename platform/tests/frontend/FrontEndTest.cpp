/*
 * Checks the command line of the front end, the clocks that drive its frames, and how its painter
 * draws text. Parse builds an argument vector and hands it to ParseOptions; the resulting options
 * decide frame length, run length and random seed. The painter cases draw a canvas onto a software
 * surface and watch the count of text renders, which must not grow while the same text stays on
 * show.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WallClock.h"
#include "platform/frontend/FrontEnd.h"
#include "platform/frontend/Painter.h"
#include "platform/frontend/RunClock.h"
#include "platform/input/Screen.h"
#include "platform/testing/TestScene.h"
#include "platform/tests/ui/UITesting.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace Platform;
using namespace Platform::FrontEnd;

namespace
{
struct ParseCase
{
    std::vector<std::string> args;
    bool ok;
    // Checked when ok.
    double seconds;
    // Empty when no seed was asked for, which differs from asking for seed 0.
    std::optional<std::uint32_t> seed;
};

bool Parse(const std::vector<std::string>& args, Options& options, std::string& error)
{
    // The first entry takes the place of the program name, as in the arguments of main. The
    // strings are copied because argv needs pointers to writable characters.
    std::vector<std::string> owned{"hub"};
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers are taken once owned has its final size. Adding a string later could move the
    // others and leave these pointers dangling.
    for (std::string& arg : owned)
    {
        argv.push_back(arg.data());
    }
    // No null pointer follows the last entry, so the count alone marks the end.
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}
} // namespace

TEST(FrontEndOptions, NumbersAreCheckedWhole)
{
    // A run length of -1 is what the options hold when --seconds is not given, yet "-1" typed as a
    // value is refused. 4294967295 is the largest seed that fits 32 bits, and one more is an error
    // instead of wrapping to 0. A width of 90 is accepted and 89 is not.
    const ParseCase cases[] = {
        {{}, true, -1.0, std::nullopt},
        {{"--seconds", "12.5"}, true, 12.5, std::nullopt},
        {{"--seconds", "600000"}, true, 600000.0, std::nullopt},
        {{"--seconds", "0"}, true, 0.0, std::nullopt},
        {{"--seconds", "-1"}, false, 0.0, std::nullopt},
        {{"--seconds", "nan"}, false, 0.0, std::nullopt},
        {{"--seconds", "inf"}, false, 0.0, std::nullopt},
        {{"--seconds", "5s"}, false, 0.0, std::nullopt},
        {{"--seconds"}, false, 0.0, std::nullopt},
        {{"--seed", "0"}, true, -1.0, 0u},
        {{"--seed", "4294967295"}, true, -1.0, 4294967295u},
        {{"--seed", "4294967296"}, false, 0.0, std::nullopt},
        {{"--seed", "-1"}, false, 0.0, std::nullopt},
        {{"--seed", ""}, false, 0.0, std::nullopt},
        {{"--size", "90x160"}, true, -1.0, std::nullopt},
        {{"--size", "89x160"}, false, 0.0, std::nullopt},
        {{"--size", "100x200x"}, false, 0.0, std::nullopt},
        {{"--screenshot", ""}, false, 0.0, std::nullopt},
        {{"--frobnicate"}, false, 0.0, std::nullopt},
    };
    for (const ParseCase& c : cases)
    {
        Options options;
        std::string error;
        const bool ok = Parse(c.args, options, error);
        const std::string what =
            c.args.empty() ? "(none)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(ok, c.ok) << what;
        // The values are compared only when parsing succeeded as expected; after a failure the
        // message must say something.
        if (ok && c.ok)
        {
            EXPECT_EQ(options.seconds, c.seconds) << what;
            EXPECT_EQ(options.seed, c.seed) << what;
        }
        else if (!ok)
        {
            EXPECT_FALSE(error.empty()) << what;
        }
    }
}

TEST(FrontEndOptions, AFixedDeltaIsTheWallClockOrAFrameLength)
{
    struct Case
    {
        std::vector<std::string> args;
        bool ok;
        double fixedDelta;
    };
    // Accepted are 0 and the range from 0.001 to 0.25 with both ends included. "1/60" is not
    // worked out as a fraction but refused as text that is not a number.
    const Case cases[] = {
        {{"--fixed-delta", "0.02"}, true, 0.02},   {{"--fixed-delta", "0"}, true, 0.0},
        {{"--fixed-delta", "0.001"}, true, 0.001}, {{"--fixed-delta", "0.25"}, true, 0.25},
        {{"--fixed-delta", "0.0009"}, false, 0.0}, {{"--fixed-delta", "0.26"}, false, 0.0},
        {{"--fixed-delta", "-0.02"}, false, 0.0},  {{"--fixed-delta", "nan"}, false, 0.0},
        {{"--fixed-delta", "1/60"}, false, 0.0},   {{"--fixed-delta", ""}, false, 0.0},
        {{"--fixed-delta"}, false, 0.0},
    };
    for (const Case& c : cases)
    {
        Options options;
        std::string error;
        const std::string what = c.args.size() > 1 ? c.args[1] : "(no value)";
        EXPECT_EQ(Parse(c.args, options, error), c.ok) << what;
        if (c.ok)
        {
            // An exact comparison is enough, since the same decimal text gives the same double in
            // the parser and in this table.
            EXPECT_EQ(options.fixedDelta, c.fixedDelta) << what;
        }
        else
        {
            EXPECT_FALSE(error.empty()) << what;
        }
    }
}

// A scripted run must land its taps in the same state however slow the machine: it steps fixed
// frames unless told otherwise; a person playing in the window runs on the wall clock.
TEST(FrontEndOptions, ScriptedRunsStepFixedFramesAndPlayedWindowsTheWallClock)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> args;
        double frame;
    };
    // A frame of 0 stands for the wall clock. An explicit delta wins over the 1/60 of a scripted
    // run, whether it comes before or after --script. A headless run has no wall-clock mode: asked
    // for 0, it still steps 1/60.
    const Case cases[] = {
        {"played window", {}, 0.0},
        {"played window with a fixed delta", {"--fixed-delta", "0.02"}, 0.02},
        {"scripted window", {"--script", "taps.txt"}, 1.0 / 60.0},
        {"scripted window with its own delta", {"--script", "taps.txt", "--fixed-delta", "0.05"}, 0.05},
        {"scripted window on the wall clock", {"--fixed-delta", "0", "--script", "taps.txt"}, 0.0},
        {"headless", {"--headless"}, 1.0 / 60.0},
        {"headless with its own delta", {"--headless", "--fixed-delta", "0.1"}, 0.1},
        {"headless asked for the wall clock", {"--headless", "--fixed-delta", "0"}, 1.0 / 60.0},
    };
    for (const Case& c : cases)
    {
        Options options;
        std::string error;
        ASSERT_TRUE(Parse(c.args, options, error)) << c.name << ": " << error;
        EXPECT_EQ(FrameDelta(options), c.frame) << c.name;
    }
}

namespace
{
// Reads the time of day in every frame.
class DayReader final : public Behaviour
{
public:
    void OnFrame() override { readings.push_back(WallClock::Now()); }
    // Static, so the readings can be examined after the run has ended. They also carry over to the
    // next run, which is why the case clears them first.
    static inline std::vector<WallClock::TimePoint> readings;
};
} // namespace

// Gates timed in real seconds (the spacing between interstitials) read the time of day: on fixed
// frames it moves with them, so such a gate opens at the same frame on a fast or a slow machine.
TEST(FrontEndRun, TheTimeOfDayMovesWithFixedFrames)
{
    struct Case
    {
        std::vector<std::string> args;
        double frame;
    };
    // Two seconds make about 120 readings at 1/60 and about 40 at 0.05.
    const Case cases[] = {
        {{"--headless", "--seconds", "2"}, 1.0 / 60.0},
        {{"--headless", "--seconds", "2", "--fixed-delta", "0.05"}, 0.05},
    };
    for (const Case& c : cases)
    {
        Options options;
        std::string error;
        ASSERT_TRUE(Parse(c.args, options, error)) << error;
        Testing::ResetAll();
        DayReader::readings.clear();
        ASSERT_EQ(FrontEnd::Run(options, [] { SceneObject::Create("reader")->AddComponent<DayReader>(); }),
                  EXIT_SUCCESS);
        const std::vector<WallClock::TimePoint>& seen = DayReader::readings;
        // A span needs two readings, and front and back must not be called on an empty list.
        ASSERT_GE(seen.size(), 2u);
        const double span = std::chrono::duration<double>(seen.back() - seen.front()).count();
        // The time between the first and the last of n readings covers n - 1 frames: 40 readings
        // at 0.05 span 1.95 seconds.
        EXPECT_NEAR(span, static_cast<double>(seen.size() - 1) * c.frame, 1e-6) << c.frame;
        // The tolerance of one frame leaves room for how the run counts its first or last frame.
        EXPECT_NEAR(static_cast<double>(seen.size()), 2.0 / c.frame, 1.0) << c.frame;
        // Compares the program's time of day with the system clock it normally follows. A clock
        // still moved by the run's frames would show up as a difference here.
        const double offAfter =
            std::chrono::duration<double>(WallClock::Now() - WallClock::Clock::now()).count();
        EXPECT_LT(std::abs(offAfter), 1.0) << "the system clock is back once the run ends";
    }
}

TEST(FrontEndOptions, SeedingFollowsTheChosenSeed)
{
    Options options;
    options.seed = 77;
    EXPECT_EQ(SeedRandom(options), 77u);
    const int first = Random::Range(0, 1 << 30);
    // Seeding again restarts the sequence, so the next draw must repeat the first. With a range of
    // about a thousand million numbers, a match by chance is very unlikely.
    EXPECT_EQ(SeedRandom(options), 77u);
    EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

// A float clock of 1/60 s steps stops at 2^19 s, and a run asked for longer never ended.
TEST(RunClock, KeepsAdvancingPastWhereAFloatStops)
{
    RunClock clock;
    // Sets the frame count directly to 2^19 seconds of 60 frames, 31457280 frames, instead of
    // stepping there.
    clock.frames = (std::int64_t{1} << 19) * 60;
    const double before = clock.Seconds();
    EXPECT_EQ(before, 524288.0);
    for (int i = 0; i < 60; ++i)
    {
        clock.AddFrame();
    }
    // Sixty more frames make one second. Time is worked out from the whole number of frames, so no
    // small step is lost in a large sum.
    EXPECT_DOUBLE_EQ(clock.Seconds(), before + 1.0);
    float stuck = 524288.0f;
    // From 2^19 on, neighbouring floats are 1/16 apart. A step of 1/60 is less than half of that,
    // so the sum rounds back to where it was.
    stuck += 1.0f / 60.0f;
    EXPECT_EQ(stuck, 524288.0f) << "the float sum this clock replaces";
    RunClock real;
    for (int i = 0; i < 1000; ++i)
    {
        real.AddReal(0.001);
    }
    // Real time is added up as fractions, so a thousand steps of 0.001 may miss 1 by a rounding
    // error and the check allows for it.
    EXPECT_NEAR(real.Seconds(), 1.0, 1e-9);
}

namespace
{
// The painter on a software surface, as headless drawing uses it.
class PainterTest : public testing::Test
{
protected:
    // The order matters: the renderer draws into the surface, and the painter is built on the
    // renderer. A failed ASSERT here keeps the test body from running with a null pointer.
    void SetUp() override
    {
        ASSERT_EQ(TTF_Init(), 0);
        // Matches the size of the surface, so that layout and drawing cover the same area.
        Screen::SetResolution(540, 960);
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(m_surface, nullptr);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
        m_painter = std::make_unique<Painter>(m_renderer);
    }
    // Takes things down in reverse: the painter before the renderer it was given, the renderer
    // before its surface, and the font library last.
    void TearDown() override
    {
        m_painter.reset();
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
        TTF_Quit();
    }

    // Puts a label on a new canvas in a box of 1000 by 400. The scene owns the label, so the
    // caller only borrows the pointer.
    UI::Text* MakeText(const std::string& text, int fontSize, bool wrap)
    {
        UI::Canvas* canvas = UI::Testing::MakeCanvas();
        SceneObject* object = UI::CreateUIObject("label", &canvas->GetTransform());
        UI::RectOf(*object).SetSizeDelta({1000, 400});
        auto* label = object->AddComponent<UI::Text>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        if (wrap)
        {
            label->SetHorizontalOverflow(UI::HorizontalWrapMode::Wrap);
        }
        return label;
    }

    SDL_Surface* m_surface{nullptr};
    SDL_Renderer* m_renderer{nullptr};
    std::unique_ptr<Painter> m_painter;
};
} // namespace

TEST_F(PainterTest, ATextIsRenderedOnceAndKeptWhileShown)
{
    MakeText("Hello", 40, false);
    m_painter->DrawFrame();
    const std::uint64_t once = m_painter->TextRenders();
    EXPECT_GE(once, 1u);
    for (int i = 0; i < 5; ++i)
    {
        m_painter->DrawFrame();
    }
    // Five more frames add no render, so the picture made for the first frame is being reused.
    EXPECT_EQ(m_painter->TextRenders(), once);
}

// A text whose render fails (the font library draws nothing of a text that starts with a zero
// byte) used to be rendered again every frame.
TEST_F(PainterTest, AFailedRenderIsNotTriedAgainEveryFrame)
{
    // The length 7 is given because a string built from the literal alone would stop at the
    // leading zero byte and be empty.
    MakeText(std::string("\0hidden", 7), 40, false);
    m_painter->DrawFrame();
    const std::uint64_t first = m_painter->TextRenders();
    // The failed attempt counts as one render. If the count were 0 here, the check below would
    // pass without showing anything.
    ASSERT_EQ(first, 1u);
    for (int i = 0; i < 5; ++i)
    {
        m_painter->DrawFrame();
    }
    EXPECT_EQ(m_painter->TextRenders(), first);
}

// A megabyte of wrapped text is drawn cut, in bounded time, and only once.
TEST_F(PainterTest, AVeryLongTextIsDrawnCut)
{
    // 1048576 letters without a space, ended by a character of two bytes, so neither word breaks
    // nor one byte per character can be relied on.
    MakeText(std::string(1 << 20, 'a') + "\xC3\xA9", 20, true);
    m_painter->DrawFrame();
    m_painter->DrawFrame();
    // Two frames but one render: the cut text is kept like a short one and not made again for the
    // second frame.
    EXPECT_EQ(m_painter->TextRenders(), 1u);
}

// A wrapped text under a turned parent keeps its size and wrap width: it used to be laid out in
// the turned rect's bounding box, which squeezed the wrap to a letter a line and swelled the size.
TEST_F(PainterTest, ATurnedTextIsDrawnInItsOwnSize)
{
    UI::Text* label = MakeText("Extra balls", 40, true);
    // Gives the label a box much wider than it is high, so that turning it changes the bounding
    // box: at 90 degrees that box is 80 wide instead of 300, and at 45 degrees about 269 each way.
    UI::RectOf(label->GetSceneObject()).SetSizeDelta({300, 80});
    m_painter->DrawFrame();
    // The upright drawing is the one render that the turned frames have to reuse.
    ASSERT_EQ(m_painter->TextRenders(), 1u);
    for (const float degrees : {90.0f, 45.0f, 180.0f, 270.0f})
    {
        // Each angle is set outright and not added to the one before, so the label is turned by
        // exactly the listed amount.
        label->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
        m_painter->DrawFrame();
        EXPECT_EQ(m_painter->TextRenders(), 1u)
            << "turned by " << degrees << " degrees: another size or wrap";
    }
}
