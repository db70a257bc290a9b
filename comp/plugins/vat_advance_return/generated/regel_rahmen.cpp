#include "plugins/vat_advance_return/generated/regel_rahmen.h"

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugins/vat_advance_return/generated/regeln_kivo_ustva_2014.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/iface/identifier.h"
#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/rational_number.h"

namespace kivo_ustva_2014 {

namespace {

using palvexrules_21_0::RationalNumber;
using palvexrules_21_0::RegelKontext;

// A built-in's status other than GILT_NICHT means the test holds.
bool gilt(palvexrules_21_0::RegelStatus status) { return status != palvexrules_21_0::GILT_NICHT; }

// Comparison codes of the context's number and date comparisons.
const int GROESSER = 0;
const int UNGLEICH = 1;
const int KLEINER = 2;

std::string feldName(const std::string& muster) { return muster.substr(0, muster.find('@')); }

// The values of an occurrence text: USB first, then the indices.
std::vector<int> werteAusMuster(const std::string& muster) {
    std::vector<int> werte;
    std::string::size_type anfang = muster.find('@');
    while (anfang != std::string::npos) {
        const std::string::size_type ende = muster.find('@', anfang + 1);
        werte.push_back(std::stoi(muster.substr(anfang + 1, ende - anfang - 1)));
        anfang = ende;
    }
    return werte;
}

// The numbers the rules compare with, read on first use and only read
// afterwards.
const RationalNumber& eins() {
    static const RationalNumber zahl("1");
    return zahl;
}

const RationalNumber& fuenf() {
    static const RationalNumber zahl("5");
    return zahl;
}

// The test chain of the rule for one combination, strictly left to right;
// built-ins behind the deciding test are not called. Whether a section (or a
// participant) is given is asked by many rules of a run and answered once.
bool verletzt(RegelKontext& kontext, const GeleseneRegel& gelesen, const std::vector<int>& kombination) {
    const RegelDefinition& regel = gelesen.definition;
    switch (regel.form) {
        case Regelform::Pflichtfeld:
            return gilt(kontext.feldLeer(kombination, gelesen.feld));
        case Regelform::PflichtfeldMitBereich:
            return gilt(kontext.feldLeer(kombination, gelesen.feld)) &&
                   gilt(kontext.feldGefuelltGemerkt(kombination, feldliste(regel.bereich)));
        case Regelform::GemeinsamEinzugeben:
            return gilt(kontext.nichtGemeinsamGefuellt(kombination, gelesen.feldUndPartner)) &&
                   gilt(kontext.feldGefuelltGemerkt(kombination, feldliste(regel.bereich)));
        case Regelform::Laenge:
            return gilt(kontext.feldGefuelltGemerkt(kombination, feldliste(Feldliste::Beteiligte))) &&
                   gilt(kontext.vergleicheZahl(
                       UNGLEICH,
                       kontext.laenge(gelesen.feldAnGrenzen && kombination == gelesen.grenzen
                                          ? *gelesen.feldAnGrenzen
                                          : palvexrules_21_0::parseIdentifier(kombination, regel.feldMuster)),
                       fuenf())) &&
                   gilt(kontext.feldGefuelltGemerkt(kombination, feldliste(regel.bereich)));
        case Regelform::JahrGleichVeranlagungszeitraum:
            return gilt(kontext.alleGefuellt(kombination, gelesen.feld)) &&
                   gilt(kontext.vergleicheDatum(UNGLEICH, kontext.feldWertDatum(kombination, regel.feldMuster, "yyyy"),
                                                kontext.veranlagungszeitraumDatum())) &&
                   gilt(kontext.feldGefuelltGemerkt(kombination, feldliste(regel.bereich)));
        case Regelform::GenauEinBereich: {
            // Both comparisons read the count of the same data. Counting
            // touches the read status only when it meets an unusable field,
            // so a count that left the status clear is the second's too;
            // otherwise the second comparison counts again, as it always did.
            const palvexrules_21_0::BereichsGruppen& gruppen = bereichsgruppen();
            const bool warUnbrauchbar = kontext.getLesestatus().isUnbrauchbarGelesen();
            const RationalNumber anzahl = kontext.feldWertVergleichsliste(kombination, gruppen);
            const bool nochmalZaehlen = warUnbrauchbar || kontext.getLesestatus().isUnbrauchbarGelesen();
            if (gilt(kontext.vergleicheZahl(GROESSER, anzahl, eins()))) {
                return true;
            }
            return gilt(kontext.vergleicheZahl(
                KLEINER, nochmalZaehlen ? kontext.feldWertVergleichslisteMitMarkierung(kombination, gruppen) : anzahl,
                eins()));
        }
    }
    throw std::logic_error("Unbekannte Regelform");
}

}  // namespace

GeleseneRegel::GeleseneRegel(const RegelDefinition& regel)
    : definition(regel),
      regelPfad(std::string(regel.ebenenPfad) + "/" + regel.regelName),
      feldName(kivo_ustva_2014::feldName(regel.feldMuster)),
      grenzen(werteAusMuster(regel.feldMuster)),
      feld(palvexrules_21_0::leseFeldMusterListe(std::string(regel.feldMuster))) {
    try {
        feldAnGrenzen = palvexrules_21_0::parseIdentifier(grenzen, regel.feldMuster);
    } catch (const std::exception&) {
        // Read again where the rule is evaluated, which reports the fault.
    }
    if (regel.partnerMuster != nullptr) {
        feldUndPartner =
            palvexrules_21_0::leseFeldMusterListe(std::string(regel.feldMuster) + "," + regel.partnerMuster);
    }
}

void werteRegelAus(RegelKontext& kontext, const GeleseneRegel& gelesen) {
    const RegelDefinition& regel = gelesen.definition;
    kontext.setAktuelleRegel(gelesen.regelPfad, 0, false);
    // Lower and upper bound of the rule's index range are equal, so its walk
    // has exactly one combination, the bounds themselves: the rule runs once
    // with them.
    const std::vector<int>& grenzen = gelesen.grenzen;
    try {
        const std::vector<int>& kombination = grenzen;
        if (verletzt(kontext, gelesen, kombination)) {
            kontext.fuegeFehlerEin(gelesen.feldName, kombination, regel.regelId, regel.meldung);
        }
    } catch (const palvexrules_21_0::MaximaleAnzahlFehlerErreichtException& limit) {
        // The error limit ends the whole run, not just this rule.
        throw palvexrules_21_0::MaximaleAnzahlFehlerErreichtException(limit);
    } catch (const std::bad_alloc&) {
        // Exhausted memory says nothing about the data; it must not become a finding.
        throw;
    } catch (const std::exception& fehler) {
        const palvexrules_21_0::IdentifierImpl feld(gelesen.feldName, grenzen, false);
        kontext.meldeAuswertungsfehler(feld, regel.regelId, fehler);
    }
}

}  // namespace kivo_ustva_2014
