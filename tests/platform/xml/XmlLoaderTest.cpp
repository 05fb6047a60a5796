#include "platform/xml/XmlLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace boltreef::platform::xml {
namespace {

using namespace std::string_literals;

TEST(XmlLoader, RefusesWhatAWellFormedDocumentMayNotHold) {
    struct Case {
        std::string text;
        std::ptrdiff_t offset;
        const char* problem;
    };
    const Case cases[] = {
        {"<data></data><extra/>", 14, "content after the root element <data>"},
        {"<data/>\ntrailing", 8, "content after the root element <data>"},
        {"<data/><![CDATA[x]]>", 16, "content after the root element <data>"},
        {"junk<data/>", 0, "text before the root element"},
        {"<data/>\0garbage<"s, 7, "a NUL character"},
        {"<data>\n<item a=\"1\" b=\"2\" a=\"3\"/></data>", 8, "attribute \"a\" is given twice on <item>"},
        {"<!-- nothing else -->", 0, "no root element"},
        {"", 0, "no root element"},
        {"<data><item></data>", 14, "Start-end tags mismatch"},
    };
    // Offsets are those pugixml gives its nodes (an element's is just after its '<'); stray
    // text is placed on its first visible character.
    for (const Case& c : cases) {
        pugi::xml_document document;
        const std::optional<XmlFault> fault = XmlLoader::load(document, c.text);
        ASSERT_TRUE(fault.has_value()) << c.text;
        EXPECT_EQ(fault->problem, c.problem) << c.text;
        EXPECT_EQ(fault->offset, c.offset) << c.text;
    }
}

TEST(XmlLoader, TakesDeclarationsCommentsAndSpaceAroundTheRoot) {
    pugi::xml_document document;
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE data>\n<!-- a -->\n<data x=\"1\"><b x=\"2\"/></data>\n<!-- b -->\n  ";
    EXPECT_FALSE(XmlLoader::load(document, text).has_value());
    EXPECT_STREQ(document.document_element().name(), "data");
    EXPECT_STREQ(document.document_element().child("b").attribute("x").value(), "2");
}

TEST(XmlLoader, AnyNestingDepthIsCheckedWithoutRecursion) {
    constexpr int DEPTH = 200000;
    std::string text;
    for (int i = 0; i < DEPTH; ++i) text += "<g>";
    text += "<leaf a=\"1\" a=\"2\"/>";
    for (int i = 0; i < DEPTH; ++i) text += "</g>";
    pugi::xml_document document;
    const std::optional<XmlFault> fault = XmlLoader::load(document, text);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->problem, "attribute \"a\" is given twice on <leaf>");
}

}  // namespace
}  // namespace boltreef::platform::xml
