/*
 * Checks helper functions for delayed calls, tweens, random picks, shuffling, text and unit
 * conversion, scene objects and texture fitting, along with the debug-build switch. The timed
 * tests get a component from MakeHost, start work on it, step simulated time and then read what
 * the callback recorded. Random picks are tested with scripted draws where the exact element
 * matters, and with a fixed seed where a property has to hold over many rounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "helpers/DebugHelper.h"
#include "helpers/Extensions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

namespace
{

// A generator that hands out scripted draws.
struct ScriptedGenerator
{
    explicit ScriptedGenerator(std::vector<int> scripted) : draws(std::move(scripted)) {}
    std::vector<int> draws;
    std::size_t next{0};
    // Keeps the bounds that were requested, so a test can check the range asked for as well as the
    // use made of the draw.
    std::vector<std::pair<int, int>> asked;
    // Goes through the two-bound form so that both kinds of call are recorded alike, this one as
    // {0, maxExclusive}.
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    int Next(int minInclusive, int maxExclusive)
    {
        asked.emplace_back(minInclusive, maxExclusive);
        // The bounds do not limit the scripted value. A test must supply at least as many draws as
        // will be asked for, each within the range its call requests.
        return draws[next++];
    }
};

class Host : public Behaviour
{
};

// Loads a new scene holding one Host and returns it. The builder passed to LoadScene fills the
// local pointer, so it has to run before LoadScene returns. The reference is good only as long as
// the object lives.
Host& MakeHost()
{
    Host* host = nullptr;
    Testing::LoadScene("Host", [&] { host = SceneObject::Create("Host")->AddComponent<Host>(); });
    return *host;
}

TEST(ExtensionsInvoke, ADelayOfZeroRunsInTheNextFrame)
{
    Host& host = MakeHost();
    int runs = 0;
    Extensions::Invoke(host, 0.0f, [&] { ++runs; });
    // Even a zero delay must not run the action inside the call itself.
    EXPECT_EQ(runs, 0);
    Testing::StepFrames(1);
    EXPECT_EQ(runs, 1);
    Testing::StepFrames(3);
    EXPECT_EQ(runs, 1);
}

TEST(ExtensionsInvoke, TheDelayIsScaledGameTime)
{
    Host& host = MakeHost();
    // At half speed one second of game time takes two seconds of stepping: 1.9 s gives 0.95 and is
    // too early, and another 0.2 s brings it to 1.05.
    Time::SetTimeScale(0.5f);
    bool ran = false;
    Extensions::Invoke(host, 1.0f, [&] { ran = true; });
    Testing::StepSeconds(1.9f, 0.1f);
    EXPECT_FALSE(ran);
    Testing::StepSeconds(0.2f, 0.1f);
    EXPECT_TRUE(ran);
}

TEST(ExtensionsInvoke, EndsWithItsComponentsObject)
{
    struct Case
    {
        const char* name;
        bool destroy;
    };
    for (const Case c : {Case{"deactivated", false}, Case{"destroyed", true}})
    {
        SCOPED_TRACE(c.name);
        // Each case needs a new host, since the one before was left inactive or destroyed.
        Host& host = MakeHost();
        bool ran = false;
        Extensions::Invoke(host, 0.5f, [&] { ran = true; });
        if (c.destroy)
        {
            Object::Destroy(&host.GetSceneObject());
        }
        else
        {
            host.GetSceneObject().SetActive(false);
        }
        // Twice the delay, so the action would have run by now had its host stayed active.
        Testing::StepSeconds(1.0f);
        EXPECT_FALSE(ran);
    }
}

TEST(ExtensionsInvoke, WaitsForARuntimeWaitInstead)
{
    Host& host = MakeHost();
    // With game time stopped, only a wait measured in real time can end.
    Time::SetTimeScale(0.0f);
    bool ran = false;
    const RoutineHandle routine = Extensions::Invoke(host, WaitRealSeconds{0.5f}, [&] { ran = true; });
    EXPECT_FALSE(routine.IsNull());
    Testing::StepSeconds(0.6f);
    EXPECT_TRUE(ran);
}

TEST(ExtensionsTween, RisesToTheEndValueOnceAndStops)
{
    Host& host = MakeHost();
    std::vector<float> values;
    Extensions::Tween(host, 1.0f, 0.0f, 10.0f, [&](float v) { values.push_back(v); });
    // Steps for twice the tween's length, so that any report made after the end would be caught.
    Testing::StepSeconds(2.0f, 0.1f);
    ASSERT_GE(values.size(), 10u);
    EXPECT_EQ(values.front(), 0.0f);
    // Leaves out the first and last values. Those between must rise strictly and stay below 10, so
    // the end value can appear only at the end. Writing i + 1 < size avoids subtracting from an
    // unsigned size.
    for (std::size_t i = 1; i + 1 < values.size(); ++i)
    {
        EXPECT_GT(values[i], values[i - 1]);
        EXPECT_LT(values[i], 10.0f);
    }
    EXPECT_EQ(values.back(), 10.0f);
    EXPECT_EQ(std::count(values.begin(), values.end(), 10.0f), 1);
}

TEST(ExtensionsTween, AZeroLengthGivesOnlyTheEndValue)
{
    Host& host = MakeHost();
    std::vector<int> values;
    // With no length there is nothing to interpolate: the start value 3 is not reported, and 8
    // arrives only after frames have been stepped.
    Extensions::Tween(
        host, 0.0f, 3, 8, [&](int v) { values.push_back(v); }, 0.2f);
    EXPECT_TRUE(values.empty());
    Testing::StepSeconds(0.5f);
    EXPECT_EQ(values, std::vector<int>{8});
}

TEST(ExtensionsRandom, NextBoolSplitsTheHundredAtFifty)
{
    // The draws sit on both sides of the split and at both ends of the range: 49 and 0 give false,
    // 50 and 99 give true.
    ScriptedGenerator generator{{49, 50, 0, 99}};
    EXPECT_FALSE(Extensions::NextBool(generator));
    EXPECT_TRUE(Extensions::NextBool(generator));
    EXPECT_FALSE(Extensions::NextBool(generator));
    EXPECT_TRUE(Extensions::NextBool(generator));
    EXPECT_EQ(generator.asked.front(), std::make_pair(0, 100));
}

TEST(ExtensionsRandom, ElementsComeFromTheGeneratorsDraw)
{
    const std::vector<std::string> list{"a", "b", "c"};
    const std::array<int, 4> array{10, 20, 30, 40};
    const std::map<std::string, int> map{{"x", 1}, {"y", 2}};
    ScriptedGenerator generator{{2, 3, 1}};
    EXPECT_EQ(Extensions::GetRandomElement(list, generator), "c");
    EXPECT_EQ(Extensions::GetRandomElement(array, generator), 40);
    // A map has no index, so the draw counts along its key order: 1 is the second key, "y".
    EXPECT_EQ(Extensions::GetRandomElement(map, generator).first, "y");
    // The exclusive upper bound is the size of each collection, so the last element can be drawn
    // and the index stays in range.
    EXPECT_EQ(generator.asked, (std::vector<std::pair<int, int>>{{0, 3}, {0, 4}, {0, 2}}));

    Random::InitState(7);
    for (int i = 0; i < 20; ++i)
    {
        // The random source has no script here, so only membership is checked: a multiple of ten
        // from 10 to 40.
        const int picked = Extensions::GetRandomElement(array);
        EXPECT_TRUE(picked % 10 == 0 && picked >= 10 && picked <= 40);
    }
}

TEST(ExtensionsRandom, AnEmptyCollectionLogsAndGivesADefault)
{
    // Must exist before the call so that the line is captured.
    LogCapture log;
    EXPECT_EQ(Extensions::GetRandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(ExtensionsRandom, ShuffleLeavesNoElementInPlace)
{
    Random::InitState(3);
    for (int round = 0; round < 20; ++round)
    {
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6};
        Extensions::Shuffle(list);
        // One cycle: following the permutation from 0 visits every element before returning.
        int at = 0;
        int steps = 0;
        // Tests after the step because the walk starts at 0, its own end mark. An element left in
        // place would shorten the cycle: a list starting {1, 0} is back at 0 after two steps, not
        // seven.
        do
        {
            at = list[static_cast<std::size_t>(at)];
            ++steps;
        } while (at != 0);
        EXPECT_EQ(steps, 7);
    }
}

TEST(ExtensionsText, RomanNumerals)
{
    // 1994 covers the subtractive forms, M + CM + XC + IV. Out of range, -1 and 4000 give the text
    // "0", while 0 itself gives an empty string.
    const std::pair<int, const char*> cases[] = {
        {1994, "MCMXCIV"}, {4000, "0"}, {-1, "0"}, {0, ""}, {3999, "MMMCMXCIX"}, {4, "IV"}, {58, "LVIII"},
    };
    for (const auto& [number, expected] : cases)
    {
        EXPECT_EQ(Extensions::ToRoman(number), expected) << number;
    }
}

TEST(ExtensionsText, ColourTagsAndEnumNames)
{
    EXPECT_EQ(Extensions::ColorRed("Hi"), "<color=red>Hi</color>");
    enum class Mode
    {
        Easy,
        Hard,
    };
    // Names stand in the order of the enumerators, so that a name's position matches its Mode
    // value. Matching ignores case, and an unknown name gives nullopt.
    constexpr std::array<std::string_view, 2> names{"Easy", "Hard"};
    EXPECT_EQ(Extensions::ToEnum<Mode>("hARD", names), Mode::Hard);
    EXPECT_EQ(Extensions::ToEnum<Mode>("Medium", names), std::nullopt);
}

TEST(ExtensionsConversions, HoursMinutesSecondsAreTruncatedEach)
{
    // Each part loses its fraction before it is multiplied, so 1.9 hours count as 3600 seconds.
    // Truncating only the sum would give 6993 instead of 3723.
    EXPECT_EQ(Extensions::ToSecondsFrom_HourMinutesSeconds({1.9f, 2.5f, 3.99f}), 3600 + 120 + 3);
    const std::vector<Vector3> points{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(Extensions::ToVector2Array(points), (std::vector<Vector2>{{1, 2}, {4, 5}}));
}

TEST(ExtensionsObjects, ContentElementsAndChildren)
{
    Testing::LoadScene("Objects", [] {});
    SceneObject* parent = SceneObject::Create("Parent");
    // The parent's scale and the item's position differ from the defaults, so the checks for zero
    // position and unit scale pass only if the helper sets them relative to the new parent.
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* original = SceneObject::Create("Item");
    original->AddComponent<Host>();
    original->GetTransform().SetLocalPosition({5, 5, 5});

    Host* element = Extensions::AddContentElement<Host>(parent->GetTransform(), *original);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(element->GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(element->GetTransform().LocalScale(), Vector3::One());
    SceneObject::Create("Second", &parent->GetTransform());

    Extensions::DestroyChildren(*parent);
    // Read straight after the call with no frame stepped, so the children must have left the
    // parent by then.
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

TEST(ExtensionsObjects, AFittedTextureKeepsTheChosenSide)
{
    Testing::LoadScene("Picture", [] {});
    UI::RawImage* image = UI::CreateUIObject("Icon")->AddComponent<UI::RawImage>();
    UI::RectTransform& rect = UI::RectOf(image->GetSceneObject());
    const auto wide = Texture2D::FromAsset("wide", 200, 100);

    rect.SetSizeDelta({50, 80});
    // True keeps the height: at 200 by 100 the width becomes 80 * 200 / 100 = 160. False keeps the
    // width, and the height becomes 50 * 100 / 200 = 25.
    Extensions::SetAndFitTexture(image, wide, true);
    EXPECT_EQ(image->GetTexture(), wide);
    EXPECT_EQ(rect.SizeDelta(), Vector2(160, 80));

    rect.SetSizeDelta({50, 80});
    Extensions::SetAndFitTexture(image, wide, false);
    EXPECT_EQ(rect.SizeDelta(), Vector2(50, 25));

    // Without a texture there is no ratio to fit, so the picture is cleared and the size stays as
    // it was.
    Extensions::SetAndFitTexture(image, nullptr, true);
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_EQ(rect.SizeDelta(), Vector2(50, 25));
    // A null image must be accepted; reaching the end of the test is the check.
    Extensions::SetAndFitTexture(nullptr, wide, true);
}

TEST(DebugHelper, AReleaseBuildShowsDebugOnlyWhenSet)
{
    EXPECT_FALSE(DebugHelper::isDebugBuild());
    DebugHelper::SetDebugBuild(true);
    EXPECT_TRUE(DebugHelper::isDebugBuild());
    DebugHelper::SetDebugBuild(false);
    EXPECT_FALSE(DebugHelper::isDebugBuild());
}

TEST(DebugHelper, ADevelopmentBuildAlwaysShowsDebug)
{
    DebugHelper::SetDevelopmentBuild(true);
    // The development setting outranks this one, so turning debug off has no effect.
    DebugHelper::SetDebugBuild(false);
    EXPECT_TRUE(DebugHelper::isDebugBuild());
}

} // namespace
