/*
 * Attaches click listeners to the children of a container whose names are keys of a links map, and
 * decides on each click whether a page may be opened. The map is copied from the shared default at
 * construction, so the default has to be filled before a scanner is made. A function-wide record
 * of connected buttons is shared by all scanners, which lets the same container be scanned again
 * without doubling its listeners.
 */
#include "game/ui/LinkScanner.h"

#include <cctype>
#include <unordered_map>

#include "common/errors/ContractErrors.h"
#include "game/app/Application.h"
#include "game/services/ShareUtil.h"
#include "platform/display/Event.h"
#include "platform/utils/BrowserUtil.h"

namespace boltreef::game::ui {

using platform::display::DisplayContainer;
using platform::display::DisplayObject;
using platform::display::Event;

namespace {

common::logging::Logger& logger() {
    static common::logging::Logger log(common::logging::LogSender::ofClass("boltreef::game::ui::LinkScanner"));
    return log;
}

// The buttons connected so far, by identity, held weakly.
bool connectOnce(const DisplayObject& object) {
    // The key is an address, which a new object may reuse after the old one dies. The weak pointer
    // tells them apart: an expired entry does not count as connected and is overwritten below.
    static std::unordered_map<const DisplayObject*, std::weak_ptr<const DisplayObject>> connected;
    auto it = connected.find(&object);
    if (it != connected.end()) {
        auto live = it->second.lock();
        if (live && live.get() == &object) return false;
    }
    // Dead entries are swept only once the record holds more than 1024, so usual calls stay cheap.
    if (connected.size() > 1024) {
        for (auto e = connected.begin(); e != connected.end();) e = e->second.expired() ? connected.erase(e) : std::next(e);
    }
    connected[&object] = object.weak_from_this();
    return true;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

LinkScanner::LinkScanner(std::shared_ptr<DisplayContainer> container, bool withSound)
    : container_(std::move(container)), withSound_(withSound), linksMap_(defaultLinksMap) {
    if (!container_) throw common::errors::NullPointerError();
}

bool LinkScanner::isWebAddress(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

bool LinkScanner::openLink(const std::string& name, const std::string& url) {
    if (name == MORE_GAMES) return services::ShareUtil::ALL_GAMES();
    if (!isWebAddress(url)) {
        logger().warn("Link refused, not a web address:", name, "->", url);
        return false;
    }
    return platform::utils::BrowserUtil::navigateBlank(url);
}

void LinkScanner::execute() {
    for (const auto& child : container_->children()) {
        if (!child->mouseEnabled()) continue;
        auto link = linksMap_.find(child->name());
        // The name is checked first because connectOnce records the object as connected, even if
        // no listener were to follow.
        if (link == linksMap_.end() || !connectOnce(*child)) continue;
        // The listener holds its own copies, so it outlives the scanner and ignores later changes
        // to the map.
        child->addEventListener(Event::CLICK, platform::display::EventListener(
                                                  [name = link->first, url = link->second, sound = withSound_](Event&) {
                                                      if (sound) app::Application::instance().sound().play(button);
                                                      openLink(name, url);
                                                  }));
    }
}

}  // namespace boltreef::game::ui
