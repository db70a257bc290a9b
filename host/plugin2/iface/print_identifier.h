#pragma once
// A field occurrence as the print framework sees it. The framework never owns
// or deletes one: the objects are the plug-in's identifiers, so the interface
// has no destructor slot and its destructor is protected.

#include <string>
#include <vector>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API IPrintIdentifier {
public:
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int>& getIndices() const = 0;
    virtual int getUsb() const = 0;
    virtual const std::string& getKontext() const = 0;

protected:
    IPrintIdentifier() = default;
    IPrintIdentifier(const IPrintIdentifier&) = default;
    IPrintIdentifier& operator=(const IPrintIdentifier&) = default;
    ~IPrintIdentifier() = default;
};

}  // namespace kivo::plugin2::iface
