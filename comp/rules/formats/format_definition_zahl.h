/*
 * Declares a format that is set up once from a record and then checks, describes and converts
 * number texts without changing its state. The private enum lets check name a failure while
 * formaleFehlerId chooses the wording for the kind of number. Patterns exist in pairs, so one
 * object serves values with either decimal separator.
 */
#pragma once
// The format of number fields: plain numbers and money amounts with or
// without cents.

#include <string>

#include <boost/xpressive/xpressive_dynamic.hpp>

#include "rules/engine/rational_number.h"
#include "rules/formats/iface/format_definition.h"
#include "rules/formats/iface/format_records.h"

namespace palvexrules_21_0 {

class FormatDefinitionZahl : public IFormatDefinition {
public:
    // Copies what it needs from the record, including the texts of the bounds.
    explicit FormatDefinitionZahl(const FormatRecordZahl& record);

    int check(const FormatKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getAttribut(const std::string& schluessel) const override;
    std::string getErwartetesFormat(const IMetaDataValidierung& meta,
                                    const DarstellungsInformation& darstellung) const override;
    int getTyp() const override { return FormatTyp::Zahl; }
    std::string convert(const std::string& wert, const GepruefteDarstellungsInformation& darstellung,
                        bool zurOberflaeche, const void* kontext) const override;

private:
    // Codes of the failed tests; the error id depends on the kind of number.
    enum Fehlercode {
        UngueltigeZeichen = 1,
        ZuLang = 2,
        MitVorzeichen = 3,
        MitPlus = 4,
        IstNull = 5,
        FuehrendeNullen = 6,
        HatDezimalTrenner = 7,
        OhneDezimalTrenner = 8,
        ZuVieleVorkommastellen = 9,
        FalscheNachkommastellen = 10,
        NullMitVorzeichen = 11,
        ZuKurz = 12,
        ZuKlein = 13,
        ZuGross = 14
    };

    int formaleFehlerId(Fehlercode code) const;
    // The index tells the message which separator is in use, as in the pattern arrays.
    int melde(const std::string& errorKey, Fehlercode code, const FormatKontext& kontext,
              int trennerIndex) const;

    // A count or length of -1 is undeclared and switches its test off.
    int vorkommastellen_;
    // Set from -1 to 0 when decimals are optional, so it can differ from the record.
    int nachkommastellen_;
    int maxNachkommastellen_;
    int minLaenge_;
    int maxLaenge_;
    bool vorzeichen_;
    bool nullErlaubt_;
    bool fuehrendeNullen_;
    bool istZahl_;
    // The original texts of the bounds: empty means no bound, and messages quote them as written.
    std::string minWertText_;
    std::string maxWertText_;
    RationalNumber minWert_;
    RationalNumber maxWert_;
    // As many zeros as there are fixed decimals, otherwise empty.
    std::string nullen_;

    // Index 0 for the separator ".", index 1 for ",". An empty pattern never
    // matches.
    boost::xpressive::sregex musterExakt_[2];
    // At most one of the exact, optional and range patterns is built for a record.
    boost::xpressive::sregex musterOptional_[2];
    boost::xpressive::sregex musterBereich_[2];
    boost::xpressive::sregex musterVorkomma_[2];

    // Prepared in advance because getAttribut returns references.
    boost::any feldtypAttribut_;
    boost::any vorkommastellenAttribut_;
    boost::any nachkommastellenAttribut_;
    boost::any maxNachkommastellenAttribut_;
    boost::any minLaengeAttribut_;
    boost::any maxLaengeAttribut_;
    boost::any vorzeichenAttribut_;
    boost::any nullErlaubtAttribut_;
    boost::any fuehrendeNullenAttribut_;
};

}  // namespace palvexrules_21_0
