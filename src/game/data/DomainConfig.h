#pragma once
#include <map>
#include <string>
#include <string_view>

namespace boltreef::game::data {

// Per-site settings: one <domain suffix="..."> entry of the configuration.
struct DomainConfig {
    std::string suffix;       // end of the host name of the site, or "*" for any
    std::string screenFrame;  // frame label screen graphics switch to
    std::string intro;        // intro played at start-up; "none" names no intro
    // Every child's text by element name, the two above included.
    std::map<std::string, std::string, std::less<>> values;

    // True when the suffix is "*" or matches `hostName` by whole labels, ignoring case (the
    // rule of URLUtil::hostMatchesSuffix).
    bool matches(std::string_view hostName) const;
};

}  // namespace boltreef::game::data
