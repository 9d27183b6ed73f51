#pragma once
// One supported language: the device language it stands for and the code of its resources.
// System languages are named as the platform reports them (Application::SystemLanguage).

#include <string>
#include <string_view>

namespace UniLocalisation
{

using SystemLanguage = std::string;

struct LanguageDefinition
{
    LanguageDefinition() = default;
    LanguageDefinition(std::string_view a_eSystemLanguage, std::string_view a_oLanguageCode)
        : systemLanguage(a_eSystemLanguage), languageCode(a_oLanguageCode)
    {
    }

    SystemLanguage systemLanguage;
    std::string languageCode;
    // Kept with the data; nothing reads them.
    bool rightToLeft{false};
    bool flip{false};

    friend bool operator==(const LanguageDefinition&, const LanguageDefinition&) = default;
};

} // namespace UniLocalisation
