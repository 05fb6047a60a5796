#pragma once
#include "common/collections/IdentityMap.h"
// ObjectMap<K, V>: entries keyed by object identity, keys held strongly (see IdentityMap.h).
