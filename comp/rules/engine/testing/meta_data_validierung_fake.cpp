/*
 * Answers meta data questions from a map of fields that the test fills. Getters for a single field
 * go through feld(), which ends in an exception for an unknown name, so a test that forgets to add
 * a field fails loudly. Only getUniqueName searches by itself, since it also accepts a path.
 */
#include "rules/engine/testing/meta_data_validierung_fake.h"

#include "rules/engine/exceptions.h"

namespace palvexrules_21_0 {

MetaDataValidierungFake::MetaDataValidierungFake()
    : zeichensatz(256), datumVeranlagungszeitraum(2014, 1, 1) {
    zeichensatz.set();
}

// Adding a known name again replaces its path and levels but keeps its other settings. The
// returned reference stays valid when more fields are added, as a std::map does not move its
// entries.
MetaDataValidierungFake::Feld& MetaDataValidierungFake::fuegeFeldHinzu(const std::string& uniqueName,
                                                                       const std::string& pfadName, int anzahlEbenen) {
    Feld& neu = felder[uniqueName];
    neu.pfadName = pfadName;
    // Without this, adding a field with two levels and then again with three would leave five.
    neu.pfadeUndMaxIndices.clear();
    for (int ebene = 0; ebene < anzahlEbenen; ++ebene) {
        neu.pfadeUndMaxIndices.emplace_back(pfadName, 1L);
    }
    return neu;
}

void MetaDataValidierungFake::setZeichensatz(const Zeichensatz& neu) { zeichensatz = neu; }

const std::string& MetaDataValidierungFake::getPfadName(const std::string& uniqueName) const {
    return feld(uniqueName).pfadName;
}

const std::string& MetaDataValidierungFake::getUniqueName(const std::string& feldNameOderPfad) const {
    const auto eintrag = felder.find(feldNameOderPfad);
    if (eintrag != felder.end()) {
        return eintrag->first;
    }
    // Paths are not indexed, so this is a linear search; if two fields share a path, the one whose
    // unique name sorts first wins.
    for (const auto& kandidat : felder) {
        if (kandidat.second.pfadName == feldNameOderPfad) {
            return kandidat.first;
        }
    }
    // No return is needed after this call, as it is declared [[noreturn]].
    unbekanntesFeld(feldNameOderPfad);
}

const PfadeUndMaxIndices& MetaDataValidierungFake::getPfadeUndMaxIndices(const std::string& uniqueName) const {
    return feld(uniqueName).pfadeUndMaxIndices;
}

int MetaDataValidierungFake::getValidierung(const std::string& uniqueName) const {
    return feld(uniqueName).validierung;
}

long MetaDataValidierungFake::getMaxUsb(const std::string& uniqueName) const { return feld(uniqueName).maxUsb; }

const std::string& MetaDataValidierungFake::getVordruckName(const std::string& uniqueName) const {
    return feld(uniqueName).vordruckName;
}

// The value -2 stands for "no maximum". An unknown field throws here too, rather than giving
// false.
bool MetaDataValidierungFake::hatMaxUsb(const std::string& uniqueName) const { return getMaxUsb(uniqueName) != -2; }

long MetaDataValidierungFake::getMaxZeile(const std::string& uniqueName) const { return feld(uniqueName).maxZeile; }

void MetaDataValidierungFake::unbekanntesFeld(const std::string& name) const {
    throw FeldInRegelMengeNichtDefiniertException(name, anwendung, vzBasiert ? vz : appVersion, datenart);
}

const MetaDataValidierungFake::Feld& MetaDataValidierungFake::feld(const std::string& uniqueName) const {
    const auto eintrag = felder.find(uniqueName);
    if (eintrag == felder.end()) {
        unbekanntesFeld(uniqueName);
    }
    return eintrag->second;
}

}  // namespace palvexrules_21_0
