/*
 * Feeds small XML documents to SymbolParser::parse and checks either the SymbolSet it returns or
 * the SymbolDocumentError it throws. Several tests share two documents: one holds a colour, a
 * width, a gradient and a style, the other holds symbols that refer to these by name. A
 * parameterized suite pairs broken bodies with the line and wording the error must carry. Other
 * tests build large inputs in loops to pin the limits on nesting and build size. Lines count from
 * 1 within a document, so moving text inside a literal changes what the tests expect.
 */
#include "platform/symbols/SymbolParser.h"

#include <gtest/gtest.h>

#include "platform/symbols/SymbolDocumentError.h"

namespace boltreef::platform::symbols {
namespace {

const char* const PALETTE = R"(<library>
  <color name="ink" value="#1b2a41"/>
  <width name="outline" value="2.5"/>
  <gradient name="metal" type="linear" angle="90">
    <stop offset="0" color="#fff"/><stop offset="1" color="ink/0.5"/>
  </gradient>
  <style name="piece" stroke="ink" width="outline"/>
</library>)";

const char* const PIECES = R"(<library>
  <symbol name="McThing">
    <bounds x="-10" y="-10" w="20" h="20"/>
    <circle name="body" r="10" style="piece" fill="metal"/>
    <circleMarker name="sh_body" r="9"/>
    <rectMarker name="sh_sensor" x="-5" y="-12" w="10" h="4"/>
    <point name="mcEditorMark" x="1" y="2"/>
  </symbol>
  <symbol name="McBlink" frames="10">
    <label frame="1" name="#"/>
    <label frame="4" name="#-"/>
    <layer name="still"><use symbol="McThing"/></layer>
    <layer name="moving">
      <key frame="3" tween="motion" ease="-100"><use name="t" symbol="McThing" x="0"/></key>
      <key frame="7"><use name="t" symbol="McThing" x="40" alpha="0.5"/></key>
    </layer>
  </symbol>
  <symbol name="McButton" kind="button">
    <up><rect w="10" h="10" fill="ink"/></up>
    <hit><rect w="12" h="12" fill="ink"/></hit>
  </symbol>
</library>)";

// Both documents go into one call because PIECES defines no colours or styles of its own: ink,
// outline, metal and piece are found only if names are shared between documents.
SymbolSet parseBoth() {
    return SymbolParser::parse({{"symbols/palette.sym", PALETTE}, {"symbols/pieces.sym", PIECES}});
}

TEST(SymbolParser, ReadsSymbolsWithNamesSharedAcrossDocuments) {
    const SymbolSet set = parseBoth();
    ASSERT_EQ(set.symbols.size(), 3u);
    const Symbol& thing = *set.symbols.at("McThing");
    EXPECT_EQ(thing.kind, Symbol::Kind::Clip);
    // McThing has no frames attribute, no kind and no layer element. The parser is expected to
    // make it a clip of one frame and wrap its content in a single layer with one keyframe.
    EXPECT_EQ(thing.totalFrames, 1);
    ASSERT_EQ(thing.layers.size(), 1u);
    const auto& content = thing.layers[0].keyframes[0].content;
    // The five nodes are the bounds, the circle, the two markers and the point, in document order.
    // The indexes used here and in the marker test depend on that order.
    ASSERT_EQ(content.size(), 5u);
    EXPECT_EQ(content[0].name, "bounds");

    // The style gives the stroke, the explicit fill names the other document's gradient.
    const Primitive& body = content[1].primitives.at(0);
    EXPECT_TRUE(body.stroke.enabled);
    EXPECT_EQ(body.stroke.colour.rgb, 0x1b2a41u);
    EXPECT_DOUBLE_EQ(body.stroke.width, 2.5);
    ASSERT_EQ(body.fill.kind, Fill::Kind::Gradient);
    // The stop is written ink/0.5: a colour name from the palette followed by an opacity, which
    // ends up in alpha.
    EXPECT_DOUBLE_EQ(body.fill.gradient->stops[1].colour.alpha, 0.5);
    // The short form #fff doubles each digit, giving ffffff.
    EXPECT_EQ(body.fill.gradient->stops[0].colour.rgb, 0xffffffu);
    EXPECT_EQ(body.source.document, "symbols/pieces.sym");
    EXPECT_EQ(body.source.line, 4);
}

// A marker turns into a group whose children carry only a name and a position. Circle markers
// number their points from p0 and rectangle markers from p1, so code that looks points up by name
// must know which sort it has.
TEST(SymbolParser, MarkersAreContainersOfNamedPoints) {
    const SymbolSet set = parseBoth();
    const auto& content = set.symbols.at("McThing")->layers[0].keyframes[0].content;
    const Node& circle = content[2];
    EXPECT_EQ(circle.kind, Node::Kind::Group);
    EXPECT_EQ(circle.name, "sh_body");
    ASSERT_EQ(circle.children.size(), 2u);
    EXPECT_EQ(circle.children[0].name, "p0");
    // p0 is the centre and p1 lies on the rim along the x axis. With r="9" and no x or y given,
    // that makes 0 and 9.
    EXPECT_DOUBLE_EQ(circle.children[0].placement.x, 0);
    EXPECT_EQ(circle.children[1].name, "p1");
    EXPECT_DOUBLE_EQ(circle.children[1].placement.x, 9);

    const Node& rect = content[3];
    ASSERT_EQ(rect.children.size(), 4u);
    // The corners run top left, top right, bottom right, bottom left. From x -5, y -12, w 10, h 4
    // the right edge is -5 + 10 = 5 and the lower edge is -12 + 4 = -8.
    const double expected[4][2] = {{-5, -12}, {5, -12}, {5, -8}, {-5, -8}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rect.children[i].name, "p" + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(rect.children[i].placement.x, expected[i][0]);
        EXPECT_DOUBLE_EQ(rect.children[i].placement.y, expected[i][1]);
        EXPECT_TRUE(rect.children[i].children.empty());
    }
    EXPECT_EQ(content[4].name, "mcEditorMark");
    EXPECT_DOUBLE_EQ(content[4].placement.y, 2);
}

TEST(SymbolParser, TimelinesHaveLabelsLayersDurationsAndTweens) {
    const SymbolSet set = parseBoth();
    const Symbol& blink = *set.symbols.at("McBlink");
    EXPECT_EQ(blink.totalFrames, 10);
    EXPECT_EQ(blink.labels.at(1), "#");
    EXPECT_EQ(blink.labels.at(4), "#-");
    ASSERT_EQ(blink.layers.size(), 2u);
    EXPECT_EQ(blink.layers[0].keyframes[0].duration, 10);  // a plain layer spans the timeline
    const auto& keys = blink.layers[1].keyframes;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].frame, 3);
    // A keyframe lasts until the next one starts: 7 - 3 = 4 frames.
    EXPECT_EQ(keys[0].duration, 4);
    EXPECT_TRUE(keys[0].tween);
    // The document gives ease in percent, so -100 is stored as -1.
    EXPECT_DOUBLE_EQ(keys[0].ease, -1);
    // The last keyframe runs to the end of the timeline with its own frame included: 7, 8, 9 and
    // 10 make 4.
    EXPECT_EQ(keys[1].duration, 4);
    EXPECT_DOUBLE_EQ(keys[1].content[0].colourTransform.alphaMultiplier, 0.5);
    // Compared by address: the instance must point at the very Symbol held by the set, not at an
    // equal copy.
    EXPECT_EQ(keys[1].content[0].symbol, set.symbols.at("McThing").get());
}

// The four states become four layers. Over has no element in the document, so it shows the 10 wide
// rectangle of up, while layer 3 keeps the 12 wide one written for hit.
TEST(SymbolParser, ButtonsGetFourStatesMissingOnesLikeUp) {
    const SymbolSet set = parseBoth();
    const Symbol& button = *set.symbols.at("McButton");
    EXPECT_EQ(button.kind, Symbol::Kind::Button);
    ASSERT_EQ(button.layers.size(), 4u);
    EXPECT_EQ(button.layers[1].name, "over");
    EXPECT_DOUBLE_EQ(button.layers[1].keyframes[0].content[0].primitives[0].w, 10);
    EXPECT_DOUBLE_EQ(button.layers[3].keyframes[0].content[0].primitives[0].w, 12);
}

struct BadDocument {
    const char* body;  // inside <library> ... </library>, starting on line 2
    int line;
    const char* problem;
};

class SymbolParserErrors : public ::testing::TestWithParam<BadDocument> {};

// The palette is parsed along with the broken text, so the bodies can use ink without defining it,
// and one of them can clash with it. An exception of another type is not caught here and fails the
// test.
TEST_P(SymbolParserErrors, NameDocumentLineAndProblem) {
    const BadDocument& bad = GetParam();
    const std::string text = std::string("<library>\n") + bad.body + "\n</library>\n";
    try {
        SymbolParser::parse({{"symbols/palette.sym", PALETTE}, {"symbols/bad.sym", text}});
        FAIL() << "no error for: " << bad.body;
    } catch (const SymbolDocumentError& e) {
        EXPECT_EQ(e.document(), "symbols/bad.sym");
        EXPECT_EQ(e.line(), bad.line) << e.what();
        EXPECT_NE(e.problem().find(bad.problem), std::string::npos) << e.what();
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the full message begins with the document and line.
        EXPECT_EQ(std::string(e.what()).rfind("Bad symbol document symbols/bad.sym, line " + std::to_string(bad.line) + ": ", 0), 0u)
            << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SymbolParserErrors,
    ::testing::Values(
        BadDocument{"<symbol name=\"A\">\n<circle r=\"1\" fill=\"ink\">\n</symbol>", 4, "XML is not well formed"},
        BadDocument{"<symbol name=\"A\">\n<circel r=\"1\" fill=\"ink\"/>\n</symbol>", 3, "unknown element <circel>"},
        BadDocument{"<symbol name=\"A\">\n<circle r=\"1\" fil=\"ink\"/>\n</symbol>", 3, "unknown attribute \"fil\" on <circle>"},
        BadDocument{"<symbol name=\"A\"><circle r=\"1\" fill=\"inky\"/></symbol>", 2, "unknown colour \"inky\""},
        BadDocument{"<symbol name=\"A\"><circle r=\"x1\" fill=\"ink\"/></symbol>", 2, "must be a number, not \"x1\""},
        BadDocument{"<symbol name=\"A\"><circle r=\"1\"/></symbol>", 2, "draws nothing"},
        BadDocument{"<symbol name=\"A\"><path d=\"M 0 0 K 1 1\" fill=\"ink\"/></symbol>", 2, "bad path data"},
        BadDocument{"<symbol name=\"A\">\n\n<use symbol=\"McNowhere\"/></symbol>", 4, "unknown symbol \"McNowhere\""},
        BadDocument{"<symbol name=\"A\"><circleMarker name=\"body\" r=\"3\"/></symbol>", 2, "must start with \"sh\""},
        BadDocument{"<symbol name=\"A\"><rect w=\"1\" h=\"1\" fill=\"ink\"/></symbol>\n<symbol name=\"A\"/>", 3,
                    "symbol \"A\" is already defined in symbols/bad.sym, line 2"},
        BadDocument{"<color name=\"ink\" value=\"#000\"/>", 2, "already defined in symbols/palette.sym, line 2"},
        BadDocument{"<symbol name=\"A\">\n<layer><key frame=\"5\"/><key frame=\"2\"/></layer></symbol>", 3,
                    "keyframe 2 must come after frame 5"},
        BadDocument{"<symbol name=\"A\"><layer>\n<key frame=\"1\" tween=\"motion\"><use symbol=\"B\"/></key>\n"
                    "<key frame=\"5\"><use symbol=\"C\"/></key></layer></symbol>\n"
                    "<symbol name=\"B\" kind=\"graphic\"><rect w=\"1\" h=\"1\" fill=\"ink\"/></symbol>\n"
                    "<symbol name=\"C\" kind=\"graphic\"><rect w=\"1\" h=\"1\" fill=\"ink\"/></symbol>",
                    3, "differs in kind, name or symbol"},
        BadDocument{"<symbol name=\"A\"><layer>\n<key frame=\"1\" tween=\"motion\"/></layer></symbol>", 3,
                    "needs a following keyframe"},
        BadDocument{"<symbol name=\"A\" frames=\"3\">\n<label frame=\"4\" name=\"end\"/><layer/></symbol>", 3,
                    "label \"end\" is on frame 4 of 3"},
        BadDocument{"<symbol name=\"A\" kind=\"graphic\" frames=\"2\"><layer/></symbol>", 2, "a graphic has one frame"},
        BadDocument{"<symbol name=\"A\"><use symbol=\"B\"/></symbol>\n<symbol name=\"B\">\n<group><use symbol=\"A\"/></group></symbol>", 4,
                    "contains itself"},
        BadDocument{"<symbol name=\"A\"><layer/><rect w=\"1\" h=\"1\" fill=\"ink\"/></symbol>", 2, "either <layer>s or content"},
        BadDocument{"<symbol name=\"A\"><shape x=\"1\" matrix=\"1 0 0 1 0 0\"><rect w=\"1\" h=\"1\" fill=\"ink\"/></shape></symbol>", 2,
                    "cannot be combined"},
        BadDocument{"<symbol name=\"A\" kind=\"movie\"/>", 2, "symbol kind must be clip, graphic or button"},
        BadDocument{"<symbol name=\"A\" kind=\"button\"><over/></symbol>", 2, "needs an <up> state"},
        BadDocument{"<stroke name=\"thin\"/>", 2, "unknown element <stroke> in <library>"},
        BadDocument{"<symbol name=\"A\"><circle r=\"+-5\" fill=\"ink\"/></symbol>", 2, "must be a number, not \"+-5\""},
        BadDocument{"<symbol name=\"A\">\n<circle r=\"1\" fill=\"ink\" r=\"2\"/></symbol>", 3,
                    "XML is not well formed: attribute \"r\" is given twice on <circle>"},
        BadDocument{"<symbol name=\"A\" frames=\"2147483647\"><layer/></symbol>", 2,
                    "\"frames\" of <symbol> must be a whole number 1 to 3600, not \"2147483647\""},
        BadDocument{"<symbol name=\"A\" frames=\"2147483646\"><layer/></symbol>", 2, "must be a whole number 1 to 3600"},
        BadDocument{"<symbol name=\"A\"><layer>\n<key frame=\"3601\"/></layer></symbol>", 3, "must be a whole number 1 to 3600"},
        BadDocument{"<symbol name=\"A\" frames=\"9\">\n<label frame=\"99999999999\" name=\"x\"/><layer/></symbol>", 3,
                    "must be a whole number 1 to 3600"}));

TEST(SymbolParser, NothingMayFollowTheLibrary) {
    try {
        SymbolParser::parse({{"symbols/x.sym", "<library>\n</library>\n<library/>\n"}});
        FAIL() << "a second root was accepted";
    } catch (const SymbolDocumentError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_EQ(e.problem(), "XML is not well formed: content after the root element <library>");
    }
}

// One <group> a line from line 3 on, with a rectangle in the innermost one.
std::string nestedGroups(int groups) {
    std::string text = "<library><color name=\"ink\" value=\"#000\"/>\n<symbol name=\"Deep\">\n";
    for (int i = 0; i < groups; ++i) text += "<group>\n";
    text += "<rect w=\"1\" h=\"1\" fill=\"ink\"/>\n";
    for (int i = 0; i < groups; ++i) text += "</group>";
    return text + "</symbol>\n</library>\n";
}

SymbolDocumentError errorOf(const std::string& text) {
    try {
        SymbolParser::parse({{"symbols/x.sym", text}});
    } catch (const SymbolDocumentError& e) {
        return e;
    }
    return SymbolDocumentError("symbols/x.sym", 0, "no error");
}

TEST(SymbolParser, ContentNestsAtMost64Deep) {
    // 63 groups and the rectangle make exactly 64 levels, the deepest content accepted.
    EXPECT_EQ(SymbolParser::parse({{"symbols/x.sym", nestedGroups(63)}}).symbols.count("Deep"), 1u);
    for (int groups : {64, 1000, 100000}) {
        const SymbolDocumentError e = errorOf(nestedGroups(groups));
        EXPECT_EQ(e.line(), 3 + 64) << groups;  // the first element 65 levels deep
        EXPECT_EQ(e.problem(), "content nests deeper than 64 levels") << groups;
    }
}

TEST(SymbolParser, NestingCountsThroughTheSymbolsUsed) {
    // 63 groups and a rectangle are 64 levels; an instance of that symbol is one more.
    std::string text = nestedGroups(63);
    text.insert(text.rfind("</library>"), "<symbol name=\"Outer\">\n<use symbol=\"Deep\"/></symbol>\n");
    SymbolDocumentError e = errorOf(text);
    EXPECT_EQ(e.problem(), "symbol \"Outer\" nests 65 levels deep with the symbols it uses; the limit is 64");

    // A long chain of symbols each using the next is refused without deep recursion.
    text = "<library><color name=\"ink\" value=\"#000\"/>\n<symbol name=\"C0\"><rect w=\"1\" h=\"1\" fill=\"ink\"/></symbol>\n";
    // C0 is one level deep and every further symbol adds one, so C64 is the first to reach 65. The
    // message has to say 65 although the chain is 2000 long, which shows that the check stops at
    // the first symbol over the limit.
    for (int i = 1; i < 2000; ++i)
        text += "<symbol name=\"C" + std::to_string(i) + "\"><use symbol=\"C" + std::to_string(i - 1) + "\"/></symbol>\n";
    e = errorOf(text + "</library>");
    EXPECT_NE(e.problem().find("nests 65 levels deep"), std::string::npos) << e.what();
}

// Each symbol uses the one before twice, so the text grows by a line while the built result at
// least doubles. Nesting stays far below 64 here, which is why size needs limits of its own. In
// the second case the 3600 frames of S0 are 115200 after five doublings and 230400 after six, so
// S6 is the first past 200000.
TEST(SymbolParser, RefusesSymbolsWhoseBuildWouldGrowExponentially) {
    struct Case {
        const char* first;  // S0; every further symbol uses the one before twice
        const char* refused;
        const char* problem;
    };
    const Case cases[] = {
        {"<symbol name=\"S0\"><rect w=\"1\" h=\"1\" fill=\"ink\"/></symbol>", "S13",
         "would build more than 20000 display objects"},
        {"<symbol name=\"S0\" frames=\"3600\"><layer/></symbol>", "S6",
         "would build clip timelines of more than 200000 frames and placements"},
    };
    for (const Case& c : cases) {
        std::string text = "<library><color name=\"ink\" value=\"#000\"/>\n" + std::string(c.first) + "\n";
        for (int i = 1; i < 30; ++i) {
            const std::string used = "S" + std::to_string(i - 1);
            text += "<symbol name=\"S" + std::to_string(i) + "\"><use symbol=\"" + used + "\"/><use symbol=\"" + used +
                    "\" x=\"1\"/></symbol>\n";
        }
        const SymbolDocumentError e = errorOf(text + "</library>");
        EXPECT_EQ(e.problem().rfind("symbol \"" + std::string(c.refused) + "\" " + c.problem, 0), 0u) << e.what();
        EXPECT_EQ(e.line(), 2 + std::stoi(c.refused + 1)) << e.what();
    }
}

TEST(SymbolParser, RootMustBeLibrary) {
    EXPECT_THROW(SymbolParser::parse({{"x.sym", "<symbols/>"}}), SymbolDocumentError);
}

TEST(SymbolParser, ColoursTakeHexFormsAndOpacity) {
    const SymbolSet set = SymbolParser::parse({{"c.sym", R"(<library>
      <color name="sea" value="#1a2b3c80"/>
      <symbol name="A"><rect w="1" h="1" fill="sea/0.5" stroke="#abc"/></symbol>
    </library>)"}});
    const Primitive& rect = set.symbols.at("A")->layers[0].keyframes[0].content[0].primitives[0];
    EXPECT_EQ(rect.fill.colour.rgb, 0x1a2b3cu);
    // The last two of the eight digits are opacity: 80 in hex is 128 of 255. The 0.5 after the
    // slash multiplies that instead of replacing it, giving about 0.251.
    EXPECT_NEAR(rect.fill.colour.alpha, 128.0 / 255.0 * 0.5, 1e-9);
    EXPECT_EQ(rect.stroke.colour.rgb, 0xaabbccu);
}

}  // namespace
}  // namespace boltreef::platform::symbols
