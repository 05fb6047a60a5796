/*
 * Numbers unique callback keys from 1, because serial 0 with a null object counts as empty.
 */
#include "common/events/CallbackKey.h"

namespace boltreef::common::events {

CallbackKey CallbackKey::unique() {
    static std::uint64_t lastSerial = 0;
    CallbackKey key;
    key.serial_ = ++lastSerial;
    return key;
}

}  // namespace boltreef::common::events
