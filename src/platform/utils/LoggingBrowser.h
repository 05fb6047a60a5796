#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/logging/Logger.h"
#include "platform/utils/IBrowser.h"

namespace boltreef::platform::utils {

// The browser where the platform has none (headless runs, tests): it logs what
// would be opened and remembers it. It has no hosting page unless one is given.
class LoggingBrowser : public IBrowser {
public:
    struct Opened {
        std::string url;
        std::string window;
    };

    explicit LoggingBrowser(std::optional<std::string> pageAddress = std::nullopt)
        : pageAddress_(std::move(pageAddress)) {}

    void open(const std::string& url, const std::string& window) override;
    std::optional<std::string> pageAddress() const override { return pageAddress_; }
    const std::vector<Opened>& opened() const { return opened_; }

private:
    std::optional<std::string> pageAddress_;
    std::vector<Opened> opened_;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::platform::utils::LoggingBrowser")};
};

}  // namespace boltreef::platform::utils
