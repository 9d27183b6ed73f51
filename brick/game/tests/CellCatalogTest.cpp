/*
 * Checks the path from template text to usable cell prefabs: the catalog reads and names the
 * templates, then Level::Initialize registers them by id for GetCellPrefab. One test walks the
 * shipped set, one places cells by prefab, and the last two feed in their own text to cover
 * duplicate ids and refused input. The registered set is shared static state, so a test that needs
 * prefabs calls Level::Initialize first.
 */
#include <gtest/gtest.h>

#include <set>

#include "brick/game/cells/CellCatalog.h"
#include "brick/game/cells/Destroyable.h"
#include "brick/game/cells/Supporter.h"
#include "brick/game/config/BrickLayers.h"
#include "brick/game/level/Level.h"
#include "brick/game/level/LevelData.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider2D.h"

namespace
{
using Mirtle::Ovindo::Tarsk::Level;
using Talvor::CellCatalog;

TEST(CellCatalog, TheShippedTemplatesRegisterByIdInFileOrder)
{
    // Capturing starts before Initialize so that a complaint during registration is caught.
    Platform::LogCapture log;
    Level::Initialize();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const std::vector<std::string>& paths = CellCatalog::TemplatePaths();
    ASSERT_GE(paths.size(), 12u);
    EXPECT_EQ(paths.front(), "Cell/Brick");
    std::set<int> ids;
    for (const std::string& path : paths)
    {
        Talvor::Cell* cell = Platform::Resources::LoadTemplate(path)->GetComponent<Talvor::Cell>();
        ASSERT_NE(cell, nullptr) << path;
        // The insert reports false for an id seen before, which would mean that two shipped
        // templates share it.
        EXPECT_TRUE(ids.insert(cell->m_id).second) << path;
        // Compares pointers: the lookup must give the very template that the path loads, not a
        // copy.
        EXPECT_EQ(Level::GetCellPrefab(cell->m_id), cell) << path;
        const int layer = cell->GetSceneObject().GetLayer();
        if (dynamic_cast<Talvor::Destroyable*>(cell))
        {
            EXPECT_EQ(layer, Talvor::Layers::DESTROYABLE) << path;
        }
        else if (dynamic_cast<Talvor::Supporter*>(cell))
        {
            EXPECT_EQ(layer, Talvor::Layers::SUPPORTER) << path;
            // A trigger collider reports a ball without bouncing it.
            EXPECT_TRUE(cell->GetComponent<Platform::Collider2D>()->IsTrigger()) << path;
        }
        EXPECT_TRUE(cell->m_renderer.IsAlive()) << path;
    }
    // The kinds the levels are made of.
    Talvor::Cell* big = Level::GetCellPrefab(2);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->m_width, 2);
    EXPECT_EQ(big->m_height, 2);
    auto* shield = dynamic_cast<Talvor::Destroyable*>(Level::GetCellPrefab(3));
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->m_coverable);
}

TEST(CellCatalog, AuthoringPlacementUsesTheTemplatesSize)
{
    Level::Initialize();
    Mirtle::Ovindo::Tarsk::LevelData data;
    // Positions are given as column, row but read back as [row][column]. The 2 by 2 cell anchored
    // at column 3, row 0 also covers column 4, row 1, and that slot holds the negated id, -2, to
    // show that it belongs to a larger cell.
    data.SetBrick({3, 0}, *Level::GetCellPrefab(2));
    EXPECT_EQ(data[0][3].m_type, 2);
    EXPECT_EQ(data[0][3].m_durability, 5);
    EXPECT_EQ(data[1][4].m_type, -2);
    // From column 8 the cell would also need column 9, one past the last, so nothing is written
    // and the slot type stays 0.
    data.SetBrick({8, 4}, *Level::GetCellPrefab(2));
    EXPECT_EQ(data[4][8].m_type, 0);
    data.SetBrick({0, 6}, *Level::GetCellPrefab(7));
    EXPECT_EQ(data[6][0].m_durability, 1);
}

TEST(CellCatalog, ADuplicateIdKeepsTheFirstTemplate)
{
    // Reading accepts a repeated id, as only names have to be unique there; the clash comes up
    // later, when Level::Initialize registers by id.
    ASSERT_TRUE(CellCatalog::RegisterTemplates(R"({"templates": [
        {"name": "A", "id": 40, "kind": "Brick"},
        {"name": "B", "id": 40, "kind": "Supporter"},
        {"name": "C", "id": 41, "kind": "Plain"}]})"));
    Platform::LogCapture log;
    Level::Initialize();
    EXPECT_EQ(log.Count("Already registered cell - id: 40"), 1);
    // A came first and keeps id 40. B is skipped, and the clash does not stop C from registering
    // after it.
    EXPECT_EQ(Level::GetCellPrefab(40)->m_name, "A");
    EXPECT_EQ(Level::GetCellPrefab(41)->m_name, "C");
}

TEST(CellCatalog, BadTemplatesAreRefusedWithTheirPlace)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    // Each text has one fault, and the error is matched as a fragment, so a case can name the
    // place, the field or just the reason.
    const Case cases[] = {
        {R"({"templates": [{"id": 1, "kind": "Brick"}]})", "templates[0]: name: missing"},
        {R"({"templates": [{"name": "A", "id": 0, "kind": "Brick"}]})",
         "templates[0]: id: 0 is out of range"},
        {R"({"templates": [{"name": "A", "id": 1, "kind": "Wall"}]})", "kind: unknown value \"Wall\""},
        {R"({"templates": [{"name": "A", "id": 1, "kind": "Brick", "width": 10}]})",
         "width: 10 is out of range"},
        {R"({"templates": [{"name": "A/B", "id": 1, "kind": "Brick"}]})", "name: expected a plain name"},
        {R"({"templates": [{"name": "A", "id": 1, "kind": "Brick", "color": "blue"}]})",
         "color: expected a colour"},
        {R"({"templates": [{"name": "A", "id": 1, "kind": "Brick", "functions": [{"type": "Laser"}]}]})",
         "type: unknown value \"Laser\""},
        {R"({"templates": [{"name": "A", "id": 1, "kind": "Brick", "actions": [{"type": "Motor", "minSpeed": 2, "maxSpeed": 1}]}]})",
         "minSpeed <= maxSpeed"},
        {R"({"templates": [{"name": "A", "id": 1, "kind": "Brick"}, {"name": "A", "id": 2, "kind": "Brick"}]})",
         "templates[1]: the name \"A\" is taken"},
        {R"({"cells": []})", "templates: expected a list"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_FALSE(CellCatalog::Read(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
    Platform::LogCapture log;
    // Registering reports the same error through the log behind a "Cell templates: " prefix and
    // leaves no templates behind, not even the earlier ones.
    EXPECT_FALSE(CellCatalog::RegisterTemplates(cases[0].text));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Cell templates: templates[0]: name: missing"));
    EXPECT_TRUE(CellCatalog::TemplatePaths().empty());
}

} // namespace
