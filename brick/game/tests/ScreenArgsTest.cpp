/*
 * Checks how ScreenArgs reads a screen's untyped argument list by position, converting an element
 * to the requested type or returning the caller's fallback. Each test wraps one list and reads its
 * elements in several ways, so the indices in the case tables are positions in that list.
 * Reordering a list means renumbering its table and the single checks after it.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "brick/game/level/LevelData.h"
#include "brick/game/screens/ScreenArgs.h"
#include "platform/core/Log.h"

namespace
{
using Talvor::Screens::ScreenArgs;
using Mode = Mirtle::Ovindo::Tarsk::LevelData::Mode;

TEST(ScreenArgs, NumbersAndFlagsReadWhateverTypeTheCallerUsed)
{
    const Qel::UI::Arguments args = {12,
                                     2.75f,
                                     7.5,
                                     true,
                                     std::string("40"),
                                     "x",
                                     std::any(),
                                     static_cast<long long>(1) << 40,
                                     -3.9f,
                                     std::string("TRUE")};
    const ScreenArgs read(args);
    struct Case
    {
        std::size_t index;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // Fractions are cut toward zero: 2.75 gives 2 and -3.9 gives -3. Element 7 is 2 to the power
    // 40, too large for an int, so it stops at 2147483647, while a float holds this power of two
    // exactly.
    const Case cases[] = {
        {0, 12, 12.0f, true}, {1, 2, 2.75f, true},   {2, 7, 7.5f, true},
        {3, 1, 1.0f, true},   {4, 40, 40.0f, false}, {7, 2147483647, 1099511627776.0f, true},
        {8, -3, -3.9f, true},
    };
    for (const Case& c : cases)
    {
        // The fallbacks -1, -1.0 and false match none of the values expected in this loop, so a
        // failed read cannot pass as a conversion.
        EXPECT_EQ(read.Int(c.index, -1), c.asInt) << c.index;
        EXPECT_FLOAT_EQ(read.Float(c.index, -1.0f), c.asFloat) << c.index;
        // The text "40" reads as a number but not as a flag; its fallback and warning are checked
        // further down.
        if (c.index != 4)
        {
            EXPECT_EQ(read.Bool(c.index, false), c.asBool) << c.index;
        }
    }
    EXPECT_TRUE(read.Bool(9));
    // Missing and empty elements give the fallback without a word; unreadable ones with a warning.
    Platform::LogCapture log;
    EXPECT_EQ(read.Int(6, 5), 5);
    EXPECT_EQ(read.Int(99, 5), 5);
    EXPECT_FALSE(read.Has(6));
    // Checked before the unreadable elements are read, because the capture keeps collecting lines.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(read.Int(5, 5), 5);
    EXPECT_EQ(read.Bool(4, true), true);
    // One warning for "x" read as an int and one for "40" read as a bool.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Screen argument 5 cannot be read as int"));
}

TEST(ScreenArgs, TextsEnumerationsAndCallbacks)
{
    int called = 0;
    const Qel::UI::Arguments args = {std::string("Stage"),
                                     "classic",
                                     std::string_view("BALL100"),
                                     Mode::Multi,
                                     1,
                                     std::string("Gem"),
                                     Qel::UI::Action([&called] { ++called; }),
                                     3};
    const ScreenArgs read(args);
    EXPECT_EQ(read.Text(0), "Stage");
    EXPECT_EQ(read.Text(1), "classic");
    EXPECT_EQ(read.Text(2), "BALL100");
    // The number 1 is not turned into text, so the fallback comes back.
    EXPECT_EQ(read.Text(4, "none"), "none");
    struct Case
    {
        std::size_t index;
        Mode mode;
    };
    // Names match whatever their case, and the number 1 selects Classic. "Gem" names no mode and
    // 20 lies past the end, so both give the fallback Stage.
    const Case cases[] = {{0, Mode::Stage},   {1, Mode::Classic}, {2, Mode::Ball100}, {3, Mode::Multi},
                          {4, Mode::Classic}, {5, Mode::Stage},   {20, Mode::Stage}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(read.Enum(c.index, Mode::Stage), c.mode) << c.index;
    }
    const Qel::UI::Action action = read.Action(6);
    // Ends the test here if the action is empty, before it is called.
    ASSERT_TRUE(action);
    action();
    EXPECT_EQ(called, 1);
    // Element 7 holds an int and index 8 is just past the end; both give an empty action.
    EXPECT_FALSE(read.Action(7));
    EXPECT_FALSE(read.Action(8));
    EXPECT_EQ(*read.Get<int>(7), 3);
    // Get wants the exact stored type and does not convert: the int 3 is found as an int but gives
    // null as a float.
    EXPECT_EQ(read.Get<float>(7), nullptr);
}

} // namespace
