#pragma once
// Fixed properties of a data kind, as one separator record.

#include <string>

#include "plugin2/iface/api.h"
#include "plugin2/iface/service.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API IProcessingInfoService : public IRegexPluginService {
public:
    ~IProcessingInfoService() override;
    // Replaces info by the record of all properties.
    virtual bool getInfo(std::string& info) = 0;
};

}  // namespace kivo::plugin2::iface
