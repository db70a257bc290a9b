/*
 * Checks and converts fields of predefined kinds, leaving the rule for each kind to a verifier
 * fetched by type name. VordefinierterFeldtyp handles what surrounds that rule: the skip in Dorv
 * mode, the conversion of tax numbers and the mark for test numbers. It returns either a finished
 * result or an error id, and FormatDefinitionVordefiniert::check turns an id into a reported
 * message. Lengths are checked for e-mail fields only.
 */
#include "rules/formats/format_definition_vordefiniert.h"

#include <stdexcept>

#include "rules/engine/string_helpers.h"
#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/formale_fehler_meldung.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"
#include "rules/formats/iface/vordefinierte_feldtypen.h"

namespace palvexrules_21_0 {

using K = IFormaleFehlerConstants;
using T = VordefinierteFeldtypen;

namespace {

constexpr int kZuKurzId = 45;
constexpr int kZuLangId = 46;

const std::string kTestIdNrMeldung =
    "Feld '$%1$' ist eine Test-Identifikationsnummer und nur f\xFCr den Testbetrieb zugelassen.";

// The default source of verifiers. The constructors with a second parameter accept another source
// in its place.
const IFeldtypVordefiniert* verifierDerFabrik(const std::string& typName) {
    return FeldtypVerifierFactory::instance().createFeldtypVerifier(typName);
}

std::string text(const char* zeiger) { return zeiger ? std::string(zeiger) : std::string(); }

}  // namespace

VordefinierterFeldtyp::VordefinierterFeldtyp(const std::string& typName)
    : VordefinierterFeldtyp(typName, verifierDerFabrik) {}

// Stores only the name and the source; the verifier is fetched anew for each check or conversion.
// A new kind needs an entry in fehlerSchluessel_, or its first error throws instead of being
// reported. Kinds listed in mitDefdaten_ are not checked in Dorv mode.
VordefinierterFeldtyp::VordefinierterFeldtyp(const std::string& typName,
                                             VerifierQuelle verifierQuelle)
    : typName_(typName),
      fehlerSchluessel_{
          {T::EMail, K::ungueltigeEmail},
          {T::BIC, K::ungueltigeBIC},
          {T::IBAN, K::ungueltigeIBAN},
          {T::DATUM_MMJJ, K::ungueltigesDatumMMJJ},
          {T::DATUM_TTMMJJ, K::ungueltigesDatumTTMMJJ},
          {T::IDNr, K::ungueltigeIDNummer},
          {T::UStIdNr, K::ungueltigeUStIDNr},
          {T::Steuernummer, K::ungueltigeSteuernummer},
          {T::Bundesfinanzamtsnummer, K::ungueltigeBundesfinanzamtsnummer},
          {T::Laenderkuerzel, K::ungueltigesLaenderkuerzel},
          {T::Bundessteuernummer, K::ungueltigeBundessteuernummer},
      },
      mitDefdaten_{T::Steuernummer, T::Bundesfinanzamtsnummer, T::Bundessteuernummer,
                   T::Laenderkuerzel},
      verifierQuelle_(std::move(verifierQuelle)) {}

// Called only once there is an error to report, so a name without an entry is not noticed while
// its values are valid. The reference points into the map and lives as long as this object.
const std::string& VordefinierterFeldtyp::getFehlerSchluessel(const std::string& typName) const {
    const auto eintrag = fehlerSchluessel_.find(typName);
    if (eintrag == fehlerSchluessel_.end()) {
        throw std::runtime_error("FeldtypName nicht unters\xFCtzt!");
    }
    return eintrag->second;
}

// Shared by check and conversion, so both agree on when a tax number is in display form. Missing
// display information counts as no conversion.
bool VordefinierterFeldtyp::konvertiertSteuernummer(
    const GepruefteDarstellungsInformation* darstellung) const {
    return (typName_ == T::Steuernummer || typName_ == T::Bundessteuernummer) && darstellung &&
           darstellung->istKonvertiereSteuernummer();
}

VordefiniertPruefErgebnis VordefinierterFeldtyp::pruefeVordefiniertenFeldtyp(
    const FormatKontext& kontext) const {
    // Fetched before the Dorv test, so the source is asked in that mode too. The pointer is used
    // without a null test: a source has to deliver a verifier or throw.
    const IFeldtypVordefiniert* verifier = verifierQuelle_(typName_);
    // The result 0 means no finding, so these kinds pass whatever their value is.
    if (kontext.isDorvModus() && mitDefdaten_.count(typName_) > 0) {
        return VordefiniertPruefErgebnis::erledigt(0);
    }
    // A copy, because a tax number is replaced by its internal form below, while kontext keeps the
    // value as entered for the message.
    std::string wert = kontext.getWert();
    // The verifier's check gets the internal form, so a display form has to be converted before
    // it.
    if (konvertiertSteuernummer(kontext.getDarstellungsinformation())) {
        std::pair<std::string, std::string> konvertiert;
        try {
            konvertiert = verifier->convertToIntern(wert, kontext.getDefdaten());
        } catch (const std::runtime_error&) {
            // With definition data at hand the conversion fails only for the
            // value (a display form without state number), and one malformed
            // value must not end the whole check run. Without definition data
            // the failure is the caller's and passes on.
            if (kontext.getDefdaten() == nullptr) throw;
            konvertiert = {wert, VerifierKonstanten::steuernummerKonvertierungsMeldung};
        }
        // The second part of the pair is an error text, empty on success. A failed conversion is
        // reported with that text and ends the check, since there is no internal value to verify.
        if (!konvertiert.second.empty()) {
            return VordefiniertPruefErgebnis::erledigt(meldeFormalenFehler(
                getFehlerSchluessel(typName_), konvertiert.second, kontext));
        }
        wert = konvertiert.first;
    }
    const int fehlerId = verifier->pruefe(wert, kontext.getDefdaten());
    // Only a number the verifier accepts reaches this test, so an invalid one starting with 0
    // still gets the ordinary error. A valid one starting with 0 is reported under its own key.
    if (typName_ == T::IDNr && fehlerId == 0 && !wert.empty() && wert[0] == '0') {
        return VordefiniertPruefErgebnis::erledigt(
            meldeFormalenFehler(K::testIDNummer, kTestIdNrMeldung, kontext));
    }
    return VordefiniertPruefErgebnis::zuMelden(fehlerId);
}

// Asks the verifier about the value as entered, without the Dorv skip, the tax number conversion
// or the test number mark.
VordefiniertPruefErgebnis VordefinierterFeldtyp::pruefeEinfach(const FormatKontext& kontext) const {
    const IFeldtypVordefiniert* verifier = verifierQuelle_(typName_);
    return VordefiniertPruefErgebnis::zuMelden(
        verifier->pruefe(kontext.getWert(), kontext.getDefdaten()));
}

// Returns the value and a message, which is empty when nothing went wrong. Exceptions from the
// verifier pass on to the caller; only the check path turns some of them into a reported error.
std::pair<std::string, std::string> VordefinierterFeldtyp::convertVordefiniert(
    const std::string& wert, const GepruefteDarstellungsInformation& darstellung,
    bool zurOberflaeche, const void* kontext) const {
    if (wert.empty()) return {wert, "Wert mit der L\xE4nge 0 wird nicht konvertiert."};
    if (konvertiertSteuernummer(&darstellung)) {
        const IFeldtypVordefiniert* verifier = verifierQuelle_(typName_);
        // The cast from void* is not checked, so for tax numbers with conversion on, the caller
        // must pass a pointer that was an IDefdatenSteuernummer pointer or null.
        const auto* defdaten = static_cast<const IDefdatenSteuernummer*>(kontext);
        return zurOberflaeche ? verifier->convertToOberflaeche(wert, defdaten)
                              : verifier->convertToIntern(wert, defdaten);
    }
    // Other kinds, and tax numbers with conversion off, look the same on both sides.
    return {wert, std::string()};
}

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatRecordVordefiniert& record)
    : FormatDefinitionVordefiniert(record, verifierDerFabrik) {}

// A null type name becomes an empty one, for which fehlerSchluessel_ has no entry.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const FormatRecordVordefiniert& record,
                                                           VerifierQuelle verifierQuelle)
    : feldtyp_(text(record.typName)),
      minLaenge_(record.minLaenge),
      minLaengeAttribut_(static_cast<int>(record.minLaenge)),
      maxLaenge_(record.maxLaenge),
      maxLaengeAttribut_(static_cast<int>(record.maxLaenge)),
      vordefinierterFeldtyp_(text(record.typName), std::move(verifierQuelle)) {}

int FormatDefinitionVordefiniert::check(const FormatKontext& kontext,
                                        const IMetaDataValidierung&) const {
    const VordefiniertPruefErgebnis ergebnis = vordefinierterFeldtyp_.pruefeVordefiniertenFeldtyp(kontext);
    // A finished result was already reported or skipped; reporting it again here would give a
    // second message.
    if (!ergebnis.melden) return ergebnis.rueckgabe;
    if (ergebnis.fehlerId == 0) {
        // Length counts only after the verifier has accepted the address. For the other kinds the
        // record's lengths serve as attributes and are not enforced.
        return getTypName() == T::EMail ? pruefeLaenge(kontext) : 0;
    }
    const std::string& errorKey = vordefinierterFeldtyp_.getFehlerSchluessel(getTypName());
    // An unknown type has already thrown inside getFehlerSchluessel; this test covers an entry
    // whose key is empty.
    if (errorKey.empty()) {
        throw std::runtime_error(replaceAll("Der vordefinierte Feldtyp '%s' wird nicht unterst\xFCtzt.",
                                            "%s", getTypName()));
    }
    return meldeFormalenFehler(errorKey,
                               getFehlertextFuerModus(errorKey, ergebnis.fehlerId, kontext), kontext);
}

// Measures the entered value in bytes. Limits below 1 are switched off and the limits themselves
// are allowed: with a maximum of 5, five pass and six fail.
int FormatDefinitionVordefiniert::pruefeLaenge(const FormatKontext& kontext) const {
    const int laenge = static_cast<int>(kontext.getWert().size());
    if (minLaenge_ >= 1 && laenge < minLaenge_) {
        return meldeFormalenFehler(K::stringZuKurz,
                                   replaceAll(getFormalFehlertextFuerModus(kZuKurzId, kontext), "%6",
                                              std::to_string(minLaenge_)),
                                   kontext);
    }
    if (maxLaenge_ >= 1 && laenge > maxLaenge_) {
        return meldeFormalenFehler(K::stringZuLang,
                                   replaceAll(getFormalFehlertextFuerModus(kZuLangId, kontext), "%7",
                                              std::to_string(maxLaenge_)),
                                   kontext);
    }
    return 0;
}

const boost::any& FormatDefinitionVordefiniert::getAttribut(const std::string& schluessel) const {
    if (schluessel == "MinLaenge") return minLaengeAttribut_;
    if (schluessel == "MaxLaenge") return maxLaengeAttribut_;
    if (schluessel == "Feldtyp") return feldtyp_;
    // Names other than these three give the empty attribute, so callers should test empty() before
    // a cast.
    return leererWert;
}

std::string FormatDefinitionVordefiniert::getErwartetesFormat(const IMetaDataValidierung&,
                                                              const DarstellungsInformation&) const {
    return std::string();
}

std::string FormatDefinitionVordefiniert::convert(const std::string& wert,
                                                  const GepruefteDarstellungsInformation& darstellung,
                                                  bool zurOberflaeche, const void* kontext) const {
    // The message is dropped here, so a caller sees only the value: empty input stays empty, and a
    // failed conversion yields whatever value the verifier put first in the pair.
    return vordefinierterFeldtyp_.convertVordefiniert(wert, darstellung, zurOberflaeche, kontext)
        .first;
}

}  // namespace palvexrules_21_0
