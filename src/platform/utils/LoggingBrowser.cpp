/*
 * Records each requested address with its window in call order, then logs it.
 */
#include "platform/utils/LoggingBrowser.h"

namespace boltreef::platform::utils {

void LoggingBrowser::open(const std::string& url, const std::string& window) {
    opened_.push_back({url, window});
    logger_.info("Open", url, "in", window);
}

}  // namespace boltreef::platform::utils
