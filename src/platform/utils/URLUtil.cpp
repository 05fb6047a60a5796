/*
 * Cuts addresses apart by searching for delimiters, keeping nothing between calls. Host checks run
 * from getServerNameWithPort through getServerName to hostMatchesSuffix, while on the query side
 * getQueryPairs splits the text and getParameters folds the pieces into a map.
 */
#include "platform/utils/URLUtil.h"

#include <algorithm>
#include <cctype>

namespace boltreef::platform::utils {

namespace {

std::string lowerCase(std::string_view text) {
    std::string result(text);
    // std::tolower requires a value that fits unsigned char, hence the parameter type: a negative
    // char would be out of its range.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

}  // namespace

std::string URLUtil::getServerNameWithPort(std::string_view url) {
    const std::size_t slashes = url.find("//");
    if (slashes == std::string_view::npos) return {};
    const std::size_t start = slashes + 2;
    // A "\" ends it too, as in browsers: "https://evil.com\@good.com" is a page of evil.com.
    const std::size_t end = url.find_first_of("/?#\\", start);
    return std::string(url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string URLUtil::getServerName(std::string_view url) {
    if (url.starts_with("file:") || url.starts_with("app:")) return "localhost";
    const std::string authority = getServerNameWithPort(url);
    std::string_view host = authority;
    // "user:password@host": the host is what follows the last "@".
    if (const std::size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    // A bracketed address has colons of its own: the port colon comes after "]".
    const std::size_t searchFrom = host.starts_with('[') ? std::min(host.find(']'), host.size()) : 0;
    // For "[::1]:80" the search starts at index 4 and finds the colon at 5, leaving "[::1]";
    // without a "]" it starts at the end and cuts nothing.
    if (const std::size_t colon = host.find(':', searchFrom); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    return std::string(host);
}

bool URLUtil::domainSuffixMatch(std::string_view url, std::string_view suffix) {
    return hostMatchesSuffix(getServerName(url), suffix);
}

bool URLUtil::hostMatchesSuffix(std::string_view hostName, std::string_view suffix) {
    const std::string host = lowerCase(hostName);
    const std::string wanted = lowerCase(suffix);
    if (wanted.empty()) return false;
    if (wanted.front() == '.') return host.ends_with(wanted);
    // A whole label must match: "notexample.com" is not "example.com".
    return host == wanted || host.ends_with("." + wanted);
}

std::map<std::string, std::string> URLUtil::getParameters(std::string_view url) {
    std::map<std::string, std::string> parameters;
    for (QueryPair& pair : getQueryPairs(url)) {
        // Pairs arrive in query order, so for "a=1&a=2" the second assignment overwrites "1" with
        // "2".
        if (pair.value) parameters.insert_or_assign(std::move(pair.key), std::move(*pair.value));
    }
    return parameters;
}

std::vector<URLUtil::QueryPair> URLUtil::getQueryPairs(std::string_view url) {
    std::vector<QueryPair> pairs;
    const std::size_t question = url.find('?');
    if (question == std::string_view::npos) return pairs;
    std::string_view query = url.substr(question + 1);
    query = query.substr(0, query.find('#'));
    // "a=1&&b&=x" gives a with "1", an empty piece that is dropped, b without a value, and an
    // empty key with "x".
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        if (const std::size_t eq = piece.find('='); eq != std::string_view::npos) {
            pairs.push_back({std::string(piece.substr(0, eq)), std::string(piece.substr(eq + 1))});
        } else if (!piece.empty()) {
            pairs.push_back({std::string(piece), std::nullopt});
        }
        // The last piece has no "&" after it; npos + 1 would wrap to 0, remove nothing and keep
        // the loop running forever.
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return pairs;
}

}  // namespace boltreef::platform::utils
