#pragma once
// The field, generated line by line ahead of the snake as the view climbs: a grid of columns in
// which each line is an interval line (maybe holding ball pick-ups) or a block line (numbered blocks
// in some columns, maybe bars between columns for the next interval). Every few block lines comes a
// barrage: a full line with one weaker block. Some values are capped by the snake's length, so a
// way through always exists. A play begins with a starting phase (lines with a fixed number of
// pick-ups, then a capped barrage) and a second phase (empty lines).

#include <cstddef>
#include <memory>
#include <unordered_set>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "snake/template/Singletons.h"

namespace Quillet
{

// The spawner's tuning (designer values).
struct SpawnManagerValues
{
    struct StartingPhase
    {
        int intervalHeight{5};
        int ballCount{3};
        friend bool operator==(const StartingPhase&, const StartingPhase&) = default;
    };
    struct SecondPhase
    {
        int intervalHeight{3};
        friend bool operator==(const SecondPhase&, const SecondPhase&) = default;
    };

    StartingPhase startingPhase;
    SecondPhase secondPhase;
    // Interval lines between block lines, drawn inclusive.
    int intervalHeightMin{1};
    int intervalHeightMax{3};
    // Chance per empty cell of a ball pick-up.
    float intervalBallProbability{0.1f};
    int minBallValue{1};
    int maxBallValue{5};
    // Ordinary block lines between barrages, drawn inclusive.
    int barragePeriodMin{2};
    int barragePeriodMax{4};
    // Blocks attempted on an ordinary block line, drawn inclusive.
    int blockLineCountMin{1};
    int blockLineCountMax{3};
    int minBlockValue{1};
    int maxBlockValue{20};
    // Caps, as factors of the snake's ball count: the weak block of a barrage and every block of
    // the starting barrage; the first and last ordinary block line between two barrages.
    float minBarrageBlockValueFactor{0.5f};
    float minFirstAndLastBlockLineValueFactor{0.25f};
    // Chance of a bar right of a cell on a block line.
    float barProbability{0.2f};

    friend bool operator==(const SpawnManagerValues&, const SpawnManagerValues&) = default;
};

class SpawnManager : public GameFramework::SingletonBehaviour<SpawnManager>, public SpawnManagerValues
{
public:
    SpawnManager() = default;
    SpawnManager(const SpawnManager& other) : SingletonBehaviour(other), SpawnManagerValues(other) {}
};

// Where the spawner's draws come from: the global generator unless a test or a run scripts them.
class SpawnRandom
{
public:
    virtual ~SpawnRandom() = default;
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1].
    virtual float Value();
};

// Designer values.
struct SpawnerValues
{
    // The generation window, relative to the spawner's height.
    float windowTopOffset{9.6f};
    float windowBottomOffset{-9.6f};
    // Bottom of line 0 above startOffset.
    float beginLineBottom{9.6f};
    int column{5};
    // Cell width and line height.
    Platform::Vector2 cellSize{2.0f, 2.0f};
    // The draws; empty: the global generator.
    std::shared_ptr<SpawnRandom> random;

    friend bool operator==(const SpawnerValues&, const SpawnerValues&) = default;
};

class Spawner : public GameFramework::GameBehaviourSingleton<Spawner>, public SpawnerValues
{
public:
    struct Coordinates
    {
        int i{0};
        int j{0};
        friend bool operator==(const Coordinates& a, const Coordinates& b)
        {
            return a.i == b.i && a.j == b.j;
        }
    };
    struct CoordinatesHash
    {
        std::size_t operator()(const Coordinates& c) const { return static_cast<std::size_t>(c.i ^ c.j); }
    };

    static constexpr const char* NO_TUNING_WARNING =
        "Spawner : no SpawnManager in the scene, nothing is spawned.";
    static constexpr const char* TOO_MANY_BALLS_WARNING =
        "Spawner : more starting balls than starting cells; every cell gets one.";

    int currentLine{0};
    int currentIntervalHeight{0};
    int lineRemainingBeforeNextBlockLine{0};
    int blockLineRemainingBeforeNextBarrage{0};
    int currentBlockLineCountBetweenBarrage{0};
    bool startingPhase{false};
    bool secondPhase{false};
    std::unordered_set<Coordinates, CoordinatesHash> startingPhaseBallCoordinates;
    float startOffset{0.0f};

    Spawner() = default;
    // A copy keeps the designer values.
    Spawner(const Spawner& other);

    float Bottom() const;
    float LineBottom(int line) const;
    void SelectNextIntervalHeight();
    void SelectNextIntervalHeight(int height);
    void SelectNextBarrage();
    // Generates every line the window has reached, in order.
    void GenerateReachedLines();
    void GenerateLine();

    void OnFrame() override;

protected:
    void OnLoadGame() override;

private:
    int RandomRange(int minInclusive, int maxInclusive);
    float RandomValue();
    void DrawStartingBalls(const SpawnManager& tuning);
    void SpawnBlock(const SpawnManager& tuning, Platform::Vector3 at, bool capped, bool firstOrLast);
    void SpawnBallItem(const SpawnManager& tuning, Platform::Vector3 at);
    void SpawnBar(Platform::Vector3 cellCentre);
    // Columns of an ordinary block line, as bits.
    unsigned DrawBlockColumns(const SpawnManager& tuning);

    bool m_warned{false};
};

} // namespace Quillet
