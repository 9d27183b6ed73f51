/*
 * Checks tables of rows from three sides: the row list with its id index, the manager that loads
 * and hands out tables, and the reading of JSON files. A table is filled first and then
 * initialised, which updates its rows and makes them findable by id. The manager does this on
 * clones, so the stored assets stay unindexed. File tests write into a temporary asset root, and
 * errors are judged by captured log lines because loading still returns a table.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "brick/framework/table/RowReader.h"
#include "brick/framework/table/Table.h"
#include "brick/framework/table/TableManager.h"
#include "brick/framework/table/TextTable.h"
#include "brick/framework/tests/FrameworkTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"

namespace
{
using Qel::Table::Element;
using Qel::Table::Table;
using Qel::Table::TableManager;
using Qel::Table::TextTable;

// The values count up from 0 and index KIND_NAMES, so both must keep the same order and length.
enum class Kind
{
    Unknown,
    Shop,
    Ship,
};
constexpr std::array<std::string_view, 3> KIND_NAMES = {"Unknown", "Shop", "Ship"};
constexpr std::string_view EnumName(Kind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    // A value outside the enum gives an empty name: 3 is past the end, and a negative value turns
    // into a huge index.
    return index < KIND_NAMES.size() ? KIND_NAMES[index] : std::string_view{};
}

// A row with a text field parsed when its table indexes it.
class Goods : public Element
{
public:
    std::string m_kind;
    // A default that the test file never uses as a price, so -1 shows that the field was not read.
    int m_price{-1};
    Kind kind{Kind::Unknown};
    // Counts Update calls, which shows whether a row was indexed and that it happened once.
    int updates{0};

    void Update() override
    {
        kind = Table<>::EnumParse(m_kind, Kind::Unknown);
        ++updates;
    }
    void Read(const Qel::Table::RowReader& row) override
    {
        // The base reads the part common to rows, such as m_id, which is why it is not read below.
        Element::Read(row);
        row.Read("m_kind", m_kind);
        row.Read("m_price", m_price);
    }
};

// A row type unrelated to Goods, for typed lookups that must come back empty.
class OtherRow : public Element
{
};

class GoodsTable : public Table<Goods>
{
public:
    static constexpr std::string_view TYPE_NAME = "GoodsTable";
    std::string_view TypeName() const override { return TYPE_NAME; }
    // Copies through the concrete type, so a clone made through the base pointer is still a
    // GoodsTable and can be found under that type.
    std::unique_ptr<Table<>> Clone() const override { return std::make_unique<GoodsTable>(*this); }
};

class OtherTable : public Table<OtherRow>
{
public:
    static constexpr std::string_view TYPE_NAME = "OtherTable";
    std::string_view TypeName() const override { return TYPE_NAME; }
    std::unique_ptr<Table<>> Clone() const override { return std::make_unique<OtherTable>(*this); }
};

// Fills a table without initialising it, so rows have a position but cannot be found by id yet.
// Repeated ids are accepted at this stage.
std::shared_ptr<GoodsTable> MakeGoods(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    auto table = std::make_shared<GoodsTable>();
    for (const auto& [id, kind] : rows)
    {
        table->AddElement();
        // AddElement appends, so the new row is the last one.
        auto row = table->Row(table->Count() - 1);
        row->m_id = id;
        row->m_kind = kind;
    }
    return table;
}

// A folder of its own made the asset root; removed afterwards.
class AssetFolder
{
public:
    AssetFolder()
    {
        const char* base = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/brick-tables-XXXXXX";
        // Replaces the trailing X's in place, so it needs a writable buffer; on success the
        // pattern holds the real folder path. On failure m_path stays empty.
        if (mkdtemp(pattern.data()))
        {
            m_path = pattern;
        }
        Platform::Resources::SetAssetRoot(m_path);
    }
    ~AssetFolder()
    {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing a filesystem error,
        // which matters inside a destructor.
        std::filesystem::remove_all(m_path, ignored);
    }
    void Write(const std::string& name, std::string_view text) const
    {
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before a test loads it.
        std::ofstream(m_path + "/" + name) << text;
    }

private:
    std::string m_path;
};

TEST(Table, ARepeatedIdIsReportedAndTheFirstRowStays)
{
    auto table = MakeGoods({{"a", "Shop"}, {"b", "Ship"}, {"a", "Ship"}});
    Platform::LogCapture capture;

    table->Initialize();

    // The repeated row keeps its place in the list but is neither indexed nor updated: Row(2)
    // exists, while "a" leads to Row(0).
    EXPECT_EQ(table->Count(), 3);
    EXPECT_EQ(table->FindRow("a"), table->Row(0));
    EXPECT_EQ(table->Row(0)->updates, 1);
    EXPECT_EQ(table->Row(2)->updates, 0);
    const auto errors = BrickTests::LinesWith(capture, {"An element with the same key"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("dictionary.\nKey: a"), std::string::npos) << errors[0];
    EXPECT_TRUE(capture.Contains("Initialize table - GoodsTable"));
}

TEST(Table, RowsAreFoundByExactIdAndByPosition)
{
    auto table = MakeGoods({{"coin", "Shop"}, {"ship", "Ship"}});
    table->Initialize();
    // Lookups go through the untyped base, where the template argument decides whether a found row
    // is returned or null.
    const Table<>& base = *table;

    EXPECT_EQ(base.Find("coin"), table->Row(0));
    EXPECT_EQ(base.Find("Coin"), nullptr);
    EXPECT_EQ(base.Find<Goods>("ship"), table->Row(1));
    // The id exists, but its row is not an OtherRow, so the result is null rather than a wrongly
    // typed pointer.
    EXPECT_EQ(base.Find<OtherRow>("ship"), nullptr);
    EXPECT_EQ(base.Find<Goods>(""), nullptr);

    EXPECT_EQ(base.IndexOf(1), table->Row(1));
    // Two rows make 0 and 1 valid; the positions just outside on both sides give null.
    EXPECT_EQ(base.IndexOf(-1), nullptr);
    EXPECT_EQ(base.IndexOf(2), nullptr);
    EXPECT_EQ(base.IndexOf<Goods>(0), table->Row(0));
    EXPECT_EQ(base.IndexOf<OtherRow>(0), nullptr);
}

TEST(Table, AddAndDeleteChangeTheRowList)
{
    auto table = MakeGoods({{"a", "Shop"}});
    table->AddElement();
    EXPECT_EQ(table->Count(), 2);
    // Creates a row of the table's own type without adding it: the count is still 2 below.
    EXPECT_TRUE(std::dynamic_pointer_cast<Goods>(table->CreateElement()));

    // Has the same contents as the blank row just added, yet deleting it removes nothing: Delete
    // goes by identity, not by equal fields.
    const Goods stranger;
    table->Delete(&stranger);
    EXPECT_EQ(table->Count(), 2);
    table->Delete(table->Row(0).get());
    EXPECT_EQ(table->Count(), 1);
    // The blank row has moved from position 1 to 0, so positions must not be kept across a delete.
    EXPECT_EQ(table->Row(0)->m_id, "");
}

TEST(Table, EnumParseIgnoresCaseAndFallsBackWithAnErrorLine)
{
    struct Case
    {
        const char* text;
        Kind expected;
        bool error;
    };
    // With Ship as the fallback, "SHIP" gives the same value whether it was parsed or not; the
    // line count tells the two apart. "Shop " fails because the trailing space is not trimmed.
    const Case cases[] = {
        {"shop", Kind::Shop, false}, {"SHIP", Kind::Ship, false}, {"Unknown", Kind::Unknown, false},
        {"Gem", Kind::Ship, true},   {"", Kind::Ship, true},      {"Shop ", Kind::Ship, true},
    };
    for (const Case& c : cases)
    {
        Platform::LogCapture capture;
        EXPECT_EQ(Table<>::EnumParse(c.text, Kind::Ship), c.expected) << c.text;
        EXPECT_EQ(capture.Lines().size(), c.error ? 1u : 0u) << c.text;
    }
}

class TableManagerTest : public ::testing::Test
{
protected:
    TableManager* MakeManager(std::vector<std::shared_ptr<const Table<>>> tables)
    {
        // The callback moves from the parameter it captured by reference, so it has to run before
        // this function returns.
        return Platform::SceneObject::Create("tables")->AddComponentWith<TableManager>(
            [&](TableManager& manager) { manager.m_tables = std::move(tables); });
    }
};

TEST_F(TableManagerTest, LoadsACopyOfEachAssetAndHandsItOutByType)
{
    auto asset = MakeGoods({{"a", "Shop"}});
    TableManager* manager = MakeManager({asset});

    manager->Initialize(nullptr);

    auto loaded = manager->GetInstance<GoodsTable>();
    ASSERT_TRUE(loaded);
    // The manager works on a clone, and indexing that clone is what parsed "Shop" into its kind.
    EXPECT_NE(loaded.get(), asset.get());
    EXPECT_EQ(loaded->FindRow("a")->kind, Kind::Shop);
    // The asset itself is left as it was stored: not indexed, rows not updated.
    EXPECT_EQ(asset->FindRow("a"), nullptr);
    EXPECT_EQ(asset->Row(0)->updates, 0);
    EXPECT_EQ(manager->GetInstance<OtherTable>(), nullptr);
    EXPECT_EQ(manager->GetInstance(typeid(GoodsTable)), loaded);
}

TEST_F(TableManagerTest, LoadsOnceHoweverOftenItIsInitialised)
{
    TableManager* manager = MakeManager({MakeGoods({{"a", "Shop"}})});
    manager->Initialize(nullptr);
    const auto first = manager->GetInstance<GoodsTable>();

    Platform::LogCapture capture;
    manager->Initialize(nullptr);

    EXPECT_EQ(manager->GetInstance<GoodsTable>(), first);
    // A second load would have made a new clone or raised this count to 2.
    EXPECT_EQ(first->Row(0)->updates, 1);
    EXPECT_FALSE(capture.Contains("Initialize table - "));
}

TEST_F(TableManagerTest, ASecondTableOfOneTypeIsSkippedAndLoadingGoesOn)
{
    auto first = MakeGoods({{"first", "Shop"}});
    auto second = MakeGoods({{"second", "Shop"}});
    auto other = std::make_shared<OtherTable>();
    // The null entry is passed over, and OtherTable comes last to show that loading continues
    // after the rejected duplicate.
    TableManager* manager = MakeManager({first, nullptr, second, other});
    Platform::LogCapture capture;

    manager->Initialize(nullptr);

    EXPECT_TRUE(manager->IsInitialized());
    ASSERT_TRUE(manager->GetInstance<GoodsTable>());
    EXPECT_TRUE(manager->GetInstance<GoodsTable>()->FindRow("first"));
    EXPECT_FALSE(manager->GetInstance<GoodsTable>()->FindRow("second"));
    EXPECT_TRUE(manager->GetInstance<OtherTable>());
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "GoodsTable"));
    // The duplicate is turned down before it is initialised, so the line appears once.
    EXPECT_EQ(capture.Count("Initialize table - GoodsTable"), 1);
}

TEST(TableFile, ReadsRowsByTheirFieldNames)
{
    AssetFolder folder;
    folder.Write("goods.json", R"({"m_tables": [
        {"m_id": "coin", "m_kind": "Shop", "m_price": 120},
        {"m_id": "ship", "m_kind": "ship"},
        "not a row",
        {"m_id": "odd", "m_price": "cheap"}
    ]})");
    Platform::LogCapture capture;

    auto asset = Table<>::LoadAsset<GoodsTable>("goods.json");

    // Four entries give three rows, as the string is skipped. Log messages count file entries from
    // 0, so "odd" is row 3 in the warning but Row(2) in the table.
    ASSERT_EQ(asset->Count(), 3);
    EXPECT_EQ(asset->Row(0)->m_id, "coin");
    EXPECT_EQ(asset->Row(0)->m_price, 120);
    EXPECT_EQ(asset->Row(1)->m_price, -1) << "a missing field keeps its default";
    EXPECT_EQ(asset->Row(2)->m_price, -1) << "a field of the wrong type keeps its default";
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, "goods.json, row 2"));
    EXPECT_TRUE(capture.Contains(Platform::LogLevel::Warning, "goods.json, row 3, m_price"));
    EXPECT_EQ(Table<>::LoadAsset<GoodsTable>("goods.json"), asset) << "read once, then shared";
}

TEST(TableFile, AFileThatCannotBeReadGivesAnEmptyTableAndAnErrorLine)
{
    AssetFolder folder;
    folder.Write("broken.json", R"({"m_tables": [ {"m_id": )");
    folder.Write("rowless.json", R"({"rows": []})");
    // In turn: no such file, JSON cut off in mid-value, valid JSON without "m_tables", and a path
    // that climbs out of the asset root.
    for (const char* path : {"missing.json", "broken.json", "rowless.json", "../escape.json"})
    {
        Platform::LogCapture capture;
        auto asset = Table<>::LoadAsset<GoodsTable>(path);
        // Even a failed load gives a table, so callers see failure as zero rows plus an error
        // line, not as null.
        ASSERT_TRUE(asset) << path;
        EXPECT_EQ(asset->Count(), 0) << path;
        EXPECT_TRUE(capture.Contains(Platform::LogLevel::Error, path)) << path;
    }
}

TEST(TableFile, TheGameTablesLoad)
{
    Platform::LogCapture capture;
    auto texts = Table<>::LoadAsset<TextTable>(TextTable::ASSET_PATH);
    for (const char* path : {"brick/tables/ItemTable.json", "brick/tables/DailyRewardTable.json"})
    {
        // Goods reads these files by its own field names, so the number of rows is what is checked
        // here, not their contents.
        EXPECT_GT(Table<>::LoadAsset<GoodsTable>(path)->Count(), 0) << path;
    }
    EXPECT_GT(texts->Count(), 0);
    // The table paths contain "Table", so an error line that names one of them is caught.
    EXPECT_FALSE(capture.Contains(Platform::LogLevel::Error, "Table"));
}

} // namespace
