#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/DomainConfig.h"
#include "game/data/GameplayConfig.h"
#include "game/data/Materials.h"
#include "game/data/XmlDocument.h"

namespace boltreef::game::data {

// The main configuration document, read once:
//   <data> <gameplay .../> <materials> <material name= density= friction= restitution=/>... </materials>
//          <domain suffix="..."> <screenFrame/> <intro/> </domain>... <links> <link name= url=/>... </links> </data>
class GameConfig {
public:
    static constexpr const char* RESOURCE = "config/config.xml";

    // The document carried in the program.
    static GameConfig load();
    // Throws DataFormatError naming `resource` and the line for a document that is not
    // well-formed, lacks an element, names an unknown field or material, leaves out a
    // material, or has a number that does not read.
    static GameConfig parse(const std::string& resource, std::string_view text);

    const GameplayConfig& gameplay() const { return gameplay_; }
    const Materials& materials() const { return materials_; }
    const std::vector<DomainConfig>& domains() const { return domains_; }
    // Link button name -> page address, in document order.
    const std::vector<std::pair<std::string, std::string>>& links() const { return links_; }

    // The first entry, in document order, that matches `hostName` (see DomainConfig);
    // GameError "Domain config is not found" when none does.
    const DomainConfig& selectDomain(std::string_view hostName) const;

private:
    GameplayConfig gameplay_;
    Materials materials_;
    std::vector<DomainConfig> domains_;
    std::vector<std::pair<std::string, std::string>> links_;
};

}  // namespace boltreef::game::data
