#pragma once
// The format of date fields, by a date pattern such as "yyyy" or "yyyyMMdd".

#include <string>

#include "rules/formats/iface/datum_format.h"
#include "rules/formats/iface/datum_mit_muster.h"
#include "rules/formats/iface/format_definition.h"
#include "rules/formats/iface/format_records.h"

namespace palvexrules_21_0 {

class FormatDefinitionDatum : public IDatumFormat, public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const FormatRecordDatum& record);
    FormatDefinitionDatum(const std::string& format, bool wertePruefen, int teilBekanntArt);

    std::string getFormat() const override { return format_; }
    int getTeilBekanntArt() const override { return teilBekanntArt_; }
    // The text with every "%7" replaced by the format text.
    virtual std::string setzeFormatInText(const std::string& text, const std::string& format) const;

    int check(const FormatKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getAttribut(const std::string& schluessel) const override;
    std::string getErwartetesFormat(const IMetaDataValidierung& meta,
                                    const DarstellungsInformation& darstellung) const override;
    int getTyp() const override { return FormatTyp::Datum; }
    std::string convert(const std::string& wert, const GepruefteDarstellungsInformation& darstellung,
                        bool zurOberflaeche, const void* kontext) const override;

    bool istTeilbekannt() const { return teilBekanntArt_ != 0; }

protected:
    // The formal text of the id with "%7" replaced by the expected format,
    // reported under the key.
    int meldeDatumsfehler(int fehlerId, const std::string& errorKey, const std::string& erwartet,
                          const FormatKontext& kontext) const;
    // Matches the trailing separators under the day-month dot rule and
    // completes a day-month pattern with the assessment year.
    static void bereiteVor(DatumMitMuster& datum, const std::string& feldMuster,
                           const GepruefteDarstellungsInformation* darstellung, int jahr);

    boost::any feldtyp_;
    boost::any formatAttribut_;
    boost::any laengeAttribut_;
    std::string format_;
    bool wertePruefen_;
    int teilBekanntArt_;
    boost::any teilBekanntArtAttribut_;
};

// The German notation of a pattern for messages: "yyyyMMdd" gives JJJJMMTT.
std::string deutschesDatumsformat(const std::string& muster);

// The year of the meta data that completes dates written without one.
int veranlagungszeitraumJahr(const IMetaDataValidierung& meta);

}  // namespace palvexrules_21_0
