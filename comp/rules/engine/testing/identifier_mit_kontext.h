#pragma once
// An identifier of another class with a context text other than "DEFAULT":
// only such identifiers carry one, so tests use it to show that the context
// takes no part in matching, lookups and copies.

#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class IdentifierMitKontext : public IIdentifier {
public:
    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndices() const override { return indices; }
    int getUsb() const override { return usb; }
    const std::string& getKontext() const override { return kontext; }
    IIdentifier* clone() const override { return new IdentifierMitKontext(*this); }

    std::string name = "Kz81";
    std::vector<int> indices{1, 1};
    int usb = -2;
    std::string kontext = "ANDERER";
};

}  // namespace palvexrules_21_0
