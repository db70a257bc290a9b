/*
 * Implements one class for three kinds of text field: plain text, closed enumeration and open
 * enumeration. Each constructor fills only the members of its kind, and check and getAttribut work
 * from what is filled, so an unset member is itself information. check tests pattern, list, line
 * breaks and length in that order and reports only the first failure. convert uses the two tables
 * that only a closed enumeration with display values builds.
 */
#include "rules/formats/format_definition_string.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

#include "rules/engine/string_helpers.h"
#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/formale_fehler_meldung.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"
#include "rules/formats/iface/read_attribut_regex.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace {

constexpr int kZeilenumbruchId = 47;
constexpr int kZuKurzId = 45;
constexpr int kZuLangId = 46;

// A std::string must not be built from a null pointer, so a missing record text becomes an empty
// one.
std::string text(const char* zeiger) { return zeiger ? std::string(zeiger) : std::string(); }

}  // namespace

FormatDefinitionString::FormatDefinitionString(const FormatRecordString& record)
    : feldtyp_(std::string("String")),
      minLaenge_(record.minLaenge),
      maxLaenge_(record.maxLaenge),
      maxLaengeAttribut_(static_cast<int>(record.maxLaenge)),
      minLaengeEffektiv_(record.minLaengeEffektiv),
      maxLaengeEffektiv_(record.maxLaengeEffektiv),
      muster_(text(record.muster)),
      fehlertext_(text(record.fehlertext)),
      zeilenumbruch_(record.zeilenumbruch),
      zeilenumbruchAttribut_(record.zeilenumbruch) {
    // A text without a minimum answers a long 1, unlike every other format.
    if (minLaenge_ == -1) {
        // boost::any_cast matches the exact type, so a reader must ask for long here and for int
        // in the other branch. minLaenge_ itself stays -1, which keeps the minimum test in check
        // switched off.
        minLaengeAttribut_ = 1L;
    } else {
        minLaengeAttribut_ = minLaenge_;
    }
    // Without a pattern the regex stays unset, and check must not use it; the empty muster_ is
    // what tells it so.
    if (!muster_.empty()) {
        readAttributRegex(musterRegex_, muster_, 0);
        musterAttribut_ = muster_;
    }
    if (!fehlertext_.empty()) fehlertextAttribut_ = fehlertext_;
}

// minLaenge_ and maxLaenge_ keep their default of -1, so check applies no length limit to a closed
// enumeration. The attributes are copied from members initialised just before them, which relies
// on the order of declaration in the class.
FormatDefinitionString::FormatDefinitionString(const FormatRecordEnumeration& record)
    : feldtyp_(std::string("Enumeration")),
      minLaengeAttribut_(1),
      maxLaengeAttribut_(-1),
      fehlertext_(text(record.fehlertext)),
      fehlertextAttribut_(fehlertext_),
      werte_(record.werte),
      oberflaechenwerte_(record.oberflaechenwerte),
      werteAttribut_(werte_),
      oberflaechenwerteAttribut_(oberflaechenwerte_) {
    if (!oberflaechenwerte_.empty()) {
        // at() throws std::out_of_range when there are fewer display texts than values, so an
        // incomplete record fails here and not later in convert.
        for (std::size_t i = 0; i < werte_.size(); ++i) {
            // The first pair of a value that occurs twice stays.
            intern2oberflaeche_.emplace(werte_[i], oberflaechenwerte_.at(i));
            oberflaeche2intern_.emplace(oberflaechenwerte_.at(i), werte_[i]);
        }
    }
}

FormatDefinitionString::FormatDefinitionString(FormatRecordOffeneEnumeration record)
    : feldtyp_(std::string("NichtAbgeschlosseneEnumeration")), minLaengeAttribut_(1) {
    freitextBezeichnung_ = text(record[0]);
    // Set even when the label is empty: check takes a filled attribute as the mark of an open
    // enumeration and then skips the list test.
    freitextBezeichnungAttribut_ = freitextBezeichnung_;
    // The record holds only strings, so the length arrives as text: "25" becomes 25. A null entry
    // becomes empty text and throws like any other non-number.
    maxLaenge_ = boost::lexical_cast<int>(text(record[1]));
    maxLaengeAttribut_ = maxLaenge_;
    maxLaengeEffektiv_ = maxLaenge_;
    // The values start at index 2, after label and length, and the loop relies on the closing null
    // pointer to stop.
    for (const char* const* wert = record + 2; *wert != nullptr; ++wert) werte_.push_back(*wert);
    werteAttribut_ = werte_;
}

int FormatDefinitionString::check(const FormatKontext& kontext, const IMetaDataValidierung&) const {
    using K = IFormaleFehlerConstants;
    const std::string& wert = kontext.getWert();
    if (!muster_.empty() && !passtGanz(wert, musterRegex_)) {
        return meldeFormalenFehler(K::stringFalschesMuster,
                                   ersetzeFeldPlatzhalter(fehlertext_, kontext), kontext);
    }
    // Only a closed enumeration gets the list test. werteAttribut_ counts as filled even for an
    // empty list, in which case every value is refused.
    if (!werteAttribut_.empty() && freitextBezeichnungAttribut_.empty()) {
        const GepruefteDarstellungsInformation* darstellung = kontext.getDarstellungsinformation();
        // The value is compared in the form in which it arrives. With conversion on, the display
        // text "M\xE4rz" is accepted and the internal "03" is refused; otherwise it is the other
        // way round.
        const bool oberflaeche = darstellung && darstellung->istKonvertiereEnumerationen() &&
                                 !intern2oberflaeche_.empty();
        const std::vector<std::string>& liste = oberflaeche ? oberflaechenwerte_ : werte_;
        if (std::find(liste.begin(), liste.end(), wert) == liste.end()) {
            return meldeFormalenFehler(K::stringFalschesMuster,
                                       ersetzeFeldPlatzhalter(fehlertext_, kontext), kontext);
        }
    }
    // A carriage return alone counts as a line break too.
    if (!zeilenumbruch_ && wert.find_first_of("\n\r") != std::string::npos) {
        return meldeFormalenFehler(K::stringMitNewline,
                                   getFormalFehlertextFuerModus(kZeilenumbruchId, kontext), kontext);
    }
    // Counts bytes, which equals characters only in a single-byte encoding.
    const int laenge = static_cast<int>(wert.size());
    // Limits below 1 mean no limit, so both -1 and 0 switch a test off. The limits themselves are
    // allowed: with 3 to 6, lengths 3 and 6 pass, 2 and 7 fail.
    if (minLaenge_ >= 1 && laenge < minLaenge_) {
        return meldeFormalenFehler(
            K::stringZuKurz,
            replaceAll(getFormalFehlertextFuerModus(kZuKurzId, kontext), "%6",
                       std::to_string(minLaenge_)),
            kontext);
    }
    if (maxLaenge_ >= 1 && laenge > maxLaenge_) {
        return meldeFormalenFehler(
            K::stringZuLang,
            replaceAll(getFormalFehlertextFuerModus(kZuLangId, kontext), "%7",
                       std::to_string(maxLaenge_)),
            kontext);
    }
    return 0;
}

const boost::any& FormatDefinitionString::getAttribut(const std::string& schluessel) const {
    if (schluessel == "MinLaenge") return minLaengeAttribut_;
    if (schluessel == "MaxLaenge") return maxLaengeAttribut_;
    if (schluessel == "Feldtyp") return feldtyp_;
    if (schluessel == "Fehlertext") return fehlertextAttribut_;
    if (schluessel == "Muster") return musterAttribut_;
    if (schluessel == "Zeilenumbruch") return zeilenumbruchAttribut_;
    if (schluessel == "EnumerationWerte") return werteAttribut_;
    if (schluessel == "EnumerationFreitextBezeichnung") return freitextBezeichnungAttribut_;
    if (schluessel == "EnumerationOberflaechenwerte") return oberflaechenwerteAttribut_;
    // Unknown names and attributes a kind does not set both come back empty, so callers should
    // test empty() before a cast.
    return leererWert;
}

std::string FormatDefinitionString::getErwartetesFormat(const IMetaDataValidierung&,
                                                        const DarstellungsInformation&) const {
    return std::string();
}

std::string FormatDefinitionString::convert(const std::string& wert,
                                            const GepruefteDarstellungsInformation& darstellung,
                                            bool zurOberflaeche, const void*) const {
    if (intern2oberflaeche_.empty() || !darstellung.istKonvertiereEnumerationen()) return wert;
    const auto& tabelle = zurOberflaeche ? intern2oberflaeche_ : oberflaeche2intern_;
    const auto treffer = tabelle.find(wert);
    // A value outside the table is returned unchanged, so a wrong entry stays visible as it was
    // typed.
    return treffer == tabelle.end() ? wert : treffer->second;
}

}  // namespace palvexrules_21_0
