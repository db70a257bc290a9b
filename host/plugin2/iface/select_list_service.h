#pragma once
// The value lists of a form's open enumeration fields.

#include <string>

#include "plugin2/iface/api.h"
#include "plugin2/iface/service.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API ISelectListService : public IRegexPluginService {
public:
    ~ISelectListService() override;
    // feld: a field name, or empty for all lists; the document is appended to
    // ergebnis. 0 when a document was written.
    virtual int getSelectList(const std::string& feld, std::string& ergebnis) = 0;
};

}  // namespace kivo::plugin2::iface
