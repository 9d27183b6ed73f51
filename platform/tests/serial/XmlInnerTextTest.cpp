/*
 * Checks that InnerText joins text and CDATA of the whole subtree in document order, while Text
 * stops before the first nested element.
 */
#include <gtest/gtest.h>

#include "platform/serial/XmlDocument.h"

using namespace Platform::Serial;

TEST(XmlInnerText, KeepsTextAroundAndInsideNestedElements)
{
    auto doc = XmlDocument::Parse("<s>Hello <b>World</b>! <![CDATA[<raw>]]></s>");
    ASSERT_TRUE(doc.Ok());
    EXPECT_EQ(doc.Get().Root().InnerText(), "Hello World! <raw>");
    EXPECT_EQ(doc.Get().Root().Text(), "Hello ");
    EXPECT_EQ(XmlElement().InnerText(), "");
}
