#include "platform/utils/BrowserUtil.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "common/errors/ContractErrors.h"
#include "common/logging/Logger.h"
#include "platform/utils/LoggingBrowser.h"
#include "platform/utils/URLUtil.h"

namespace boltreef::platform::utils {

namespace {

std::shared_ptr<IBrowser>& slot() {
    static std::shared_ptr<IBrowser> browser = std::make_shared<LoggingBrowser>();
    return browser;
}

common::logging::Logger& logger() {
    static common::logging::Logger logger{common::logging::LogSender::ofClass("boltreef::platform::utils::BrowserUtil")};
    return logger;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Refused addresses are outside text: keep log lines on one line and short.
std::string printable(std::string_view text) {
    constexpr std::size_t MAX_LENGTH = 200;
    std::string result;
    for (unsigned char c : text.substr(0, MAX_LENGTH)) result.push_back(c < 0x20 || c == 0x7F ? '?' : char(c));
    if (text.size() > MAX_LENGTH) result += "...";
    return result;
}

}  // namespace

void BrowserUtil::setBrowser(std::shared_ptr<IBrowser> browser) {
    if (!browser) throw common::errors::NullPointerError();
    slot() = std::move(browser);
}

IBrowser& BrowserUtil::browser() { return *slot(); }

bool BrowserUtil::isAllowedAddress(std::string_view url) {
    // The platform may hand the address to another program: nothing but a plain address gets there.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) return false;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon + 1 == url.size()) return false;
    const std::string_view scheme = url.substr(0, colon);
    static constexpr std::array<std::string_view, 3> ALLOWED{"http", "https", "mailto"};
    if (!std::any_of(ALLOWED.begin(), ALLOWED.end(), [&](std::string_view s) { return equalsIgnoreCase(s, scheme); })) {
        return false;
    }
    if (equalsIgnoreCase(scheme, "mailto")) return true;
    // Web addresses need a host ("https://?x", "https://:80" and "https://@" have none).
    const std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) return false;
    // Browsers read "\" as "/", so "https://evil.com\@good.com" goes to evil.com, while a
    // reader of the text sees good.com: refuse the doubt.
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    if (authority.find('\\') != std::string_view::npos) return false;
    return !URLUtil::getServerName(url).empty();
}

bool BrowserUtil::navigate(std::string_view url, std::string_view window) {
    if (window != SELF && window != BLANK && window != PARENT && window != TOP) {
        logger().error("Refused to open a link in an unknown window:", printable(window));
        return false;
    }
    if (!isAllowedAddress(url)) {
        logger().error("Refused to open an address that is not a plain http, https or mailto one:", printable(url));
        return false;
    }
    slot()->open(std::string(url), std::string(window));
    return true;
}

std::optional<std::string> BrowserUtil::getURL() { return slot()->pageAddress(); }

}  // namespace boltreef::platform::utils
