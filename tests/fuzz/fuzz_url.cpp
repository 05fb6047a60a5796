// Page addresses and links: the helpers take any text, and what the link check lets through
// has a host that every reader of the address agrees on. The first line of the input is a
// site suffix, the rest the address.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "platform/utils/BrowserUtil.h"
#include "platform/utils/URLUtil.h"

using boltreef::fuzz::check;
using boltreef::platform::utils::BrowserUtil;
using boltreef::platform::utils::URLUtil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = boltreef::fuzz::asText(data, size);
    const std::size_t newline = input.find('\n');
    const std::string_view suffix = newline == std::string_view::npos ? std::string_view() : input.substr(0, newline);
    const std::string_view url = newline == std::string_view::npos ? input : input.substr(newline + 1);

    URLUtil::getServerNameWithPort(url);
    const std::string host = URLUtil::getServerName(url);
    check(URLUtil::domainSuffixMatch(url, suffix) == URLUtil::hostMatchesSuffix(host, suffix), "one site rule");
    URLUtil::getParameters(url);

    if (!BrowserUtil::isAllowedAddress(url)) return 0;
    check(std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; }),
          "no blanks or control characters reach the browser");
    const std::string scheme(url.substr(0, url.find(':')));
    const bool mail = scheme.size() == 6 && std::equal(scheme.begin(), scheme.end(), "mailto", [](char a, char b) {
                          return (a | 0x20) == b;
                      });
    if (!mail) {
        check(!host.empty(), "a web address has a host");
        // Browsers read a backslash as "/": none may stand where it would change the host.
        const std::size_t end = url.find_first_of("/?#\\", url.find("//") + 2);
        check(end == std::string_view::npos || url[end] != '\\', "no backslash in the server part");
    }
    return 0;
}
