/*
 * Builds sender names, turning C++ qualified names into dotted ones and leaving plain texts as
 * they are.
 */
#include "common/logging/LogSender.h"

namespace boltreef::common::logging {

std::string dottedName(std::string_view qualifiedName) {
    std::string result;
    result.reserve(qualifiedName.size());
    for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
        // The length check keeps a lone trailing ':' in the result without reading past the end.
        if (qualifiedName[i] == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += qualifiedName[i];
        }
    }
    return result;
}

LogSender LogSender::ofClass(std::string_view qualifiedName) {
    std::string name = dottedName(qualifiedName);
    std::size_t dot = name.rfind('.');
    // "a.b.C" gives "C"; a name without a dot is used whole.
    std::string shortName = dot == std::string::npos ? name : name.substr(dot + 1);
    return LogSender(std::move(name), std::move(shortName), true);
}

LogSender LogSender::ofText(std::string_view text) {
    return LogSender(std::string(text), std::string(text), false);
}

}  // namespace boltreef::common::logging
