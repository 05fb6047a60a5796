/*
 * Checks that XmlDocument::parse refuses documents with content after the root, a NUL character or
 * a repeated attribute, naming the resource and the line.
 */
#include "game/data/XmlDocument.h"

#include <gtest/gtest.h>

#include "game/data/DataFormatError.h"

using namespace boltreef::game::data;
using namespace std::string_literals;

TEST(XmlDocumentTest, ContentAfterTheRootAndTwiceGivenAttributesAreErrorsWithTheLine) {
    // The s suffix on the NUL case builds a std::string with its full length. A plain literal
    // would end at the NUL and lose the garbage after it.
    const std::pair<std::string, std::string> cases[] = {
        {"<data>\n<content/>\n</data>\n<extra/>", "levels/x.xml:4: not well-formed XML (content after the root element <data>)"},
        {"<data>\n</data>\ntrailing", "levels/x.xml:3: not well-formed XML (content after the root element <data>)"},
        {"<data>\n</data>\0garbage"s, "levels/x.xml:2: not well-formed XML (a NUL character)"},
        {"<data>\n<content>\n<item id=\"McBox1\" x=\"1\" x=\"2\"/></content></data>",
         "levels/x.xml:3: not well-formed XML (attribute \"x\" is given twice on <item>)"},
    };
    for (const auto& [text, error] : cases) {
        try {
            XmlDocument::parse("levels/x.xml", text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const DataFormatError& e) {
            // The whole message is compared, including the detail in brackets.
            EXPECT_EQ(e.what(), error);
        }
    }
}
