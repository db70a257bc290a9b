#pragma once
// The host object a plug-in receives at initialisation: it takes the plug-in's
// version texts and its services.

#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API IPluginHost {
public:
    virtual ~IPluginHost();
    virtual bool registerVersion(const std::string& produktVersion, const std::string& dateiVersion,
                                 const std::string& bibliotheksVersion) = 0;
    // typ: 1 select lists, 2 data processing, 4 processing information;
    // factoryName: the exported function that creates the service;
    // eigenschaften: a separator record of key/value pairs.
    virtual bool registerService(int typ, const std::string& factoryName, const std::string& pluginName,
                                 const std::string& eigenschaften) = 0;
};

}  // namespace kivo::plugin2::iface
