// The configuration document, and the choice of per-site settings by host: a configuration or
// a DataFormatError; a site's settings or "Domain config is not found"; and the site rule of
// the configuration is the address helpers' rule. The first line of the input is a host name,
// the rest the document.
#include <string>

#include "FuzzSupport.h"
#include "common/errors/ContractErrors.h"
#include "game/data/DataFormatError.h"
#include "game/data/GameConfig.h"
#include "platform/utils/URLUtil.h"

using namespace boltreef::game::data;
using boltreef::fuzz::check;
using boltreef::platform::utils::URLUtil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    boltreef::fuzz::silenceLogs();
    const std::string_view input = boltreef::fuzz::asText(data, size);
    const std::size_t newline = input.find('\n');
    const std::string_view host = newline == std::string_view::npos ? std::string_view() : input.substr(0, newline);
    const std::string_view text = newline == std::string_view::npos ? input : input.substr(newline + 1);
    GameConfig config;
    try {
        config = GameConfig::parse("config/fuzz.xml", text);
    } catch (const DataFormatError&) {
        return 0;
    }
    for (std::string_view name : {host, std::string_view("localhost"), std::string_view("games.example.com")}) {
        const DomainConfig* chosen = nullptr;
        try {
            chosen = &config.selectDomain(name);
        } catch (const boltreef::common::errors::GameError& error) {
            check(std::string_view(error.what()) == "Domain config is not found", "the documented error");
        }
        for (const DomainConfig& domain : config.domains()) {
            const bool same = domain.suffix == "*" || URLUtil::hostMatchesSuffix(name, domain.suffix);
            check(domain.matches(name) == same, "one site rule for configuration and addresses");
            if (domain.matches(name)) {
                check(chosen == &domain, "the first matching entry is chosen");
                break;
            }
        }
    }
    return 0;
}
