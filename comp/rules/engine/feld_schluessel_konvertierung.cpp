/*
 * Translates between identifiers and field keys and, on that basis, carries field values into the
 * engine and findings out of it. Names on the way to a key go through the meta data, which yields
 * the unique field name; the way back takes the key's name as it is. Functions returning sets of
 * pointers create new objects that the caller must delete.
 */
#include "rules/engine/feld_schluessel_konvertierung.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {

std::uint32_t alsNummer(int wert) { return static_cast<std::uint32_t>(wert); }

}  // namespace

FeldSchluessel zuFeldSchluessel(const IIdentifier& id, const IMetaDataValidierung* meta) {
    const std::vector<int>& indices = id.getIndices();
    if (indices.size() < 2) {
        throw std::runtime_error("Das Feld " + id.getName() +
                                 " braucht mindestens zwei Indizes fuer einen Feldschluessel.");
    }
    // The unset USB needs its own case: a plain cast of -2 gives 4294967294, which is not
    // NICHT_GESETZT and would count as a set number.
    const std::uint32_t dritte = id.getUsb() == INDEX_OFFEN ? FeldSchluessel::NICHT_GESETZT : alsNummer(id.getUsb());
    return FeldSchluessel(meta->getUniqueName(id.getName()), alsNummer(indices[0]), alsNummer(indices[1]), dritte);
}

IdentifierImpl zuIdentifier(const FeldSchluessel& schluessel) {
    const int usb = schluessel.istDritteNummerGesetzt() ? static_cast<int>(schluessel.getDritteNummer()) : INDEX_OFFEN;
    return IdentifierImpl(schluessel.getName(), static_cast<int>(schluessel.getErsteNummer()),
                          static_cast<int>(schluessel.getZweiteNummer()), usb);
}

// The result can be smaller than the input. Identifiers that name one field by path and by unique
// name, or differ only from the third index on, fall together into one key.
std::set<FeldSchluessel> sammleFeldSchluessel(const std::set<const IIdentifier*>& ids, const IMetaDataValidierung* meta) {
    std::set<FeldSchluessel> ergebnis;
    for (const IIdentifier* id : ids) {
        ergebnis.insert(zuFeldSchluessel(*id, meta));
    }
    return ergebnis;
}

std::set<FeldSchluessel> sammleFeldSchluessel(const std::set<IdentifierImpl>& ids, const IMetaDataValidierung* meta) {
    std::set<FeldSchluessel> ergebnis;
    for (const IdentifierImpl& id : ids) {
        ergebnis.insert(zuFeldSchluessel(id, meta));
    }
    return ergebnis;
}

std::set<IdentifierImpl> zuIdentifierMenge(const std::set<FeldSchluessel>& schluessel) {
    std::set<IdentifierImpl> ergebnis;
    for (const FeldSchluessel& s : schluessel) {
        ergebnis.insert(zuIdentifier(s));
    }
    return ergebnis;
}

// Keeps all indices and, unlike the conversion to keys, does not ask for at least two.
std::set<IdentifierImpl> sammleIdentifier(const std::set<const IIdentifier*>& ids, const IMetaDataValidierung* meta) {
    std::set<IdentifierImpl> ergebnis;
    for (const IIdentifier* id : ids) {
        ergebnis.insert(IdentifierImpl(meta->getUniqueName(id->getName()), id->getIndices(), id->getUsb()));
    }
    return ergebnis;
}

std::set<const IIdentifier*> mitPfadNamen(const std::set<IdentifierImpl>& ids, const IMetaDataValidierung* meta) {
    std::set<const IIdentifier*> ergebnis;
    try {
        for (const IdentifierImpl& id : ids) {
            auto neu = std::make_unique<IdentifierImpl>(meta->getPfadName(id.getName()), id.getIndices(), id.getUsb());
            ergebnis.insert(neu.release());
        }
    } catch (...) {
        // A failing lookup must not leave the identifiers made so far behind.
        for (const IIdentifier* id : ergebnis) {
            delete id;
        }
        // Passes the original exception on with its type, so callers can still catch the specific
        // lookup failure.
        throw;
    }
    return ergebnis;
}

// The set orders by address, so equal identifiers do not replace each other: a second call with
// the same keys adds further objects.
void zuIdentifierZeigern(const std::set<FeldSchluessel>& schluessel, std::set<const IIdentifier*>& ausgabe) {
    for (const FeldSchluessel& s : schluessel) {
        auto neu = std::make_unique<IdentifierImpl>(zuIdentifier(s));
        // The unique_ptr gives up the object only once the set holds its address; if insert
        // throws, the object is freed. Entries added before that stay in ausgabe for the caller to
        // delete.
        if (ausgabe.insert(neu.get()).second) {
            neu.release();
        }
    }
}

void uebernimmFeldSchluesselDaten(IFeldSchluesselDaten& quelle, DatenImpl& ziel) {
    // createIterator hands over ownership, so the iterator is deleted here even if reading or
    // storing a value throws.
    const std::unique_ptr<IFeldSchluesselDatenIterator> iterator(quelle.createIterator());
    for (; iterator->isGueltig(); iterator->weiter()) {
        const FeldSchluessel& schluessel = iterator->getFeldSchluessel();
        const IdentifierImpl id = zuIdentifier(schluessel);
        ziel.setWert(&id, quelle.getWert(schluessel));
    }
}

void uebergibErgebnisse(const ErgebnisFacade& ergebnisse, IFeldSchluesselErgebnis& ziel, const IMetaDataValidierung* meta) {
    for (const ErgebnisEintrag& eintrag : ergebnisse.getErgebnisse()) {
        // Both fields are converted before the kind is looked at, so a failing conversion ends the
        // transfer for an entry of any kind. Entries handed over earlier remain in ziel.
        const FeldSchluessel feld = zuFeldSchluessel(eintrag.getFeld(), meta);
        const FeldSchluessel zweitesFeld = zuFeldSchluessel(eintrag.getZweitesFeld(), meta);
        if (eintrag.getMeldungsart() == ErgebnisEintrag::MELDUNGSART_FEHLER) {
            ziel.addFehler(eintrag.getRegel(), eintrag.getFehlerId(), feld, zweitesFeld, eintrag.getText(),
                           eintrag.istWertFehler());
        } else if (eintrag.getMeldungsart() == ErgebnisEintrag::MELDUNGSART_HINWEIS) {
            ziel.addHinweis(eintrag.getRegel(), eintrag.getFehlerId(), feld, zweitesFeld, eintrag.getText(),
                            eintrag.istWertFehler());
        } else {
            throw std::runtime_error("Fehlertyp '" + std::to_string(eintrag.getMeldungsart()) + "' unbekannt.");
        }
    }
}

}  // namespace palvexrules_21_0
