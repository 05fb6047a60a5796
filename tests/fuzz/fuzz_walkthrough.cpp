// Walkthrough records: every <action> element either reads as a record or is refused with a
// GameError; a record that reads writes back to a document that reads as the same record.
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "FuzzSupport.h"
#include "common/errors/ContractErrors.h"
#include "game/location/walkthrough/ActionRecord.h"

using boltreef::game::location::walkthrough::ActionRecord;

namespace {

std::string written(const ActionRecord& record) {
    pugi::xml_document document;
    record.toXML(document);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    boltreef::fuzz::silenceLogs();
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    // Walkthroughs sit in level documents (data/walkthrough/action); seeds are both forms.
    for (pugi::xpath_node found : document.select_nodes("//action")) {
        ActionRecord record;
        try {
            record = ActionRecord::fromXML(found.node());
        } catch (const boltreef::common::errors::GameError&) {
            continue;
        }
        boltreef::fuzz::check(record.action != nullptr, "a record that reads has an action");
        const std::string first = written(record);
        pugi::xml_document again;
        boltreef::fuzz::check(static_cast<bool>(again.load_string(first.c_str())), "a written record is a document");
        ActionRecord reread;
        try {
            reread = ActionRecord::fromXML(again.first_child());
        } catch (const boltreef::common::errors::GameError&) {
            boltreef::fuzz::check(false, "a written record reads back");
        }
        boltreef::fuzz::check(written(reread) == first, "a written record reads back as itself");
    }
    return 0;
}
