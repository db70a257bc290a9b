#include "rules/engine/run/format_suche.h"

#include "rules/engine/exceptions.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

const IFormatDefinition& formatDefinitionDesFeldes(const IMetaDataValidierung& meta, const std::string& uniqueName) {
    const auto& formate = meta.getFormatDefinitionen();
    const auto format = formate.find(uniqueName);
    if (format == formate.end() || format->second == nullptr) {
        const std::string jahrOderVersion = meta.isVZbasiert() ? meta.getVZ() : meta.getAppVersion();
        throw FeldInRegelMengeNichtDefiniertException(uniqueName, meta.getAnwendung(), jahrOderVersion,
                                                      meta.getDatenart());
    }
    return *format->second;
}

}  // namespace palvexrules_21_0
