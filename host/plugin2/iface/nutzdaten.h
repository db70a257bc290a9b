#pragma once
// The payload of one request after reading, as the host stores it in the
// request context, and one block of it as the host sees it.

#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class ILogger;

class KIVO_PLUGIN2_API INutzdaten {
public:
    virtual ~INutzdaten();
    // Writes the list and its blocks to the logger (nothing with a null logger).
    virtual void toString(ILogger* logger) const = 0;
};

class KIVO_PLUGIN2_API INutzdatenblock {
public:
    virtual ~INutzdatenblock();
    virtual const std::string& getNutzdatenticket() const = 0;
};

}  // namespace kivo::plugin2::iface
