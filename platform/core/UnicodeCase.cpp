/*
 * Changes or tests the letter case of UTF-8 text with ICU. ToUpper and ToLower pass their ICU
 * function to Converted, which shares one case map opened on first use; IsUpper and IsLower need
 * no map and look at the characters' properties instead. When the map is missing or ICU reports an
 * error, the text comes back unchanged.
 */
#include "platform/core/UnicodeCase.h"

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <memory>

#include "platform/core/Log.h"

namespace Platform::UnicodeCase
{

namespace
{
constexpr const char* ROOT_LOCALE = "";
constexpr const char* NO_CASE_MAP = "Letter case could not be changed: ";

struct CaseMapCloser
{
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

// One map of the root locale for the run; nullptr (logged) when it cannot be opened.
UCaseMap* RootCaseMap()
{
    // A function static runs this once, so a failed open is logged once and not tried again.
    static const std::unique_ptr<UCaseMap, CaseMapCloser> s_map = []
    {
        UErrorCode error = U_ZERO_ERROR;
        UCaseMap* map = ucasemap_open(ROOT_LOCALE, 0, &error);
        if (U_FAILURE(error))
        {
            Log::Error(std::string(NO_CASE_MAP) + u_errorName(error));
            return std::unique_ptr<UCaseMap, CaseMapCloser>();
        }
        return std::unique_ptr<UCaseMap, CaseMapCloser>(map);
    }();
    return s_map.get();
}

using Convert = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

std::string Converted(std::string_view utf8, Convert convert)
{
    const UCaseMap* map = RootCaseMap();
    if (!map || utf8.empty())
    {
        return std::string(utf8);
    }
    const auto length = static_cast<int32_t>(utf8.size());
    // Most texts keep their length; one more pass when the mapping made them longer.
    std::string out(utf8.size(), '\0');
    UErrorCode error = U_ZERO_ERROR;
    int32_t needed = convert(map, out.data(), static_cast<int32_t>(out.size()), utf8.data(), length, &error);
    if (error == U_BUFFER_OVERFLOW_ERROR)
    {
        // ICU has put the full length in needed: "ŉ" takes 2 bytes and its upper case "ʼN" takes
        // 3. The error must be cleared, as ICU does nothing when handed a failure code.
        out.assign(static_cast<std::size_t>(needed), '\0');
        error = U_ZERO_ERROR;
        needed = convert(map, out.data(), needed, utf8.data(), length, &error);
    }
    if (U_FAILURE(error) && error != U_STRING_NOT_TERMINATED_WARNING)
    {
        Log::Error(std::string(NO_CASE_MAP) + u_errorName(error));
        return std::string(utf8);
    }
    // The result may also be shorter: "ı" has 2 bytes, its upper case "I" has 1.
    out.resize(static_cast<std::size_t>(needed));
    return out;
}

bool NoneChanges(std::string_view utf8, UProperty changes)
{
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;)
    {
        UChar32 c = 0;
        U8_NEXT(utf8.data(), i, length, c);
        // Malformed bytes give a negative c and count as unchanged; digits and empty texts pass
        // too.
        if (c >= 0 && u_hasBinaryProperty(c, changes))
        {
            return false;
        }
    }
    return true;
}
} // namespace

std::string ToUpper(std::string_view utf8)
{
    return Converted(utf8, &ucasemap_utf8ToUpper);
}

std::string ToLower(std::string_view utf8)
{
    return Converted(utf8, &ucasemap_utf8ToLower);
}

bool IsUpper(std::string_view utf8)
{
    return NoneChanges(utf8, UCHAR_CHANGES_WHEN_UPPERCASED);
}

bool IsLower(std::string_view utf8)
{
    return NoneChanges(utf8, UCHAR_CHANGES_WHEN_LOWERCASED);
}

} // namespace Platform::UnicodeCase
