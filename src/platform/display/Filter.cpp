/*
 * Serves a filter's named numeric properties through the subclass's setting() lookup: a name for
 * which it returns nullptr counts as absent, so the query answers false while reading or writing
 * it throws ItemNotFoundError.
 */
#include "platform/display/Filter.h"

#include <string>

#include "common/errors/ContractErrors.h"

namespace boltreef::platform::display {

bool Filter::hasNumericProperty(std::string_view name) const { return setting(name) != nullptr; }

double Filter::getNumericProperty(std::string_view name) const {
    const double* value = setting(name);
    if (!value) throw common::errors::ItemNotFoundError("Property not found: " + std::string(name));
    return *value;
}

void Filter::setNumericProperty(std::string_view name, double value) {
    double* target = setting(name);
    if (!target) throw common::errors::ItemNotFoundError("Property not found: " + std::string(name));
    *target = value;
}

}  // namespace boltreef::platform::display
