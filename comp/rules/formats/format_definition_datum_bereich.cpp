/*
 * Checks and converts a period written as two dates with a separator between them. The check
 * splits the text at the separator in force, runs both halves through the same preparation and
 * parsing as a single date, and then compares the two results. Which comparison applies depends on
 * the meta data and the stored pattern: plain years of a host-based data kind follow the business
 * year rules, other periods the general ones. Errors are reported through the base class with the
 * form of the whole period as the expected format.
 */
#include "rules/formats/format_definition_datum_bereich.h"

#include <exception>
#include <vector>

#include "rules/engine/string_helpers.h"
#include "rules/formats/iface/datums_muster.h"
#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

using K = IFormaleFehlerConstants;

namespace {

// One id can stand behind several error keys: 62 is used for a missing separator as well as for
// halves that cannot be read.
constexpr int kBereichUngueltigId = 62;
constexpr int kEndeVorAnfangId = 63;
constexpr int kVor1900Id = 64;
constexpr int kAnfangVor1960Id = 65;
constexpr int kEndeNachVZPlusEinsId = 66;
constexpr int kMehrAlsEinJahrId = 67;
constexpr int kEndjahrVorAnfangsjahrId = 68;

std::string text(const char* zeiger) { return zeiger ? std::string(zeiger) : std::string(); }

}  // namespace

// The base class is given 0 for teilBekanntArt, so the dates of a period must be fully known.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatRecordDatumBereich& record)
    : FormatDefinitionDatum(text(record.format), record.wertePruefen, 0),
      trenner_(text(record.trenner)) {
    const std::string bereichsMuster = format_ + trenner_ + format_;
    // The base constructor has filled these attributes for a single date, so they are overwritten
    // for the whole period: "yyyyMMdd" with "-" gives a length of 8 + 1 + 8 = 17.
    feldtyp_ = std::string("DatumBereich");
    formatAttribut_ = replaceAll(replaceAll(bereichsMuster, "d", "T"), "y", "J");
    laengeAttribut_ = static_cast<int>(bereichsMuster.size());
}

const boost::any& FormatDefinitionDatumBereich::getAttribut(const std::string& schluessel) const {
    // The base class would answer "Bekannt" here because it was built with 0.
    if (schluessel == "TeilBekanntArt") return leererWert;
    return FormatDefinitionDatum::getAttribut(schluessel);
}

int FormatDefinitionDatumBereich::check(const FormatKontext& kontext,
                                        const IMetaDataValidierung& meta) const {
    const std::string& wert = kontext.getWert();
    const GepruefteDarstellungsInformation* darstellung = kontext.getDarstellungsinformation();
    const std::string anzeigeMuster = darstellung ? darstellung->getAnzeigeMuster(format_) : format_;
    // The displayed separator replaces the stored one, so with "/" on display a period typed with
    // "-" is reported as lacking its separator.
    const std::string anzeigeTrenner =
        darstellung ? darstellung->getDatumBereichTrenner(trenner_) : trenner_;
    const std::string erwartet =
        deutschesDatumsformat(anzeigeMuster + anzeigeTrenner + anzeigeMuster);

    if (wert.find(anzeigeTrenner) == std::string::npos) {
        return meldeDatumsfehler(kBereichUngueltigId, K::datumBereichTrennerFehlt, erwartet, kontext);
    }
    std::vector<std::string> teile;
    teileDatumsbereich(wert, anzeigeTrenner, teile);
    // Both halves must be present: "2014-" and "-2014" are refused here, before an empty text
    // reaches the parser.
    if (teile.size() != 2 || teile[0].empty() || teile[1].empty()) {
        return meldeDatumsfehler(kBereichUngueltigId, K::datumBereichFormatFalsch, erwartet, kontext);
    }

    const int jahr = veranlagungszeitraumJahr(meta);
    boost::gregorian::date beginn;
    boost::gregorian::date ende;
    try {
        DatumMitMuster erstes(teile[0], anzeigeMuster);
        DatumMitMuster zweites(teile[1], anzeigeMuster);
        // Both halves are completed with the same year if the pattern has none.
        bereiteVor(erstes, format_, darstellung, jahr);
        bereiteVor(zweites, format_, darstellung, jahr);
        beginn = parseDatumMitPruefung(erstes);
        ende = parseDatumMitPruefung(zweites);
    } catch (const std::exception&) {
        return meldeDatumsfehler(kBereichUngueltigId, K::datumBereichFormatFalsch, erwartet, kontext);
    }

    // Without wertePruefen_ a period is accepted once both dates can be read, even if it ends
    // before it begins.
    if (!wertePruefen_) return 0;
    // The stored pattern decides, not the displayed one. This branch returns, so the limit of 1900
    // and the order test below do not apply to business years.
    if (meta.isHostBasiert() && format_ == "yyyy") {
        return pruefeWirtschaftsjahr(beginn.year(), ende.year(), jahr, erwartet, kontext);
    }
    if (beginn.year() < 1900 || ende.year() < 1900) {
        return meldeDatumsfehler(kVor1900Id, K::datumBereichDatumFalsch, erwartet, kontext);
    }
    // Equal dates pass, so a period of a single day is valid.
    if (beginn > ende) {
        return meldeDatumsfehler(kEndeVorAnfangId, K::datumBereichNichtGueltig, erwartet, kontext);
    }
    return 0;
}

// The order of the tests decides which error is reported, as one period can break several rules.
// For the year 2014, "2014-2016" also spans too many years but is reported as ending too late,
// while "2012-2014" gets past the end limit and fails on its length.
int FormatDefinitionDatumBereich::pruefeWirtschaftsjahr(int beginn, int ende,
                                                        int veranlagungsjahr,
                                                        const std::string& erwartet,
                                                        const FormatKontext& kontext) const {
    if (beginn < 1960) {
        return meldeDatumsfehler(kAnfangVor1960Id, K::datumBereichAnfangVor1960, erwartet, kontext);
    }
    // An assessment year of 0 switches the upper limit off; otherwise the end may lie at most one
    // year after it.
    if (veranlagungsjahr != 0 && ende > veranlagungsjahr + 1) {
        return meldeDatumsfehler(kEndeNachVZPlusEinsId, K::datumBereichEndeNachVZPlusEins, erwartet,
                                 kontext);
    }
    // The difference is negative for a reversed period, so "2014-2013" passes here with -1 and is
    // caught by the last test.
    if (ende - beginn >= 2) {
        return meldeDatumsfehler(kMehrAlsEinJahrId, K::datumBereichUmfasstMehrAlsEinJahr, erwartet,
                                 kontext);
    }
    if (beginn > ende) {
        return meldeDatumsfehler(kEndjahrVorAnfangsjahrId, K::datumBereichEndeVorAnfang, erwartet,
                                 kontext);
    }
    return 0;
}

std::string FormatDefinitionDatumBereich::convert(const std::string& wert,
                                                  const GepruefteDarstellungsInformation& darstellung,
                                                  bool zurOberflaeche, const void*) const {
    if (wert.empty()) return wert;
    // The stored pattern and separator are handed over in both directions.
    return zurOberflaeche ? darstellung.datumBereichZurOberflaeche(wert, format_, trenner_)
                          : darstellung.datumBereichVonOberflaeche(wert, format_, trenner_);
}

}  // namespace palvexrules_21_0
