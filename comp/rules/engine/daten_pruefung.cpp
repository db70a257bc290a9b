#include "rules/engine/daten_pruefung.h"

#include <stdexcept>
#include <vector>

#include <boost/any.hpp>

#include "rules/engine/string_helpers.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_entity.h"
#include "rules/meta/iface/meta_feld.h"

namespace palvexrules_21_0 {

namespace {

// The meta model answers "MetaFeld" with a pointer to the field as IMetaFeld;
// other holders may store it as IMetaEntity.
const IMetaEntity* alsMetaEntity(const boost::any& wert) {
    if (wert.empty()) {
        return nullptr;
    }
    if (const auto* feld = boost::any_cast<const IMetaFeld*>(&wert)) {
        return *feld;
    }
    if (const auto* feld = boost::any_cast<IMetaFeld*>(&wert)) {
        return *feld;
    }
    if (const auto* entity = boost::any_cast<const IMetaEntity*>(&wert)) {
        return *entity;
    }
    return boost::any_cast<IMetaEntity*>(wert);
}

// A data kind that is no source of a transfer holds no target (an empty value
// or a null pointer); checking against it would dereference nothing.
const IMetaDatenartVZApp* zielDatenart(const IMetaEntity& quelle) {
    const boost::any& wert = quelle.getWert("ZielDatenart");
    const IMetaDatenartVZApp* ziel = nullptr;
    if (const auto* datenart = boost::any_cast<const IMetaDatenartVZApp*>(&wert)) {
        ziel = *datenart;
    } else if (!wert.empty()) {
        ziel = boost::any_cast<IMetaDatenartVZApp*>(wert);
    }
    if (ziel == nullptr) {
        throw std::runtime_error("Die Datenart " + quelle.getName() + " nennt keine Zieldatenart.");
    }
    return ziel;
}

}  // namespace

void pruefeIndexAnzahl(const IIdentifier* id, bool feldnamenEindeutig) {
    const int erwartet = feldnamenEindeutig ? 2 : countChar(id->getName(), '/');
    if (static_cast<int>(id->getIndices().size()) != erwartet) {
        throw std::runtime_error("Anzahl der Indizes f\xFCr Feld " + id->getName() + " muss " +
                                 std::to_string(erwartet) + " sein.");
    }
}

void pruefeFeld(const IIdentifier* id, const IMetaDatenartVZApp* meta, const std::string* wert) {
    const std::vector<boost::any> feldName{boost::any(id->getName())};
    const IMetaEntity* feld = alsMetaEntity(meta->getWertParams("MetaFeld", feldName));
    if (feld == nullptr) {
        throw std::runtime_error("Feld " + id->getName() + " unbekannt.");
    }
    // Whether field names are unique is a property of the data kind.
    const bool feldnamenEindeutig = boost::any_cast<bool>(meta->getWert("Feldnamen_Eindeutig"));
    pruefeIndexAnzahl(id, feldnamenEindeutig);
    const auto* metaFeld = dynamic_cast<const IMetaFeld*>(feld);
    if (metaFeld == nullptr) {
        throw std::runtime_error("Feld " + id->getName() + " hat kein Metafeld mit Validierung.");
    }
    metaFeld->getWertParams("Validierung", std::vector<boost::any>{boost::any(*wert)});
}

void pruefeWertBeimSetzen(const std::map<IdentifierImpl, std::string>* werte, const IMetaDatenartVZApp* meta) {
    for (const auto& eintrag : *werte) {
        if (isBlank(eintrag.second)) {
            throw std::runtime_error("F\xFCr das Feld " + eintrag.first.getName() +
                                     " wurde ein ung\xFCltiger Wert \xFC" "bergeben. "
                                     "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
        }
        pruefeFeld(&eintrag.first, meta, &eintrag.second);
    }
}

void pruefeWertBeimSetzenInZieldatenart(const std::map<IdentifierImpl, std::string>* werte, const IMetaEntity* quelle) {
    pruefeWertBeimSetzen(werte, zielDatenart(*quelle));
}

}  // namespace palvexrules_21_0
