#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/utils/IBrowser.h"

namespace boltreef::platform::utils {

// Opening links through the platform's browser (a LoggingBrowser until a backend
// sets its own). Addresses come from configuration and pages, so they are checked
// before the platform sees them: only http, https and mailto addresses without
// spaces or control characters are opened, web addresses only with a host and no "\" before
// their path; anything else is refused and logged.
class BrowserUtil {
public:
    BrowserUtil() = delete;

    static constexpr std::string_view SELF = "_self";
    static constexpr std::string_view BLANK = "_blank";
    static constexpr std::string_view PARENT = "_parent";
    static constexpr std::string_view TOP = "_top";

    // A null browser: NullPointerError.
    static void setBrowser(std::shared_ptr<IBrowser> browser);
    static IBrowser& browser();

    // True when the address was handed to the browser. An unknown window is refused too.
    static bool navigate(std::string_view url, std::string_view window = BLANK);
    static bool navigateSelf(std::string_view url) { return navigate(url, SELF); }
    static bool navigateBlank(std::string_view url) { return navigate(url, BLANK); }
    static bool navigateParent(std::string_view url) { return navigate(url, PARENT); }
    static bool navigateTop(std::string_view url) { return navigate(url, TOP); }

    // The hosting page's address, or none.
    static std::optional<std::string> getURL();

    // Whether navigate would open the address.
    static bool isAllowedAddress(std::string_view url);
};

}  // namespace boltreef::platform::utils
