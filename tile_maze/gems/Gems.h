#pragma once
// Optional pickups on the floor cells a generated maze marks: the spawner places them when gems
// are switched on, the ball's collector takes one when it enters the gem's trigger, and the gem
// plays its sound a little higher for each gem taken before it, then goes away.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

class OrvnGrid;
class Tile;

struct GemValues
{
    float gemTakenVolume{1.0f};
    float gemPitchStep{0.05f};
    std::vector<std::shared_ptr<const Platform::AudioClip>> gemTakenSound;

    friend bool operator==(const GemValues&, const GemValues&) = default;
};

class Gem : public Platform::Behaviour, public GemValues
{
public:
    // The tag of a gem's trigger collider.
    static constexpr const char* TAG = "Gem";

    Gem() = default;
    Gem(const Gem& other) : Behaviour(other), GemValues(other) {}

    Platform::UI::UIEvent<> onCollectedEvent;

    // `totalCollectedGems` taken before this one raise the pitch.
    void CollectGem(int totalCollectedGems);
};

class GemCollector : public Platform::Behaviour
{
public:
    GemCollector() = default;
    GemCollector(const GemCollector& other) : Behaviour(other) {}

    int totalGemCollectedInLevels() const { return m_total; }
    void CollectGem(Gem& gem);
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    int m_total{0};
};

struct GemSpawnerValues
{
    // Template path of a gem.
    std::string gemPrefab;

    friend bool operator==(const GemSpawnerValues&, const GemSpawnerValues&) = default;
};

class GemSpawner : public Platform::Behaviour, public GemSpawnerValues
{
public:
    GemSpawner() = default;
    GemSpawner(const GemSpawner& other) : Behaviour(other), GemSpawnerValues(other) {}

    void OnStarted() override;
    void Init();
    void SpawnGem(Tile& tile);

private:
    Platform::Handle<OrvnGrid> _grid;
};

struct GemViewValues
{
    Platform::Handle<Gem> gem;

    friend bool operator==(const GemViewValues&, const GemViewValues&) = default;
};

class GemView : public Platform::Behaviour, public GemViewValues
{
public:
    GemView() = default;
    GemView(const GemView& other) : Behaviour(other), GemViewValues(other) {}

    void OnStarted() override;
    void OnGemCollected() {}
};
