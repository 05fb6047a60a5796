/*
 * Checks how XML text becomes typed configuration: first the converter that fills an object's
 * fields from an element's attributes and children, then the whole config document, read from the
 * shipped resource with GameConfig::load or from text with GameConfig::parse. The converter tests
 * lean on a small struct registered for reflection here, so field kinds can be tried apart from
 * the real config types. The parse tests assemble documents from fixed one-line pieces, because
 * the expected messages contain line numbers. Errors are compared as text, so the wording of a
 * message is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/errors/ContractErrors.h"
#include "game/data/GameConfig.h"
#include "game/data/XmlToObjectConverter.h"

using namespace boltreef::game::data;
using boltreef::common::errors::GameError;
using boltreef::common::reflection::ClassInfo;

namespace {

// One field for each kind of value the converter tests try. The defaults matter: a field that the
// element does not mention is expected to keep its value from here, as ratio does when just count
// and label are given.
struct Switches {
    bool enabled = false;
    int count = 0;
    double ratio = 0;
    std::string label = "unset";
};

// Turns an outcome into text, so one comparison covers both a message and success. Another type of
// exception is not caught and fails the calling test.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DataFormatError& error) {
        return error.what();
    }
    return "no error";
}

// The same eleven rows that the shipped document is expected to hold. The string has no line
// breaks, which keeps it on a single line inside configText. The crab entry is cut out by its
// exact text in BadDocumentsNameTheResourceAndLine, so a change to it here must be repeated there.
const std::string MATERIALS =
    "<materials>"
    "<material name=\"cannon\" density=\"0.05\" friction=\"0.2\" restitution=\"0\"/>"
    "<material name=\"rocket\" density=\"0.1\" friction=\"0.2\" restitution=\"0.1\"/>"
    "<material name=\"disappear\" density=\"0.2\" friction=\"0.2\" restitution=\"0\"/>"
    "<material name=\"stone\" density=\"0.4\" friction=\"0.5\" restitution=\"0\"/>"
    "<material name=\"wood\" density=\"0.2\" friction=\"0.5\" restitution=\"0\"/>"
    "<material name=\"player\" density=\"0.2\" friction=\"0.5\" restitution=\"0\"/>"
    "<material name=\"bomb\" density=\"0.2\" friction=\"0.8\" restitution=\"0\"/>"
    "<material name=\"skate\" density=\"0.2\" friction=\"0.8\" restitution=\"0\"/>"
    "<material name=\"bobber\" density=\"0.2\" friction=\"0\" restitution=\"0\"/>"
    "<material name=\"bubbleWithObject\" density=\"0.2\" friction=\"0\" restitution=\"0\"/>"
    "<material name=\"crab\" density=\"0.2\" friction=\"1\" restitution=\"0\"/>"
    "</materials>";

std::string configText(const std::string& gameplay, const std::string& domains,
                       const std::string& materials = MATERIALS) {
    return "<data>\n" + gameplay + "\n" + materials + "\n" + domains + "\n<links/>\n</data>\n";
}

std::string domain(const std::string& suffix, const std::string& frame) {
    return "<domain suffix=\"" + suffix + "\"><screenFrame>" + frame + "</screenFrame><intro>none</intro></domain>";
}

}  // namespace

// The specialization has to stand outside the unnamed namespace and before the first use that
// would instantiate the template for Switches. The field names given here are the ones XML
// attributes and child elements are matched against, and the error messages show the class name
// without its "test::" qualifier.
template <>
const ClassInfo<Switches>& boltreef::common::reflection::classInfo<Switches>() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto info = ClassInfo<Switches>("test::Switches")
                                 .field("enabled", &Switches::enabled)
                                 .field("count", &Switches::count)
                                 .field("ratio", &Switches::ratio)
                                 .field("label", &Switches::label);
    return info;
}

TEST(XmlToObjectConverterTest, NumbersTakeTheFieldsTypes) {
    auto doc = XmlDocument::parse("t.xml", "<gameplay crabSpeed=\"1.5\" waypointPoints=\"10\"/>");
    GameplayConfig config = XmlToObjectConverter<GameplayConfig>().convert(doc->root());
    EXPECT_EQ(config.crabSpeed, 1.5);
    EXPECT_EQ(config.waypointPoints, 10);
    EXPECT_TRUE(std::isnan(config.springPower));  // left out: not a number
    // An int has no not-a-number value, so a whole number that was left out reads as 0 and looks
    // the same as one given as 0.
    EXPECT_EQ(config.bonusPoints, 0);
}

// Booleans are compared without trimming or folding case, and a text that does not match gives
// false instead of an error. Numbers behave differently: they accept surrounding spaces and reject
// unreadable text.
TEST(XmlToObjectConverterTest, BooleansAreTrueOnlyForTheExactTextTrue) {
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"True", false}, {"TRUE", false}, {"1", false}, {"yes", false}, {"", false}, {" true", false}};
    XmlToObjectConverter<Switches> converter;
    for (const auto& [text, expected] : cases) {
        auto doc = XmlDocument::parse("t.xml", std::string("<s enabled=\"") + text + "\"/>");
        // The quotes in the failure message make the empty text and the one with a leading space
        // visible.
        EXPECT_EQ(converter.convert(doc->root()).enabled, expected) << '"' << text << '"';
    }
}

TEST(XmlToObjectConverterTest, AttributesThenChildrenInDocumentOrder) {
    // Both count and label are given twice. The attributes are applied first, then the children
    // overwrite them, so count goes from 1 to 3 and label from "attr" to "child".
    auto doc = XmlDocument::parse("t.xml", "<s count=\"1\" label=\"attr\"><label>child</label><count>3</count></s>");
    Switches result = XmlToObjectConverter<Switches>().convert(doc->root());
    EXPECT_EQ(result.label, "child");
    EXPECT_EQ(result.count, 3);
    EXPECT_EQ(result.ratio, 0);
}

TEST(XmlToObjectConverterTest, UnknownNamesAndBadNumbersNameElementAndAttribute) {
    XmlToObjectConverter<Switches> converter;
    // Parsing and converting both run inside errorOf, so a failure of either would show up as
    // text. The document goes along as the second argument here, where the messages are expected
    // to carry the resource name and line.
    auto convert = [&](const std::string& text) {
        return errorOf([&] {
            auto doc = XmlDocument::parse("config/t.xml", text);
            converter.convert(doc->root(), doc.get());
        });
    };
    EXPECT_EQ(convert("<s\n colour=\"red\"/>"), "config/t.xml:1: <s> attribute colour: has no field in Switches");
    // For a child element the line is the child's own, 2, while the element named in the message
    // is still the parent.
    EXPECT_EQ(convert("<s>\n<colour>red</colour></s>"), "config/t.xml:2: <s> child colour: has no field in Switches");
    EXPECT_EQ(convert("<s ratio=\"fast\"/>"), "config/t.xml:1: <s> attribute ratio: \"fast\" is not a number");
    EXPECT_EQ(convert("<s count=\"1.5\"/>"), "config/t.xml:1: <s> attribute count: \"1.5\" is not a whole number");
    EXPECT_EQ(convert("<s count=\"\"/>"), "config/t.xml:1: <s> attribute count: \"\" is not a whole number");
    // The value has eleven digits and does not fit a 32-bit int. It is refused with the same
    // message as a fraction, not wrapped or cut down.
    EXPECT_EQ(convert("<s count=\"99999999999\"/>"),
              "config/t.xml:1: <s> attribute count: \"99999999999\" is not a whole number");
    // Spaces around a number, an exponent and a leading plus are all accepted.
    EXPECT_EQ(convert("<s ratio=\" -2.5e1 \" count=\"+7\"/>"), "no error");
}

TEST(GameConfigTest, ShippedDocumentHasTheGameplayValues) {
    GameConfig config = GameConfig::load();
    const GameplayConfig& g = config.gameplay();
    EXPECT_EQ(g.waypointPoints, 10);
    EXPECT_EQ(g.bonusPoints, 5);
    EXPECT_EQ(g.idleAnimPeriod, 5000);
    EXPECT_EQ(g.backAnimationsPeriod, 1500);
    // Each pair is the value read and the value expected. Exact comparison works because the text
    // in the document and the literal here round to the same double, also for 0.95.
    const std::pair<double, double> reals[] = {
        {g.playerRespawnSpeed, 10}, {g.playerRespawnImpulse, 40},  {g.springPower, 150},  {g.rocketPower, 105},
        {g.airFlowPower, 750},      {g.cannonPower, 500},          {g.skateSpeed, 3},     {g.skateMaxForce, 100},
        {g.bobberForce, 500},       {g.bubbleWithObjectForce, 1500}, {g.crabSpeed, 1.5}, {g.crabMaxForce, 100},
        {g.tubeFlowPower, 150},     {g.tubeFlowYDumping, 0.95},    {g.bombMaxForce, 90}};
    // The message gives just the position in the table, counted from 0 along the rows: field 6 is
    // skateSpeed.
    for (std::size_t i = 0; i < std::size(reals); ++i) EXPECT_EQ(reals[i].first, reals[i].second) << "field " << i;
}

TEST(GameConfigTest, ShippedDocumentHasTheElevenMaterials) {
    struct Row {
        const char* name;
        double density, friction, restitution;
    };
    const Row rows[] = {{"cannon", 0.05, 0.2, 0}, {"rocket", 0.1, 0.2, 0.1}, {"disappear", 0.2, 0.2, 0},
                        {"stone", 0.4, 0.5, 0},   {"wood", 0.2, 0.5, 0},     {"player", 0.2, 0.5, 0},
                        {"bomb", 0.2, 0.8, 0},    {"skate", 0.2, 0.8, 0},    {"bobber", 0.2, 0, 0},
                        {"bubbleWithObject", 0.2, 0, 0}, {"crab", 0.2, 1, 0}};
    GameConfig config = GameConfig::load();
    for (const Row& row : rows) {
        const boltreef::physics::Material* material = config.materials().find(row.name);
        // Stops the test here, since the lines below dereference the pointer.
        ASSERT_NE(material, nullptr) << row.name;
        EXPECT_EQ(material->name, row.name);
        EXPECT_EQ(material->density, row.density) << row.name;
        EXPECT_EQ(material->friction, row.friction) << row.name;
        EXPECT_EQ(material->restitution, row.restitution) << row.name;
    }
    // Crab is the one material with friction 1, so a member bound to the wrong entry would show.
    EXPECT_EQ(config.materials().crab.friction, 1);
    // Looking up an unknown name gives null, whereas an unknown name inside the document is an
    // error when it is parsed.
    EXPECT_EQ(config.materials().find("glass"), nullptr);
}

TEST(GameConfigTest, ShippedDomainsAndLinks) {
    GameConfig config = GameConfig::load();
    ASSERT_EQ(config.domains().size(), 2u);
    EXPECT_EQ(config.domains()[0].suffix, "localhost");
    EXPECT_EQ(config.domains()[1].suffix, "*");
    // Comparing addresses shows that selectDomain returns a reference into the config's own list.
    // It must not be used after the config is gone.
    EXPECT_EQ(&config.selectDomain("localhost"), &config.domains()[0]);
    EXPECT_EQ(&config.selectDomain("games.boltreef.example"), &config.domains()[1]);
    for (const DomainConfig& d : config.domains()) {
        EXPECT_EQ(d.screenFrame, "default");
        EXPECT_EQ(d.intro, "none");
    }
    ASSERT_EQ(config.links().size(), 3u);
    EXPECT_EQ(config.links()[0].first, "btnMoreGames");
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // "starts with".
    for (const auto& [name, url] : config.links()) EXPECT_EQ(url.rfind("https://boltreef.example/", 0), 0u) << name;
}

TEST(GameConfigTest, DomainIsTheFirstEntryWhoseSuffixEndsTheHost) {
    GameConfig specificFirst =
        GameConfig::parse("c.xml", configText("<gameplay/>", domain("example.com", "site") + domain("*", "any")));
    // The host is matched without regard to case.
    EXPECT_EQ(specificFirst.selectDomain("games.EXAMPLE.com").screenFrame, "site");
    EXPECT_EQ(specificFirst.selectDomain("example.org").screenFrame, "any");
    // A host shorter than the suffix does not match it, even though the suffix ends with that
    // host.
    EXPECT_EQ(specificFirst.selectDomain("com").screenFrame, "any");
    // Whole labels only, by the same rule as the address helpers.
    EXPECT_EQ(specificFirst.selectDomain("notexample.com").screenFrame, "any");
    EXPECT_EQ(specificFirst.selectDomain("example.com").screenFrame, "site");

    // The same two entries in the other order. The first match wins, not the longest one, so
    // nothing after a "*" entry can be reached.
    GameConfig anyFirst =
        GameConfig::parse("c.xml", configText("<gameplay/>", domain("*", "any") + domain("example.com", "site")));
    EXPECT_EQ(anyFirst.selectDomain("games.example.com").screenFrame, "any");

    GameConfig noCatchAll = GameConfig::parse("c.xml", configText("<gameplay/>", domain("localhost", "local")));
    // Caught by hand because errorOf handles DataFormatError, while this failure is expected as a
    // GameError.
    try {
        noCatchAll.selectDomain("example.com");
        ADD_FAILURE();
    } catch (const GameError& error) {
        EXPECT_STREQ(error.what(), "Domain config is not found");
    }
}

TEST(GameConfigTest, BadDocumentsNameTheResourceAndLine) {
    const std::string any = domain("*", "default");
    std::string noCrab = MATERIALS;
    // If the crab entry in MATERIALS is ever worded differently, find returns npos and replace
    // throws std::out_of_range, so the test stops instead of running with a complete list.
    noCrab.replace(noCrab.find("<material name=\"crab\""), std::string("<material name=\"crab\" density=\"0.2\" friction=\"1\" restitution=\"0\"/>").size(), "");
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"<data>\n<gameplay crabSpeed=\"1.5\">\n</data>", "config/bad.xml:3: not well-formed XML"},
        {configText("<gameplay crabSpeed=\"slow\"/>", any),
         "config/bad.xml:2: <gameplay> attribute crabSpeed: \"slow\" is not a number"},
        {configText("<gameplay crabSped=\"1.5\"/>", any),
         "config/bad.xml:2: <gameplay> attribute crabSped: has no field in GameplayConfig"},
        {configText("<gameplay/>", any, noCrab), "config/bad.xml:1: material \"crab\" is missing"},
        {configText("<gameplay/>", any, "<materials><material name=\"glass\"/></materials>"),
         "config/bad.xml:3: unknown material \"glass\""},
        {configText("<gameplay/>", ""), "config/bad.xml:1: no <domain> entry"},
        {"<data>\n<materials/>\n</data>", "config/bad.xml:1: <data> has no <gameplay> element"},
    };
    for (const Case& c : cases) {
        std::string error = errorOf([&] { GameConfig::parse("config/bad.xml", c.text); });
        // Compares the beginning of the message, because the parser's own detail may follow "not
        // well-formed XML".
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\ngave: " << error;
    }
}
