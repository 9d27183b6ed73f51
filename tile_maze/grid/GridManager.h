#pragma once
// Builds the grid once the world exists, counts its floor cells and wins the level when the last
// one is painted.

#include "platform/core/Component.h"

class GridBuilder;
class OrvnGrid;
class WorldManager;

struct GridManagerValues
{
    Platform::Handle<GridBuilder> gridBuilder;

    friend bool operator==(const GridManagerValues&, const GridManagerValues&) = default;
};

class GridManager : public Platform::Behaviour, public GridManagerValues
{
public:
    GridManager() = default;
    GridManager(const GridManager& other) : Behaviour(other), GridManagerValues(other) {}

    void OnCreated() override;

    virtual void Init();
    virtual void CreateGrid();
    void OnTilePainted();
    void Victory();

    OrvnGrid* Grid() const;
    int TotalFreeTiles() const { return totalFreeTiles; }
    int PaintedFreeTiles() const { return paintedFreeTiles; }

private:
    Platform::Handle<OrvnGrid> _grid;
    int totalFreeTiles{0};
    int paintedFreeTiles{0};
    Platform::Handle<WorldManager> _worldManager;
    bool m_inited{false};
};
