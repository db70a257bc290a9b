#pragma once
// The stand-in's plug-in host: records the versions and services a plug-in
// registers, in order.

#include <string>
#include <vector>

#include "plugin2/iface/plugin_host.h"

namespace kivo::plugin2::standin {

class AufzeichnenderPluginHost : public kivo::plugin2::iface::IPluginHost {
public:
    struct Version {
        std::string produkt;
        std::string datei;
        std::string bibliothek;
    };
    struct Dienst {
        int typ;
        std::string factoryName;
        std::string pluginName;
        std::string eigenschaften;
    };

    bool registerVersion(const std::string& produktVersion, const std::string& dateiVersion,
                         const std::string& bibliotheksVersion) override;
    bool registerService(int typ, const std::string& factoryName, const std::string& pluginName,
                         const std::string& eigenschaften) override;

    std::vector<Version> versionen;
    std::vector<Dienst> dienste;
};

}  // namespace kivo::plugin2::standin
