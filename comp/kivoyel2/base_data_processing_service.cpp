/*
 * Keeps the logger, handle and settings for a derived service and gives them out as plain
 * pointers, which stay valid only as long as the service, or for the logger its owner, lives.
 */
#include "kivoyel2/base_data_processing_service.h"

#include "plugin2/iface/einstellungen.h"
#include "plugin2/iface/factory.h"
#include "plugin2/iface/handle.h"
#include "plugin2/iface/logger.h"

namespace kivo::yel2 {

using namespace kivo::plugin2::iface;

BaseDataProcessingService::BaseDataProcessingService(ILogger* logger, IHandle* handle)
    : logger(logger), handle(handle), einstellungen(nullptr) {}

BaseDataProcessingService::~BaseDataProcessingService() {
    // Deleting needs the full types, which the header only declares; the includes above supply
    // them. Settings never fetched are null, and deleting null does nothing.
    delete handle;
    delete einstellungen;
}

bool BaseDataProcessingService::isValid() const { return true; }

IHandle* BaseDataProcessingService::getContext() { return handle; }

const IHandle* BaseDataProcessingService::getContextConst() const { return handle; }

ILogger* BaseDataProcessingService::getLogger() const { return logger; }

IEinstellungen* BaseDataProcessingService::getEinstellungen() {
    if (einstellungen != nullptr) {
        return einstellungen;
    }
    if (const FactoryFunc fabrik = getFactoryFuncById(FACTORY_EINSTELLUNGEN)) {
        // The cast is unchecked, so the factory must really deliver an IEinstellungen.
        einstellungen = static_cast<IEinstellungen*>(fabrik());
    }
    if (einstellungen != nullptr) {
        return einstellungen;
    }
    if (logger != nullptr && logger->isErrorEnabled()) {
        logger->error("Interner Fehler: Zugriff auf Einstellungen fehlgeschlagen");
    }
    return nullptr;
}

}  // namespace kivo::yel2
