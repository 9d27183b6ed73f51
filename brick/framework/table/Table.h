#pragma once
// Data tables: a list of rows with string ids, stored as one file under assets/ and shared as a
// read-only asset. Table<> is the base every table is handed out as; Table<T> holds rows of type
// T. A loaded table is a copy of its asset, indexed once by Initialize.
//
// A concrete table names itself (TYPE_NAME) and makes its own copies:
//     class ItemTable : public Table<Item>
//     {
//     public:
//         static constexpr std::string_view TYPE_NAME = "ItemTable";
//         std::string_view TypeName() const override { return TYPE_NAME; }
//         std::unique_ptr<Table<>> Clone() const override { return std::make_unique<ItemTable>(*this); }
//     };

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "brick/framework/LetterCase.h"
#include "brick/framework/table/Element.h"
#include "platform/core/Resources.h"

namespace Qel::Table
{

class RowReader;

namespace Detail
{
void TraceInitialize(std::string_view typeName);
void ReportDuplicateRow(std::string_view id);
void ReportEnumParseFailure(std::string_view text);
// Values a name lookup walks at most, for enumerations named from 0 upwards.
inline constexpr int MAX_ENUM_VALUES = 4096;
} // namespace Detail

template <class T = void> class Table;

template <> class Table<void>
{
public:
    static constexpr std::string_view TYPE_FULL_NAME = "Qel.Table.Table";
    static constexpr std::string_view TYPE_NAME = "Table";

    virtual ~Table() = default;

    virtual int Count() const = 0;
    virtual void Initialize() {}
    virtual void Uninitialize() {}
    virtual std::shared_ptr<Element> CreateElement() const = 0;
    // None when the index is negative or not below Count.
    virtual std::shared_ptr<Element> IndexOf(int index) const = 0;
    template <class U> std::shared_ptr<U> IndexOf(int index) const
    {
        return std::dynamic_pointer_cast<U>(IndexOf(index));
    }
    virtual void AddElement() = 0;
    // Removes the row from the list when the list holds it.
    virtual void Delete(const Element* element) = 0;
    // The indexed row with exactly this id, none when there is none.
    virtual std::shared_ptr<Element> Find(std::string_view id) const = 0;
    // None for an empty id, without a lookup.
    template <class U> std::shared_ptr<U> Find(std::string_view id) const
    {
        if (id.empty())
        {
            return nullptr;
        }
        return std::dynamic_pointer_cast<U>(Find(id));
    }

    // A run-time copy of the rows, not yet indexed; the original is left as it is.
    virtual std::unique_ptr<Table<>> Clone() const = 0;
    virtual std::string_view TypeName() const = 0;

    // The value of E named by `text`, ignoring letter case; otherwise an error line and
    // `defaultValue`. E declares EnumName(E) beside it, naming its values 0, 1, 2... and giving
    // an empty name past the last.
    template <class E> static E EnumParse(std::string_view text, E defaultValue)
    {
        static_assert(std::is_enum_v<E>, "TEnum must be an enum.");
        if (!text.empty())
        {
            for (int value = 0; value < Detail::MAX_ENUM_VALUES; ++value)
            {
                const std::string_view name = EnumName(static_cast<E>(value));
                if (name.empty())
                {
                    break;
                }
                if (Qel::Detail::EqualsIgnoreCase(name, text))
                {
                    return static_cast<E>(value);
                }
            }
        }
        Detail::ReportEnumParseFailure(text);
        return defaultValue;
    }

    // The table asset stored at `path` under assets/, read once and then shared. A file that
    // cannot be read gives an empty table, with an error line.
    template <class TTable> static std::shared_ptr<const TTable> LoadAsset(std::string_view path)
    {
        if (std::shared_ptr<const TTable> loaded = Platform::Resources::LoadAsset<TTable>(path))
        {
            return loaded;
        }
        auto table = std::make_shared<TTable>();
        if (table->ReadRows(path))
        {
            Platform::Resources::RegisterAsset<TTable>(path, table);
        }
        return table;
    }

    // Appends the rows of the file at `path` ({"m_tables": [row, ...]}); false, with an error line,
    // when the file is missing or not such a list. Rows that are not objects are skipped.
    bool ReadRows(std::string_view path);

protected:
    Table() = default;
    Table(const Table&) = default;
    Table& operator=(const Table&) = delete;

    virtual void ReadRow(const RowReader& row) = 0;
};

template <class T> class Table : public Table<void>
{
    static_assert(std::is_base_of_v<Element, T>, "table rows derive from Element");

public:
    using Table<void>::Find;
    using Table<void>::IndexOf;

    Table() = default;
    // Copies the rows; the copy's index starts empty.
    Table(const Table& other) : Table<void>(other)
    {
        m_tables.reserve(other.m_tables.size());
        for (const std::shared_ptr<T>& row : other.m_tables)
        {
            m_tables.push_back(row ? std::make_shared<T>(*row) : nullptr);
        }
    }

    int Count() const override { return static_cast<int>(m_tables.size()); }

    // Indexes the rows in list order; a repeated id is reported and its row skipped, the first one
    // staying indexed. Derived tables call this first.
    void Initialize() override
    {
        Detail::TraceInitialize(TypeName());
        for (const std::shared_ptr<T>& row : m_tables)
        {
            if (!row)
            {
                continue;
            }
            if (m_dictionary.contains(row->m_id))
            {
                Detail::ReportDuplicateRow(row->m_id);
                continue;
            }
            m_dictionary.emplace(row->m_id, row);
            row->Update();
        }
    }
    void Uninitialize() override { Detail::TraceInitialize(TypeName()); }

    std::shared_ptr<Element> CreateElement() const override { return std::make_shared<T>(); }
    std::shared_ptr<Element> IndexOf(int index) const override { return Row(index); }
    void AddElement() override { m_tables.push_back(std::make_shared<T>()); }
    void Delete(const Element* element) override
    {
        const auto found =
            std::find_if(m_tables.begin(), m_tables.end(),
                         [element](const std::shared_ptr<T>& row) { return row.get() == element; });
        if (found != m_tables.end())
        {
            m_tables.erase(found);
        }
    }
    std::shared_ptr<Element> Find(std::string_view id) const override { return FindRow(id); }

    // The same lookups typed as T.
    std::shared_ptr<T> Row(int index) const
    {
        if (index < 0 || index >= Count())
        {
            return nullptr;
        }
        return m_tables[static_cast<std::size_t>(index)];
    }
    std::shared_ptr<T> FindRow(std::string_view id) const
    {
        const auto found = m_dictionary.find(id);
        return found == m_dictionary.end() ? nullptr : found->second;
    }

    // The rows in file order.
    std::vector<std::shared_ptr<T>> m_tables;

protected:
    void ReadRow(const RowReader& reader) override
    {
        auto row = std::make_shared<T>();
        row->Read(reader);
        m_tables.push_back(std::move(row));
    }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> m_dictionary;
};

} // namespace Qel::Table
