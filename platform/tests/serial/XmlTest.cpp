/*
 * Exercises XmlDocument and its element views on small literal texts: lookup by name and by
 * sibling order, reads of things that are absent, strict integer parsing, rejection of malformed
 * input and the handling of entities. Parsing reports failure through a Result, whereas lookups on
 * a parsed document answer with empty values.
 */
#include <gtest/gtest.h>

#include "platform/serial/XmlDocument.h"

namespace Platform::Serial
{
namespace
{

const char* MAP = R"(<?xml version="1.0" encoding="UTF-8"?>
<map width="9" height="12" tilewidth="64" scale="0.5">
 <tileset firstgid="1" name="ground"/>
 <layer name="floor"><data encoding="csv">1,2,3</data></layer>
 <!-- a comment between elements -->
 <layer name="walls"><data><![CDATA[4,5]]></data></layer>
</map>)";

TEST(Xml, ElementsAttributesAndText)
{
    const Result<XmlDocument> parsed = XmlDocument::Parse(MAP);
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    const XmlElement map = parsed.Get().Root();
    EXPECT_EQ(map.Name(), "map");
    int width = 0;
    EXPECT_TRUE(map.GetIntAttribute("width", width));
    EXPECT_EQ(width, 9);
    float scale = 0;
    EXPECT_TRUE(map.GetFloatAttribute("scale", scale));
    EXPECT_EQ(scale, 0.5f);
    EXPECT_EQ(map.Child("tileset").Attribute("name"), "ground");

    // The first layer holds plain text and the second a CDATA section; both have to read the same
    // way.
    const std::vector<XmlElement> layers = map.Children("layer");
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].Attribute("name"), "floor");
    EXPECT_EQ(layers[0].Child("data").Text(), "1,2,3");
    EXPECT_EQ(layers[1].Child("data").Text(), "4,5");
    // The tileset and two layers count; the comment and the whitespace between elements do not.
    // The sibling walk below likewise steps over the comment to reach "walls".
    EXPECT_EQ(map.Children().size(), 3u);
    EXPECT_EQ(map.FirstChild().NextSibling("layer").NextSibling().Attribute("name"), "walls");
}

TEST(Xml, MissingThingsReadAsEmpty)
{
    const XmlDocument document = XmlDocument::Parse(MAP).Get();
    // A failed lookup gives an empty element that can be queried further, so chained calls need no
    // check at each step.
    const XmlElement missing = document.Root().Child("objectgroup");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Name(), "");
    EXPECT_EQ(missing.Child("x").Attribute("y"), "");
    EXPECT_TRUE(missing.Children().empty());
    EXPECT_FALSE(document.Root().HasAttribute("depth"));
    EXPECT_EQ(document.Root().Attribute("depth"), "");
    EXPECT_FALSE(XmlDocument().Root());
}

TEST(Xml, IntegerAttributesAreStrict)
{
    const XmlDocument document =
        XmlDocument::Parse(
            R"(<a ok="-12" plus="+1" blank=" 3" unit="12px" float="1.5" huge="99999999999" />)")
            .Get();
    const XmlElement a = document.Root();
    int value = 5;
    EXPECT_TRUE(a.GetIntAttribute("ok", value));
    EXPECT_EQ(value, -12);
    for (const char* name : {"plus", "blank", "unit", "float", "huge", "missing"})
    {
        // Reset before each call so that the second check proves a failed read leaves the caller's
        // value alone. "huge" is 99999999999, beyond the 32-bit maximum of 2147483647.
        value = 5;
        EXPECT_FALSE(a.GetIntAttribute(name, value)) << name;
        EXPECT_EQ(value, 5) << name;
    }
}

TEST(Xml, MalformedTextIsAnError)
{
    for (const char* text : {"", "<a>", "<a></b>", "<a x=1/>", "text only"})
    {
        const Result<XmlDocument> parsed = XmlDocument::Parse(text);
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_NE(parsed.Error().find("XML"), std::string::npos);
    }
}

TEST(Xml, DeclaredEntitiesAreNeverExpanded)
{
    const char* text = R"(<!DOCTYPE r [<!ENTITY big "boom"><!ENTITY ext SYSTEM "file:///etc/passwd">]>)"
                       R"(<r a="&big;">&ext;&amp;&#65;</r>)";
    // The document type is accepted, but references to its entities stay as literal text, the
    // external one included. The predefined &amp; and the character reference &#65; are still
    // decoded, to "&" and "A".
    const Result<XmlDocument> parsed = XmlDocument::Parse(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed.Get().Root().Text(), "&ext;&A");
    EXPECT_EQ(parsed.Get().Root().Attribute("a"), "&big;");
}

} // namespace
} // namespace Platform::Serial
