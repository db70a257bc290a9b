/*
 * Declares the formats of two check-box kinds that differ in whether the false state has a text of
 * its own. Each takes its texts from its record at construction and then answers through the
 * IFormatDefinition interface: check judges a value, convert translates between record text and
 * display text, and getAttribut hands out facts by name. The public methods are const, so a format
 * keeps its values once it is built.
 */
#pragma once
// Check-box fields: "yes" (absent or its one true text) and "yes/no" (its
// true or its false text). Display texts come from the display information.

#include <string>

#include "rules/formats/iface/format_definition.h"
#include "rules/formats/iface/format_records.h"

namespace palvexrules_21_0 {

class FormatDefinitionJa : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const FormatRecordJa& record);

    int check(const FormatKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getAttribut(const std::string& schluessel) const override;
    std::string getErwartetesFormat(const IMetaDataValidierung& meta,
                                    const DarstellungsInformation& darstellung) const override;
    int getTyp() const override { return FormatTyp::Ja; }
    std::string convert(const std::string& wert, const GepruefteDarstellungsInformation& darstellung,
                        bool zurOberflaeche, const void* kontext) const override;

private:
    boost::any feldtyp_;
    std::string wertWahr_;
    // Holds the true text a second time as boost::any, because getAttribut returns a reference and
    // needs an object that outlives the call.
    boost::any wertWahrAttribut_;
    boost::any laengeAttribut_;
};

class FormatDefinitionJaNein : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const FormatRecordJaNein& record);

    int check(const FormatKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getAttribut(const std::string& schluessel) const override;
    std::string getErwartetesFormat(const IMetaDataValidierung& meta,
                                    const DarstellungsInformation& darstellung) const override;
    int getTyp() const override { return FormatTyp::JaNein; }
    std::string convert(const std::string& wert, const GepruefteDarstellungsInformation& darstellung,
                        bool zurOberflaeche, const void* kontext) const override;

private:
    boost::any feldtyp_;
    std::string wertWahr_;
    std::string wertFalsch_;
    boost::any wertWahrAttribut_;
    boost::any wertFalschAttribut_;
    // Two limits are needed because the two texts can differ in length: "ja" and "nein" give 2 and
    // 4.
    boost::any minLaengeAttribut_;
    boost::any maxLaengeAttribut_;
};

}  // namespace palvexrules_21_0
