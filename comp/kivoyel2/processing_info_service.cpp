#include "kivoyel2/processing_info_service.h"

#include "kivoyel2/an_der_grenze.h"
#include "plugin2/iface/handle.h"
#include "util/separator_record_builder.h"

namespace kivo::yel2 {

namespace {
const char* const BETA_SCHLUESSEL = "isBetaVersion";
}

ProcessingInfoService::ProcessingInfoService(kivo::plugin2::iface::IHandle* handle) : handle(handle) {
    eigenschaften[BETA_SCHLUESSEL] = "false";
}

ProcessingInfoService::~ProcessingInfoService() { delete handle; }

bool ProcessingInfoService::isValid() const { return true; }

kivo::plugin2::iface::IHandle* ProcessingInfoService::getContext() { return handle; }

const kivo::plugin2::iface::IHandle* ProcessingInfoService::getContextConst() const { return handle; }

bool ProcessingInfoService::getInfo(std::string& info) {
    // The service has no logger; a failure is only the answer false.
    return anDerGrenze(nullptr, false, [&] {
        kivo::util::SeparatorRecordBuilder satz;
        for (const auto& eigenschaft : eigenschaften) {
            satz.addBereich(eigenschaft.first, eigenschaft.second);
        }
        info = satz.str();
        return true;
    });
}

void ProcessingInfoService::setProperty(const std::string& schluessel, const std::string& wert) {
    if (schluessel == BETA_SCHLUESSEL) {
        return;
    }
    eigenschaften[schluessel] = wert;
}

void ProcessingInfoService::uebernimmHandle(kivo::plugin2::iface::IHandle* neu) {
    if (neu != handle) {
        delete handle;
        handle = neu;
    }
}

}  // namespace kivo::yel2
