/*
 * Chooses the scene's language and hands the choice to Localisation, which looks strings up by
 * code. The stored or initial code taken at creation and the codes set later both end in
 * SelectLanguageCode, the one place that changes the selection and raises the event. Codes are
 * checked against supportedLanguages before they get there.
 */
#include "uni/localisation/Language.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "uni/SingletonClaim.h"
#include "uni/localisation/Localisation.h"

namespace UniLocalisation
{

using Platform::Log;

void Language::OnCreated()
{
    if (!Uni::ClaimSingleton(ms_oInstance, *this))
    {
        return;
    }
    languageDefinitionBySystemLanguage.clear();
    for (const LanguageDefinition& definition : supportedLanguages)
    {
        // Of two definitions with the same system language the first wins, which agrees with the
        // front-to-back search in DefaultLanguageCode.
        languageDefinitionBySystemLanguage.try_emplace(definition.systemLanguage, definition);
    }
    // Set ahead of the selection below, whose event may make listeners look up strings that fall
    // back to the default language.
    Localisation::SetDefaultLanguageCode(DefaultLanguageCode());

    const std::string stored =
        Platform::Prefs::GetString(mc_oSelectedLanguageCodeSaveKey, mc_oUndefinedLanguageCode);
    // The choice made at start is not stored: only an explicit choice is.
    SelectLanguageCode(stored == mc_oUndefinedLanguageCode ? InitialLanguageCode()
                                                           : AcceptedCode(stored, "stored"));
}

void Language::SetSelectedLanguageCode(std::string_view code)
{
    if (!IsSupportedLanguageCode(code))
    {
        // The code has just failed the check, so this logs it and yields the initial code. The
        // preference is left alone: an earlier stored choice still applies at the next start.
        SelectLanguageCode(AcceptedCode(code, "given"));
        return;
    }
    Platform::Prefs::SetString(mc_oSelectedLanguageCodeSaveKey, code);
    SelectLanguageCode(std::string(code));
}

std::string Language::DefaultLanguageCode() const
{
    for (const LanguageDefinition& definition : supportedLanguages)
    {
        if (definition.systemLanguage == defaultSystemLanguage)
        {
            return definition.languageCode;
        }
    }
    // Must come before the use of front() below, which needs a non-empty list.
    if (supportedLanguages.empty())
    {
        Log::Error("Language: no supported language; the default code stays \"" +
                   std::string(Localisation::INITIAL_DEFAULT_LANGUAGE_CODE) + "\".");
        return std::string(Localisation::INITIAL_DEFAULT_LANGUAGE_CODE);
    }
    Log::Error("Language: the default system language " + defaultSystemLanguage +
               " is not supported; using \"" + supportedLanguages.front().languageCode + "\".");
    return supportedLanguages.front().languageCode;
}

std::string Language::InitialLanguageCode() const
{
    // Outside the editor the override is ignored, even when its flag is set.
    const bool overridden = overrideSystemLanguageInEditor && Platform::Application::IsEditor();
    const SystemLanguage system =
        overridden ? editorOverrideSystemLanguage : Platform::Application::SystemLanguage();
    if (auto it = languageDefinitionBySystemLanguage.find(system);
        it != languageDefinitionBySystemLanguage.end())
    {
        return it->second.languageCode;
    }
    return DefaultLanguageCode();
}

bool Language::IsSupportedLanguageCode(std::string_view code) const
{
    for (const LanguageDefinition& definition : supportedLanguages)
    {
        if (definition.languageCode == code)
        {
            return true;
        }
    }
    return false;
}

std::string Language::AcceptedCode(std::string_view code, std::string_view origin) const
{
    if (IsSupportedLanguageCode(code))
    {
        return std::string(code);
    }
    std::string initial = InitialLanguageCode();
    Log::Warning("Language: the " + std::string(origin) + " language code \"" + std::string(code) +
                 "\" is not supported; using \"" + initial + "\".");
    return initial;
}

void Language::SelectLanguageCode(const std::string& code)
{
    // Selecting the same code again ends here, so listeners do not redo their work.
    if (code == selectedLanguageCode)
    {
        return;
    }
    selectedLanguageCode = code;
    // Localisation must know the code before the event is raised: LanguageFollower reads it from
    // there, not from this object, when it shows itself again.
    Localisation::SetSelectedLanguageCode(code);
    onLanguageChange.Invoke();
}

} // namespace UniLocalisation
