// The one home of the interfaces' type information: every destructor is
// defined here, so host and modules share the same vtables and type ids.

#include <map>

#include "plugin2/iface/definition_provider.h"
#include "plugin2/iface/einstellungen.h"
#include "plugin2/iface/error_text_provider.h"
#include "plugin2/iface/factory.h"
#include "plugin2/iface/file_system_object.h"
#include "plugin2/iface/finanzamtsdaten.h"
#include "plugin2/iface/handle.h"
#include "plugin2/iface/logger.h"
#include "plugin2/iface/nutzdaten.h"
#include "plugin2/iface/palvex_data_processing_service.h"
#include "plugin2/iface/plugin_host.h"
#include "plugin2/iface/print_daten.h"
#include "plugin2/iface/print_daten_iterator.h"
#include "plugin2/iface/processing_context.h"
#include "plugin2/iface/processing_info_service.h"
#include "plugin2/iface/progress_callback.h"
#include "plugin2/iface/select_list_service.h"
#include "plugin2/iface/service.h"
#include "plugin2/iface/transfer_header.h"
#include "plugin2/iface/verarbeitungs_optionen.h"

namespace kivo::plugin2::iface {

// Each interface's virtual destructor is declared in its header and defined only here, so a new
// interface also needs a line here, or the link fails on the absent destructor. IPrintIdentifier
// has no line because its protected, non-virtual destructor is defaulted in its header.
IHandle::~IHandle() = default;
ILogger::~ILogger() = default;
IService::~IService() = default;
IRegexPluginService::~IRegexPluginService() = default;
IPalvexDataProcessingService::~IPalvexDataProcessingService() = default;
IProcessingInfoService::~IProcessingInfoService() = default;
ISelectListService::~ISelectListService() = default;
INutzdaten::~INutzdaten() = default;
INutzdatenblock::~INutzdatenblock() = default;
IPrintDaten::~IPrintDaten() = default;
IPrintDatenIterator::~IPrintDatenIterator() = default;
IFinanzamtsdaten::~IFinanzamtsdaten() = default;
IPluginHost::~IPluginHost() = default;
IProcessingContext::~IProcessingContext() = default;
ITransferHeader::~ITransferHeader() = default;
IVerarbeitungsOptionen::~IVerarbeitungsOptionen() = default;
IFormatierungsdaten::~IFormatierungsdaten() = default;
IPruefziffernverfahrensdaten::~IPruefziffernverfahrensdaten() = default;
IDefinitionProvider::~IDefinitionProvider() = default;
IErrorTextProvider::~IErrorTextProvider() = default;
IProgressCallback::~IProgressCallback() = default;
IEinstellungen::~IEinstellungen() = default;
IFileSystemObject::~IFileSystemObject() = default;

namespace {

// The map is a local static, built on the first call, so code that registers during static
// initialisation can't reach it before it exists.
std::map<int, FactoryFunc>& fabriken() {
    static std::map<int, FactoryFunc> tabelle;
    return tabelle;
}

}  // namespace

// Returns null for an id without an entry, so the caller must test the result before calling
// through it.
FactoryFunc getFactoryFuncById(int id) {
    const auto& tabelle = fabriken();
    // find instead of operator[], because a lookup must not insert an empty entry for an unknown
    // id.
    const auto eintrag = tabelle.find(id);
    return eintrag == tabelle.end() ? nullptr : eintrag->second;
}

// A second call with the same id replaces the earlier factory.
void setFactoryFuncById(int id, FactoryFunc factory) {
    if (factory == nullptr) {
        // Null removes the entry rather than being stored, so a null from getFactoryFuncById means
        // just one thing: nothing is registered. Erasing an id that was not there does nothing.
        fabriken().erase(id);
    } else {
        fabriken()[id] = factory;
    }
}

}  // namespace kivo::plugin2::iface
