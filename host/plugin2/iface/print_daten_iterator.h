#pragma once
// Walks the field values of one payload block for the print framework.

#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class IPrintIdentifier;

class KIVO_PLUGIN2_API IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator();
    virtual bool isGueltig() const = 0;
    virtual void weiter() = 0;
    // The current occurrence, owned by the block; only while isGueltig.
    virtual IPrintIdentifier* getIdentifier() = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace kivo::plugin2::iface
