/*
 * Keeps typed preferences in memory and stores them in an SQLite file when one is open. OpenFile
 * loads the whole table into a map; getters and setters then work on that map, and setters mark
 * their keys dirty. Save writes the dirty keys in one transaction, and Close calls it before
 * letting go of the database. Without an open file the same calls work on memory alone.
 */
#include "platform/core/Prefs.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "platform/core/Log.h"

namespace Platform
{

namespace
{
// These numbers are written to the type column and LoadAll reads them back as 0, 1 and 2, so
// changing them would misread existing files.
enum class ValueType : int
{
    Int = 0,
    Float = 1,
    String = 2,
};

struct Value
{
    ValueType type{ValueType::Int};
    std::int32_t i{0};
    float f{0.0f};
    std::string s;
};

struct Store
{
    std::map<std::string, Value, std::less<>> values;
    // Keys changed since the last successful save. A dirty key that is missing from values stands
    // for a deletion.
    std::set<std::string, std::less<>> dirty;
    // The table must be emptied before the dirty keys are written.
    bool clearAll{false};
    // Null means memory only.
    sqlite3* db{nullptr};
    std::string path;
};

Store& S()
{
    static Store s_store;
    return s_store;
}

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS prefs ("
                               "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

bool Exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK)
    {
        Log::Error(std::string("Preference store: ") + (error ? error : "unknown error"));
        // SQLite allocated the message, so its own free must release it; null is accepted.
        sqlite3_free(error);
        return false;
    }
    return true;
}

void MarkDirty(std::string_view key)
{
    S().dirty.insert(std::string(key));
}

// True only when the rows were read to the end; a failure midway can leave some entries in the
// output map.
bool LoadAll(sqlite3* db, std::map<std::string, Value, std::less<>>& out)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK)
    {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (!key)
        {
            continue;
        }
        Value v;
        const int type = sqlite3_column_int(stmt, 1);
        switch (type)
        {
        case 0:
            v.type = ValueType::Int;
            v.i = static_cast<std::int32_t>(sqlite3_column_int(stmt, 2));
            break;
        case 1:
            v.type = ValueType::Float;
            v.f = static_cast<float>(sqlite3_column_double(stmt, 2));
            break;
        case 2:
        {
            v.type = ValueType::String;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            // Asked for after the text, so that it is the length of the UTF-8 form. Using it keeps
            // zero bytes inside a string.
            const int bytes = sqlite3_column_bytes(stmt, 2);
            v.s.assign(text ? text : "", text ? static_cast<std::size_t>(bytes) : 0);
            break;
        }
        default:
            Log::Warning(std::string("Preference store: skipped entry of unknown type: ") + key);
            // Goes on with the next row of the while loop, so the entry is not stored.
            continue;
        }
        out[key] = std::move(v);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// Whether the file's preference table has the columns this store writes (a table of the same name
// made by something else cannot be used).
bool HasOurColumns(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs')", -1, &stmt, nullptr) !=
        SQLITE_OK)
    {
        return false;
    }
    std::set<std::string> columns;
    while (sqlite3_step(stmt) == SQLITE_ROW)
    {
        if (const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
        {
            columns.insert(name);
        }
    }
    sqlite3_finalize(stmt);
    // Additional columns are accepted.
    return columns.count("key") && columns.count("type") && columns.count("value");
}

// Whether the last error says the file itself is damaged or not a database at all.
bool FileIsDamaged(sqlite3* db)
{
    // The low byte is the primary code, so extended variants of an error match too.
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Why a file could not be opened as the store; `unusable` when the file itself is the problem (not
// a database, damaged, or a database of another shape), so that it should be set aside.
struct OpenFailure
{
    std::string reason;
    bool unusable{false};
};

sqlite3* OpenDatabase(const std::string& path, std::map<std::string, Value, std::less<>>& values,
                      OpenFailure& failure)
{
    // OpenFile may pass the same object twice, so the first attempt's result is wiped.
    failure = {};
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
    {
        failure.reason = std::string("cannot open it: ") + (db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite can return a handle even when opening fails, and it still has to be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to two seconds for another connection's lock before reporting busy.
    sqlite3_busy_timeout(db, 2000);
    // SQLite may open a file that is no database without complaint; these first statements bring
    // that to light.
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=FULL") || !Exec(db, SCHEMA))
    {
        // The error must be read before the close, since it belongs to the connection.
        failure.unusable = FileIsDamaged(db);
        failure.reason = failure.unusable
                             ? std::string("it is damaged or not a database (") + sqlite3_errmsg(db) + ")"
                             : std::string("cannot prepare it: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    // The CREATE above leaves an existing table alone, so its shape needs a check of its own.
    if (!HasOurColumns(db))
    {
        failure.unusable = true;
        failure.reason = "its table prefs is not of this store's shape (key, type, value)";
        sqlite3_close(db);
        return nullptr;
    }
    if (!LoadAll(db, values))
    {
        failure.unusable = FileIsDamaged(db);
        failure.reason = std::string("cannot read it: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// A name beside `path` that no file has yet: the second, then the millisecond, then a number.
// The file is moved with a hard link and an unlink, which never replaces an existing file.
bool SetAside(const std::string& path, std::string& aside)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // Adding 1000 and dropping the first digit keeps leading zeros: 7 ms becomes 1007, then "007".
    const std::string fraction = std::to_string(1000 + millis % 1000).substr(1);
    const std::string stem = path + ".damaged-" + std::to_string(millis / 1000) + "." + fraction;
    for (int n = 0; n < 1000; ++n)
    {
        aside = n == 0 ? stem : stem + "-" + std::to_string(n);
        if (::link(path.c_str(), aside.c_str()) == 0)
        {
            return ::unlink(path.c_str()) == 0;
        }
        // A taken name leads to the next number; another error would repeat for each name, so it
        // ends the search.
        if (errno != EEXIST)
        {
            return false;
        }
    }
    return false;
}
} // namespace

void Prefs::SetInt(std::string_view key, std::int32_t value)
{
    Value& v = S().values[std::string(key)];
    // Replaces the type along with the value, so a key can change type.
    v = Value{ValueType::Int, value, 0.0f, {}};
    MarkDirty(key);
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue)
{
    auto it = S().values.find(key);
    // Types are not converted: a key stored as a float or string gives the default here.
    return it != S().values.end() && it->second.type == ValueType::Int ? it->second.i : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value)
{
    Value& v = S().values[std::string(key)];
    v = Value{ValueType::Float, 0, value, {}};
    MarkDirty(key);
}

float Prefs::GetFloat(std::string_view key, float defaultValue)
{
    auto it = S().values.find(key);
    return it != S().values.end() && it->second.type == ValueType::Float ? it->second.f : defaultValue;
}

void Prefs::SetString(std::string_view key, std::string_view value)
{
    Value& v = S().values[std::string(key)];
    v = Value{ValueType::String, 0, 0.0f, std::string(value)};
    MarkDirty(key);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue)
{
    auto it = S().values.find(key);
    return it != S().values.end() && it->second.type == ValueType::String ? it->second.s
                                                                          : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key)
{
    return S().values.find(key) != S().values.end();
}

void Prefs::DeleteKey(std::string_view key)
{
    auto it = S().values.find(key);
    if (it != S().values.end())
    {
        S().values.erase(it);
    }
    // Marked even when the key was not in memory, so that Save also removes a row the file may
    // hold.
    MarkDirty(key);
}

void Prefs::DeleteAll()
{
    S().values.clear();
    // Emptying the table covers the earlier changes. Keys set after this become dirty again, and
    // Save writes them after the DELETE.
    S().dirty.clear();
    S().clearAll = true;
}

void Prefs::Save()
{
    Store& s = S();
    // With no file there is nothing to write, so the marks are dropped.
    if (!s.db)
    {
        s.dirty.clear();
        s.clearAll = false;
        return;
    }
    if (s.dirty.empty() && !s.clearAll)
    {
        return;
    }
    // Takes the write lock at the start. If that fails the marks stay, and a later Save tries
    // again.
    if (!Exec(s.db, "BEGIN IMMEDIATE"))
    {
        return;
    }
    bool ok = true;
    if (s.clearAll)
    {
        ok = Exec(s.db, "DELETE FROM prefs");
    }
    // Both start as null, so finalizing them is harmless if preparing fails or is skipped.
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    ok = ok && sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
                                  -1, &upsert, nullptr) == SQLITE_OK;
    ok =
        ok && sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) == SQLITE_OK;
    for (const std::string& key : s.dirty)
    {
        if (!ok)
        {
            break;
        }
        auto it = s.values.find(key);
        sqlite3_stmt* stmt = it == s.values.end() ? remove : upsert;
        // The statements are reused for each key and must be reset before new values can be bound.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != s.values.end())
        {
            const Value& v = it->second;
            sqlite3_bind_int(stmt, 2, static_cast<int>(v.type));
            switch (v.type)
            {
            case ValueType::Int:
                sqlite3_bind_int(stmt, 3, v.i);
                break;
            case ValueType::Float:
                sqlite3_bind_double(stmt, 3, static_cast<double>(v.f));
                break;
            case ValueType::String:
                sqlite3_bind_text(stmt, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    // The marks are cleared only once the commit has succeeded; after a failure the same changes
    // are still pending for the next Save.
    if (ok && Exec(s.db, "COMMIT"))
    {
        s.dirty.clear();
        s.clearAll = false;
        return;
    }
    // Logged before the rollback, which would replace the connection's error message.
    Log::Error(std::string("Preference store: save failed: ") + sqlite3_errmsg(s.db));
    Exec(s.db, "ROLLBACK");
}

bool Prefs::OpenFile(const std::string& path)
{
    // Saves and closes the previous file first, while its values and marks are still in place.
    Close();
    std::map<std::string, Value, std::less<>> values;
    OpenFailure failure;
    sqlite3* db = OpenDatabase(path, values, failure);
    if (!db && failure.unusable)
    {
        // A file that cannot be used is kept aside, never overwritten, and a fresh store takes its place.
        std::string aside;
        if (SetAside(path, aside))
        {
            Log::Error("Preference store: " + path + " cannot be used: " + failure.reason +
                       "; it was kept as " + aside + " and the store starts empty.");
            // These side files belong to the database just moved away; a new one at the same path
            // must not pick them up.
            std::remove((path + "-wal").c_str());
            std::remove((path + "-shm").c_str());
            // The failed attempt may have loaded part of the old entries.
            values.clear();
            db = OpenDatabase(path, values, failure);
        }
        else
        {
            failure.reason += "; it could not be set aside (" + std::string(std::strerror(errno)) + ")";
        }
    }
    if (!db)
    {
        Log::Error("Preference store: " + path + " cannot be used: " + failure.reason +
                   "; using memory only for this run.");
        return false;
    }
    Store& s = S();
    s.db = db;
    s.path = path;
    // The loaded map replaces the one in memory only after the open has succeeded.
    s.values = std::move(values);
    s.dirty.clear();
    s.clearAll = false;
    return true;
}

// Pending changes still go to the open file, through Close, before the values are dropped.
void Prefs::UseMemory()
{
    Close();
    S().values.clear();
    S().dirty.clear();
}

bool Prefs::IsFileBacked()
{
    return S().db != nullptr;
}

// The values stay in memory and remain readable afterwards.
void Prefs::Close()
{
    Store& s = S();
    if (s.db)
    {
        Save();
        sqlite3_close(s.db);
        s.db = nullptr;
    }
}

void Prefs::ResetForTests()
{
    Store& s = S();
    if (s.db)
    {
        // Closes without Save, so unsaved changes are dropped and do not reach the file.
        sqlite3_close(s.db);
        s.db = nullptr;
    }
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
}

} // namespace Platform
