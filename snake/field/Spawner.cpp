/*
 * Fills the field one line at a time. A load resets the counters and draws the starting pick-ups;
 * frames then generate lines until the window's top is covered. Two countdowns, one in lines and
 * one in block lines, make a line an interval, an ordinary block line or a barrage, and two phase
 * flags change what its cells receive. With a scripted SpawnRandom the number and order of draws
 * decide the field, so reordering them changes the result.
 */
#include "snake/field/Spawner.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "snake/balls/Ball.h"
#include "snake/field/Factories.h"
#include "snake/field/Items.h"

using namespace Platform;

namespace Quillet
{
namespace
{
// Block columns of a line are marked as bits of one word.
constexpr int MAX_MARKED_COLUMNS = 32;
} // namespace

int SpawnRandom::Range(int minInclusive, int maxExclusive)
{
    return Random::Range(minInclusive, maxExclusive);
}

float SpawnRandom::Value()
{
    return Random::Value();
}

Spawner::Spawner(const Spawner& other) : GameBehaviourSingleton(other), SpawnerValues(other) {}

int Spawner::RandomRange(int minInclusive, int maxInclusive)
{
    // Range excludes its upper bound, so 1 is added to make both ends possible: 2 to 4 becomes
    // Range(2, 5).
    return random ? random->Range(minInclusive, maxInclusive + 1)
                  : Random::Range(minInclusive, maxInclusive + 1);
}

float Spawner::RandomValue()
{
    return random ? random->Value() : Random::Value();
}

float Spawner::Bottom() const
{
    return GetTransform().Position().y + windowBottomOffset;
}

float Spawner::LineBottom(int line) const
{
    return beginLineBottom + startOffset + cellSize.y * static_cast<float>(line);
}

void Spawner::SelectNextIntervalHeight()
{
    const SpawnManager* tuning = SpawnManager::Instance();
    SelectNextIntervalHeight(tuning ? RandomRange(tuning->intervalHeightMin, tuning->intervalHeightMax) : 1);
}

void Spawner::SelectNextIntervalHeight(int height)
{
    currentIntervalHeight = height;
    // The count drops before it is tested, hence the extra 1: a height of 2 stores 3, which reads
    // 2 and 1 on two interval lines and 0 on the block line.
    lineRemainingBeforeNextBlockLine = height + 1;
}

void Spawner::SelectNextBarrage()
{
    const SpawnManager* tuning = SpawnManager::Instance();
    const int period = tuning ? RandomRange(tuning->barragePeriodMin, tuning->barragePeriodMax) : 1;
    // A period of 3 stores 4, so the next block lines read 3, 2 and 1, and the one after reads 0
    // and is the barrage. GenerateLine knows the first of them by the stored period and the last
    // by 1.
    blockLineRemainingBeforeNextBarrage = period + 1;
    currentBlockLineCountBetweenBarrage = period;
}

void Spawner::OnLoadGame()
{
    if (FirstLevelStart())
    {
        startOffset = GetTransform().Position().y;
    }
    const SpawnManager* tuning = SpawnManager::Instance();
    currentLine = 0;
    startingPhase = true;
    secondPhase = false;
    SelectNextIntervalHeight(tuning ? tuning->startingPhase.intervalHeight : 0);
    // Starting at 0 makes the first block line a barrage, which is what ends the starting phase.
    blockLineRemainingBeforeNextBarrage = 0;
    currentBlockLineCountBetweenBarrage = 0;
    startingPhaseBallCoordinates.clear();
    if (tuning)
    {
        DrawStartingBalls(*tuning);
    }
}

void Spawner::DrawStartingBalls(const SpawnManager& tuning)
{
    std::vector<Coordinates> cells;
    for (int i = 0; i < tuning.startingPhase.intervalHeight; ++i)
    {
        for (int j = 0; j < column; ++j)
        {
            cells.push_back({i, j});
        }
    }
    int count = tuning.startingPhase.ballCount;
    if (count > static_cast<int>(cells.size()))
    {
        Log::Warning(TOO_MANY_BALLS_WARNING);
        count = static_cast<int>(cells.size());
    }
    for (int n = 0; n < count; ++n)
    {
        // Removing the drawn cell keeps the picks distinct, and the cap on count keeps the list
        // from running empty here.
        const int index = RandomRange(0, static_cast<int>(cells.size()) - 1);
        startingPhaseBallCoordinates.insert(cells[static_cast<std::size_t>(index)]);
        cells.erase(cells.begin() + index);
    }
}

void Spawner::OnFrame()
{
    if (IsGameLoadedHere())
    {
        GenerateReachedLines();
    }
}

void Spawner::GenerateReachedLines()
{
    if (!SpawnManager::Instance())
    {
        if (!m_warned)
        {
            Log::Warning(NO_TUNING_WARNING);
            m_warned = true;
        }
        return;
    }
    const float top = GetTransform().Position().y + windowTopOffset;
    // A fast climb can uncover several lines in one frame. The loop ends because the bottoms rise
    // by cellSize.y, which must be positive.
    while (top >= LineBottom(currentLine))
    {
        GenerateLine();
        ++currentLine;
    }
}

unsigned Spawner::DrawBlockColumns(const SpawnManager& tuning)
{
    const int wanted = RandomRange(tuning.blockLineCountMin, tuning.blockLineCountMax);
    // Candidate columns in order; a pick removes itself and its two neighbours.
    int candidates[MAX_MARKED_COLUMNS];
    int count = 0;
    for (int c = 0; c < column && c < MAX_MARKED_COLUMNS; ++c)
    {
        candidates[count++] = c;
    }
    unsigned marked = 0;
    for (int n = 0; n < wanted && count > 0; ++n)
    {
        const int picked = candidates[RandomRange(0, count - 1)];
        marked |= 1u << picked;
        int kept = 0;
        for (int k = 0; k < count; ++k)
        {
            // With columns 0 to 4, picking 2 leaves 0 and 4, while picking 0 leaves 2, 3 and 4. No
            // two marked columns are neighbours, and the line gets fewer blocks than wanted when
            // the candidates run out.
            if (candidates[k] < picked - 1 || candidates[k] > picked + 1)
            {
                candidates[kept++] = candidates[k];
            }
        }
        count = kept;
    }
    return marked;
}

void Spawner::GenerateLine()
{
    const SpawnManager* tuningInstance = SpawnManager::Instance();
    if (!tuningInstance)
    {
        return;
    }
    const SpawnManager& tuning = *tuningInstance;
    bool blockLine = false;
    bool barrage = false;
    --lineRemainingBeforeNextBlockLine;
    if (lineRemainingBeforeNextBlockLine < 1)
    {
        blockLine = true;
        // Drawn before the cells are filled, because this line's bars take the height of the
        // interval above them.
        SelectNextIntervalHeight();
        --blockLineRemainingBeforeNextBarrage;
        if (blockLineRemainingBeforeNextBarrage < 1)
        {
            barrage = true;
            SelectNextBarrage();
        }
    }
    const bool ordinary = blockLine && !barrage;
    const unsigned marked = ordinary ? DrawBlockColumns(tuning) : 0u;
    const int weak = barrage ? RandomRange(0, column - 1) : -1;
    const bool firstOrLast =
        ordinary && (blockLineRemainingBeforeNextBarrage == 1 ||
                     blockLineRemainingBeforeNextBarrage == currentBlockLineCountBetweenBarrage);

    const float y = LineBottom(currentLine) + cellSize.y * 0.5f;
    const float left = -(cellSize.x * static_cast<float>(column - 1)) * 0.5f;
    // A barrage is tested first, so it fills the line even in the starting phase. The second
    // phase's empty branch keeps the later ones from running, which leaves its cells bare.
    for (int c = 0; c < column; ++c)
    {
        const Vector3 centre{left + cellSize.x * static_cast<float>(c), y, 0.0f};
        if (barrage)
        {
            SpawnBlock(tuning, centre, c == weak || startingPhase, false);
        }
        else if (startingPhase)
        {
            if (startingPhaseBallCoordinates.count({currentLine, c}) > 0)
            {
                SpawnBallItem(tuning, centre);
            }
        }
        else if (secondPhase)
        {
        }
        else if (ordinary && c < MAX_MARKED_COLUMNS && (marked & (1u << c)) != 0)
        {
            SpawnBlock(tuning, centre, firstOrLast, firstOrLast);
        }
        else if (RandomValue() <= tuning.intervalBallProbability)
        {
            SpawnBallItem(tuning, centre);
        }
        if (blockLine && !startingPhase && !secondPhase && c != column - 1 &&
            RandomValue() <= tuning.barProbability)
        {
            SpawnBar(centre);
        }
    }

    if (startingPhase)
    {
        if (barrage)
        {
            startingPhase = false;
            secondPhase = true;
            // Replaces the height drawn above, so the second phase has its own length. The block
            // line that ends it still counts towards the barrage period.
            SelectNextIntervalHeight(tuning.secondPhase.intervalHeight);
        }
    }
    else if (secondPhase && blockLine)
    {
        secondPhase = false;
    }
}

void Spawner::SpawnBlock(const SpawnManager& tuning, Vector3 at, bool capped, bool firstOrLast)
{
    int min = tuning.minBlockValue;
    int max = tuning.maxBlockValue;
    if (capped)
    {
        const BallSnake* snake = BallSnake::Instance();
        const float factor =
            firstOrLast ? tuning.minFirstAndLastBlockLineValueFactor : tuning.minBarrageBlockValueFactor;
        // The cast drops the fraction: 10 balls at 0.25 give 2, so the default range becomes 1 to
        // 2. One ball at 0.5 gives 0, and the test on max then leaves the cell empty. min is
        // lowered too, so it does not pass max.
        const int cap = static_cast<int>(factor * static_cast<float>(snake ? snake->BallCount() : 0));
        min = Mathf::Min(min, cap);
        max = Mathf::Min(max, cap);
    }
    if (max < 1)
    {
        return;
    }
    BlockFactory* factory = BlockFactory::Instance();
    Block* block = factory ? factory->CreateBlock() : nullptr;
    if (!block)
    {
        return;
    }
    block->SetValue(RandomRange(min, max));
    block->GetTransform().SetPosition(at);
}

void Spawner::SpawnBallItem(const SpawnManager& tuning, Vector3 at)
{
    BallItemFactory* factory = BallItemFactory::Instance();
    BallItem* item = factory ? factory->CreateBallItem() : nullptr;
    if (!item)
    {
        return;
    }
    item->SetValue(RandomRange(tuning.minBallValue, tuning.maxBallValue));
    item->GetTransform().SetPosition(at);
}

void Spawner::SpawnBar(Vector3 cellCentre)
{
    BarFactory* factory = BarFactory::Instance();
    Bar* bar = factory ? factory->CreateBar() : nullptr;
    if (!bar)
    {
        return;
    }
    bar->SetHeight(cellSize.y * static_cast<float>(currentIntervalHeight));
    // Puts the bar's left edge on the cell boundary and its foot on top of this line. With height
    // 4 and cells of 2, its centre is 3 above the cell's centre and it spans 1 to 5.
    bar->GetTransform().SetPosition(
        cellCentre + Vector3{(cellSize.x + bar->Width()) * 0.5f, (cellSize.y + bar->Height()) * 0.5f, 0.0f});
}

} // namespace Quillet
