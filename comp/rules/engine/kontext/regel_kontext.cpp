#include "rules/engine/kontext/regel_kontext.h"

#include "rules/engine/exceptions.h"
#include "rules/engine/iface/ergebnis.h"
#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/run/laufzustand.h"
#include "rules/engine/validierungs_modus.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

RegelKontext::RegelKontext(IValidatorIntern* dispatcher, Laufzustand* zustand, IErgebnis* kollektor,
                           const ValidierungsModus* pruefModus, ILogger* runLogger, const std::string& regelPfad,
                           IMetaDataValidierung* metaDaten)
    : laufzustand(zustand),
      validatorIntern(dispatcher),
      ergebnis(kollektor),
      aktuelleRegel(regelPfad),
      modus(pruefModus),
      logger(runLogger),
      meta(metaDaten) {}

RegelKontext::~RegelKontext() = default;

void RegelKontext::setAktuelleRegel(const std::string& regelPfad, int art, bool usbFlag) {
    aktuelleRegel = regelPfad;
    meldungsArt = art;
    usbUebernehmen = usbFlag;
    lesestatus.loesche();
}

Tagesnummer RegelKontext::getAktuellesDatum() const {
    return modus->aktuellesDatumFuerTest;
}

void relevanzEbenenVorbelegung(const RegelKontext& kontext, std::vector<bool>& ebenen) {
    std::size_t groessteAnzahl = 2;
    for (const IdentifierImpl& feld : kontext.getLaufzustand()->getRelevanteIdentifier()) {
        groessteAnzahl = std::max(groessteAnzahl, feld.getIndices().size());
    }
    ebenen.insert(ebenen.begin(), groessteAnzahl + 1, true);
}

void RegelKontext::setzeRelevanzEbenen() {
    std::vector<bool> ebenen;
    relevanzEbenenVorbelegung(*this, ebenen);
    for (const IdentifierImpl& feld : laufzustand->getRelevanteIdentifier()) {
        const std::vector<int>& x = feld.getIndices();
        const PfadeUndMaxIndices& maxima = meta->getPfadeUndMaxIndices(feld.getName());
        const auto erlaubtMehrere = [&maxima](std::size_t ebene) {
            return ebene < maxima.size() && maxima[ebene].second >= 2;
        };
        const std::size_t j = x.size();
        if (j != 1) {
            for (std::size_t k = 1; k < j && k < ebenen.size(); ++k) {
                if (ebenen[k] && erlaubtMehrere(k - 1) && x[k - 1] != 0) {
                    ebenen[k] = false;
                }
            }
        }
        if (j > 0 && erlaubtMehrere(j - 1) && x[j - 1] != 0) {
            ebenen.back() = false;
        }
        if (feld.getUsb() != 0 && meta->hatMaxUsb(feld.getName())) {
            ebenen.front() = false;
        }
    }
    relevanzEbenen = std::make_unique<std::vector<bool>>(ebenen);
}

void RegelKontext::begrenzeMuster(FeldMuster& muster, bool nurRelevanteEbenen) const {
    const std::size_t positionen = muster.getAnzahlPositionen();
    if (positionen == 0) {
        return;
    }
    const std::size_t letzte = positionen - 1;
    if (!nurRelevanteEbenen || !relevanzEbenen) {
        muster.begrenzeEbene(0, laufzustand->getMaxIndex(0));
        if (positionen == 1) {
            muster.begrenzeEbene(letzte, laufzustand->getMaxLetzterIndex());
            return;
        }
        for (std::size_t k = 0; k < letzte; ++k) {
            muster.begrenzeEbene(k, laufzustand->getMaxIndex(k));
        }
        muster.begrenzeEbene(letzte, laufzustand->getMaxLetzterIndex());
        return;
    }
    const std::vector<bool>& bits = *relevanzEbenen;
    const std::size_t groesse = bits.size();
    if (bits.front()) {
        muster.begrenzeEbene(0, laufzustand->getMaxIndex(0));
    }
    for (std::size_t k = 0; k < letzte; ++k) {
        if (!(k + 1 < groesse && !bits[k])) {
            muster.begrenzeEbene(k, laufzustand->getMaxIndex(k));
        }
    }
    if (bits.back()) {
        muster.begrenzeEbene(letzte, laufzustand->getMaxLetzterIndex());
    }
}

bool RegelKontext::begrenzeContainerEbenen(FeldMuster& muster) const {
    const std::size_t positionen = muster.getAnzahlPositionen();
    const std::vector<bool>* bits = relevanzEbenen.get();
    bool gekuerzt = false;
    if (positionen > 0 && muster.begrenzeEbene(0, laufzustand->getMaxIndex(0))) {
        gekuerzt = true;
    }
    for (std::size_t k = 1; k + 1 < positionen; ++k) {
        if (!(bits != nullptr && k + 1 < bits->size() && !(*bits)[k]) &&
            muster.begrenzeEbene(k, laufzustand->getMaxIndex(k))) {
            gekuerzt = true;
        }
    }
    return gekuerzt;
}

void RegelKontext::pruefeFehlerLimit(int fehlerArt) {
    const int limit = modus->getMaxAnzahlFehler(fehlerArt);
    if (limit == 0) {
        return;
    }
    // Also when the count is beyond the limit: the formal pass may have passed it.
    if (ergebnis->getAnzahl(fehlerArt) < limit) {
        return;
    }
    if (logger.isInfoEnabled()) {
        logger.info(std::string("Ende der Plausibilitaetspruefung da maximale Anzahl ") +
                    (fehlerArt != 0 ? "Werte-Fehler" : "Auslassungs-Fehler") + " <" + std::to_string(limit) +
                    "> erreicht.");
    }
    throw MaximaleAnzahlFehlerErreichtException();
}

bool RegelKontext::pruefeUsbIndexFelder() {
    if (laufzustand->getUsbIndexRegister().hatFehler()) {
        logger.logRegelNichtAusgewertet(
            aktuelleRegel, "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

bool RegelKontext::istRelevant(const IdentifierImpl& feld) const {
    return IdentifierMusterMenge::enthaelt(&laufzustand->getRelevanteMuster(), feld);
}

int RegelKontext::feldStatus(const IdentifierImpl& feld) const {
    if (laufzustand->hatFormalFehler(feld)) {
        return FELD_UNBRAUCHBAR;
    }
    if (relevanzEbenen && !istRelevant(feld)) {
        return FELD_UNBRAUCHBAR;
    }
    return laufzustand->hatWert(feld) ? FELD_MIT_WERT : FELD_OHNE_WERT;
}

bool RegelKontext::usbPruefungBestanden(const FeldMuster& muster) const {
    if (!relevanzEbenen) {
        return true;
    }
    return laufzustand->usbOffenErlaubt(muster.getName(), muster.istEbeneNullOffen());
}

RegelStatus RegelKontext::statusAusBedingung(bool bedingung) {
    RegelStatus status = GILT_NICHT;
    if (bedingung && !lesestatus.isUnbrauchbarGelesen()) {
        status = lesestatus.isLeerwertGelesen() ? GILT_MIT_LEERWERT : GILT;
    }
    lesestatus.loesche();
    return status;
}

}  // namespace palvexrules_21_0
