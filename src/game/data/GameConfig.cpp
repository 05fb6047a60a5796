/*
 * Turns the configuration XML into a GameConfig and picks the site entry for a host. load fetches
 * the embedded text and hands it to parse, which works through gameplay, materials, domains and
 * links in turn and throws at the first problem it meets. The result is built in a local object,
 * so a failed parse gives the caller no half-filled configuration. selectDomain then searches the
 * domains in the order parse stored them.
 */
#include "game/data/GameConfig.h"

#include <cmath>
#include <cstring>
#include <set>

#include "common/errors/ContractErrors.h"
#include "common/logging/Logger.h"
#include "game/data/DataFormatError.h"
#include "game/data/XmlToObjectConverter.h"
#include "platform/EmbeddedResources.h"

namespace boltreef::game::data {

namespace {

// child gives the first element of that name, or a null node that tests false. Only presence is
// checked, so an empty intro element passes.
pugi::xml_node requireChild(const XmlDocument& doc, pugi::xml_node parent, const char* name) {
    pugi::xml_node child = parent.child(name);
    if (!child) throw DataFormatError(doc.where(parent) + ": <" + parent.name() + "> has no <" + name + "> element");
    return child;
}

std::string requireAttribute(const XmlDocument& doc, pugi::xml_node node, const char* name) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) throw DataFormatError(doc.where(node) + ": <" + node.name() + "> has no attribute " + name);
    return attribute.value();
}

}  // namespace

GameConfig GameConfig::load() {
    const platform::EmbeddedResource* resource = platform::findEmbeddedResource(RESOURCE);
    if (!resource) throw common::errors::ItemNotFoundError(std::string("Configuration is not found: ") + RESOURCE);
    return parse(RESOURCE, resource->text);
}

GameConfig GameConfig::parse(const std::string& resource, std::string_view text) {
    std::shared_ptr<XmlDocument> doc = XmlDocument::parse(resource, text);
    pugi::xml_node root = doc->root();
    if (std::strcmp(root.name(), "data") != 0) {
        throw DataFormatError(doc->where(root) + ": the root element is <" + root.name() + ">, not <data>");
    }
    GameConfig config;

    pugi::xml_node gameplay = requireChild(*doc, root, "gameplay");
    config.gameplay_ = XmlToObjectConverter<GameplayConfig>().convert(gameplay, doc.get());
    common::logging::Logger logger(common::logging::LogSender::ofClass("boltreef::game::data::GameConfig"));
    // A tuning value may be an attribute or a child element; one found as neither is only logged,
    // and its field keeps the default from GameplayConfig.
    for (const auto& field : common::reflection::classInfo<GameplayConfig>().fields()) {
        if (!gameplay.attribute(field.name.c_str()) && !gameplay.child(field.name.c_str())) {
            logger.warn(doc->where(gameplay) + ": <gameplay> leaves out", field.name);
        }
    }

    XmlToObjectConverter<physics::Material> materialConverter;
    std::set<std::string, std::less<>> seen;
    for (pugi::xml_node entry : requireChild(*doc, root, "materials").children("material")) {
        std::string name = requireAttribute(*doc, entry, "name");
        physics::Material* field = config.materials_.find(name);
        if (!field) throw DataFormatError(doc->where(entry) + ": unknown material \"" + name + "\"");
        // insert reports false for a name already in the set, so a second "stone" entry throws
        // instead of overwriting the first.
        if (!seen.insert(name).second) {
            throw DataFormatError(doc->where(entry) + ": material \"" + name + "\" is defined twice");
        }
        *field = materialConverter.convert(entry, doc.get());
    }
    // Bodies without a material would have no mass or grip: refuse an incomplete table.
    for (std::string_view name : Materials::NAMES) {
        if (!seen.contains(name)) {
            throw DataFormatError(doc->where(root) + ": material \"" + std::string(name) + "\" is missing");
        }
    }

    // Document order is kept because the first match wins: a "*" entry placed before others would
    // hide them from selectDomain.
    for (pugi::xml_node entry : root.children("domain")) {
        DomainConfig domain;
        domain.suffix = requireAttribute(*doc, entry, "suffix");
        for (pugi::xml_node child : entry.children()) {
            // Child nodes can also be text or comments, which have no name to serve as a key.
            if (child.type() != pugi::node_element) continue;
            domain.values.insert_or_assign(child.name(), child.text().get());
        }
        domain.screenFrame = requireChild(*doc, entry, "screenFrame").text().get();
        domain.intro = requireChild(*doc, entry, "intro").text().get();
        config.domains_.push_back(std::move(domain));
    }
    if (config.domains_.empty()) throw DataFormatError(doc->where(root) + ": no <domain> entry");

    // The links element must exist, but it may hold no link entries.
    for (pugi::xml_node entry : requireChild(*doc, root, "links").children("link")) {
        config.links_.emplace_back(requireAttribute(*doc, entry, "name"), requireAttribute(*doc, entry, "url"));
    }
    return config;
}

// The result refers into domains_, so it is valid only while this GameConfig lives and its list is
// unchanged.
const DomainConfig& GameConfig::selectDomain(std::string_view hostName) const {
    for (const DomainConfig& domain : domains_) {
        if (domain.matches(hostName)) return domain;
    }
    throw common::errors::GameError("Domain config is not found");
}

}  // namespace boltreef::game::data
