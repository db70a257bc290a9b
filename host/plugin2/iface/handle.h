#pragma once
// The base of every object the host hands to a service factory as its handle.
// A service keeps its handle, returns it unchanged when asked for its context
// and deletes it with itself; it calls nothing else on it.

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API IHandle {
public:
    virtual ~IHandle();
};

}  // namespace kivo::plugin2::iface
