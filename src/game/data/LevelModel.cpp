/*
 * Checks a parsed level document and gives access to its items, walkthrough and number attributes.
 * The constructor settles the content and walkthrough nodes, which are handles that do not own
 * what they point to; document_ and ownWalkthrough_ keep the documents behind them alive.
 * setWalkthrough swaps only the walkthrough and leaves the parsed document as it was.
 */
#include "game/data/LevelModel.h"

#include <cstring>

#include "common/errors/ContractErrors.h"
#include "game/data/DataFormatError.h"
#include "game/data/NumberText.h"

namespace boltreef::game::data {

LevelModel::LevelModel(std::shared_ptr<XmlDocument> document) : document_(std::move(document)) {
    if (!document_) throw common::errors::NullPointerError("document cannot be null.");
    pugi::xml_node root = document_->root();
    if (std::strcmp(root.name(), "data") != 0) {
        throw DataFormatError(document_->where(root) + ": the root element is <" + root.name() + ">, not <data>");
    }
    // Without this element num stays 0. LevelRepoBase::getLevel overwrites num in either case, but
    // bad text throws here first.
    if (pugi::xml_node numNode = root.child("num")) {
        std::optional<int> value = NumberText::parseInt(numNode.text().get());
        if (!value) {
            throw DataFormatError(document_->where(numNode) + ": <num> \"" + numNode.text().get() +
                                  "\" is not a whole number");
        }
        num = *value;
    }
    content_ = root.child("content");
    if (!content_) throw DataFormatError(document_->where(root) + ": the level has no <content> element");
    walkthrough_ = root.child("walkthrough");
    // The empty walkthrough gets a document of its own, so callers can iterate it without a null
    // check and the level document is not changed.
    if (!walkthrough_) {
        ownWalkthrough_ = XmlDocument::empty(document_->resource() + " (walkthrough)");
        walkthrough_ = ownWalkthrough_->document().append_child("walkthrough");
    }
}

void LevelModel::setWalkthrough(pugi::xml_node actions) {
    auto replacement = XmlDocument::empty(document_->resource() + " (walkthrough)");
    pugi::xml_node walkthrough = replacement->document().append_child("walkthrough");
    // The children are copied before ownWalkthrough_ is replaced, because `actions` may belong to
    // the document that the replacement frees.
    for (pugi::xml_node child : actions.children()) walkthrough.append_copy(child);
    ownWalkthrough_ = std::move(replacement);
    walkthrough_ = walkthrough;
}

// Absent and bad are kept apart: no x gives nullopt, while x="12px" throws.
std::optional<double> LevelModel::optionalRealAttribute(pugi::xml_node item, const char* attribute) const {
    pugi::xml_attribute value = item.attribute(attribute);
    if (!value) return std::nullopt;
    std::optional<double> number = NumberText::parseReal(value.value());
    if (!number) {
        throw DataFormatError(where(item) + ": item " + item.attribute("id").value() + " attribute " + attribute +
                              ": \"" + value.value() + "\" is not a number");
    }
    return number;
}

// Bad text has already thrown in the call below, so an empty result can only mean a missing
// attribute.
double LevelModel::realAttribute(pugi::xml_node item, const char* attribute) const {
    std::optional<double> number = optionalRealAttribute(item, attribute);
    if (!number) {
        throw DataFormatError(where(item) + ": item " + item.attribute("id").value() + " has no attribute " +
                              attribute);
    }
    return *number;
}

}  // namespace boltreef::game::data
