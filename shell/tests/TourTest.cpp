/*
 * Runs the whole scene tour and compares the lines it reports, in order, with a list built from
 * the launch table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/LoadingBackMM.h"
#include "shell/tests/ShellTesting.h"

using namespace Platform;

TEST(Tour, VisitsEveryGameAndReturnsToTheHubEachTime)
{
    ShellApp::RegisterScenes();
    std::vector<std::string> lines;
    const bool ok = ShellApp::RunTour([&](std::string_view line) { lines.emplace_back(line); });
    std::vector<std::string> expected{"scene: Splash", "scene: Loading", "scene: MainMenu"};
    // Each table entry adds three lines, so two entries make 3 + 6 = 9 expected lines.
    for (const LaunchEntry& entry : MainAll::LaunchTable())
    {
        expected.push_back(std::string("scene: ") + entry.scene);
        expected.push_back("scene: LoadingBackMM");
        expected.push_back("scene: MainMenu");
    }
    EXPECT_TRUE(ok);
    EXPECT_EQ(lines, expected);
}
