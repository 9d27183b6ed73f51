#pragma once
// The scene's language choice (singleton). At creation it selects the stored choice
// ("SelectedLanguageCode") or, on a first run, the device's language when it is supported, else
// the default language. Only supported codes are ever selected: a stored or given code that is
// not one of them is logged and the initial code is used instead.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "uni/localisation/LanguageDefinition.h"

namespace UniLocalisation
{

struct LanguageValues
{
    static constexpr std::string_view ENGLISH = "English";
    static constexpr std::string_view ENGLISH_CODE = "en";
    // Designer values.
    bool overrideSystemLanguageInEditor{false};
    SystemLanguage editorOverrideSystemLanguage{ENGLISH};
    // Its definition's code is the default language code.
    SystemLanguage defaultSystemLanguage{ENGLISH};
    // Each with a system language of its own.
    std::vector<LanguageDefinition> supportedLanguages{LanguageDefinition(ENGLISH, ENGLISH_CODE)};
    std::string selectedLanguageCode;
    std::map<SystemLanguage, LanguageDefinition, std::less<>> languageDefinitionBySystemLanguage;

    friend bool operator==(const LanguageValues&, const LanguageValues&) = default;
};

class Language : public Platform::Behaviour, public LanguageValues
{
public:
    static constexpr std::string_view mc_oSelectedLanguageCodeSaveKey = "SelectedLanguageCode";
    static constexpr std::string_view mc_oUndefinedLanguageCode = "Undefined Language Code";

    // Raised after the selected language changed.
    static inline Platform::Event<> onLanguageChange;

    Language() = default;
    Language(const Language& other) : Platform::Behaviour(other), LanguageValues(other) {}

    // Nullptr before one is created.
    static Language* Instance() { return ms_oInstance.Get(); }

    const std::string& SelectedLanguageCode() const { return selectedLanguageCode; }
    // Stores a supported code and selects it; anything else is logged, not stored, and the
    // initial code is selected.
    void SetSelectedLanguageCode(std::string_view code);
    // The host page's way of setting the language; the same as SetSelectedLanguageCode.
    void SetLanguageCodeFromHTML(std::string_view a_oLanguageCode)
    {
        SetSelectedLanguageCode(a_oLanguageCode);
    }

    // The code of defaultSystemLanguage's definition (logged, and the first supported code, when
    // that language is not supported).
    std::string DefaultLanguageCode() const;
    // The device's language's code (the editor override's, in the editor when asked), or the
    // default code when that language is not supported.
    std::string InitialLanguageCode() const;
    bool IsSupportedLanguageCode(std::string_view code) const;

    void OnCreated() override;

private:
    // Does nothing for the code already selected.
    void SelectLanguageCode(const std::string& code);
    // A supported code, or the initial code (logged) in place of anything else.
    std::string AcceptedCode(std::string_view code, std::string_view origin) const;

    static inline Platform::Handle<Language> ms_oInstance;
};

} // namespace UniLocalisation
