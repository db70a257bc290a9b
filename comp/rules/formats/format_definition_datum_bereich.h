/*
 * Extends the format of a single date to a period, reusing its pattern, error reporting and date
 * preparation and adding the separator and the rules between both dates.
 */
#pragma once
// The format of fields that hold a period: two dates of one pattern joined
// by a separator.

#include <string>

#include "rules/formats/format_definition_datum.h"

namespace palvexrules_21_0 {

class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatRecordDatumBereich& record);

    const std::string& getTrenner() const { return trenner_; }

    int check(const FormatKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getAttribut(const std::string& schluessel) const override;
    int getTyp() const override { return FormatTyp::DatumBereich; }
    std::string convert(const std::string& wert, const GepruefteDarstellungsInformation& darstellung,
                        bool zurOberflaeche, const void* kontext) const override;

private:
    // Expects years that were already parsed and returns 0 if they fit; check calls it for
    // host-based data with the pattern "yyyy".
    int pruefeWirtschaftsjahr(int beginn, int ende, int veranlagungsjahr,
                              const std::string& erwartet, const FormatKontext& kontext) const;

    // The stored separator; the display information may put another in its place during a check.
    std::string trenner_;
};

}  // namespace palvexrules_21_0
