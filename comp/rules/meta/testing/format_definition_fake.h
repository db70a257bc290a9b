#pragma once
// A format definition for tests: answers the attributes the test sets and
// accepts every value.

#include <map>
#include <string>

#include "rules/formats/iface/format_definition.h"

namespace palvexrules_21_0 {

class FormatDefinitionFake : public IFormatDefinition {
public:
    int check(const FormatKontext&, const IMetaDataValidierung&) const override { return 0; }
    const boost::any& getAttribut(const std::string& schluessel) const override {
        auto it = attribute.find(schluessel);
        return it == attribute.end() ? leererWert : it->second;
    }
    std::string getErwartetesFormat(const IMetaDataValidierung&,
                                    const DarstellungsInformation&) const override {
        return std::string();
    }
    int getTyp() const override { return typ; }

    std::map<std::string, boost::any> attribute;
    int typ = FormatTyp::String;
};

}  // namespace palvexrules_21_0
