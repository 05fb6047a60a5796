#include "physics/NamedTag.h"

namespace boltreef::physics {

namespace {
std::uint64_t nextSerial() {
    static std::uint64_t last = 0;  // one thread: tags are made at start-up and by tests
    return ++last;
}
}  // namespace

NamedTag::NamedTag(std::string name) : name_(std::move(name)), serial_(nextSerial()) {}

}  // namespace boltreef::physics
