#pragma once
// The select-list service: the value lists of the form's open enumeration
// fields, from the meta data of the generated validator, as one
// KivoGetAuswahlListen document.

#include <string>

#include "plugin2/iface/select_list_service.h"

namespace palvexrules_21_0 {
class IMetaDatenartVZApp;
class IZRValidator;
}  // namespace palvexrules_21_0

namespace kivo::plugin2::iface {
class IHandle;
class ILogger;
}  // namespace kivo::plugin2::iface

namespace kivo::yel2 {

class AuswahlListenSchreiber;

class SelectListService : public plugin2::iface::ISelectListService {
public:
    // validator: the library-wide one, borrowed; logger: borrowed, may be
    // null; handle: owned, deleted with the service.
    SelectListService(palvexrules_21_0::IZRValidator* validator, plugin2::iface::ILogger* logger,
                      plugin2::iface::IHandle* handle);
    ~SelectListService() override;
    SelectListService(const SelectListService&) = delete;
    SelectListService& operator=(const SelectListService&) = delete;

    bool isValid() const override { return true; }
    plugin2::iface::IHandle* getContext() override { return handle; }
    const plugin2::iface::IHandle* getContextConst() const override { return handle; }

    // feld: a field name, or empty for every list. 0 when a document was
    // appended to ergebnis, 610001008 when there is nothing to return or the
    // field is unknown, 610001032 when a field of the meta data has no name
    // (the lists gathered before it are still written). Any failure of the
    // meta data or the writer gives 610001032 and leaves ergebnis as passed.
    int getSelectList(const std::string& feld, std::string& ergebnis) override;

private:
    int erstelleAuswahlListen(const std::string& feld, std::string& ergebnis) const;
    int sammleAlleListen(AuswahlListenSchreiber& schreiber) const;
    int sammleListeVon(const std::string& feld, AuswahlListenSchreiber& schreiber) const;

    // Kept with the meta data taken from it; the requests read only the meta data.
    [[maybe_unused]] palvexrules_21_0::IZRValidator* validator;
    palvexrules_21_0::IMetaDatenartVZApp* metaDaten;
    plugin2::iface::ILogger* logger;
    plugin2::iface::IHandle* handle;
};

}  // namespace kivo::yel2
