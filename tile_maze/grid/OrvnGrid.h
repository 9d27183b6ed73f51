#pragma once
// The playing field: one tile object per cell under `root`, placed after the level's field
// transform and centred; the grid latch fires once the field is built. On a win it covers every
// floor cell still unpainted.

#include <string>
#include <vector>

#include "helpers/FireEvent.h"
#include "helpers/SceneSingleton.h"
#include "platform/math/Vector3.h"
#include "tile_maze/grid/EFieldRotation.h"
#include "tile_maze/grid/TileData.h"

class GridHelper;
class PlayerAccount;
class Tile;

struct OrvnGridValues
{
    // Parent of every tile object.
    Platform::Handle<Platform::Transform> root;
    // Template path of a cell (the current theme's, set before the build).
    std::string tilePrefab;
    Platform::Vector3 southBorderLocalPosition{0.0f, -0.5f, 0.0f};
    std::string southBorderPrefabLight;
    std::string southBorderPrefabDark;
    bool defaultBorderDark{false};
    // Cell spacing factor.
    float distanceOffsetModif{0.99f};

    friend bool operator==(const OrvnGridValues&, const OrvnGridValues&) = default;
};

class OrvnGrid : public SceneSingleton<OrvnGrid>, public OrvnGridValues
{
public:
    static constexpr const char* TYPE_FULL_NAME = "OrvnGrid";
    static constexpr const char* TILE_NAME_X = "Tile x= ";
    static constexpr const char* TILE_NAME_Y = " y= ";

    struct Cell
    {
        int x;
        int y;
    };

    OrvnGrid() = default;
    OrvnGrid(const OrvnGrid& other) : SceneSingleton(other), OrvnGridValues(other) {}

    // Builds the field from records indexed [x, y] and fires the grid latch.
    void Create(const TileDataArray& tileDatas, EFieldRotation fieldRotationParameter);
    // Removes every tile and every other child of the root, at once.
    void ClearGrid();

    // Where a data cell lands, and the size of the field, after a transform.
    static Cell TransformCell(int x, int y, int width, int height, EFieldRotation rotation);
    static Cell TransformedSize(int width, int height, EFieldRotation rotation);

    int fieldSizeX{0};
    int fieldSizeY{0};
    // nullptr outside the field or where a malformed level left no tile.
    Tile* TileAt(int x, int y) const;
    const std::vector<Platform::Handle<Tile>>& AllTiles() const { return allTiles; }
    Platform::SceneObject* SouthBorderLight() const { return southBorderLight.Get(); }

    // The grid latch.
    FireEvent initEvent;

private:
    void CreateTile(const TileData& record);
    void CreateSouthBorder();
    void UpdateBorderState();
    void OnLevelEnd(bool victory);

    std::vector<Platform::Handle<Tile>> allTiles;
    std::vector<Platform::Handle<Tile>> _tiles;
    Platform::Handle<Platform::SceneObject> southBorderLight;
    Platform::Handle<PlayerAccount> _playerAccount;
    bool m_subscribed{false};
};
