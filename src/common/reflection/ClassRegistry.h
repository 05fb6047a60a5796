#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/errors/ContractErrors.h"

namespace boltreef::common::reflection {

// Makes objects by qualified class name, for the classes registered with it (the
// walkthrough's action types, for example). Not global: its owner decides what is in it.
template <class Base>
class ClassRegistry {
public:
    using Arguments = std::vector<std::any>;
    using Factory = std::function<std::unique_ptr<Base>(const Arguments&)>;
    static constexpr std::size_t MAX_ARGUMENTS = 5;

    void add(std::string qualifiedName, Factory factory) {
        if (!factory) throw errors::NullPointerError("factory cannot be null.");
        if (factories_.contains(qualifiedName)) {
            throw errors::ItemAlreadyExistsError("Class is already registered: " + qualifiedName);
        }
        factories_.emplace(std::move(qualifiedName), std::move(factory));
    }

    // Registers T made by its constructor T(Args...); calls must pass exactly these arguments.
    template <class T, class... Args>
    void add(std::string qualifiedName) {
        static_assert(sizeof...(Args) <= MAX_ARGUMENTS);
        std::string name = qualifiedName;
        add(std::move(qualifiedName), [name](const Arguments& arguments) -> std::unique_ptr<Base> {
            if (arguments.size() != sizeof...(Args)) throw errors::ArgumentError("Incorrect number of arguments");
            return make<T, Args...>(name, arguments, std::index_sequence_for<Args...>());
        });
    }

    bool contains(const std::string& qualifiedName) const { return factories_.contains(qualifiedName); }

    // ItemNotFoundError for an unknown name; ArgumentError "Incorrect number of arguments"
    // for more than MAX_ARGUMENTS arguments or a count the class does not take.
    std::unique_ptr<Base> createInstance(const std::string& qualifiedName, const Arguments& arguments = {}) const {
        if (arguments.size() > MAX_ARGUMENTS) throw errors::ArgumentError("Incorrect number of arguments");
        auto it = factories_.find(qualifiedName);
        if (it == factories_.end()) throw errors::ItemNotFoundError("Class is not registered: " + qualifiedName);
        return it->second(arguments);
    }

private:
    template <class T, class... Args, std::size_t... I>
    static std::unique_ptr<Base> make(const std::string& name, const Arguments& arguments,
                                      std::index_sequence<I...>) {
        try {
            return std::make_unique<T>(std::any_cast<Args>(arguments[I])...);
        } catch (const std::bad_any_cast&) {
            throw errors::ArgumentError("Wrong argument type for " + name);
        }
    }

    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace boltreef::common::reflection
