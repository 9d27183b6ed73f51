/*
 * Looks up translated strings by id in per-language tables held in one shared state. GetString
 * gets its table from GetLanguage, which builds it on the first request: Load checks the code and
 * lists the folder's files, and LoadResource walks the XML of each. A table is kept even when
 * loading failed and left it empty or partial, so later lookups do not go back to the disk; they
 * fall through to the default language and then to the id.
 */
#include "uni/localisation/Localisation.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/ResetHook.h"
#include "platform/core/Resources.h"
#include "platform/serial/XmlDocument.h"
#include "uni/localisation/Language.h"

namespace UniLocalisation
{

namespace
{
namespace fs = std::filesystem;
using Platform::Log;
using Platform::Serial::XmlElement;

constexpr std::string_view STRING_ELEMENT = "String";
constexpr std::string_view ID_ATTRIBUTE = "id";
constexpr std::string_view PARSE_ERROR = "Error parsing : ";
constexpr std::string_view PARSE_ERROR_MESSAGE = "Msg : ";
constexpr std::string_view DUPLICATE_START = "The translation for ";
constexpr std::string_view DUPLICATE_IN = " in ";
constexpr std::string_view DUPLICATE_KEPT = " Already exist : ";
constexpr std::string_view DUPLICATE_NEW = "\nThe new translation : ";
constexpr std::string_view DUPLICATE_END = " will be ignored.";
constexpr std::size_t MAX_LANGUAGE_CODE_LENGTH = 32;

struct State
{
    std::string defaultLanguageCode{Localisation::INITIAL_DEFAULT_LANGUAGE_CODE};
    bool defaultLanguageCodeOverrided{false};
    std::string overridedDefaultLanguageCode;
    bool languageCodeSelected{false};
    std::string selectedLanguageCode;
    std::map<std::string, Localisation::LocalisedLanguage, std::less<>> languageByLanguageCode;
};

State& S()
{
    static State s_state;
    // Registered on the first use of the state. A reset drops every loaded table and both codes,
    // so references handed out by GetLanguage must not be kept across it; the language listeners
    // go too.
    static const Platform::ResetHook s_reset{[]
                                             {
                                                 S() = State{};
                                                 Language::onLanguageChange.Clear();
                                             }};
    return s_state;
}

bool IsTextResource(const fs::path& path)
{
    // The comparison is case-sensitive: "menu.xml" is taken, "menu.XML" is not.
    const std::string extension = path.extension().string();
    return extension == ".xml" || extension == ".txt";
}

// `path` is `root` or lies under it (both canonical).
bool IsInside(const fs::path& root, const fs::path& path)
{
    // Compares whole path components, not characters. With the root /data/assets,
    // /data/assets/a.xml matches to the root's end, while /data/assets2/a.xml differs at the last
    // root component; a plain string prefix test would let it through.
    const auto mismatch = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return mismatch.first == root.end();
}

// The relative paths of the folder's text resources, in a fixed order, that really lie inside
// the asset root (a link pointing out of it is skipped and logged).
std::vector<std::string> ListResources(const fs::path& folder, const std::string& code)
{
    std::vector<std::string> found;
    std::error_code error;
    const fs::path root = fs::canonical(Platform::Resources::AssetRoot(), error);
    if (error)
    {
        Log::Error("Localisation: the asset root cannot be resolved: " + error.message());
        return found;
    }
    // An error while opening or advancing ends the walk, and what was found so far is still used.
    // Linked folders are not entered by default, but a link to a regular file passes the type
    // check, hence the test on its resolved path below.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        // Separate from the loop's error code, so that one bad entry is skipped instead of ending
        // the walk.
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || !IsTextResource(it->path()))
        {
            continue;
        }
        const fs::path real = fs::canonical(it->path(), entryError);
        if (entryError || !IsInside(root, real))
        {
            Log::Error("Localisation: a resource of \"" + code +
                       "\" lies outside the asset root and is skipped: " + it->path().filename().string());
            continue;
        }
        found.push_back(it->path().lexically_relative(folder).generic_string());
    }
    // Directory order is unspecified, and the first translation of an id wins; sorting makes the
    // winner the same on every machine.
    std::sort(found.begin(), found.end());
    return found;
}

bool IsContinuationByte(char c)
{
    // In UTF-8 the bytes after a character's first have the top bits 10. For the bytes C3 A9, C3
    // masks to C0 and starts a character, while A9 masks to 80 and continues it.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

// --- LocalisedLanguage ---

Localisation::LocalisedLanguage::LocalisedLanguage(std::string_view code) : languageCode(code)
{
    Load();
}

void Localisation::LocalisedLanguage::Load()
{
    // Calling Load again rereads the folder; without this, old strings would remain and every id
    // would be reported as a duplicate.
    stringById.clear();
    // Must precede building the path, since the code becomes a folder name in it.
    if (!IsSafeLanguageCode(languageCode))
    {
        Log::Error("Localisation: language code refused: \"" + languageCode + "\".");
        return;
    }
    const std::string relativeFolder = std::string(RESOURCE_FOLDER) + "/" + languageCode;
    const std::optional<std::string> folder = Platform::Resources::ResolveAssetPath(relativeFolder);
    std::error_code error;
    // With the error code passed in, a failed check counts as a missing folder instead of
    // throwing.
    if (!folder || !fs::is_directory(*folder, error))
    {
        Log::Warning("Localisation: no resources for language code \"" + languageCode + "\".");
        return;
    }
    for (const std::string& relative : ListResources(*folder, languageCode))
    {
        const std::optional<std::string> text =
            Platform::Resources::ReadText(relativeFolder + "/" + relative);
        if (!text)
        {
            Log::Error("Localisation: cannot read " + relativeFolder + "/" + relative);
            continue;
        }
        // The name serves only the parse error message: "menu/main.xml" is reported as
        // "menu/main".
        LoadResource(fs::path(relative).replace_extension().generic_string(), *text);
    }
}

void Localisation::LocalisedLanguage::LoadResource(std::string_view name, const std::string& text)
{
    const auto document = Platform::Serial::XmlDocument::Parse(text);
    // A file that does not parse is dropped whole; the language's other files still load.
    if (!document)
    {
        Log::Error(std::string(PARSE_ERROR) + std::string(name) + std::string(PARSE_ERROR_MESSAGE) +
                   document.Error());
        return;
    }
    // A depth-first walk with its own stack, so deep nesting does not use up the call stack.
    std::vector<XmlElement> pending{document.Get().Root()};
    while (!pending.empty())
    {
        // Copied, because pop_back destroys the element in the vector.
        const XmlElement element = pending.back();
        pending.pop_back();
        if (element.Name() == STRING_ELEMENT && element.HasAttribute(ID_ATTRIBUTE))
        {
            std::string translation = element.InnerText();
            const std::string_view id = element.Attribute(ID_ATTRIBUTE);
            // Keeps the first translation of an id, within one file as well as across the files of
            // the language.
            const auto [it, added] = stringById.try_emplace(std::string(id), translation);
            if (!added)
            {
                Log::Error(std::string(DUPLICATE_START) + std::string(id) + std::string(DUPLICATE_IN) +
                           languageCode + std::string(DUPLICATE_KEPT) + it->second +
                           std::string(DUPLICATE_NEW) + translation + std::string(DUPLICATE_END));
            }
        }
        // Pushed in reverse so that they are popped in document order: for children a, b, c the
        // stack ends with a on top. This decides which duplicate counts as first. Children of a
        // String element are walked too, so a nested String gets an entry of its own.
        const std::vector<XmlElement> children = element.Children();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

// --- Localisation ---

const std::string& Localisation::DefaultLanguageCode()
{
    const State& s = S();
    return s.defaultLanguageCodeOverrided ? s.overridedDefaultLanguageCode : s.defaultLanguageCode;
}

void Localisation::SetDefaultLanguageCode(std::string_view code)
{
    // The code is not checked here; one that Load refuses simply gets an empty table on its first
    // lookup.
    S().defaultLanguageCodeOverrided = true;
    S().overridedDefaultLanguageCode = code;
}

const std::string& Localisation::SelectedLanguageCode()
{
    const State& s = S();
    return s.languageCodeSelected ? s.selectedLanguageCode : s.defaultLanguageCode;
}

void Localisation::SetSelectedLanguageCode(std::string_view code)
{
    S().languageCodeSelected = true;
    S().selectedLanguageCode = code;
}

const Localisation::LocalisedLanguage& Localisation::GetLanguage(std::string_view languageCode)
{
    auto& tables = S().languageByLanguageCode;
    auto it = tables.find(languageCode);
    if (it == tables.end())
    {
        // The constructor loads the table, so the first lookup in a language bears the cost of
        // reading its files. Adding to a std::map leaves its other elements in place, so table
        // references already handed out stay valid.
        it = tables.try_emplace(std::string(languageCode), languageCode).first;
    }
    return it->second;
}

std::string Localisation::GetString(std::string_view stringId)
{
    return GetString(stringId, SelectedLanguageCode());
}

std::string Localisation::GetString(std::string_view stringId, std::string_view languageCode)
{
    const LocalisedLanguage& language = GetLanguage(languageCode);
    if (auto it = language.stringById.find(stringId); it != language.stringById.end())
    {
        return it->second;
    }
    const std::string& defaultCode = DefaultLanguageCode();
    // When the default language was asked for, its table has already been searched.
    if (languageCode != defaultCode)
    {
        const LocalisedLanguage& fallback = GetLanguage(defaultCode);
        if (auto it = fallback.stringById.find(stringId); it != fallback.stringById.end())
        {
            return it->second;
        }
    }
    return std::string(stringId);
}

std::string Localisation::Reverse(std::string_view text)
{
    std::string reversed;
    reversed.reserve(text.size());
    std::size_t end = text.size();
    while (end > 0)
    {
        std::size_t start = end - 1;
        // Steps back to the first byte of the character ending at `end`. For the bytes 61 C3 A9,
        // end 3 moves start from 2 to 1, C3 A9 is appended, then 61. The test start > 0 stops the
        // search at the text's beginning even if that begins with a continuation byte.
        while (start > 0 && IsContinuationByte(text[start]))
        {
            --start;
        }
        reversed.append(text.substr(start, end - start));
        end = start;
    }
    return reversed;
}

std::string Localisation::FlipString(std::string_view text)
{
    std::string flipped;
    flipped.reserve(text.size());
    std::size_t start = 0;
    while (true)
    {
        // Each pass reverses one line and puts its newline back after it: "ab\ncd" becomes
        // "ba\ndc". After a final newline, start equals the size, which substr accepts, so the
        // last pass adds an empty line and returns.
        const std::size_t lineEnd = text.find('\n', start);
        flipped += Reverse(
            text.substr(start, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - start));
        if (lineEnd == std::string_view::npos)
        {
            return flipped;
        }
        flipped += '\n';
        start = lineEnd + 1;
    }
}

bool Localisation::IsSafeLanguageCode(std::string_view code)
{
    if (code.empty() || code.size() > MAX_LANGUAGE_CODE_LENGTH)
    {
        return false;
    }
    // Dots and slashes are not in the set, so a code can be neither ".." nor a path of several
    // folders. Explicit ranges keep the result independent of the locale.
    return std::all_of(code.begin(), code.end(),
                       [](char c)
                       {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '-' || c == '_';
                       });
}

} // namespace UniLocalisation
