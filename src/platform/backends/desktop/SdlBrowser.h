#pragma once
#include <optional>
#include <string>

#include "common/logging/Logger.h"
#include "platform/utils/IBrowser.h"

namespace boltreef::platform::backends::desktop {

// Opens addresses in the user's default browser (or mail program) through SDL.
// BrowserUtil has already checked them. A desktop program runs in no page, and
// every window name opens the address the same way: the system decides where.
class SdlBrowser : public utils::IBrowser {
public:
    void open(const std::string& url, const std::string& window) override;
    std::optional<std::string> pageAddress() const override { return std::nullopt; }

private:
    common::logging::Logger logger_{
        common::logging::LogSender::ofClass("boltreef::platform::backends::desktop::SdlBrowser")};
};

}  // namespace boltreef::platform::backends::desktop
