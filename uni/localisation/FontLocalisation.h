#pragma once
// Per-language fonts for world texts (singleton kept across scene loads). Each language may have a
// scheme: a list of fonts whose position i stands in for font i of the reference language's
// scheme. Languages without a scheme use the "fallback" scheme, else the reference one. The map
// from reference fonts to the current language's fonts follows the selected language.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Font.h"
#include "platform/render/TextMesh.h"
#include "uni/localisation/TextCase.h"

namespace UniLocalisation
{

struct LanguageFont
{
    std::shared_ptr<Platform::Font> font;
    // The text mesh's character size grows by this share (0.1 = 10 % larger).
    float characterScaleOffset{0.0f};
    ETextCase textCase{ETextCase::Free};
    Platform::FontStyle fontStyle{Platform::FontStyle::Normal};

    friend bool operator==(const LanguageFont&, const LanguageFont&) = default;
};

struct FontLocalisationSchemeValues
{
    std::vector<LanguageFont> fonts;

    friend bool operator==(const FontLocalisationSchemeValues&,
                           const FontLocalisationSchemeValues&) = default;
};

// A scene component holding one language's fonts.
class FontLocalisationScheme : public Platform::Component, public FontLocalisationSchemeValues
{
public:
    FontLocalisationScheme() = default;
    FontLocalisationScheme(const FontLocalisationScheme& other)
        : Platform::Component(other), FontLocalisationSchemeValues(other)
    {
    }
};

struct LanguageFonts
{
    static constexpr std::string_view FALLBACK_CODE = "fallback";

    std::string languageCode;
    Platform::Handle<FontLocalisationScheme> fontLocalisationScheme;

    // Empty when the scheme is missing.
    const std::vector<LanguageFont>& Fonts() const;

    friend bool operator==(const LanguageFonts&, const LanguageFonts&) = default;
};

// What a text mesh had when its component was created.
struct TextMeshFontParameters
{
    std::shared_ptr<Platform::Font> font;
    float characterSize{1.0f};

    void CopyFrom(const Platform::TextMesh& a_rTextMesh)
    {
        font = a_rTextMesh.GetFont();
        characterSize = a_rTextMesh.CharacterSize();
    }

    // Takes the world text of the component's object and copies its values; false (logged) when
    // the object has none.
    bool TakeTextMesh(const Platform::Component& owner, Platform::Handle<Platform::TextMesh>& textMesh);

    friend bool operator==(const TextMeshFontParameters&, const TextMeshFontParameters&) = default;
};

struct FontLocalisationValues
{
    static constexpr std::string_view REFERENCE_LANGUAGE_CODE = "en";
    // Designer values.
    std::string referenceLanguageCode{REFERENCE_LANGUAGE_CODE};
    std::vector<LanguageFonts> languageFonts;
    std::map<std::string, LanguageFonts, std::less<>> fontSchemeByLanguageCode;
    std::map<std::shared_ptr<Platform::Font>, LanguageFont> referenceFontToCurrentLanguageFont;

    friend bool operator==(const FontLocalisationValues&, const FontLocalisationValues&) = default;
};

class FontLocalisation : public Platform::Behaviour, public FontLocalisationValues
{
public:
    FontLocalisation() = default;
    FontLocalisation(const FontLocalisation& other)
        : Platform::Behaviour(other), FontLocalisationValues(other)
    {
    }

    static FontLocalisation* Instance() { return instance.Get(); }

    // With both a font localisation and a language: the current language's font, material,
    // character size and text case for a text mesh created with `initial`. Otherwise nothing.
    static void ApplyFontLocalisation(Platform::TextMesh& a_rTextMesh, const TextMeshFontParameters& initial);

    // Maps the reference fonts to those of the selected language.
    void BuildFontMap();

    void OnCreated() override;

private:
    const LanguageFonts* FindScheme(std::string_view code) const;

    static inline Platform::Handle<FontLocalisation> instance;

    // The language the map was built for.
    std::string m_mappedLanguageCode;
};

} // namespace UniLocalisation
