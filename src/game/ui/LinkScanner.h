#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/commands/ICommand.h"
#include "common/logging/Logger.h"
#include "media/Sounds.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::ui {

// Connects the link buttons of a drawn template: each direct child that takes pointer input
// and whose name is a key of the links map opens that page when clicked ("btnMoreGames" opens
// the store page of the maker's games instead). Only http and https addresses are opened;
// anything else is refused with a warning. A button is connected once, however often scanned.
class LinkScanner : public virtual common::commands::ICommand {
public:
    using LinksMap = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* MORE_GAMES = "btnMoreGames";
    // The link buttons' own click sound.
    static constexpr std::string_view button = media::Sounds::link_button;
    // Button name to page address; start-up fills it from the configuration's links.
    static inline LinksMap defaultLinksMap;

    // `withSound`: a click plays `button` through the application's effects player.
    explicit LinkScanner(std::shared_ptr<platform::display::DisplayContainer> container, bool withSound = false);

    void execute() override;

    const LinksMap& linksMap() const { return linksMap_; }
    void setLinksMap(LinksMap map) { linksMap_ = std::move(map); }

    // What a click does; true when a page was handed to the browser.
    static bool openLink(const std::string& name, const std::string& url);
    // "http://..." or "https://..." (either case) with something after the "//".
    static bool isWebAddress(std::string_view url);

private:
    std::shared_ptr<platform::display::DisplayContainer> container_;
    bool withSound_;
    LinksMap linksMap_;
};

}  // namespace boltreef::game::ui
