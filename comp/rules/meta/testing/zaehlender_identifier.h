#pragma once
// An identifier that counts how often identifiers of its kind are deleted,
// for tests of who frees what.

#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class ZaehlenderIdentifier : public IdentifierImpl {
public:
    ZaehlenderIdentifier(const std::string& name, const std::vector<int>& indizes, int usb)
        : IdentifierImpl(name, indizes, usb) {}
    ZaehlenderIdentifier(const ZaehlenderIdentifier&) = default;
    ~ZaehlenderIdentifier() override { ++geloescht(); }
    IIdentifier* clone() const override { return new ZaehlenderIdentifier(*this); }

    static int& geloescht() {
        static int anzahl = 0;
        return anzahl;
    }
};

}  // namespace palvexrules_21_0
