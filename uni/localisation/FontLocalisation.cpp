/*
 * Swaps the fonts of world texts to suit the selected language. On creation the designer's list is
 * indexed by language code and a map from reference fonts to the current language's fonts is
 * built. ApplyFontLocalisation then looks up a text's original font in that map, rebuilding it
 * first when the selected code differs from the one it was built for, so no language listener is
 * needed here. Callers must pass the values the text had at creation, as a font already swapped
 * need not be a key.
 */
#include "uni/localisation/FontLocalisation.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "uni/SingletonClaim.h"
#include "uni/localisation/Language.h"
#include "uni/localisation/TextMeshCase.h"

namespace UniLocalisation
{

const std::vector<LanguageFont>& LanguageFonts::Fonts() const
{
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<LanguageFont> s_none;
    return fontLocalisationScheme ? fontLocalisationScheme->fonts : s_none;
}

bool TextMeshFontParameters::TakeTextMesh(const Platform::Component& owner,
                                          Platform::Handle<Platform::TextMesh>& textMesh)
{
    textMesh = owner.GetSceneObject().GetComponent<Platform::TextMesh>();
    if (!textMesh)
    {
        Platform::Log::Warning("Localised world text on \"" + owner.GetName() + "\" has no text mesh.");
        return false;
    }
    CopyFrom(*textMesh);
    return true;
}

void FontLocalisation::OnCreated()
{
    if (!Uni::ClaimSingleton(instance, *this))
    {
        return;
    }
    Platform::SceneObject::DontDestroyOnLoad(&GetSceneObject());
    fontSchemeByLanguageCode.clear();
    for (const LanguageFonts& fonts : languageFonts)
    {
        // For a code listed twice, the first entry is kept.
        fontSchemeByLanguageCode.try_emplace(fonts.languageCode, fonts);
    }
    BuildFontMap();
}

const LanguageFonts* FontLocalisation::FindScheme(std::string_view code) const
{
    auto it = fontSchemeByLanguageCode.find(code);
    return it != fontSchemeByLanguageCode.end() ? &it->second : nullptr;
}

void FontLocalisation::BuildFontMap()
{
    referenceFontToCurrentLanguageFont.clear();
    const Language* language = Language::Instance();
    // Noted before the early return below; otherwise a missing reference scheme would cause a
    // rebuild on every apply.
    m_mappedLanguageCode = language ? language->SelectedLanguageCode() : std::string();

    const LanguageFonts* reference = FindScheme(referenceLanguageCode);
    if (!reference)
    {
        return;
    }
    const LanguageFonts* current = language ? FindScheme(m_mappedLanguageCode) : nullptr;
    if (!current)
    {
        current = FindScheme(LanguageFonts::FALLBACK_CODE);
    }
    if (!current)
    {
        current = reference;
    }
    const std::vector<LanguageFont>& referenceFonts = reference->Fonts();
    const std::vector<LanguageFont>& currentFonts = current->Fonts();
    for (std::size_t i = 0; i < referenceFonts.size(); ++i)
    {
        // A null key would match every text created without a font.
        if (!referenceFonts[i].font)
        {
            continue;
        }
        // Reference fonts A, B, C with current fonts X, Y give A to X, B to Y, and C to its own
        // reference entry.
        referenceFontToCurrentLanguageFont.try_emplace(
            referenceFonts[i].font, i < currentFonts.size() ? currentFonts[i] : referenceFonts[i]);
    }
}

void FontLocalisation::ApplyFontLocalisation(Platform::TextMesh& a_rTextMesh,
                                             const TextMeshFontParameters& initial)
{
    FontLocalisation* self = Instance();
    const Language* language = Language::Instance();
    if (!self || !language)
    {
        return;
    }
    if (self->m_mappedLanguageCode != language->SelectedLanguageCode())
    {
        self->BuildFontMap();
    }
    auto it = self->referenceFontToCurrentLanguageFont.find(initial.font);
    if (it == self->referenceFontToCurrentLanguageFont.end())
    {
        return;
    }
    const LanguageFont& entry = it->second;
    a_rTextMesh.SetFont(entry.font);
    a_rTextMesh.SetSharedMaterial(entry.font ? entry.font->GetMaterial() : nullptr);
    // Scaled from the initial size, so repeated applies do not add up: 2.0 with an offset of 0.1
    // gives 2.2 each time.
    a_rTextMesh.SetCharacterSize(initial.characterSize * (1.0f + entry.characterScaleOffset));
    a_rTextMesh.SetFontStyle(entry.fontStyle);
    a_rTextMesh.GetSceneObject().GetOrAddComponent<TextMeshCase>()->textCase = entry.textCase;
}

} // namespace UniLocalisation
