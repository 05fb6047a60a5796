/*
 * Builds the shared generator on the first call and returns that same one afterwards.
 */
#include "common/utils/Random.h"

namespace boltreef::common::utils {

Random& Random::shared() {
    static Random instance{std::random_device{}()};
    return instance;
}

}  // namespace boltreef::common::utils
