/*
 * Checks a set of display settings while the object is being built, so a caller gets either a
 * usable object or an UngueltigeDarstellungsInformationException. The date settings go to datum_,
 * and keys, decimal separator, texts and switches follow in the constructor body. Afterwards the
 * date methods pass their work to datum_, except that an empty list hands the caller's value or
 * pattern back unchanged.
 */
#include "rules/formats/iface/gepruefte_darstellungs_information.h"

#include <stdexcept>

namespace palvexrules_21_0 {

namespace {

// A key read by the constructor or by datum_ must also stand here, or a list that uses it is
// rejected. The comparison is exact, so dezimaltrenner in lower case does not pass.
const char* const kGueltigeSchluessel[] = {
    "DezimalTrenner",
    "WertWahr",
    "WertFalsch",
    "DatumTrenner",
    "DatumBereichTrenner",
    "DatumNullenOptional",
    "DatumReihenfolge",
    "KonvertiereEnumerationen",
    "KonvertiereSteuernummer",
};

bool istGueltigerSchluessel(const std::string& schluessel) {
    for (const char* gueltig : kGueltigeSchluessel) {
        if (schluessel == gueltig) return true;
    }
    return false;
}

const std::string kNull = "null";

}  // namespace

// The initialiser list runs before the body, so bad date settings are reported ahead of an unknown
// key.
GepruefteDarstellungsInformation::GepruefteDarstellungsInformation(
    char standardDezimalTrenner, const DarstellungsInformation& liste, int jahr)
    : liste_(liste),
      datum_(liste, jahr),
      konvertiereSteuernummer_(false),
      konvertiereEnumerationen_(false),
      dezimalTrennerGesetzt_(false),
      standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(standardDezimalTrenner) {
    for (const auto& eintrag : liste_) {
        const std::string& schluessel = eintrag.first.first;
        if (!istGueltigerSchluessel(schluessel)) {
            throw UngueltigeDarstellungsInformationException(
                "Ungueltiger Schluessel '" + schluessel + "' in Darstellungsinformation verwendet.");
        }
    }

    const std::string& trenner = liste_.getWert("DezimalTrenner");
    // An absent entry reads as null and keeps the default set above. An empty text is not absent,
    // so it reaches the check and throws.
    if (trenner != kNull) {
        if (trenner != "." && trenner != ",") {
            throw UngueltigeDarstellungsInformationException(
                "Ungueltiger Dezimaltrenner '" + trenner + "' in Darstellungsinformation.");
        }
        dezimalTrenner_ = trenner[0];
        dezimalTrennerGesetzt_ = true;
    }

    wertWahr_ = liste_.getWert("WertWahr");
    wertFalsch_ = liste_.getWert("WertFalsch");
    // Just a lower-case j switches this on; J, an empty text and the null of an absent entry give
    // false.
    konvertiereSteuernummer_ = liste_.getWert("KonvertiereSteuernummer") == "j";
    konvertiereEnumerationen_ = liste_.getWert("KonvertiereEnumerationen") == "j";
}

std::string GepruefteDarstellungsInformation::datumZurOberflaeche(const std::string& wert,
                                                                  const std::string& muster,
                                                                  bool teilbekanntErlaubt) const {
    // The test is on the whole list: a single entry such as WertWahr is enough to send dates
    // through datum_.
    if (liste_.empty()) return wert;
    return datum_.datumZurOberflaeche(wert, muster, teilbekanntErlaubt);
}

std::string GepruefteDarstellungsInformation::datumVonOberflaeche(const std::string& wert,
                                                                  const std::string& muster,
                                                                  bool teilbekanntErlaubt) const {
    if (liste_.empty()) return wert;
    return datum_.datumVonOberflaeche(wert, muster, teilbekanntErlaubt);
}

std::string GepruefteDarstellungsInformation::datumBereichZurOberflaeche(
    const std::string& wert, const std::string& muster, const std::string& trenner) const {
    if (liste_.empty()) return wert;
    return datum_.datumBereichZurOberflaeche(wert, muster, trenner);
}

std::string GepruefteDarstellungsInformation::datumBereichVonOberflaeche(
    const std::string& wert, const std::string& muster, const std::string& trenner) const {
    if (liste_.empty()) return wert;
    return datum_.datumBereichVonOberflaeche(wert, muster, trenner);
}

std::string GepruefteDarstellungsInformation::getAnzeigeMuster(const std::string& muster) const {
    if (liste_.empty()) return muster;
    return datum_.getAnzeigeMuster(muster);
}

// 0 gives the dot, 1 the comma. The dot carries a backslash because a bare dot in a regular
// expression matches almost any character.
std::string dezimalTrennerMuster(int nummer) {
    static const char* const kMuster[] = {"\\.", ","};
    if (nummer < 0 || nummer > 1) {
        throw std::out_of_range("Dezimaltrenner Nummer " + std::to_string(nummer) + " unbekannt");
    }
    return kMuster[nummer];
}

}  // namespace palvexrules_21_0
