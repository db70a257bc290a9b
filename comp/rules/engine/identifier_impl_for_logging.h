#pragma once
// The identifier kept in recorded reports and test cases.

#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class FeldSchluessel;
class IMetaDataValidierung;

class IdentifierImplForLogging : public IIdentifier {
public:
    IdentifierImplForLogging(const std::string& name, const std::vector<int>& indices, int usb);
    IdentifierImplForLogging(const IdentifierImplForLogging& other) = default;
    // Indices from the key's first two numbers, USB from the third (-2 when
    // unset), name: the path name of the field; the key's own name when the
    // meta data do not know the field.
    IdentifierImplForLogging(const FeldSchluessel& schluessel, const IMetaDataValidierung& meta);

    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndices() const override { return indices; }
    int getUsb() const override { return usb; }
    const std::string& getKontext() const override { return kontext; }
    // The copy carries the context "DEFAULT" again.
    IIdentifier* clone() const override;

private:
    std::string name;
    std::vector<int> indices;
    int usb;
    std::string kontext;
};

}  // namespace palvexrules_21_0
