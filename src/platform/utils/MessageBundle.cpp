/*
 * Swaps in a whole message table at once and answers lookups from it. getLocalizedText scans a
 * text for tokens and passes each key to getMessage, which returns nothing both before a table is
 * set and for an unknown key.
 */
#include "platform/utils/MessageBundle.h"

namespace boltreef::platform::utils {

void MessageBundle::setMessages(Messages messages) {
    const bool first = !messages_.has_value();
    messages_ = std::move(messages);
    // `first` was read before the assignment, after which messages_ has a value; listeners of
    // either event already see the new table.
    if (first) readyEvent_.dispatch();
    changeEvent_.dispatch();
}

bool MessageBundle::hasMessageId(std::string_view key) const {
    return messages_ && messages_->find(key) != messages_->end();
}

std::optional<std::string> MessageBundle::getMessage(std::string_view key) const {
    if (!messages_) return std::nullopt;
    auto it = messages_->find(key);
    if (it == messages_->end()) return std::nullopt;
    return it->second;
}

std::string MessageBundle::getLocalizedText(std::string_view text) const {
    std::string result;
    bool foundToken = false;
    std::size_t done = 0;  // text before this index is in `result`
    std::size_t open = text.find('{');
    while (open != std::string_view::npos) {
        const std::size_t close = text.find_first_of("{}", open + 1);
        if (close == std::string_view::npos) break;
        if (text[close] == '{' || close == open + 1) {  // "{{" or "{}": not a token, look again from here
            // In "{a{b}" the scan restarts at the second brace, so the key is "b" and "{a" stays
            // as plain text.
            open = text[close] == '{' ? close : text.find('{', close + 1);
            continue;
        }
        foundToken = true;
        const std::string_view token = text.substr(open, close - open + 1);
        result.append(text.substr(done, open - done));
        if (std::optional<std::string> message = getMessage(token.substr(1, token.size() - 2))) {
            result += *message;  // inserted as it is: a message is not searched for tokens
        } else {
            result.append(token);
            logger_.warn("Cannot find message for token '" + std::string(token) + "'");
        }
        done = close + 1;
        open = text.find('{', done);
    }
    // A lone or unclosed brace leaves foundToken false, so such a text is still looked up whole.
    if (!foundToken) return getMessage(text).value_or(std::string(text));
    result.append(text.substr(done));
    return result;
}

}  // namespace boltreef::platform::utils
