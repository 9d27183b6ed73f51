/*
 * Turns a cell array into tile objects under one root and finds them again by coordinates. Create
 * sizes the lookup table for the rotated field, makes a tile for each source cell, centres the
 * root, adds the border and then announces the grid. ClearGrid must run before another Create,
 * because Create appends to allTiles and leaves old objects in place. Account and level events
 * later update the border and cover leftover floor.
 */
#include "tile_maze/grid/OrvnGrid.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "tile_maze/WorldManager.h"
#include "tile_maze/account/PlayerAccount.h"
#include "tile_maze/data/GameConfig.h"
#include "tile_maze/grid/GridHelper.h"
#include "tile_maze/grid/Tile.h"

using namespace Platform;

namespace
{
constexpr const char* NO_ROOT_ERROR = "The grid has no root for its tiles";
} // namespace

OrvnGrid::Cell OrvnGrid::TransformCell(int x, int y, int width, int height, EFieldRotation rotation)
{
    // In a field of 20 by 15, cell (3, 1) goes to (1, 3) for _90, (16, 13) for _180 and (13, 16)
    // for _270. Each source cell gets its own target within TransformedSize.
    switch (rotation)
    {
    case EFieldRotation::_90:
        return {y, x};
    case EFieldRotation::_180:
        return {width - 1 - x, height - 1 - y};
    case EFieldRotation::_270:
        return {height - 1 - y, width - 1 - x};
    case EFieldRotation::_360:
        break;
    }
    return {x, y};
}

OrvnGrid::Cell OrvnGrid::TransformedSize(int width, int height, EFieldRotation rotation)
{
    const bool swapped = rotation == EFieldRotation::_90 || rotation == EFieldRotation::_270;
    return swapped ? Cell{height, width} : Cell{width, height};
}

Tile* OrvnGrid::TileAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= fieldSizeX || y >= fieldSizeY)
    {
        return nullptr;
    }
    // Columns lie one after another: with fieldSizeY 15, cell (3, 1) is at index 46. CreateTile
    // writes with the same formula, so the two must change together.
    return _tiles[static_cast<std::size_t>(x) * static_cast<std::size_t>(fieldSizeY) +
                  static_cast<std::size_t>(y)]
        .Get();
}

void OrvnGrid::Create(const TileDataArray& tileDatas, EFieldRotation fieldRotationParameter)
{
    // Create runs once per build, so without this flag each rebuild would subscribe again.
    if (!m_subscribed)
    {
        m_subscribed = true;
        PlayerAccount* account = SceneSingleton<PlayerAccount>::GetOrCreateInstance();
        _playerAccount = account;
        account->IsDarkModeOn().OnValueChangedEvent.Add(this, [this] { UpdateBorderState(); });
        if (WorldManager* world = SceneSingleton<WorldManager>::GetInstance())
        {
            world->OnLevelEndEvent.Add(this, [this](bool victory) { OnLevelEnd(victory); });
        }
    }
    if (!root)
    {
        Log::Error(NO_ROOT_ERROR);
        // From here on ClearGrid destroys the children of the grid's own object.
        root = &GetTransform();
    }
    const int width = tileDatas.Width();
    const int height = tileDatas.Height();
    const Cell size = TransformedSize(width, height, fieldRotationParameter);
    fieldSizeX = size.x;
    fieldSizeY = size.y;
    // CreateTile indexes this table with fieldSizeY, so the sizes and the table must be set before
    // the loop.
    _tiles.assign(static_cast<std::size_t>(fieldSizeX) * static_cast<std::size_t>(fieldSizeY), nullptr);
    for (int x = 0; x < width; ++x)
    {
        for (int y = 0; y < height; ++y)
        {
            const TileData& data = tileDatas.At(x, y);
            const Cell cell = TransformCell(x, y, width, height, fieldRotationParameter);
            CreateTile(TileData(cell.x, cell.y, data.IsFree, data.SpawnWithGem));
        }
    }
    // At a spacing of 1, a width of 20 puts the root at -9.5 and the tiles from -9.5 to 9.5,
    // centred on zero.
    root->SetLocalPosition(
        {0.5f - static_cast<float>(fieldSizeX) * 0.5f, 0.0f, 0.5f - static_cast<float>(fieldSizeY) * 0.5f});
    CreateSouthBorder();
    // Comes last so that listeners find the tiles and the border in place.
    initEvent.Invoke();
}

void OrvnGrid::CreateTile(const TileData& record)
{
    SceneObject* object = nullptr;
    if (!tilePrefab.empty())
    {
        object = Resources::InstantiateTemplate(tilePrefab, root.Get());
    }
    // An empty path or a template that gives no object still yields a tile, on a plain object.
    if (!object)
    {
        object = SceneObject::Create("Tile", root.Get());
    }
    object->SetName(TILE_NAME_X + std::to_string(record.xPos) + TILE_NAME_Y + std::to_string(record.yPos));
    Tile* tile = object->GetOrAddComponent<Tile>();
    allTiles.push_back(tile);
    Transform& t = object->GetTransform();
    const Vector3 scale = t.LocalScale();
    // Steps grow with the tile's own scale, and the field's y runs along the z axis.
    t.SetLocalPosition({distanceOffsetModif * static_cast<float>(record.xPos) * scale.x, 0.0f,
                        distanceOffsetModif * static_cast<float>(record.yPos) * scale.z});
    tile->Init(this, record, GetComponent<GridHelper>());
    // Stored after Init, so TileAt still gives null for this cell while Init runs.
    _tiles[static_cast<std::size_t>(record.xPos) * static_cast<std::size_t>(fieldSizeY) +
           static_cast<std::size_t>(record.yPos)] = tile;
}

void OrvnGrid::ClearGrid()
{
    allTiles.clear();
    _tiles.clear();
    fieldSizeX = 0;
    fieldSizeY = 0;
    if (!root)
    {
        return;
    }
    // The children are copied first because destroying one changes the list being walked.
    std::vector<SceneObject*> children;
    for (Transform* child : root->Children())
    {
        children.push_back(&child->GetSceneObject());
    }
    for (SceneObject* child : children)
    {
        Object::DestroyImmediate(child);
    }
}

void OrvnGrid::CreateSouthBorder()
{
    const GameConfig* config = SceneSingleton<GameConfig>::GetInstance();
    if (!config || !config->BlockTilesEnabled)
    {
        return;
    }
    SceneObject* border = Resources::InstantiateTemplate(southBorderPrefabLight, root.Get());
    if (!border)
    {
        return;
    }
    // The border hangs under the root, so ClearGrid removes it along with the tiles.
    border->GetTransform().SetLocalPosition(southBorderLocalPosition);
    southBorderLight = border;
    UpdateBorderState();
}

void OrvnGrid::UpdateBorderState()
{
    if (SceneObject* border = southBorderLight.Get())
    {
        PlayerAccount* account = _playerAccount.Get();
        // The light border shows while dark mode is off; without an account the default decides.
        border->SetActive(account ? !account->IsDarkModeOn().Value() : !defaultBorderDark);
    }
}

void OrvnGrid::OnLevelEnd(bool victory)
{
    if (!victory)
    {
        return;
    }
    for (int x = 0; x < fieldSizeX; ++x)
    {
        for (int y = 0; y < fieldSizeY; ++y)
        {
            Tile* tile = TileAt(x, y);
            // Walls and painted tiles are left alone, so only floor still open at the win is
            // covered.
            if (tile && tile->IsFree() && !tile->IsPainted())
            {
                tile->CoverByPlayer(false);
            }
        }
    }
}
