#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/events/EventSender.h"
#include "common/logging/Logger.h"

namespace boltreef::platform::utils {

// Localised texts by key. Texts may name messages as "{key}" tokens. The bundle
// has no messages until they are set; readyEvent follows the first setting,
// changeEvent every one.
class MessageBundle {
public:
    using Messages = std::map<std::string, std::string, std::less<>>;
    using BundleEvent = common::events::EventSender<MessageBundle>;

    explicit MessageBundle(std::string id = {}) : id_(std::move(id)) {}
    MessageBundle(const MessageBundle&) = delete;
    MessageBundle& operator=(const MessageBundle&) = delete;

    const std::string& id() const { return id_; }
    bool hasMessages() const { return messages_.has_value(); }
    void setMessages(Messages messages);

    bool hasMessageId(std::string_view key) const;
    std::optional<std::string> getMessage(std::string_view key) const;

    // Without tokens: the message stored under the whole text, or the text. With
    // tokens: each "{key}" replaced by its message; one without a message stays as
    // it is and is reported as a warning.
    std::string getLocalizedText(std::string_view text) const;

    BundleEvent& readyEvent() { return readyEvent_; }
    BundleEvent& changeEvent() { return changeEvent_; }

private:
    std::string id_;
    std::optional<Messages> messages_;
    BundleEvent readyEvent_{*this};
    BundleEvent changeEvent_{*this};
    mutable common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::platform::utils::MessageBundle")};
};

}  // namespace boltreef::platform::utils
