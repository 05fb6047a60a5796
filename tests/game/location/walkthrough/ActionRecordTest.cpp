/*
 * Takes player actions to their stored XML form and back, comparing both the text and the fields.
 * ActionRecord::create pairs an action with a tick, toXML writes the pair as an element, and
 * fromXML builds a new action of the type its actionClass text names. The tests cover exact text,
 * tolerant reading of hand-ordered parameters, numbers at the edges of their types, unset values
 * and records that must be refused with a GameError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "common/errors/ContractErrors.h"
#include "game/location/elements/cannon/CannonFireAction.h"
#include "game/location/walkthrough/ActionRecord.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "game/location/walkthrough/UpdateCannonAction.h"

using namespace boltreef::game::location::walkthrough;
using boltreef::common::errors::GameError;
using boltreef::game::location::elements::cannon::CannonFireAction;

namespace {

// The caller owns the document because the returned root is a mere handle into it, valid only
// while the document lives.
pugi::xml_node parse(pugi::xml_document& document, const std::string& text) {
    EXPECT_TRUE(document.load_string(text.c_str()));
    return document.document_element();
}

// A missing params or field element gives an empty string, as pugixml answers with null nodes
// instead of failing.
std::string paramText(pugi::xml_node action, const char* field) { return action.child("params").child(field).text().get(); }

}  // namespace

TEST(ActionRecordTest, UpdateCannonRecordHasTheStoredFormAndReadsBackWholePixels) {
    auto action = std::make_shared<UpdateCannonAction>();
    action->path = "McCannon30/CannonReadyState1";
    action->x = 612;
    action->y = 124;
    pugi::xml_document document;
    // The record is a temporary, but the element belongs to the document and outlasts it.
    pugi::xml_node element = ActionRecord::create(action, 98).toXML(document);

    EXPECT_STREQ(element.name(), "action");
    EXPECT_STREQ(element.attribute("tick").value(), "98");
    // The stored name is a dotted package and a class, unlike the C++ namespace, so moving the C++
    // class must leave this text as it is.
    EXPECT_STREQ(element.attribute("actionClass").value(), "project.location.actions::UpdateCannonAction");
    EXPECT_EQ(paramText(element, "path"), "McCannon30/CannonReadyState1");
    EXPECT_EQ(paramText(element, "x"), "612");
    EXPECT_EQ(paramText(element, "y"), "124");

    ActionRecord read = ActionRecord::fromXML(element);
    // The cast succeeds only if the reader chose the right type from the class text.
    auto* copy = dynamic_cast<UpdateCannonAction*>(read.action.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(read.tick, 98u);
    EXPECT_EQ(copy->path, "McCannon30/CannonReadyState1");
    EXPECT_EQ(copy->x, 612);
    EXPECT_EQ(copy->y, 124);
}

TEST(ActionRecordTest, StoredDocumentsListParametersInAnyOrderAndIntegersAreTruncated) {
    pugi::xml_document document;
    pugi::xml_node element = parse(document,
                                   "<action tick='7' actionClass='project.location.actions::UpdateCannonAction'>"
                                   "<params><y>-3.7</y><path>A/B</path><x>612.9</x></params></action>");
    ActionRecord record = ActionRecord::fromXML(element);
    auto* action = dynamic_cast<UpdateCannonAction*>(record.action.get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->path, "A/B");
    EXPECT_EQ(action->x, 612);
    // Fractions are cut off towards zero: -3.7 gives -3, where rounding down would give -4, just
    // as 612.9 gives 612 and not 613.
    EXPECT_EQ(action->y, -3);
}

TEST(ActionRecordTest, RealsRoundTripExactlyInTheirShortestForm) {
    // Each text is the shortest that reads back as the same double. The sum 0.1 + 0.2 is not the
    // double nearest 0.3 and needs 17 digits, 640 gets no decimal point, and minus zero keeps its
    // sign.
    const std::pair<double, const char*> cases[] = {
        {616.1164194745592, "616.1164194745592"},
        {-0.07546227082932164, "-0.07546227082932164"},
        {640, "640"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "-0"},
        {1e-7, "1e-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& [value, text] : cases) {
        auto action = std::make_shared<CannonFireAction>();
        action->path = "McCannon30/CannonReadyState1";
        action->cx = value;
        pugi::xml_document document;
        pugi::xml_node element = ActionRecord::create(action, 1).toXML(document);
        EXPECT_EQ(paramText(element, "cx"), text);
        ActionRecord read = ActionRecord::fromXML(element);
        auto* copy = dynamic_cast<CannonFireAction*>(read.action.get());
        ASSERT_NE(copy, nullptr);
        // Compares the bytes, because == would take 0 for -0.
        EXPECT_EQ(std::memcmp(&copy->cx, &value, sizeof value), 0) << text;
    }
}

TEST(ActionRecordTest, ReaderMadeActionsStartEmptyWithUnsetReals) {
    pugi::xml_document document;
    pugi::xml_node element =
        parse(document, "<action tick='3' actionClass='project.location.elements.cannon::CannonFireAction'><params/></action>");
    ActionRecord record = ActionRecord::fromXML(element);
    auto* fire = dynamic_cast<CannonFireAction*>(record.action.get());
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(fire->path.empty());
    // NaN marks a real that was never given. It equals nothing, itself included, so isnan is the
    // way to test for it.
    for (double field : {fire->cx, fire->cy, fire->cr, fire->tx, fire->ty, fire->tr, fire->power}) EXPECT_TRUE(std::isnan(field));
    // Written and read again, an unset real stays unset.
    pugi::xml_document again;
    ActionRecord reread = ActionRecord::fromXML(record.toXML(again));
    auto* copy = dynamic_cast<CannonFireAction*>(reread.action.get());
    ASSERT_NE(copy, nullptr);
    // An unset real must not come back as 0, which would look like a value that was given.
    EXPECT_TRUE(std::isnan(copy->power));
}

TEST(ActionRecordTest, RecordsThatCannotBeReadAreRefusedNamingTheProblem) {
    // Pairs a bad element with words its error must contain. They cover an unknown class, an
    // unknown field, text that is no number, a number too big (1e12, where a 32-bit integer ends
    // near 2.1e9), a negative tick and a missing one.
    const std::pair<const char*, const char*> cases[] = {
        {"<action tick='1' actionClass='project.location.actions::Teleport'><params/></action>", "Teleport"},
        {"<action tick='1' actionClass='project.location.actions::ActivateComponentAction'><params><target>x</target></params></action>",
         "no field target"},
        {"<action tick='1' actionClass='project.location.actions::UpdateCannonAction'><params><x>far</x></params></action>",
         "\"far\" is not a number"},
        {"<action tick='1' actionClass='project.location.actions::UpdateCannonAction'><params><x>1e12</x></params></action>",
         "field x"},
        {"<action tick='-4' actionClass='project.location.actions::ActivateComponentAction'/>", "\"-4\""},
        {"<action actionClass='project.location.actions::ActivateComponentAction'/>", "tick"},
    };
    for (const auto& [text, message] : cases) {
        pugi::xml_document document;
        pugi::xml_node element = parse(document, text);
        // EXPECT_THROW would check the type but not the message, so the exception is caught by
        // hand; ADD_FAILURE is reached only when nothing was thrown.
        try {
            ActionRecord::fromXML(element);
            ADD_FAILURE() << text;
        } catch (const GameError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}
