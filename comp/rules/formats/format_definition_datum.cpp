/*
 * Checks a field value against a date pattern, reports a violation under an error key and converts
 * values between their stored and displayed form. A check takes the display pattern if there is
 * display information, prepares the text together with that pattern, deals with unknown parts
 * where the field permits them, and then parses the result as a calendar date. A result of 0 from
 * the check means that nothing was reported. The methods are const and keep nothing between calls,
 * so they need no particular order.
 */
#include "rules/formats/format_definition_datum.h"

#include <exception>

#include "rules/engine/string_helpers.h"
#include "rules/engine/validation_logger.h"
#include "rules/formats/iface/datums_muster.h"
#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/formale_fehler_meldung.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"
#include "rules/formats/iface/teilbekanntes_datum.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

using K = IFormaleFehlerConstants;

namespace {

// These ids select the message text, while the error key is passed separately. kDatumUngueltigId
// serves a wrong form as well as a day that the calendar does not have.
constexpr int kDatumUngueltigId = 50;
constexpr int kDatumVor1900Id = 51;

// Indexed by teilBekanntArt, so the order of the names is fixed, and the range test in the
// constructor has to change along with the table.
const char* const kTeilBekanntArtNamen[] = {"Bekannt", "TagOptional", "MonatOptional",
                                            "JahrOptional"};

// Letters are exchanged one for one, so the text keeps the length of the pattern: "d.M.yy" gives
// T.M.JJ, where deutschesDatumsformat gives TT.MM.JJ.
std::string formatFuerAttribut(const std::string& muster) {
    return replaceAll(replaceAll(muster, "d", "T"), "y", "J");
}

}  // namespace

std::string deutschesDatumsformat(const std::string& muster) {
    // Double letters are first reduced to single ones so that "d" and "dd" both end as TT; without
    // this step "dd" would become TTTT. The month takes the same detour through a single M.
    std::string text = replaceAll(muster, "dd", "d");
    text = replaceAll(text, "d", "TT");
    text = replaceAll(text, "MM", "M");
    text = replaceAll(text, "y", "J");
    return replaceAll(text, "M", "MM");
}

int veranlagungszeitraumJahr(const IMetaDataValidierung& meta) { return meta.getVZZahl(); }

// A null format counts as an empty pattern, since a std::string must not be built from a null
// pointer.
FormatDefinitionDatum::FormatDefinitionDatum(const FormatRecordDatum& record)
    : FormatDefinitionDatum(record.format ? record.format : "", record.wertePruefen,
                            record.teilBekanntArt) {}

// The attributes are built once because getAttribut hands out references to them. The field type
// is wrapped as std::string, since boost::any keeps the exact type and would hold a bare literal
// as a pointer.
FormatDefinitionDatum::FormatDefinitionDatum(const std::string& format, bool wertePruefen,
                                             int teilBekanntArt)
    : feldtyp_(std::string("Datum")),
      formatAttribut_(formatFuerAttribut(format)),
      laengeAttribut_(static_cast<int>(format.size())),
      format_(format),
      wertePruefen_(wertePruefen),
      teilBekanntArt_(teilBekanntArt) {
    // A value outside 0 to 3 leaves the attribute empty but is still kept in teilBekanntArt_, so 7
    // makes istTeilbekannt true.
    if (teilBekanntArt >= 0 && teilBekanntArt <= 3) {
        teilBekanntArtAttribut_ = std::string(kTeilBekanntArtNamen[teilBekanntArt]);
    }
}

std::string FormatDefinitionDatum::setzeFormatInText(const std::string& text,
                                                     const std::string& format) const {
    return replaceAll(text, "%7", format);
}

int FormatDefinitionDatum::meldeDatumsfehler(int fehlerId, const std::string& errorKey,
                                             const std::string& erwartet,
                                             const FormatKontext& kontext) const {
    return meldeFormalenFehler(
        errorKey, setzeFormatInText(getFormalFehlertextFuerModus(fehlerId, kontext), erwartet),
        kontext);
}

void FormatDefinitionDatum::bereiteVor(DatumMitMuster& datum, const std::string& feldMuster,
                                       const GepruefteDarstellungsInformation* darstellung,
                                       int jahr) {
    // Both rules look at the stored pattern of the field, not at the display pattern that datum
    // was built with.
    if (darstellung && darstellung->istTagMonatMitPunkt(feldMuster)) datum.gleicheTrennerAn();
    if (istTagMonatOhneJahr(feldMuster)) datum.ergaenzeJahr(jahr);
}

int FormatDefinitionDatum::check(const FormatKontext& kontext,
                                 const IMetaDataValidierung& meta) const {
    const std::string& wert = kontext.getWert();
    const GepruefteDarstellungsInformation* darstellung = kontext.getDarstellungsinformation();
    ValidationLogger* logger = kontext.getLogger();
    if (logger && logger->isDebugEnabled()) logger->debug("Validiere Datum <" + wert + "> .");

    // Without display information the value is expected in the stored pattern.
    const std::string anzeigeMuster = darstellung ? darstellung->getAnzeigeMuster(format_) : format_;
    // The expected form in German is only written into a message.
    const auto erwartet = [&anzeigeMuster] { return deutschesDatumsformat(anzeigeMuster); };
    DatumMitMuster datum(wert, anzeigeMuster);
    bereiteVor(datum, format_, darstellung, veranlagungszeitraumJahr(meta));

    if (teilBekanntArt_ != 0) {
        // The form is tested before the single parts are judged, so a badly formed text is
        // reported as such and not as a wrong combination of known and unknown parts.
        if (!passtZumMuster(datum)) {
            return meldeDatumsfehler(kDatumUngueltigId, K::datumFormatFalsch, erwartet(), kontext);
        }
        const int fehlerId = pruefeTeilbekanntheit(datum, teilBekanntArt_);
        const std::string text = getFormalFehlertextFuerModus(fehlerId, kontext);
        // An empty text means that the parts are in order. This message goes out as it was looked
        // up, without the expected format being inserted.
        if (!text.empty()) return meldeFormalenFehler(K::datumFalsch, text, kontext);
        std::vector<Datumsbestandteil> ersetzt;
        // Unknown parts are replaced before parsing because a zero day or month is no calendar
        // date. The known parts still have to fit the calendar: 31.02.2014 fails below.
        ersetzeUnbekannteTeile(datum, ersetzt);
    }

    boost::gregorian::date kalenderDatum;
    // A failed parse arrives as an exception and is turned into the same report as a wrong form.
    try {
        kalenderDatum = parseDatumMitPruefung(datum);
    } catch (const std::exception&) {
        return meldeDatumsfehler(kDatumUngueltigId, K::datumFormatFalsch, erwartet(), kontext);
    }
    // The year 1900 itself passes: 19000101 is accepted, while 18991231 is reported with id 51.
    if (wertePruefen_ && kalenderDatum.year() < 1900) {
        return meldeDatumsfehler(kDatumVor1900Id, K::datumFalsch, erwartet(), kontext);
    }
    return 0;
}

// The reference points into this object or to leererWert, which also answers an unknown key, so a
// caller has to test for an empty value before casting.
const boost::any& FormatDefinitionDatum::getAttribut(const std::string& schluessel) const {
    // One length serves as both limits because it is taken from the stored pattern, 8 for
    // "yyyyMMdd".
    if (schluessel == "MinLaenge" || schluessel == "MaxLaenge") return laengeAttribut_;
    if (schluessel == "Feldtyp") return feldtyp_;
    if (schluessel == "Format") return formatAttribut_;
    if (schluessel == "TeilBekanntArt") return teilBekanntArtAttribut_;
    return leererWert;
}

std::string FormatDefinitionDatum::getErwartetesFormat(const IMetaDataValidierung&,
                                                       const DarstellungsInformation&) const {
    return std::string();
}

std::string FormatDefinitionDatum::convert(const std::string& wert,
                                           const GepruefteDarstellungsInformation& darstellung,
                                           bool zurOberflaeche, const void*) const {
    if (wert.empty()) return wert;
    // The value is not checked here. The last argument tells the conversion whether the date may
    // have unknown parts.
    return zurOberflaeche ? darstellung.datumZurOberflaeche(wert, format_, istTeilbekannt())
                          : darstellung.datumVonOberflaeche(wert, format_, istTeilbekannt());
}

}  // namespace palvexrules_21_0
