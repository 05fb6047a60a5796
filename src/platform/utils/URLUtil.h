#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boltreef::platform::utils {

// Reading page addresses. Texts are taken as they are: no percent-decoding.
class URLUtil {
public:
    URLUtil() = delete;

    // The authority: the text after the first "//" up to the next "/", "?", "#" or "\"
    // (which browsers read as "/"), or the end; "" when there is no "//".
    static std::string getServerNameWithPort(std::string_view url);
    // "localhost" for "file:" and "app:" addresses (an installed build); otherwise the
    // host without user information or port ("[::1]" keeps its brackets).
    static std::string getServerName(std::string_view url);
    // Whether the address's host matches `suffix` (hostMatchesSuffix).
    static bool domainSuffixMatch(std::string_view url, std::string_view suffix);
    // The one rule by which a site is recognised: the host, ignoring case, is `suffix` or ends
    // with "." + `suffix`, so whole labels match ("notexample.com" is not "example.com"); a
    // suffix that starts with "." matches sub-domains only; an empty suffix matches nothing.
    static bool hostMatchesSuffix(std::string_view hostName, std::string_view suffix);
    // The query's key=value pairs (after the first "?", before any "#"), split on "&";
    // the value is everything after the first "=". Pairs without "=" are skipped; a
    // repeated key keeps its last value.
    static std::map<std::string, std::string> getParameters(std::string_view url);

    // One piece of the query between "&"s: a key with the text after its first "=", or a
    // bare key without a value.
    struct QueryPair {
        std::string key;
        std::optional<std::string> value;
    };
    // Every non-empty piece of the query, in order, repeats and bare keys included: what
    // getParameters reads, for the checks that want to see all of it.
    static std::vector<QueryPair> getQueryPairs(std::string_view url);
};

}  // namespace boltreef::platform::utils
