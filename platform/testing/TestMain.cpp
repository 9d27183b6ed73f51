#include <gtest/gtest.h>

#include "platform/testing/TestScene.h"

namespace
{
// Every test starts from an empty runtime: no objects, registries, statics or clock left over.
class ResetListener : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { Platform::Testing::ResetAll(); }
    void OnTestEnd(const testing::TestInfo&) override { Platform::Testing::ResetAll(); }
};
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    Platform::Testing::InitForTests();
    testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
    return RUN_ALL_TESTS();
}
