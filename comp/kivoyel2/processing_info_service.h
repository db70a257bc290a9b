#pragma once
// Tells the host fixed properties of a data kind as one separator record of
// key/value pairs in ascending key order.

#include <map>
#include <string>

#include "plugin2/iface/processing_info_service.h"

namespace kivo::yel2 {

class ProcessingInfoService : public kivo::plugin2::iface::IProcessingInfoService {
public:
    // Owns the handle from here on; "isBetaVersion" is "false" and stays so.
    explicit ProcessingInfoService(kivo::plugin2::iface::IHandle* handle);
    ~ProcessingInfoService() override;
    ProcessingInfoService(const ProcessingInfoService&) = delete;
    ProcessingInfoService& operator=(const ProcessingInfoService&) = delete;

    bool isValid() const override;
    kivo::plugin2::iface::IHandle* getContext() override;
    const kivo::plugin2::iface::IHandle* getContextConst() const override;
    // Replaces info by the record; false (info untouched) when it cannot be built.
    bool getInfo(std::string& info) override;

    // Stores or replaces a property; "isBetaVersion" cannot be changed.
    void setProperty(const std::string& schluessel, const std::string& wert);
    // Takes ownership of a handle (releasing one held before); lets a factory
    // fill the service before the host's handle is bound to it.
    void uebernimmHandle(kivo::plugin2::iface::IHandle* neu);

private:
    kivo::plugin2::iface::IHandle* handle;
    std::map<std::string, std::string> eigenschaften;
};

}  // namespace kivo::yel2
