#pragma once
// The reusable base of a data-processing service: it holds the host objects
// every such service needs and answers the generic service operations. The
// operations of a particular return are left to the class over it.

#include "plugin2/iface/palvex_data_processing_service.h"

namespace kivo::plugin2::iface {
class IEinstellungen;
class IHandle;
class ILogger;
}  // namespace kivo::plugin2::iface

namespace kivo::yel2 {

class BaseDataProcessingService : public kivo::plugin2::iface::IPalvexDataProcessingService {
public:
    // The logger is borrowed (may be null); the handle is owned from here on.
    BaseDataProcessingService(kivo::plugin2::iface::ILogger* logger, kivo::plugin2::iface::IHandle* handle);
    // Deletes the handle, then the settings object.
    ~BaseDataProcessingService() override;
    BaseDataProcessingService(const BaseDataProcessingService&) = delete;
    BaseDataProcessingService& operator=(const BaseDataProcessingService&) = delete;

    bool isValid() const override;
    kivo::plugin2::iface::IHandle* getContext() override;
    const kivo::plugin2::iface::IHandle* getContextConst() const override;

    kivo::plugin2::iface::ILogger* getLogger() const;
    // The host's settings, obtained from its factory 1 on first need and kept;
    // null (with an error line) while the host gives none, asked again next time.
    kivo::plugin2::iface::IEinstellungen* getEinstellungen();

private:
    kivo::plugin2::iface::ILogger* logger;
    kivo::plugin2::iface::IHandle* handle;
    kivo::plugin2::iface::IEinstellungen* einstellungen;
};

}  // namespace kivo::yel2
