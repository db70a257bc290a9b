#pragma once
// Every service a plug-in registers: the host asks isValid after creating it
// and deletes it through the virtual destructor.

#include "plugin2/iface/api.h"
#include "plugin2/iface/handle.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API IService {
public:
    virtual ~IService();
    virtual bool isValid() const = 0;
};

// A service created by a factory of the plug-in: it owns the handle the
// factory received and gives it back unchanged.
class KIVO_PLUGIN2_API IRegexPluginService : public IService {
public:
    ~IRegexPluginService() override;
    virtual IHandle* getContext() = 0;
    virtual const IHandle* getContextConst() const = 0;
};

}  // namespace kivo::plugin2::iface
