#pragma once
#include <map>
#include <string>

namespace boltreef::game::location::elements::tips {

// An item with settings of its own, which a level editor reads and writes as named texts.
class ICustomComponent {
public:
    using Config = std::map<std::string, std::string>;

    virtual ~ICustomComponent() = default;
    virtual Config getConfig() const = 0;
    virtual void applyConfig(const Config& config) = 0;
};

}  // namespace boltreef::game::location::elements::tips
