#pragma once
// The host's settings (factory 1 of getFactoryFuncById).

#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API IEinstellungen {
public:
    virtual ~IEinstellungen();
    // 0 when the key was found and its value read; the value is left as it
    // was otherwise.
    virtual int getString(const std::string& schluessel, std::string& wert) = 0;
    virtual int getInt(const std::string& schluessel, int& wert) = 0;
};

}  // namespace kivo::plugin2::iface
