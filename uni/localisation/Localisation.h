#pragma once
// Localised strings by id, one table per language code. A table is read on first use of its code
// from the text resources (.xml and .txt files) under <asset root>/uni/Localisation/<code>/, and
// kept for the rest of the run. Every element "String" of a resource, at any depth, gives the
// text of its attribute "id". A lookup falls back to the default language, then to the id itself.

#include <map>
#include <string>
#include <string_view>

namespace UniLocalisation
{

class Localisation
{
public:
    // Under the asset root; one folder per language code.
    static constexpr std::string_view RESOURCE_FOLDER = "uni/Localisation";
    static constexpr std::string_view INITIAL_DEFAULT_LANGUAGE_CODE = "en-GB";

    class LocalisedLanguage
    {
    public:
        // Loads the table at once.
        explicit LocalisedLanguage(std::string_view code);

        // Reads every resource of the code's folder. A code that could name a folder outside the
        // resource root (anything but letters, digits, '-' and '_') loads nothing and is logged.
        void Load();

        std::string languageCode;
        std::map<std::string, std::string, std::less<>> stringById;

    private:
        void LoadResource(std::string_view name, const std::string& text);
    };

    // The override once one was set, else "en-GB".
    static const std::string& DefaultLanguageCode();
    static void SetDefaultLanguageCode(std::string_view code);
    // The selected code once one was set, else "en-GB" (the override does not count).
    static const std::string& SelectedLanguageCode();
    static void SetSelectedLanguageCode(std::string_view code);

    static std::string GetString(std::string_view stringId);
    static std::string GetString(std::string_view stringId, std::string_view languageCode);

    // Reverses the characters of each line, keeping the lines in order.
    static std::string FlipString(std::string_view text);
    // By characters (UTF-8 sequences stay whole).
    static std::string Reverse(std::string_view text);

    // Letters, digits, '-' and '_', at most 32 of them: a code that names one folder.
    static bool IsSafeLanguageCode(std::string_view code);

    // The table of the code, loaded when needed.
    static const LocalisedLanguage& GetLanguage(std::string_view languageCode);
};

} // namespace UniLocalisation
