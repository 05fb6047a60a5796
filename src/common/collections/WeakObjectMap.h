#pragma once
#include "common/collections/IdentityMap.h"
// WeakObjectMap<K, V>: entries keyed by object identity, keys held weakly (see IdentityMap.h).
