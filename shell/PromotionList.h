#pragma once
// The promotion list's text format and its checks. Records are separated by '*' (the text before
// the first '*' is a header) and fields by ','; field 0 is ignored, fields 1 to 7 are the key,
// name, link, package id, bonus, icon address and description, and later fields are ignored.
//
// The list comes from outside, so a record is kept only when it is safe to use: a key of letters,
// digits and '_' (it names a preference entry, under a fixed prefix), a package id of the usual
// reverse-domain form, a link that is https or a store page of such a package, an https icon, a
// whole decimal bonus, all seven fields present, and no field longer than its limit (a name or a
// description of any length would be drawn on screen). Other records are skipped with a log line;
// the good ones stay.

#include <string>
#include <string_view>
#include <vector>

#include "shell/ClassMyAds.h"

class PromotionList
{
public:
    static constexpr char RECORD_SEPARATOR = '*';
    static constexpr char FIELD_SEPARATOR = ',';
    static constexpr int _DBNAME = 1;
    static constexpr int _NAME = 2;
    static constexpr int _LINK = 3;
    static constexpr int _PACK = 4;
    static constexpr int _BONUS = 5;
    static constexpr int _LINKIMAGE = 6;
    static constexpr int _DES = 7;

    // Every per-app launched flag lives under this prefix.
    static constexpr const char* FLAG_KEY_PREFIX = "MyAds.Launched.";
    static constexpr std::size_t MAX_KEY_LENGTH = 40;
    static constexpr std::size_t MAX_PACKAGE_LENGTH = 150;
    static constexpr std::size_t MAX_NAME_LENGTH = 100;
    static constexpr std::size_t MAX_DESCRIPTION_LENGTH = 500;
    static constexpr std::size_t MAX_ADDRESS_LENGTH = 2048;

    struct Result
    {
        // The text split at '*', header first.
        std::vector<std::string> parts;
        // The records that passed, in file order.
        std::vector<ClassMyAds> records;
        int skipped{0};
    };

    // Parses the whole text; nothing is kept from a record that fails a check.
    static Result Parse(std::string_view text);

    static bool IsSafeKey(std::string_view key);
    static bool IsPackageId(std::string_view id);
    // https, or the store's app page of a valid package id.
    static bool IsOpenableLink(std::string_view link);
    static bool IsIconUrl(std::string_view url) { return IsHttpsAddress(url); }
    // https, with a host, in plain printable characters.
    static bool IsHttpsAddress(std::string_view url);

    // The preference key of an app's launched flag (its key already checked).
    static std::string FlagKey(std::string_view dbName);
};
