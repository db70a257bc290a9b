/*
 * Converts single field values and writes decimal sums in a field's own number format. A caller
 * looks up the family of the source field's type and calls konvertiereWert, which settles
 * constants itself, checks the conversion kind and then hands over to the family's transform. The
 * number helpers work on text: values are added up as RationalNumber, written with four decimals
 * and then trimmed.
 */
#include "rules/meta/wert_transformation.h"

#include <stdexcept>

#include <boost/any.hpp>

#include "rules/engine/rational_number.h"
#include "rules/engine/string_helpers.h"
#include "rules/formats/wert_transformationen.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {

using namespace feld_schluessel;

std::string WertTransformation::konvertiereWert(const std::string& wert,
                                                const Konvertierung& konvertierung,
                                                const IMetaFeld& quelle,
                                                const IMetaFeld& ziel) const {
    if (konvertierung.getArt() == KONSTANTE_ZUORDNUNG) return konvertierung.getKonstante();
    // Read before the support check, so a source field whose "Name" holds no std::string throws
    // boost::bad_any_cast even for a supported kind.
    const std::string name = boost::any_cast<std::string>(quelle.getWert(KEY_Name));
    pruefeKonvertierungsart(konvertierung.getArt(), name);
    return transform(wert, konvertierung, quelle, ziel);
}

void WertTransformation::pruefeKonvertierungsart(Konvertierungsart art,
                                                 const std::string& feldName) const {
    if (getUnterstuetzteKonvertierungsarten().count(art) != 0) return;
    throw std::runtime_error("Die Konvertierungsart '" + konvertierungsartName(art) +
                             "' wird f\xFCr das Feld '" + feldName + "' nicht unterst\xFCtzt\n");
}

namespace {

struct FamilieNachTyp {
    const char* feldtyp;
    const WertTransformation* (*instanz)();
};

// The table holds function pointers, not instances, so building it calls none of the families.
const FamilieNachTyp familien[] = {
    {"String", getWertTransformationString},
    {"NichtAbgeschlosseneEnumeration", getWertTransformationString},
    {"Zahl", getWertTransformationZahl},
    {"GeldBetragOhneCent", getWertTransformationZahl},
    {"GeldBetragMitCent", getWertTransformationZahl},
    {"Datum", getWertTransformationDatum},
    {"DatumBereich", getWertTransformationDatumBereich},
    {"Ja", getWertTransformationJa},
    {"JaNein", getWertTransformationJaNein},
    {"Enumeration", getWertTransformationEnumeration},
    {"EMail", getWertTransformationVordefiniert},
    {"BIC", getWertTransformationVordefiniert},
    {"IBAN", getWertTransformationVordefiniert},
    {"Bundesfinanzamtsnummer", getWertTransformationVordefiniert},
    {"Laenderkuerzel", getWertTransformationVordefiniert},
    {"Steuernummer", getWertTransformationVordefiniert},
    {"UStIdNr", getWertTransformationVordefiniert},
    {"DATUM_MMJJ", getWertTransformationVordefiniert},
    {"DATUM_TTMMJJ", getWertTransformationVordefiniert},
    {"Bundessteuernummer", getWertTransformationVordefiniert},
    {"IDNr", getWertTransformationVordefiniert},
};

}  // namespace

const WertTransformation* getWertTransformation(const std::string& feldtyp) {
    for (const FamilieNachTyp& familie : familien) {
        if (feldtyp == familie.feldtyp) return familie.instanz();
    }
    throw std::runtime_error("Der Feldtyp '" + feldtyp + "' wird nicht unterst\xFCtzt.");
}

std::string entferneNachkommaNullen(const std::string& zahl, unsigned minimum) {
    std::size_t trenner = zahl.find('.');
    if (trenner == std::string::npos) trenner = zahl.find(',');
    if (trenner == std::string::npos) return zahl;
    // "12.000" with minimum 2 loses one zero and ends as "12.00". With minimum 0 the loop stops at
    // "12.", so zeros before the separator, as in "10.0", are never touched.
    std::string ergebnis = zahl;
    while (ergebnis.size() - 1 > trenner + minimum && ergebnis.back() == '0') ergebnis.pop_back();
    if (ergebnis.back() == '.' || ergebnis.back() == ',') ergebnis.pop_back();
    return ergebnis;
}

std::string formatiereDezimalzahl(const IMetaFeld& feld, const std::vector<std::string>& werte) {
    const char trenner = boost::any_cast<char>(feld.getWert(KEY_DezimalTrenner));
    // Values are summed before any rounding: 0.00004 and 0.00001 give 0.0001, while rounding each
    // one first would give 0.
    RationalNumber summe;
    for (const std::string& wert : werte) {
        if (isNullText(wert)) continue;
        summe += RationalNumber(replaceChar(wert, trenner, '.'));
    }
    const int nachkommastellen = boost::any_cast<int>(feld.getWert(KEY_Nachkommastellen));
    // A negative setting counts as 0; cast directly it would become a huge minimum and keep every
    // zero.
    const unsigned minimum = nachkommastellen < 0 ? 0u : static_cast<unsigned>(nachkommastellen);
    // Trimming comes before the field's separator is put in, because it recognises only "." and
    // ",". A sum of 3.75 with minimum 2 goes from four decimals down to "3,75".
    return replaceChar(entferneNachkommaNullen(summe.toString(4, 0), minimum), ',', trenner);
}

}  // namespace palvexrules_21_0
