#pragma once
// Options the host sets for one processing request.

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API IVerarbeitungsOptionen {
public:
    virtual ~IVerarbeitungsOptionen();
    // Findings about test identification numbers are to be left out.
    virtual bool ignoriereTestIDNummer() const = 0;
};

}  // namespace kivo::plugin2::iface
