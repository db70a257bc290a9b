/*
 * Checks and converts fields that hold a fixed text for yes, or one of two texts for yes and no.
 * Both classes keep the stored texts and ask the display information for others to use in their
 * place; a check compares with the text in force, and a conversion swaps one for the other. The
 * text "null" from the display information means that none is configured, and the stored text then
 * applies.
 */
#include "rules/formats/format_definition_ja.h"

#include <algorithm>

#include "rules/engine/string_helpers.h"
#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/formale_fehler_meldung.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"

namespace palvexrules_21_0 {

using K = IFormaleFehlerConstants;

namespace {

// The id picks the message text; its placeholders %13 and %14 are filled with the accepted texts
// at the time of the check.
constexpr int kJaNeinFalschId = 48;
constexpr int kJaFalschId = 49;
// This is the word "null", not an empty text. It is a lasting object because the two functions
// below return references to it.
const std::string kNull = "null";

std::string text(const char* zeiger) { return zeiger ? std::string(zeiger) : std::string(); }

// The display text unless none is configured, then the stored one.
std::string wirksam(const std::string& anzeige, const std::string& gespeichert) {
    return anzeige == kNull ? gespeichert : anzeige;
}

// Missing display information is treated like an unconfigured text, so wirksam has just one case
// to test.
const std::string& anzeigeWahr(const GepruefteDarstellungsInformation* darstellung) {
    return darstellung ? darstellung->getWertWahr() : kNull;
}

const std::string& anzeigeFalsch(const GepruefteDarstellungsInformation* darstellung) {
    return darstellung ? darstellung->getWertFalsch() : kNull;
}

}  // namespace

// A null text in the record becomes an empty one. The length is stored as int because boost::any
// gives a value back only under its exact type.
FormatDefinitionJa::FormatDefinitionJa(const FormatRecordJa& record)
    : feldtyp_(std::string("Ja")), wertWahr_(text(record.wertWahr)) {
    wertWahrAttribut_ = wertWahr_;
    laengeAttribut_ = static_cast<int>(wertWahr_.size());
}

// The comparison is exact, including case. With "1" stored and "Ja" displayed, "Ja" passes and "1"
// is reported.
int FormatDefinitionJa::check(const FormatKontext& kontext, const IMetaDataValidierung&) const {
    const std::string wahr = wirksam(anzeigeWahr(kontext.getDarstellungsinformation()), wertWahr_);
    if (kontext.getWert() == wahr) return 0;
    const std::string meldung =
        replaceAll(getFormalFehlertextFuerModus(kJaFalschId, kontext), "%13", wahr);
    return meldeFormalenFehler(K::feldJaFalsch, meldung, kontext);
}

const boost::any& FormatDefinitionJa::getAttribut(const std::string& schluessel) const {
    if (schluessel == "MinLaenge" || schluessel == "MaxLaenge") return laengeAttribut_;
    if (schluessel == "Feldtyp") return feldtyp_;
    if (schluessel == "WertWahr") return wertWahrAttribut_;
    // An unknown key gives an empty value and not an error.
    return leererWert;
}

std::string FormatDefinitionJa::getErwartetesFormat(const IMetaDataValidierung&,
                                                    const DarstellungsInformation&) const {
    return std::string();
}

std::string FormatDefinitionJa::convert(const std::string& wert,
                                        const GepruefteDarstellungsInformation& darstellung,
                                        bool zurOberflaeche, const void*) const {
    // Without a configured text both forms are the same, so the value goes back unchanged.
    if (wert.empty() || darstellung.getWertWahr() == kNull) return wert;
    // The value itself is not compared: the field knows a single text, so whatever is not empty
    // becomes that text in the target form.
    return zurOberflaeche ? darstellung.getWertWahr() : wertWahr_;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const FormatRecordJaNein& record)
    : feldtyp_(std::string("JaNein")),
      wertWahr_(text(record.wertWahr)),
      wertFalsch_(text(record.wertFalsch)) {
    wertWahrAttribut_ = wertWahr_;
    wertFalschAttribut_ = wertFalsch_;
    // The two texts may differ in length: "true" and "false" would give 4 and 5.
    minLaengeAttribut_ = static_cast<int>(std::min(wertWahr_.size(), wertFalsch_.size()));
    maxLaengeAttribut_ = static_cast<int>(std::max(wertWahr_.size(), wertFalsch_.size()));
}

int FormatDefinitionJaNein::check(const FormatKontext& kontext, const IMetaDataValidierung&) const {
    const GepruefteDarstellungsInformation* darstellung = kontext.getDarstellungsinformation();
    // Each text falls back on its own, so a displayed yes can be combined with a stored no.
    const std::string wahr = wirksam(anzeigeWahr(darstellung), wertWahr_);
    const std::string falsch = wirksam(anzeigeFalsch(darstellung), wertFalsch_);
    if (kontext.getWert() == wahr || kontext.getWert() == falsch) return 0;
    std::string meldung = getFormalFehlertextFuerModus(kJaNeinFalschId, kontext);
    // The message names the texts in force, which are the ones the user could have entered.
    meldung = replaceAll(replaceAll(meldung, "%13", wahr), "%14", falsch);
    return meldeFormalenFehler(K::feldJaNeinFalsch, meldung, kontext);
}

const boost::any& FormatDefinitionJaNein::getAttribut(const std::string& schluessel) const {
    if (schluessel == "MinLaenge") return minLaengeAttribut_;
    if (schluessel == "MaxLaenge") return maxLaengeAttribut_;
    if (schluessel == "Feldtyp") return feldtyp_;
    if (schluessel == "WertWahr") return wertWahrAttribut_;
    if (schluessel == "WertFalsch") return wertFalschAttribut_;
    return leererWert;
}

std::string FormatDefinitionJaNein::getErwartetesFormat(const IMetaDataValidierung&,
                                                        const DarstellungsInformation&) const {
    return std::string();
}

// A value that matches neither text is returned unchanged, so a wrong entry is kept as it was
// typed.
std::string FormatDefinitionJaNein::convert(const std::string& wert,
                                            const GepruefteDarstellungsInformation& darstellung,
                                            bool zurOberflaeche, const void*) const {
    if (wert.empty()) return wert;
    const std::string& anzeigeWahrText = darstellung.getWertWahr();
    const std::string& anzeigeFalschText = darstellung.getWertFalsch();
    std::string ergebnis = wert;
    if (zurOberflaeche) {
        // Both comparisons look at wert and not at ergebnis, so the second cannot undo the first.
        // With "1" and "0" stored and displayed the other way round, "1" becomes "0" and stays so.
        if (anzeigeWahrText != kNull && wert == wertWahr_) ergebnis = anzeigeWahrText;
        if (anzeigeFalschText != kNull && wert == wertFalsch_) ergebnis = anzeigeFalschText;
    } else {
        // On the way back the displayed texts are the ones compared; a side without a configured
        // text is skipped because its value is already in stored form.
        if (anzeigeWahrText != kNull && wert == anzeigeWahrText) ergebnis = wertWahr_;
        if (anzeigeFalschText != kNull && wert == anzeigeFalschText) ergebnis = wertFalsch_;
    }
    return ergebnis;
}

}  // namespace palvexrules_21_0
