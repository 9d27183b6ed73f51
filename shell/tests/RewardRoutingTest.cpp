// The facade's reward routing over receivers the games register: stand-in receivers here, the
// three real games' receivers in the application's tests.

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/AdsFacade.h"
#include "shell/tests/AdsTesting.h"

using namespace Platform;

namespace
{
// A game's receiver: registers for its game when created, leaves when destroyed.
class Receiver : public Behaviour
{
public:
    // Index in the launch table that the receiver registers under. It must be set before OnCreated
    // runs.
    int game{0};
    // Number of rewards delivered, which lets the tests tell one grant from a repeated one.
    int grants{0};
    // Leaves no registration behind when destroyed (a receiver that forgets to leave).
    bool leaves{true};

    void OnCreated() override { AdsAll::RegisterRewardReceiver(game, *this, &Receiver::Grant); }
    void OnDestroyed() override
    {
        if (leaves)
        {
            // Passes itself along with the game, so a receiver that was replaced in the meantime
            // does not remove its successor's registration.
            AdsAll::UnregisterRewardReceiver(game, *this);
        }
    }
    void Grant() { ++grants; }
};

Receiver* MakeReceiver(int game, bool leaves = true)
{
    // The fields are filled in the callback because OnCreated already registers with them. Set
    // after the component was added, the game would still be 0 at registration.
    return SceneObject::Create("Receiver")
        ->AddComponentWith<Receiver>(
            [&](Receiver& r)
            {
                r.game = game;
                r.leaves = leaves;
            });
}

class RewardRouting : public AdsFixture
{
protected:
    // Builds the shell before each test, so that Ads() has a facade to return.
    void SetUp() override { StartShell(); }
};

TEST_F(RewardRouting, TheFacadeIsWhatFrameworksReachBelowTheShell)
{
    EXPECT_EQ(AdsFacade::Current(), &Ads());
}

// _indexGame picks the receiver: with both games registered, the snake gets the reward and the
// maze nothing. The five extra frames show that the grant is used up by its delivery.
TEST_F(RewardRouting, OnlyTheRunningGamesReceiverIsGrantedOneFrameLater)
{
    Receiver* maze = MakeReceiver(MainAll::_PlayOrvanaBall);
    Receiver* snake = MakeReceiver(MainAll::_PlaySnake);
    MainAll::_indexGame = MainAll::_PlaySnake;
    Ads().ReWardVideo();
    EXPECT_EQ(snake->grants, 0) << "nothing is granted inside the grant";
    Runner::Step(1);
    EXPECT_EQ(snake->grants, 1);
    EXPECT_EQ(maze->grants, 0);
    Runner::Step(5);
    EXPECT_EQ(snake->grants, 1);
}

// The first grant waits for the next frame. A second one arriving before that is dropped with a
// warning, so the player gets one reward instead of two.
TEST_F(RewardRouting, TwoGrantsInOneFrameAreOneVideo)
{
    Receiver* brick = MakeReceiver(MainAll::_PlayRunBreaker);
    MainAll::_indexGame = MainAll::_PlayRunBreaker;
    LogCapture log;
    Ads().ReWardVideo();
    Ads().ReWardVideo();
    Runner::Step(2);
    EXPECT_EQ(brick->grants, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A second grant for the same rewarded video was dropped."));
}

// Three ways to have no receiver must end alike: a warning with the running game's title, and no
// reward for anyone else.
TEST_F(RewardRouting, AbsentReceiverIsWarnedAboutByTheGamesName)
{
    struct Case
    {
        const char* name;
        // Makes the receiver of game 6 absent in its own way.
        std::function<void()> makeAbsent;
    };
    const Case cases[] = {
        {"never registered", [] {}},
        {"left when destroyed",
         []
         {
             Object::Destroy(&MakeReceiver(MainAll::_PlaySnake)->GetSceneObject());
             // Runs a frame so that the destruction is complete before the registration is looked
             // at.
             Runner::Step(1);
         }},
        {"destroyed without leaving",
         []
         {
             // Here the registration is never withdrawn, so the facade has to notice by itself
             // that the receiver is gone.
             Object::Destroy(&MakeReceiver(MainAll::_PlaySnake, false)->GetSceneObject());
             Runner::Step(1);
         }},
    };
    for (const Case& c : cases)
    {
        // Adds the case's name to a failure message, since all three share the same checks.
        SCOPED_TRACE(c.name);
        c.makeAbsent();
        EXPECT_FALSE(AdsAll::HasRewardReceiver(MainAll::_PlaySnake));
        // A live receiver of another game, which would show a reward going astray.
        Receiver* other = MakeReceiver(MainAll::_PlayOrvanaBall);
        MainAll::_indexGame = MainAll::_PlaySnake;
        // Created anew for each case, so a warning from an earlier round can't satisfy this one.
        LogCapture log;
        Ads().ReWardVideo();
        Runner::Step(1);
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning,
                         "The rewarded video's reward has no receiver in the running game: Quillet Snake"));
        EXPECT_EQ(other->grants, 0);
        Object::Destroy(&other->GetSceneObject());
        Runner::Step(1);
    }
}

// A game has one receiver, the latest to register. Leaving counts only for that one, so the order
// in which an old and a new receiver come and go does no harm.
TEST_F(RewardRouting, OnlyTheRegisteredReceiverCanLeaveAndALaterOneReplacesIt)
{
    Receiver* first = MakeReceiver(MainAll::_PlayOrvanaBall);
    Receiver* second = MakeReceiver(MainAll::_PlayOrvanaBall);
    MainAll::_indexGame = MainAll::_PlayOrvanaBall;
    // The first was replaced when the second registered, so this call must change nothing.
    AdsAll::UnregisterRewardReceiver(MainAll::_PlayOrvanaBall, *first);
    ASSERT_TRUE(AdsAll::HasRewardReceiver(MainAll::_PlayOrvanaBall));
    Ads().ReWardVideo();
    Runner::Step(1);
    EXPECT_EQ(first->grants, 0);
    EXPECT_EQ(second->grants, 1);

    AdsAll::UnregisterRewardReceiver(MainAll::_PlayOrvanaBall, *second);
    EXPECT_FALSE(AdsAll::HasRewardReceiver(MainAll::_PlayOrvanaBall));
}

// Tries the values just outside the table on both sides: with 15 games the valid indices are 0 to
// 14, so -1 and 15 are refused with an error that names them.
TEST_F(RewardRouting, AReceiverForNoGameOfTheTableIsRefused)
{
    LogCapture log;
    for (int game : {-1, MainAll::GAME_COUNT})
    {
        MakeReceiver(game);
        EXPECT_FALSE(AdsAll::HasRewardReceiver(game));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A reward receiver names no game of the launch table: -1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A reward receiver names no game of the launch table: 15"));
}

// Registrations outlive the facade, so a game's receiver may come first.
TEST(RewardReceivers, RegisterBeforeTheFacadeExists)
{
    // This test uses no fixture, so StartShell has not run. Registering and leaving must both work
    // without a facade.
    Receiver* snake = MakeReceiver(MainAll::_PlaySnake);
    EXPECT_TRUE(AdsAll::HasRewardReceiver(MainAll::_PlaySnake));
    Object::Destroy(&snake->GetSceneObject());
    Runner::Step(1);
    EXPECT_FALSE(AdsAll::HasRewardReceiver(MainAll::_PlaySnake));
}
} // namespace
