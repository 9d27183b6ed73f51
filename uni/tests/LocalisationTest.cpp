/*
 * Tests the string lookup itself, through the static functions of Localisation and without a
 * Language component. Temporary resource files are written under uni/Localisation in a folder
 * named after the language code, and a lookup with that code loads them into a table. From there
 * the tests follow the fallback from the asked language to the default and then to the id. Others
 * feed in duplicates, damaged XML, entities, odd codes and links, and expect a logged error or
 * plain text instead of a failure. The last test uses the program's own English texts in place of
 * temporary files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "uni/localisation/Localisation.h"
#include "uni/tests/TempAssets.h"

using Platform::LogCapture;
using Platform::LogLevel;
using UniLocalisation::Localisation;

namespace
{
// The XML declaration must be the very first thing in a document, so the body goes after it. Tests
// that need another root or a DOCTYPE write the whole document themselves.
std::string Xml(std::string_view body)
{
    return "<?xml version=\"1.0\"?>\n<Strings>" + std::string(body) + "</Strings>";
}

// Counts error lines alone, so warnings and notices logged by the same load do not disturb an
// exact count.
int ErrorCount(const LogCapture& log)
{
    int count = 0;
    for (const auto& line : log.Lines())
    {
        count += line.level == LogLevel::Error ? 1 : 0;
    }
    return count;
}

class LocalisationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        files.Strings("en", "Strings.xml",
                      Xml(R"(<String id="play">Play</String><String id="quit">Quit</String>)"));
        files.Strings("fr", "Strings.xml", Xml(R"(<String id="play">Jouer</String>)"));
        // No Language component exists here to set the default code, so the fixture does it.
        // Lookups of "quit" in French depend on it.
        Localisation::SetDefaultLanguageCode("en");
    }

    UniTests::TempAssets files;
};
} // namespace

TEST_F(LocalisationTest, LookupFallsBackToTheDefaultLanguageThenToTheId)
{
    LogCapture log;
    EXPECT_EQ(Localisation::GetString("play", "fr"), "Jouer");
    EXPECT_EQ(Localisation::GetString("quit", "fr"), "Quit");
    EXPECT_EQ(Localisation::GetString("missing", "fr"), "missing");
    EXPECT_EQ(Localisation::GetString("missing", "en"), "missing");

    // A code without resources has an empty table: everything comes from the default language.
    EXPECT_EQ(Localisation::GetString("play", "de"), "Play");
    EXPECT_EQ(Localisation::GetString("missing", "de"), "missing");
    // Two lookups were made with "de" but one message is expected: the empty table is kept after
    // the first, so the missing folder is not reported for each string.
    EXPECT_EQ(log.Count("no resources for language code \"de\""), 1);
}

TEST_F(LocalisationTest, LookupsUseTheSelectedCodeOnceOneIsSet)
{
    // Before a code is selected, the lookup without a language argument works with "en-GB".
    EXPECT_EQ(Localisation::SelectedLanguageCode(), "en-GB");
    EXPECT_EQ(Localisation::GetString("play"), "Play"); // en-GB has no folder: the default's text
    Localisation::SetSelectedLanguageCode("fr");
    EXPECT_EQ(Localisation::GetString("play"), "Jouer");
}

// Elements count when they are named exactly "String" and carry an id, however deep they lie.
// Markup inside a string is dropped but its text is kept, so "Hello <b>World</b>" becomes "Hello
// World".
TEST_F(LocalisationTest, StringsAreFoundAtAnyDepthWithEntitiesDecoded)
{
    files.Strings("it", "Nested.xml",
                  R"(<Root><Group><String id="food">Fish &amp; chips &#233;</String></Group>
        <String>no id, skipped</String><string id="lower">names are case-sensitive</string>
        <String id="styled">Hello <b>World</b></String><Other id="other">ignored</Other></Root>)");
    const auto& table = Localisation::GetLanguage("it");
    // "food" and "styled" are stored. The element without an id, the lower-case "string" and
    // "Other" are passed over.
    EXPECT_EQ(table.stringById.size(), 2u);
    EXPECT_EQ(Localisation::GetString("food", "it"), "Fish & chips \xC3\xA9");
    EXPECT_EQ(Localisation::GetString("styled", "it"), "Hello World");
    EXPECT_EQ(Localisation::GetString("lower", "it"), "lower");
    EXPECT_EQ(Localisation::GetString("other", "it"), "other");
}

TEST_F(LocalisationTest, TheFirstOfTwoEqualIdsWinsAndOneErrorIsLogged)
{
    files.Strings("es", "a.xml", Xml(R"(<String id="dup">Primero</String>)"));
    // The clash is between two files of one language: a.xml is read before b.xml, so "Primero"
    // stays and "Segundo" is reported and dropped.
    files.Strings("es", "b.xml", Xml(R"(<String id="dup">Segundo</String>)"));
    LogCapture log;
    EXPECT_EQ(Localisation::GetString("dup", "es"), "Primero");
    EXPECT_EQ(ErrorCount(log), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The translation for dup in es Already exist : Primero\n"
                                              "The new translation : Segundo will be ignored."));
}

TEST_F(LocalisationTest, ADamagedResourceIsLoggedAndTheOthersStillLoad)
{
    files.Strings("pt", "broken.xml", "<Strings><String id=\"a\">unclosed</Strings>");
    files.Strings("pt", "good.xml", Xml(R"(<String id="b">Bom</String>)"));
    // A file that is not XML must be left alone. Were it parsed too, the error count below would
    // be 2.
    files.Strings("pt", "notes.md", "not a text resource");
    LogCapture log;
    EXPECT_EQ(Localisation::GetString("b", "pt"), "Bom");
    EXPECT_EQ(ErrorCount(log), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error parsing : brokenMsg : "));
}

TEST_F(LocalisationTest, ExternalEntitiesAreNeverLoaded)
{
    files.WriteOutside("secret.txt", "TOP-SECRET-MARKER");
    // The address points at a file that does exist, so a parser that followed it would bring the
    // marker into the text.
    const std::string secret = "file://" + (files.Base() / "secret.txt").string();
    // The document still parses; a reference to an undeclared or external entity stays as written.
    const struct
    {
        // Each document gets its own code and so a table of its own. The three rows cover a
        // general entity, a parameter entity and an external DTD.
        const char* code;
        std::string xml;
        const char* text;
    } cases[] = {
        {"x1",
         "<!DOCTYPE Strings [<!ENTITY xxe SYSTEM \"" + secret +
             "\">]><Strings><String id=\"s\">&xxe;</String></Strings>",
         "&xxe;"},
        {"x2",
         "<!DOCTYPE Strings [<!ENTITY % p SYSTEM \"" + secret +
             "\"> %p;]><Strings><String id=\"s\">x</String></Strings>",
         "x"},
        {"x3",
         "<!DOCTYPE Strings SYSTEM \"" + secret + "\"><Strings><String id=\"s\">&secret;</String></Strings>",
         "&secret;"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        files.Strings(c.code, "Strings.xml", c.xml);
        const std::string text = Localisation::GetString("s", c.code);
        EXPECT_EQ(text.find("TOP-SECRET-MARKER"), std::string::npos);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(LocalisationTest, ACodeShapedLikeAPathReadsNothingOutsideTheResourceRoot)
{
    // Strings that a code escaping its folder would reach.
    files.WriteOutside("evil/Strings.xml", Xml(R"(<String id="secret">leaked</String>)"));
    // Lies inside the asset root but beside the language folders: "../evil" from uni/Localisation
    // would reach it, while "../../../evil" climbs past Localisation, uni and the root itself.
    files.Write("uni/evil/Strings.xml", Xml(R"(<String id="secret">leaked</String>)"));
    for (const char* code :
         {"../../../evil", "../evil", "..", "/etc", "en/../../evil", "en\\..", "", "en GB"})
    {
        SCOPED_TRACE(code);
        LogCapture log;
        // A refused code still gives an answer, the id, so a caller needs no special case for it.
        EXPECT_EQ(Localisation::GetString("secret", code), "secret");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "language code refused"));
    }
    EXPECT_TRUE(Localisation::IsSafeLanguageCode("en-GB"));
    EXPECT_TRUE(Localisation::IsSafeLanguageCode("zh_Hant"));
}

TEST_F(LocalisationTest, AResourceLinkedFromOutsideTheRootIsSkipped)
{
    files.WriteOutside("outside.xml", Xml(R"(<String id="secret">leaked</String>)"));
    std::filesystem::create_directories(files.Root() / "uni/Localisation/nl");
    // The link's own path looks like any other resource of "nl", so the code and the file name
    // reveal nothing; it is the target that lies outside.
    std::filesystem::create_symlink(files.Base() / "outside.xml",
                                    files.Root() / "uni/Localisation/nl/link.xml");
    files.Strings("nl", "Strings.xml", Xml(R"(<String id="play">Spelen</String>)"));
    LogCapture log;
    EXPECT_EQ(Localisation::GetString("secret", "nl"), "secret");
    // Just the link is skipped. The ordinary file in the same folder still loads.
    EXPECT_EQ(Localisation::GetString("play", "nl"), "Spelen");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lies outside the asset root"));
}

// Lines keep their order and their breaks, including empty lines and a final break: "abc\n\nd\n"
// gives "cba\n\nd\n". The last literal is split in two because a hex escape takes in as many hex
// digits as follow, so a "1" directly behind it would become part of the escape.
TEST(LocalisationTextTest, FlipStringReversesEachLineAndKeepsTheLines)
{
    EXPECT_EQ(Localisation::FlipString("ab\ncd"), "ba\ndc");
    EXPECT_EQ(Localisation::FlipString("abc\n\nd\n"), "cba\n\nd\n");
    // Characters, not bytes: the two-byte e-acute stays whole.
    EXPECT_EQ(Localisation::Reverse("\xC3\xA9"
                                    "1"),
              "1\xC3\xA9");
}

TEST(ShippedLocalisationTest, TheEnglishTextsParseWithoutErrors)
{
    // Starts before the table is asked for, so errors from loading it are counted.
    LogCapture log;
    const auto& english = Localisation::GetLanguage("en");
    EXPECT_EQ(ErrorCount(log), 0);
    EXPECT_FALSE(english.stringById.empty());
    EXPECT_EQ(Localisation::GetString("tap_to_play", "en"), "Tap to play");
}
