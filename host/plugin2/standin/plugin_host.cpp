#include "plugin2/standin/plugin_host.h"

namespace kivo::plugin2::standin {

bool AufzeichnenderPluginHost::registerVersion(const std::string& produktVersion, const std::string& dateiVersion,
                                               const std::string& bibliotheksVersion) {
    versionen.push_back({produktVersion, dateiVersion, bibliotheksVersion});
    return true;
}

bool AufzeichnenderPluginHost::registerService(int typ, const std::string& factoryName,
                                               const std::string& pluginName, const std::string& eigenschaften) {
    dienste.push_back({typ, factoryName, pluginName, eigenschaften});
    return true;
}

}  // namespace kivo::plugin2::standin
