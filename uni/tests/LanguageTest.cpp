/*
 * Checks how the language of a run is chosen, stored and passed on to the texts and fonts on
 * screen. The fixture writes small string tables for English, French and German, and
 * CreateLanguage builds the component that picks one of their codes from the stored preference,
 * the editor override or the device language. The device language, the platform and the stored
 * code must be in place before that component is created, since the choice is already made when
 * creation returns. Later changes go through the Language component, and tests then read the
 * outcome from Localisation, Prefs, the log or a text component. Case changes on world texts need
 * one more step, a frame run with StepFrames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Settings.h"
#include "platform/render/Font.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/TestScene.h"
#include "platform/ui/Text.h"
#include "uni/localisation/FontLocalisation.h"
#include "uni/localisation/Language.h"
#include "uni/localisation/Localisation.h"
#include "uni/localisation/LocalisedTextMesh.h"
#include "uni/localisation/LocalisedTextMeshFont.h"
#include "uni/localisation/LocalisedUIText.h"
#include "uni/localisation/TextMeshCase.h"
#include "uni/tests/TempAssets.h"

using namespace UniLocalisation;
using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Prefs;
using Platform::SceneObject;

namespace
{
// Tests read and write Prefs under this key directly, so what is stored is checked apart from what
// the component reports.
constexpr std::string_view KEY = Language::mc_oSelectedLanguageCodeSaveKey;

// GoogleTest builds a new fixture object for each test, so each one starts with its own set of
// string files.
class LanguageTest : public ::testing::Test
{
protected:
    // The gaps between the tables matter: "quit" is missing in French and German, and "fish" in
    // German. Lookups that should fall back to English depend on them, so filling a gap here would
    // empty those checks of meaning.
    void SetUp() override
    {
        files.Strings("en", "Strings.xml",
                      R"(<Strings><String id="play">Play</String><String id="quit">Quit</String>
                         <String id="fish">fish</String></Strings>)");
        // The entity &#233; is U+00E9, which is the two bytes C3 A9 in UTF-8. The case test
        // compares against those bytes.
        files.Strings(
            "fr", "Strings.xml",
            R"(<Strings><String id="play">Jouer</String><String id="fish">&#233;t&#233;</String></Strings>)");
        files.Strings("de", "Strings.xml", R"(<Strings><String id="play">Spielen</String></Strings>)");
    }

    static void SetSystemLanguage(std::string_view language)
    {
        Platform::Settings::Set("app.system_language", language);
    }

    // English (the default), French and German.
    static Language* CreateLanguage(bool editorOverride = false, std::string_view editorLanguage = "English")
    {
        // The fields are filled in the callback rather than on the returned pointer, because
        // callers read the selected code straight after this call. Values set later would miss the
        // choice made at start.
        return SceneObject::Create("Language")
            ->AddComponentWith<Language>(
                [&](Language& language)
                {
                    language.supportedLanguages = {{"English", "en"}, {"French", "fr"}, {"German", "de"}};
                    language.overrideSystemLanguageInEditor = editorOverride;
                    language.editorOverrideSystemLanguage = editorLanguage;
                });
    }

    // Owns the files on which the lookups depend, so it has to outlive each Language created in a
    // test.
    UniTests::TempAssets files;
};
} // namespace

// Each row is a separate start of the program. A stored code wins when it matches a supported code
// exactly; otherwise the device language decides, and English is the last resort. For example,
// "es" stored on a Japanese device fails both steps and ends at "en".
TEST_F(LanguageTest, TheLanguageIsChosenFromTheStoredCodeOrTheDevice)
{
    const struct
    {
        const char* name;
        const char* system;
        // An absent value means that the key does not exist, while "" means that it exists and
        // holds nothing. The two differ: the first start is silent, the second logs a refusal.
        std::optional<std::string> stored;
        const char* expected;
        // Expected warning about the stored code. An unsupported device language alone gives no
        // such warning, as the Japanese first run shows.
        bool refused;
    } cases[] = {
        {"first run, device language supported", "French", std::nullopt, "fr", false},
        {"first run, device language not supported", "Japanese", std::nullopt, "en", false},
        {"stored code valid", "French", "de", "de", false},
        {"stored code of the default language", "German", "en", "en", false},
        {"stored code unknown", "French", "es", "fr", true},
        {"stored code unknown, device not supported", "Japanese", "es", "en", true},
        {"stored code shaped like a path", "German", "../../etc", "de", true},
        {"stored code with a folder inside", "French", "fr/../../..", "fr", true},
        {"stored code empty", "French", "", "fr", true},
        {"stored code differing in case", "French", "DE", "fr", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A Language left from the previous row would make the next one a duplicate, and its
        // stored code would leak into a first-run row. The reset therefore comes first, and the
        // asset root is set again after it so that the files from SetUp are still found.
        Platform::Testing::ResetAll();
        Platform::Resources::SetAssetRoot(files.Root().string());
        SetSystemLanguage(c.system);
        if (c.stored)
        {
            Prefs::SetString(KEY, *c.stored);
        }
        // Capture has to begin before the component is created, since the refusal is logged during
        // creation.
        LogCapture log;
        Language* language = CreateLanguage();

        EXPECT_EQ(language->SelectedLanguageCode(), c.expected);
        EXPECT_EQ(Localisation::SelectedLanguageCode(), c.expected);
        EXPECT_EQ(Localisation::DefaultLanguageCode(), "en");
        EXPECT_EQ(log.Contains(LogLevel::Warning, "is not supported"), c.refused);
        // The choice made at start is never stored; a refused stored code is left as it was.
        EXPECT_EQ(Prefs::HasKey(KEY), c.stored.has_value());
        if (c.stored)
        {
            EXPECT_EQ(Prefs::GetString(KEY), *c.stored);
        }
    }
}

// The device says French and the override says German, so "de" can come from the override alone.
TEST_F(LanguageTest, InTheEditorTheOverrideStandsForTheDevice)
{
    SetSystemLanguage("French");
    Platform::Application::SetPlatform(Platform::RuntimePlatform::Editor);
    EXPECT_EQ(CreateLanguage(true, "German")->SelectedLanguageCode(), "de");
}

// Same device language and same override flag as in the editor test, but without the editor
// platform. The result turns from "de" to "fr", so the flag by itself is not enough.
TEST_F(LanguageTest, AnOverrideOutsideTheEditorIsIgnored)
{
    SetSystemLanguage("French");
    EXPECT_EQ(CreateLanguage(true, "German")->SelectedLanguageCode(), "fr");
}

// Follows one choice through the event, the store, the lookups and a restart.
TEST_F(LanguageTest, AChosenCodeIsStoredAndSelectedAtTheNextStart)
{
    Language* language = CreateLanguage();
    int changes = 0;
    // Counts notifications, so that a change can be told from a repeated selection of the same
    // code.
    Language::onLanguageChange.Add([&] { ++changes; });

    language->SetSelectedLanguageCode("de");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Prefs::GetString(KEY), "de");
    EXPECT_EQ(Localisation::GetString("play"), "Spielen");
    // Missing in German: the default language's text, then the id.
    EXPECT_EQ(Localisation::GetString("quit"), "Quit");
    EXPECT_EQ(Localisation::GetString("nowhere"), "nowhere");

    // Selecting the code already in use raises no second event, so listeners do not redo their
    // work.
    language->SetSelectedLanguageCode("de");
    EXPECT_EQ(changes, 1);

    // The restart is imitated by destroying the object at once. With a deferred removal the old
    // instance would still be registered, and the next component would count as a second
    // singleton.
    Platform::Object::DestroyImmediate(&language->GetSceneObject());
    EXPECT_EQ(Language::Instance(), nullptr);
    EXPECT_EQ(CreateLanguage()->SelectedLanguageCode(), "de");
}

// A refused code does not keep the current language: the selection goes from "de" to the device's
// "fr". The store keeps "de", so a bad code from outside cannot overwrite the player's own choice.
TEST_F(LanguageTest, AGivenCodeThatIsNotSupportedIsRefusedAndNotStored)
{
    SetSystemLanguage("French");
    Language* language = CreateLanguage();
    language->SetSelectedLanguageCode("de");
    for (const char* code : {"../../etc", "es", "", "/de"})
    {
        SCOPED_TRACE(code);
        // Selects German again in each round. Without it the second round would start at "fr", and
        // the check for "fr" would pass even if the call did nothing.
        language->SetSelectedLanguageCode("de");
        LogCapture log;
        language->SetLanguageCodeFromHTML(code);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not supported; using \"fr\""));
        EXPECT_EQ(language->SelectedLanguageCode(), "fr");
        EXPECT_EQ(Prefs::GetString(KEY), "de");
    }
}

// The first instance stays in charge and the newcomer goes, together with the scene object that
// carries it.
TEST_F(LanguageTest, ASecondLanguageWarnsAndRemovesItsObject)
{
    Language* first = CreateLanguage();
    LogCapture log;
    Language* second = CreateLanguage();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A singleton can only be instantiated once!"));
    // The handle is taken while the object still exists, because removal waits for the next frame.
    // Afterwards the raw pointer must not be used, whereas the handle can be tested and turns
    // false.
    const Platform::Handle<SceneObject> secondObject(&second->GetSceneObject());
    Platform::Testing::StepFrames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Language::Instance(), first);
}

// "English" has no entry in this list, so the first entry supplies the default code, "fr". This is
// logged as an error, while a refused stored code is a warning.
TEST_F(LanguageTest, ADefaultLanguageThatIsNotSupportedFallsBackToTheFirst)
{
    LogCapture log;
    Language* language = SceneObject::Create("Language")
                             ->AddComponentWith<Language>(
                                 [](Language& l)
                                 {
                                     l.supportedLanguages = {{"French", "fr"}, {"German", "de"}};
                                     l.defaultSystemLanguage = "English";
                                 });
    EXPECT_EQ(language->DefaultLanguageCode(), "fr");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not supported"));
}

// --- texts that follow the language ---

TEST_F(LanguageTest, AUITextShowsTheLocalisedStringAndFollowsLanguageChanges)
{
    Language* language = CreateLanguage();
    SceneObject* label = SceneObject::Create("Label");
    // The label is added before the localising component, which writes to it as soon as it is
    // created: the text is checked without a frame or a language change in between.
    Platform::UI::Text* text = label->AddComponent<Platform::UI::Text>();
    LocalisedUIText* localised = label->AddComponentWith<LocalisedUIText>(
        [](LocalisedUIText& t)
        {
            t.prefix = "> ";
            t.localisedText.localisationID = "play";
            t.suffixe = "!";
        });
    EXPECT_EQ(text->GetText(), "> Play!");

    language->SetSelectedLanguageCode("fr");
    EXPECT_EQ(text->GetText(), "> Jouer!");

    // A change while disabled shows on the next enabling.
    localised->SetEnabled(false);
    language->SetSelectedLanguageCode("de");
    EXPECT_EQ(text->GetText(), "> Jouer!");
    localised->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "> Spielen!");
}

// The case is applied after the lookup and its fallbacks. In French "quit" has no entry, so the
// English "Quit" is found and then lowered to "quit".
TEST_F(LanguageTest, AUITextCanForceItsCase)
{
    const struct
    {
        LocalisedUIText::ECaseMode mode;
        const char* id;
        // Written as UTF-8 bytes. The last two rows rely on the missing-key rule: their ids are in
        // no table, so the id itself is the text whose case is changed.
        const char* expected;
    } cases[] = {
        {LocalisedUIText::ECaseMode::None, "fish", "\xC3\xA9t\xC3\xA9"},
        {LocalisedUIText::ECaseMode::ForceUpperCase, "fish", "\xC3\x89T\xC3\x89"},
        {LocalisedUIText::ECaseMode::ForceLowerCase, "quit", "quit"},
        // A missing key shows the id itself.
        {LocalisedUIText::ECaseMode::ForceUpperCase, "missing_key", "MISSING_KEY"},
        // Letters beyond Latin-1: "привет" and "ΟΔΟΣ" (whose last sigma lower-cases to the final form).
        {LocalisedUIText::ECaseMode::ForceUpperCase, "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
         "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2"},
        {LocalisedUIText::ECaseMode::ForceLowerCase, "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3",
         "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"},
    };
    // French must be selected for "fish" to give the accented text; in English the same id gives
    // "fish", which has no letter beyond ASCII.
    SetSystemLanguage("French");
    CreateLanguage();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        SceneObject* label = SceneObject::Create("Label");
        Platform::UI::Text* text = label->AddComponent<Platform::UI::Text>();
        label->AddComponentWith<LocalisedUIText>(
            [&](LocalisedUIText& t)
            {
                t.localisedText.localisationID = c.id;
                t.caseMode = c.mode;
            });
        EXPECT_EQ(text->GetText(), c.expected);
    }
}

TEST_F(LanguageTest, ATextWithoutALabelIsLoggedAndHarmless)
{
    CreateLanguage();
    LogCapture log;
    SceneObject::Create("Bare")->AddComponent<LocalisedUIText>();
    // The change of language makes sure that a component without a label also gets through an
    // update, not just through its creation.
    Language::Instance()->SetSelectedLanguageCode("fr");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no text label"));
}

namespace
{
// A world text localised with the fonts of its language.
struct FontFixture
{
    // Shared pointers are kept here so that tests can compare a mesh's font by identity with the
    // one a scheme handed out.
    std::shared_ptr<Platform::Font> latin = Platform::Font::Create("Latin");
    std::shared_ptr<Platform::Font> display = Platform::Font::Create("Display");
    std::shared_ptr<Platform::Font> german = Platform::Font::Create("German");

    FontFixture()
    {
        // The display font gets a material of its own, so a test can see that the mesh's material
        // changes along with its font.
        display->SetMaterial(std::make_shared<Platform::Material>());
        SceneObject* holder = SceneObject::Create("Fonts");
        auto* english = holder->AddComponentWith<FontLocalisationScheme>(
            [&](FontLocalisationScheme& s) {
                // The number is a relative change of the mesh's own size: with a size of 2, 0
                // leaves 2, 0.5 gives 3 and -0.5 gives 1. No style is given here, and a mesh using
                // this entry ends up with the normal one.
                s.fonts = {LanguageFont{latin, 0.0f, ETextCase::Free}};
            });
        auto* french = SceneObject::Create("French fonts")
                           ->AddComponentWith<FontLocalisationScheme>(
                               [&](FontLocalisationScheme& s) {
                                   s.fonts = {LanguageFont{display, 0.5f, ETextCase::UpperCase,
                                                           Platform::FontStyle::BoldAndItalic}};
                               });
        auto* fallback = SceneObject::Create("Fallback fonts")
                             ->AddComponentWith<FontLocalisationScheme>(
                                 [&](FontLocalisationScheme& s) {
                                     s.fonts = {LanguageFont{german, -0.5f, ETextCase::LowerCase,
                                                             Platform::FontStyle::Italic}};
                                 });
        // Comes last because its table points at the three schemes, which must exist by then.
        holder->AddComponentWith<FontLocalisation>(
            [&](FontLocalisation& f) {
                // "fallback" is a key of this table and not a language code. It serves languages
                // without an entry, such as "de" in the world text test.
                f.languageFonts = {{"en", english}, {"fr", french}, {"fallback", fallback}};
            });
    }
};
} // namespace

// Text, font, material, size and style are right as soon as the component is created or the
// language changes, but the letter case follows a frame later.
TEST_F(LanguageTest, AWorldTextTakesTheFontOfItsLanguageAndFollowsChanges)
{
    SetSystemLanguage("French");
    Language* language = CreateLanguage();
    FontFixture fonts;
    SceneObject* sign = SceneObject::Create("Sign");
    Platform::TextMesh* mesh = sign->AddComponent<Platform::TextMesh>();
    mesh->SetFont(fonts.latin);
    // Sizes are worked out from this 2 and not from the last result. Going from French at 3 to
    // German gives 2 * 0.5 = 1; building on the 3 would give 1.5 and drift with each change.
    mesh->SetCharacterSize(2.0f);
    sign->AddComponentWith<LocalisedTextMesh>([](LocalisedTextMesh& t)
                                              { t.localisedText.localisationID = "play"; });

    EXPECT_EQ(mesh->Text(), "Jouer");
    EXPECT_EQ(mesh->GetFont(), fonts.display);
    EXPECT_EQ(mesh->SharedMaterial(), fonts.display->GetMaterial());
    EXPECT_FLOAT_EQ(mesh->CharacterSize(), 3.0f);
    EXPECT_EQ(mesh->GetFontStyle(), Platform::FontStyle::BoldAndItalic);
    // No test code adds this component; localising the mesh brings it in. It does the case change
    // on the next frame, which is why the text reads "Jouer" before the step and "JOUER" after it.
    ASSERT_NE(sign->GetComponent<TextMeshCase>(), nullptr);
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(mesh->Text(), "JOUER");

    // German has no scheme: the fallback one.
    language->SetSelectedLanguageCode("de");
    EXPECT_EQ(mesh->GetFont(), fonts.german);
    EXPECT_FLOAT_EQ(mesh->CharacterSize(), 1.0f);
    EXPECT_EQ(mesh->GetFontStyle(), Platform::FontStyle::Italic);
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(mesh->Text(), "spielen");

    // Returning to English has to undo what the other schemes did: size 2, normal style, and
    // "Play" in its own mixed case rather than the lowered form.
    language->SetSelectedLanguageCode("en");
    EXPECT_EQ(mesh->GetFont(), fonts.latin);
    EXPECT_FLOAT_EQ(mesh->CharacterSize(), 2.0f);
    EXPECT_EQ(mesh->GetFontStyle(), Platform::FontStyle::Normal);
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(mesh->Text(), "Play");
}

// Here the text belongs to the game and not to a string table, so a language change may alter its
// font and case but not its wording.
TEST_F(LanguageTest, AFontOnlyTextKeepsItsTextAndFollowsTheLanguage)
{
    Language* language = CreateLanguage();
    FontFixture fonts;
    SceneObject* sign = SceneObject::Create("Score");
    Platform::TextMesh* mesh = sign->AddComponent<Platform::TextMesh>();
    mesh->SetFont(fonts.latin);
    mesh->SetText("1234 pts");
    sign->AddComponent<LocalisedTextMeshFont>();
    EXPECT_EQ(mesh->GetFont(), fonts.latin);

    language->SetSelectedLanguageCode("fr");
    EXPECT_EQ(mesh->GetFont(), fonts.display);
    Platform::Testing::StepFrames(1);
    // Digits and spaces have no upper case and pass through unchanged; just the letters differ.
    EXPECT_EQ(mesh->Text(), "1234 PTS");
    // Set again each frame: a text outside Latin-1 ("счёт", score) follows the case too.
    mesh->SetText("\xD1\x81\xD1\x87\xD1\x91\xD1\x82");
    Platform::Testing::StepFrames(1);
    EXPECT_EQ(mesh->Text(), "\xD0\xA1\xD0\xA7\xD0\x81\xD0\xA2");
}

TEST_F(LanguageTest, ASecondFontLocalisationWarnsAndRemovesItsObject)
{
    CreateLanguage();
    SceneObject::Create("Fonts")->AddComponent<FontLocalisation>();
    // Capture starts after the first component exists, so the warning can be put down to the
    // second one.
    LogCapture log;
    SceneObject::Create("More fonts")->AddComponent<FontLocalisation>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A singleton can only be instantiated once!"));
}
