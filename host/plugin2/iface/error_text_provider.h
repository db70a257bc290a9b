#pragma once
// The host's texts for error numbers.

#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API IErrorTextProvider {
public:
    virtual ~IErrorTextProvider();
    virtual std::string getFehlertext(int nummer) = 0;
};

}  // namespace kivo::plugin2::iface
