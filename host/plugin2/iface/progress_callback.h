#pragma once
// Progress of a processing call, shown by the host.

#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API IProgressCallback {
public:
    virtual ~IProgressCallback();
    virtual void beginProgress(const std::string& text, const std::string& detail, const std::string& zusatz,
                               int gesamt) = 0;
    virtual void reportProgress(const std::string& text, const std::string& detail, const std::string& zusatz,
                                int index) = 0;
};

}  // namespace kivo::plugin2::iface
