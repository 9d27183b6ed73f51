/*
 * Builds a play field in its own scene, plays it turn by turn without input and records every
 * turn. Run loads the level, ties the board's row hooks to it, brings the board to its start state
 * and then loops: choose an angle, launch, and step frames until the turn has settled or the play
 * is over. The helpers before it decide when a turn may begin, when the play has ended and where
 * to aim.
 */
#include "brick/game/sim/Simulation.h"

#include <cmath>
#include <cstdio>

#include "brick/game/ball/Angles.h"
#include "brick/game/ball/Launcher.h"
#include "brick/game/board/BrickPlayBoard.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/config/Configure.h"
#include "brick/game/config/ConfigureAsset.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelAsset.h"
#include "brick/game/scenes/PlayFieldBuilder.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"

namespace Talvor::Sim
{

namespace
{
using Mirtle::Ovindo::Tarsk::Level;
using Mirtle::Ovindo::Tarsk::LevelData;

constexpr std::string_view SCENE = "BrickSim";
// A fixed step instead of measured time, so the outcome does not depend on how fast the machine
// runs.
constexpr float FRAME = 1.0f / 60.0f;
// How far either side of the lowest brick the aim wanders from turn to turn.
constexpr float AIM_WANDER = 6.0f;
// 1800 frames, or 30 s of game time, for the board to become ready. A volley gets four times that:
// 7200 frames, or 120 s.
constexpr int SETTLE_FRAMES = 60 * 30;

// STATE_WAIT counts as an end too, but does not tell who won; Run gathers that in its won and lost
// flags.
bool IsResult(const BrickPlayBoard& board)
{
    return board.IsState(BrickPlayBoard::STATE_SUCCESS) || board.IsState(BrickPlayBoard::STATE_FAILED) ||
           board.IsState(BrickPlayBoard::STATE_WAIT);
}

// The board's state alone is not enough, because it can be STATE_START while a volley is out; Run
// tests for exactly that before a recall.
bool TurnReady(const BrickPlayBoard& board, const Launcher& launcher)
{
    return board.IsState(BrickPlayBoard::STATE_START) && launcher.IsStandby();
}

// The lowest brick in play, nearest the middle among the lowest.
float AimAtLowest(const BrickPlayBoard& board, const Launcher& launcher, Platform::RandomGenerator& random)
{
    const Platform::Vector3 spawn = launcher.GetBallSpawnPosition();
    const Destroyable* target = nullptr;
    for (Destroyable* brick : Platform::SceneObject::FindObjectsOfType<Destroyable>())
    {
        // The search covers more than this board, so bricks of other boards and inactive ones are
        // passed over.
        if (!brick->IsActive || brick->Board() != &board)
        {
            continue;
        }
        const Platform::Vector3 at = brick->GetTransform().Position();
        if (!target)
        {
            target = brick;
            continue;
        }
        const Platform::Vector3 best = target->GetTransform().Position();
        // Heights within 0.01 count as one row, so rounding does not pick the target. With the
        // best at (-2, 1.000), a brick at (1, 1.004) replaces it because 1 is less than 2; at
        // equal distance the one found first stays.
        if (at.y < best.y - 0.01f ||
            (std::fabs(at.y - best.y) <= 0.01f && std::fabs(at.x) < std::fabs(best.x)))
        {
            target = brick;
        }
    }
    // Drawn before the check for a target, so each call takes one number from the generator
    // whether or not a brick is left.
    const float wander = random.Range(-AIM_WANDER, AIM_WANDER);
    if (!target)
    {
        return wander;
    }
    const Platform::Vector3 at = target->GetTransform().Position();
    return AngleOfDirection({at.x - spawn.x, at.y - spawn.y}) + wander;
}

std::string StateOf(const BrickPlayBoard& board, bool won, bool lost)
{
    // The flags come before the state name, since the board may have moved on to STATE_WAIT by the
    // time the turn is recorded.
    if (won)
    {
        return "success";
    }
    if (lost)
    {
        return "failed";
    }
    return std::string(board.CurStateName());
}
} // namespace

std::string Describe(const Turn& turn)
{
    char line[160];
    // Writes at most 159 characters and the terminator, so a long state name is cut off and cannot
    // overrun the buffer.
    std::snprintf(line, sizeof line, "turn %d: angle %.1f, phase %d, score %d, balls %d, %s", turn.turn,
                  static_cast<double>(turn.angle), turn.phase, turn.score, turn.balls, turn.state.c_str());
    return line;
}

Result Run(const Options& options, const std::function<void(const Turn&)>& onTurn)
{
    Result result;
    Platform::Random::InitState(options.seed);
    // Aiming has its own generator and takes no numbers from the global one, which is seeded
    // before the scene is built.
    Platform::RandomGenerator aim(options.seed);
    Platform::SceneManager::Register(
        SCENE, -1,
        []
        {
            // Created before the play field, so the configuration is in place while Build runs.
            Platform::SceneObject::Create("Configure")
                ->AddComponentWith<Configure>([](Configure& c)
                                              { static_cast<ConfigureValues&>(c) = ConfigureAsset::Load(); });
            PlayFieldBuilder::Build();
        });
    Platform::SceneManager::LoadScene(SCENE);
    Platform::Runner::Step(1, FRAME);
    BrickPlayBoard* board = Platform::SceneObject::FindObjectOfType<BrickPlayBoard>();
    Launcher* launcher = Launcher::Instance();
    Level::Initialize();
    const std::shared_ptr<const LevelData> data = Mirtle::Ovindo::Tarsk::LevelAsset::Load(options.level);
    if (!board || !launcher || !data)
    {
        result.result = "error";
        // A missing asset takes precedence: its path is reported even if the play field failed as
        // well.
        result.error = data ? "the play field could not be built" : "no level asset at " + options.level;
        return result;
    }
    std::shared_ptr<Level> level = data->Instantiate();
    if (data->m_mode == LevelData::Mode::Classic)
    {
        // Places the bottom row ROWS - 1 rows past the scroll position: if ROWS were 10, a bottom
        // row of 24 would give 24 - 9 = 15.
        level->m_scrollPos = data->GetBottomRow() - (BrickPlayBoard::ROWS - 1);
    }
    // The hooks hold the level weakly, so they do not keep it alive and find null once it is gone.
    const std::weak_ptr<Level> weak = level;
    board->BuildRowImplement = [weak](int row) -> Level::Row*
    {
        const std::shared_ptr<Level> l = weak.lock();
        return l ? l->GetRow(row) : nullptr;
    };
    if (data->m_mode == LevelData::Mode::Classic)
    {
        // Classic rows take the turn number as the durability of their bricks.
        board->VerifyRowImplement = [weak](Level::Row& row)
        {
            const std::shared_ptr<Level> l = weak.lock();
            for (Level::Slot& slot : row.m_columns)
            {
                if (auto* brick = dynamic_cast<Destroyable*>(slot.m_entity.Get()); brick && l)
                {
                    // Slot and brick are set together to stay equal: a row verified in phase 7
                    // gets 7 in both.
                    slot.m_durability = l->m_phase;
                    brick->UpdateDurability(l->m_phase);
                }
            }
        };
    }
    board->EnableScroll = data->m_mode != LevelData::Mode::Ball100;
    launcher->UseRandomDeploy = data->m_mode == LevelData::Mode::Ball100;
    bool won = false;
    bool lost = false;
    // The hooks and mode switches are set before this call, so the board is prepared with them in
    // place.
    board->Prepare(data, level);
    board->SetState(BrickPlayBoard::STATE_READY);
    board->SetState(BrickPlayBoard::STATE_START);
    // If the board is still not ready at the limit, the first check in the loop ends the run with
    // no turns and the result "unfinished".
    Platform::Runner::RunUntil([&] { return TurnReady(*board, *launcher); }, SETTLE_FRAMES, FRAME);

    for (int turn = 1; turn <= options.maxTurns; ++turn)
    {
        if (!TurnReady(*board, *launcher))
        {
            break;
        }
        // The given angles repeat: with -10, 0 and 10, turn 4 takes index 3 % 3 = 0, which is -10
        // again.
        const float angle = options.angles.empty()
                                ? AimAtLowest(*board, *launcher, aim)
                                : options.angles[static_cast<std::size_t>(turn - 1) % options.angles.size()];
        launcher->SetAngle(angle);
        const int balls = launcher->MaxBall();
        // Kept from before the launch, as the frame loop recognises a settled turn by a changed
        // phase.
        const int phase = board->Phase();
        launcher->SetState(Launcher::STATE_LAUNCHING);
        const float started = Platform::Time::GameTime();
        bool recalled = false;
        Platform::Runner::RunUntil(
            [&]
            {
                // Recalls at most once per volley, in the first frame past the limit in which the
                // board is in STATE_START.
                if (!recalled && Platform::Time::GameTime() - started > options.recallAfter &&
                    board->IsState(BrickPlayBoard::STATE_START))
                {
                    recalled = true;
                    launcher->Recovery(false);
                }
                // Sampled every frame and kept, because the board may leave success or failure
                // before the loop stops.
                won = won || board->IsState(BrickPlayBoard::STATE_SUCCESS);
                lost = lost || board->IsState(BrickPlayBoard::STATE_FAILED);
                // Readiness alone could hold before the volley has got under way; the changed
                // phase shows that the turn was really played.
                return IsResult(*board) || (TurnReady(*board, *launcher) && board->Phase() != phase);
            },
            SETTLE_FRAMES * 4, FRAME);
        // The angle is what the launcher reports, not what was asked for. Phase and score are from
        // after the turn, the ball count from before it.
        Turn record{turn,  launcher->CurrentAngle(),  board->Phase(), board->Score(),
                    balls, StateOf(*board, won, lost)};
        result.turns.push_back(record);
        if (onTurn)
        {
            onTurn(record);
        }
        if (IsResult(*board))
        {
            break;
        }
    }
    // Success wins if both flags are set. "unfinished" also covers a turn that ran into the frame
    // limit.
    result.result = won ? "success" : lost ? "failed" : "unfinished";
    return result;
}

} // namespace Talvor::Sim
