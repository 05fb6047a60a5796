#pragma once
// Programming-contract errors. Nothing in the game catches them: they end the
// current callback. Each takes an optional message replacing its default.
#include <stdexcept>
#include <string>

namespace boltreef::common::errors {

// Base of every error the game raises on purpose; `what()` is the message.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

#define BOLTREEF_CONTRACT_ERROR(Name, defaultMessage)                                  \
    class Name : public GameError {                                                    \
    public:                                                                            \
        static constexpr const char* DEFAULT_MESSAGE = defaultMessage;                 \
        explicit Name(const std::string& message = DEFAULT_MESSAGE) : GameError(message) {} \
    };

BOLTREEF_CONTRACT_ERROR(NullPointerError, "Pointer is null")
BOLTREEF_CONTRACT_ERROR(NotInitializedError, "Object is not initialized")
BOLTREEF_CONTRACT_ERROR(ItemNotFoundError, "Item not found")
BOLTREEF_CONTRACT_ERROR(EnumInstantiationError, "It is not allowed to instantiate enum elements")
BOLTREEF_CONTRACT_ERROR(AlreadyInitializedError, "Object is already initialized")
BOLTREEF_CONTRACT_ERROR(ItemAlreadyExistsError, "Item already exists")
BOLTREEF_CONTRACT_ERROR(AlreadyDisposedError, "Object is already disposed")
BOLTREEF_CONTRACT_ERROR(NotImplementedError, "Method is not implemented")

#undef BOLTREEF_CONTRACT_ERROR

// Invalid argument given to an operation (for example a wrong argument count).
class ArgumentError : public GameError {
public:
    explicit ArgumentError(const std::string& message) : GameError(message) {}
};

}  // namespace boltreef::common::errors
