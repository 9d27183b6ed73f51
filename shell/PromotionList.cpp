/*
 * Turns the promotion text into records in stages: the text is split into parts, each part after
 * the header is split into fields, and the fields are checked and copied into one record. A failed
 * check yields a reason string, which goes into a log line and raises the skipped count, and
 * parsing goes on with the next part. The check functions keep no state, so other code can run
 * them again on a single value just before using it.
 */
#include "shell/PromotionList.h"

#include <charconv>

#include "platform/core/Log.h"

using namespace Platform;

namespace
{
constexpr std::string_view HTTPS = "https://";
constexpr std::string_view STORE_APP_PAGE = "market://details?id=";
constexpr std::string_view SMALL_ICON = "=s144";
constexpr std::string_view LARGE_ICON = "=s256";
constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";
// The highest index read is 7, so a record needs 8 fields, counting the ignored field 0.
constexpr int FIELDS_NEEDED = PromotionList::_DES + 1;
constexpr const char* SKIPPED = "Promotion list: record ";
constexpr const char* SKIPPED_BECAUSE = " skipped: ";

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
    {
        return {};
    }
    const std::size_t last = text.find_last_not_of(WHITE_SPACE);
    return text.substr(first, last - first + 1);
}

// Empty pieces are kept so that field positions do not shift: "a,,b" gives three parts, and an
// empty text gives one empty part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
        {
            return parts;
        }
        start = end + 1;
    }
}

// Printable ASCII other than space, quotes, angle brackets and backslash.
bool IsPlainUrlText(std::string_view text)
{
    for (char c : text)
    {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`')
        {
            return false;
        }
    }
    return true;
}

} // namespace

bool PromotionList::IsHttpsAddress(std::string_view url)
{
    if (url.substr(0, HTTPS.size()) != HTTPS || !IsPlainUrlText(url))
    {
        return false;
    }
    const std::string_view rest = url.substr(HTTPS.size());
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    return !host.empty();
}

namespace
{
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // The search resumes behind the inserted text, so a replacement that itself contains `from`
    // cannot cause an endless loop.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool ParseInt(std::string_view text, int& out)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
    }
    // from_chars accepts no leading '+', which is why it is removed above. The end must be reached
    // as well, so "12a" fails, and a value outside the range of int comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The record, or the reason it cannot be used.
const char* ReadRecord(std::string_view part, ClassMyAds& record)
{
    const std::vector<std::string_view> fields = Split(part, PromotionList::FIELD_SEPARATOR);
    // This test must stay ahead of the field accesses below, which index without a bounds check.
    if (static_cast<int>(fields.size()) < FIELDS_NEEDED)
    {
        return "too few fields";
    }
    // Lengths first, so nothing over its limit is ever copied.
    if (fields[PromotionList::_NAME].size() > PromotionList::MAX_NAME_LENGTH)
    {
        return "the name is longer than 100 bytes";
    }
    if (Trim(fields[PromotionList::_DES]).size() > PromotionList::MAX_DESCRIPTION_LENGTH)
    {
        return "the description is longer than 500 bytes";
    }
    if (fields[PromotionList::_LINK].size() > PromotionList::MAX_ADDRESS_LENGTH ||
        Trim(fields[PromotionList::_LINKIMAGE]).size() > PromotionList::MAX_ADDRESS_LENGTH)
    {
        return "an address is longer than 2048 bytes";
    }
    record._dbName = std::string(fields[PromotionList::_DBNAME]);
    record._Name = std::string(fields[PromotionList::_NAME]);
    record._link = std::string(fields[PromotionList::_LINK]);
    record._PackName = std::string(fields[PromotionList::_PACK]);
    // The length was checked before this replacement; both markers have five characters, so the
    // result is no longer than what was checked.
    record._LinkImage =
        ReplaceAll(std::string(Trim(fields[PromotionList::_LINKIMAGE])), SMALL_ICON, LARGE_ICON);
    record._des = std::string(Trim(fields[PromotionList::_DES]));
    // From here on a failure leaves `record` partly filled, so the caller must use it only when
    // nullptr is returned.
    if (!ParseInt(fields[PromotionList::_BONUS], record.Bonus))
    {
        return "the bonus is not a whole number";
    }
    if (!PromotionList::IsSafeKey(record._dbName))
    {
        return "the key is not letters, digits and '_'";
    }
    if (!PromotionList::IsPackageId(record._PackName))
    {
        return "the package id is not of the reverse-domain form";
    }
    if (!PromotionList::IsOpenableLink(record._link))
    {
        return "the link is neither https nor a store page";
    }
    if (!PromotionList::IsIconUrl(record._LinkImage))
    {
        return "the icon address is not https";
    }
    return nullptr;
}
} // namespace

bool PromotionList::IsSafeKey(std::string_view key)
{
    if (key.empty() || key.size() > MAX_KEY_LENGTH)
    {
        return false;
    }
    for (char c : key)
    {
        if (!IsLetter(c) && !IsDigit(c) && c != '_')
        {
            return false;
        }
    }
    return true;
}

bool PromotionList::IsPackageId(std::string_view id)
{
    if (id.empty() || id.size() > MAX_PACKAGE_LENGTH)
    {
        return false;
    }
    int segments = 0;
    // Each segment must start with a letter, so "com.2go" fails, as does "a..b" with its empty
    // segment. The count then rejects a single word such as "game", while "a.b" gives two and
    // passes.
    for (std::string_view segment : Split(id, '.'))
    {
        if (segment.empty() || !IsLetter(segment.front()))
        {
            return false;
        }
        for (char c : segment)
        {
            if (!IsLetter(c) && !IsDigit(c) && c != '_')
            {
                return false;
            }
        }
        ++segments;
    }
    return segments >= 2;
}

bool PromotionList::IsOpenableLink(std::string_view link)
{
    if (link.substr(0, STORE_APP_PAGE.size()) == STORE_APP_PAGE)
    {
        // The whole remainder must be a package id, so a page address with a further parameter,
        // such as "&x=1", is refused.
        return IsPackageId(link.substr(STORE_APP_PAGE.size()));
    }
    return IsHttpsAddress(link);
}

std::string PromotionList::FlagKey(std::string_view dbName)
{
    return FLAG_KEY_PREFIX + std::string(dbName);
}

PromotionList::Result PromotionList::Parse(std::string_view text)
{
    Result result;
    const std::vector<std::string_view> parts = Split(text, RECORD_SEPARATOR);
    // The parts are copied into strings because the views would dangle once the caller's text is
    // gone.
    result.parts.assign(parts.begin(), parts.end());
    // Index 0 is the header, so a text without any separator yields no records and no skips.
    for (std::size_t i = 1; i < parts.size(); ++i)
    {
        ClassMyAds record;
        if (const char* reason = ReadRecord(parts[i], record))
        {
            Log::Warning(SKIPPED + std::to_string(i) + SKIPPED_BECAUSE + reason);
            ++result.skipped;
            continue;
        }
        result.records.push_back(std::move(record));
    }
    return result;
}
