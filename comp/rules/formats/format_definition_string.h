#pragma once
// The format of free-text fields and of fields whose values come from a
// list: closed enumerations (only listed values) and open enumerations (the
// list is a suggestion).

#include <map>
#include <string>
#include <vector>

#include <boost/xpressive/xpressive_dynamic.hpp>

#include "rules/formats/iface/format_definition.h"
#include "rules/formats/iface/format_records.h"

namespace palvexrules_21_0 {

class FormatDefinitionString : public IFormatDefinition {
public:
    explicit FormatDefinitionString(const FormatRecordString& record);
    explicit FormatDefinitionString(const FormatRecordEnumeration& record);
    // The open-enumeration record: label, maximum length as decimal text, the
    // values, a null pointer. A length that is no decimal number throws
    // boost::bad_lexical_cast.
    explicit FormatDefinitionString(FormatRecordOffeneEnumeration record);

    int check(const FormatKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getAttribut(const std::string& schluessel) const override;
    std::string getErwartetesFormat(const IMetaDataValidierung& meta,
                                    const DarstellungsInformation& darstellung) const override;
    int getTyp() const override { return FormatTyp::String; }
    std::string convert(const std::string& wert, const GepruefteDarstellungsInformation& darstellung,
                        bool zurOberflaeche, const void* kontext) const override;

    int getMinLaengeEffektiv() const { return minLaengeEffektiv_; }
    int getMaxLaengeEffektiv() const { return maxLaengeEffektiv_; }

private:
    boost::any feldtyp_;
    int minLaenge_ = -1;
    boost::any minLaengeAttribut_;
    int maxLaenge_ = -1;
    boost::any maxLaengeAttribut_;
    int minLaengeEffektiv_ = -1;
    int maxLaengeEffektiv_ = -1;
    std::string muster_;
    boost::xpressive::sregex musterRegex_;
    boost::any musterAttribut_;
    std::string fehlertext_;
    boost::any fehlertextAttribut_;
    bool zeilenumbruch_ = false;
    boost::any zeilenumbruchAttribut_;
    std::vector<std::string> werte_;
    std::vector<std::string> oberflaechenwerte_;
    boost::any werteAttribut_;
    boost::any oberflaechenwerteAttribut_;
    std::map<std::string, std::string> intern2oberflaeche_;
    std::map<std::string, std::string> oberflaeche2intern_;
    std::string freitextBezeichnung_;
    boost::any freitextBezeichnungAttribut_;
};

}  // namespace palvexrules_21_0
