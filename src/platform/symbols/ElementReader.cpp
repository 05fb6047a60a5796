/*
 * Reads attributes of one XML element as text, numbers, booleans or lists and turns every
 * violation into an exception that points at the element. The typed readers build on one another:
 * requiredNumber uses required and number, and points uses numbers. The checks on attribute names
 * and content are separate calls, so a caller must make them itself to have stray input refused.
 * The document must be set before anything can be located or reported, since the pointer to it
 * starts out null.
 */
#include "platform/symbols/ElementReader.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "common/utils/NumberReader.h"
#include "platform/symbols/PathData.h"
#include "platform/symbols/SymbolDocumentError.h"

namespace boltreef::platform::symbols {

using common::utils::NumberReader;

void ElementReader::fail(const SourceLocation& at, const std::string& problem) {
    throw SymbolDocumentError(at.document, at.line, problem);
}

std::string ElementReader::tag(pugi::xml_node node) {
    std::string out = "<";
    out += node.name();
    out += '>';
    return out;
}

// Fails on the first attribute found in none of the three lists. The lambda is generic because
// `own` is an initializer_list and the others are spans; both are cheap views, so passing them by
// value copies no names.
void ElementReader::checkAttributes(pugi::xml_node node, std::initializer_list<std::string_view> own, Names shared,
                                    Names moreShared) const {
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        auto in = [&](auto names) { return std::find(names.begin(), names.end(), name) != names.end(); };
        if (!in(own) && !in(shared) && !in(moreShared))
            fail(node, "unknown attribute \"" + std::string(name) + "\" on " + tag(node));
    }
}

// Checks direct children only and stops at character data, plain or CDATA. Comments and child
// elements pass.
void ElementReader::noText(pugi::xml_node node) const {
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            fail(node, "text is not allowed in " + tag(node));
}

// Stricter than noText, as child elements are refused too; comments are still allowed.
void ElementReader::noChildren(pugi::xml_node node) const {
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element || child.type() == pugi::node_pcdata ||
            child.type() == pugi::node_cdata)
            fail(node, tag(node) + " takes no content");
}

// Only absence fails. An attribute written as "" is returned as an empty string, and rejecting
// that is up to the caller, for example through checkName.
std::string ElementReader::required(pugi::xml_node node, const char* name) const {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) fail(node, tag(node) + " needs the attribute \"" + name + "\"");
    return attribute.value();
}

double ElementReader::number(pugi::xml_node node, const char* name, std::string_view text) const {
    const std::optional<double> value = NumberReader::readReal(text);
    if (!value)
        fail(node, "attribute \"" + std::string(name) + "\" of " + tag(node) + " must be a number, not \"" +
                       std::string(text) + "\"");
    return *value;
}

// The fallback stands in for a missing attribute only. With x="abc" the call fails and does not
// quietly return the fallback.
double ElementReader::number(pugi::xml_node node, const char* name, double fallback) const {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? number(node, name, attribute.value()) : fallback;
}

double ElementReader::requiredNumber(pugi::xml_node node, const char* name) const {
    // The view points into the temporary string from required, which lives until the end of this
    // full expression and so outlasts the call.
    return number(node, name, std::string_view(required(node, name)));
}

// Both bounds are inclusive. When the maximum is the largest int, the message leaves it out: a
// minimum of 1 reads "from 1", while 1 and 60 read "1 to 60".
int ElementReader::integer(pugi::xml_node node, const char* name, int minimum, int maximum) const {
    const std::string text = required(node, name);
    const std::optional<int> value = NumberReader::readInt(text);
    if (!value || *value < minimum || *value > maximum) {
        const std::string range = maximum == std::numeric_limits<int>::max()
                                      ? "from " + std::to_string(minimum)
                                      : std::to_string(minimum) + " to " + std::to_string(maximum);
        fail(node, "attribute \"" + std::string(name) + "\" of " + tag(node) + " must be a whole number " + range +
                       ", not \"" + text + "\"");
    }
    return *value;
}

// Accepts exactly "true" and "false"; "1", "True" and an empty value fail even though a fallback
// was given.
bool ElementReader::boolean(pugi::xml_node node, const char* name, bool fallback) const {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    const std::string_view text = attribute.value();
    if (text == "true") return true;
    if (text == "false") return false;
    fail(node, "attribute \"" + std::string(name) + "\" of " + tag(node) + " must be true or false");
}

std::vector<double> ElementReader::numbers(pugi::xml_node node, const char* name, std::size_t count) const {
    std::vector<double> values;
    try {
        values = PathData::parseNumbers(required(node, name));
    } catch (const std::invalid_argument&) {
        fail(node, "attribute \"" + std::string(name) + "\" of " + tag(node) + " must be numbers");
    }
    if (count != 0 && values.size() != count)
        fail(node, "attribute \"" + std::string(name) + "\" of " + tag(node) + " needs " + std::to_string(count) +
                       " numbers");
    return values;
}

// An odd count fails with the same message as too few values: with a minimum of 3, six numbers
// pass while five or seven do not. Callers depend on this when they step through the list in twos
// and read the second of each pair unchecked.
std::vector<double> ElementReader::points(pugi::xml_node node, std::size_t minimum) const {
    std::vector<double> values = numbers(node, "points", 0);
    if (values.size() % 2 != 0 || values.size() < 2 * minimum)
        fail(node, "attribute \"points\" of " + tag(node) + " needs at least " + std::to_string(minimum) +
                       " x,y pairs");
    return values;
}

// "a-1" and "_x" pass, while "1a", "-a" and the empty string fail on the first character. The
// `what` text opens the message, so it should name the kind of name being checked.
void ElementReader::checkName(pugi::xml_node node, const std::string& name, const char* what) const {
    const bool ok = !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') &&
                    std::all_of(name.begin(), name.end(), [](char c) {
                        // The cast matters because std::isalnum is undefined for negative values,
                        // which a plain char may hold for bytes outside ASCII.
                        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
                    });
    if (!ok) fail(node, std::string(what) + " \"" + name + "\" must be letters, digits, '_' or '-'");
}

}  // namespace boltreef::platform::symbols
