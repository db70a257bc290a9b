/*
 * Answers the validator's questions from three sources: key values of the data kind, key values of
 * a single field looked up through the data kind, and maps by unique field name handed in at
 * construction. An unknown field ends in nichtDefiniert, which throws with the data kind's
 * identity. For checks that need several facts at once, ermittleEckdaten gathers pointers to one
 * field's answers, and getFeldEckdaten hands that record out after a single lookup. Field facts
 * are returned as references or pointers into the storage of the data kind and its fields, so they
 * must not outlive it.
 */
#include "rules/meta/meta_data_validierung_intern.h"

#include "rules/engine/exceptions.h"
#include "rules/formats/iface/validator_feld_data.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/meta_feld.h"
#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {

using namespace datenart_schluessel;

// Stores the pointers without copying their targets, so the name list and the maps must outlive
// this object, and later changes to them show in the answers. The date is merely passed on and may
// be null; the other pointers are dereferenced when asked and must not be.
MetaDataValidierungIntern::MetaDataValidierungIntern(
    const MetaDatenartVZApp* datenart_, char dezimaltrenner_, bool unbekannteFelderErlaubt_,
    const std::vector<std::string>* usbIndexFelderNamen_, int jahr_,
    const boost::gregorian::date* datum_, bool istQuelldatenart_,
    const std::map<std::string, long>* maxUsbNachFeld_,
    const std::map<std::string, std::string>* vordruckNachFeld_,
    const std::map<std::string, long>* maxZeileNachFeld_)
    : datenart(datenart_),
      dezimaltrenner(dezimaltrenner_),
      zeichensatz(256),
      unbekannteFelderErlaubt(unbekannteFelderErlaubt_),
      usbIndexFelderNamen(usbIndexFelderNamen_),
      jahr(jahr_),
      datum(datum_),
      quelldatenart(istQuelldatenart_),
      maxUsbNachFeld(maxUsbNachFeld_),
      vordruckNachFeld(vordruckNachFeld_),
      maxZeileNachFeld(maxZeileNachFeld_) {}

void MetaDataValidierungIntern::setZeichensatz(const Zeichensatz& neu) {
    zeichensatz = neu;
    // Callers test a byte by its bit; a short set must not let them read past it.
    if (zeichensatz.size() < 256) zeichensatz.resize(256, false);
}

const Zeichensatz& MetaDataValidierungIntern::getZeichensatz() const { return zeichensatz; }

// The parameter is unsigned so that a byte above 127 gives a valid position: 0xFC asks for bit
// 252, which is bit 28 of block 7. The size test comes first because test() requires a position
// inside the set.
bool MetaDataValidierungIntern::istErlaubtesZeichen(unsigned char zeichen) const {
    return zeichen < zeichensatz.size() && zeichensatz.test(zeichen);
}

bool MetaDataValidierungIntern::isUnbekannteFelderErlaubt() const { return unbekannteFelderErlaubt; }

const std::vector<std::string>& MetaDataValidierungIntern::getUsbIndexFelderNamen() const {
    return *usbIndexFelderNamen;
}

const boost::gregorian::date* MetaDataValidierungIntern::getDatumVeranlagungszeitraum() const {
    return datum;
}

// Casting to a reference returns the stored string itself, without a copy. The stored value must
// be exactly a std::string; an empty value or another type throws boost::bad_any_cast. The other
// text getters for the identity work the same way.
const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return boost::any_cast<const std::string&>(datenart->getWert(KEY_Anwendung));
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
    return boost::any_cast<const std::string&>(datenart->getWert(KEY_Datenart));
}

bool MetaDataValidierungIntern::isVZbasiert() const {
    return boost::any_cast<bool>(datenart->getWert(KEY_VZbasiert));
}

const std::string& MetaDataValidierungIntern::getVZ() const {
    return boost::any_cast<const std::string&>(datenart->getWert(KEY_VZ));
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return boost::any_cast<const std::string&>(datenart->getWert(KEY_AppVersion));
}

const std::string& MetaDataValidierungIntern::getVersion() const {
    return boost::any_cast<const std::string&>(datenart->getWert(KEY_Version));
}

char MetaDataValidierungIntern::getDezimaltrenner() const { return dezimaltrenner; }

// For a data kind that is not year-based, the year given at construction is ignored.
int MetaDataValidierungIntern::getVZZahl() const { return isVZbasiert() ? jahr : 2000; }

bool MetaDataValidierungIntern::isHostBasiert() const {
    return boost::any_cast<bool>(datenart->getWert(KEY_HostBasiert));
}

// Never returns, which lets callers dereference their pointer or iterator right after the
// failed-lookup test.
void MetaDataValidierungIntern::nichtDefiniert(const std::string& name) const {
    throw FeldInRegelMengeNichtDefiniertException(name, getAnwendung(),
                                                  isVZbasiert() ? getVZ() : getAppVersion(),
                                                  getDatenart());
}

// The caller picks the kind of lookup with abfrage and must cast the result to the exact type
// stored under the key. The reference points into the field's own value.
const boost::any& MetaDataValidierungIntern::feldWert(const std::string& abfrage,
                                                      const std::string& name,
                                                      const std::string& schluessel) const {
    // The same field getWertParams(abfrage, {name}) answers, without wrapping
    // the name and the answer: the formal pass asks this for every field.
    const IMetaFeld* feld = datenart->getMetaFeldZurAbfrage(abfrage, name);
    if (feld == nullptr) nichtDefiniert(name);
    return feld->getWert(schluessel);
}

const std::string& MetaDataValidierungIntern::getPfadName(const std::string& uniqueName) const {
    return boost::any_cast<const std::string&>(
        feldWert(KEY_MetaFeldEindeutig, uniqueName, feld_schluessel::KEY_PfadName));
}

// Asks with KEY_MetaFeld, unlike its neighbours, because the argument may still be a path or a
// field name that is not the unique one.
const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& feldNameOderPfad) const {
    return boost::any_cast<const std::string&>(
        feldWert(KEY_MetaFeld, feldNameOderPfad, feld_schluessel::KEY_UniqueName));
}

const PfadeUndMaxIndices& MetaDataValidierungIntern::getPfadeUndMaxIndices(
    const std::string& uniqueName) const {
    return boost::any_cast<const PfadeUndMaxIndices&>(
        feldWert(KEY_MetaFeldEindeutig, uniqueName, feld_schluessel::KEY_PfadeUndMaxIndices));
}

int MetaDataValidierungIntern::getValidierung(const std::string& uniqueName) const {
    return boost::any_cast<int>(
        feldWert(KEY_MetaFeldEindeutig, uniqueName, feld_schluessel::KEY_Validierung));
}

bool MetaDataValidierungIntern::isQuelldatenart() const { return quelldatenart; }

long MetaDataValidierungIntern::getMaxUsb(const std::string& uniqueName) const {
    auto it = maxUsbNachFeld->find(uniqueName);
    if (it == maxUsbNachFeld->end()) nichtDefiniert(uniqueName);
    return it->second;
}

// Needs the data kind's field data to be present; ermittleEckdaten tests for that before calling.
const std::map<std::string, IFormatDefinition*>& MetaDataValidierungIntern::getFormatDefinitionen()
    const {
    return datenart->getFeldData()->getFormatDefinitionen();
}

const std::string& MetaDataValidierungIntern::getVordruckName(const std::string& uniqueName) const {
    auto it = vordruckNachFeld->find(uniqueName);
    if (it == vordruckNachFeld->end()) nichtDefiniert(uniqueName);
    return it->second;
}

// An entry of -2 gives false and an entry of 3 gives true, but a field without an entry throws
// instead of giving false.
bool MetaDataValidierungIntern::hatMaxUsb(const std::string& uniqueName) const {
    return getMaxUsb(uniqueName) != -2;
}

FeldEckdaten MetaDataValidierungIntern::getFeldEckdaten(const std::string& feldNameOderPfad) const {
    // The field getUniqueName(feldNameOderPfad) asks.
    const MetaFeld* feld = datenart->findeMetaFeld(KEY_MetaFeld, feldNameOderPfad);
    if (feld == nullptr) nichtDefiniert(feldNameOderPfad);
    const FeldEckdaten& eckdaten = feld->getEckdaten(*this);
    // Only these two members are mandatory here; the other members may be null and are left to the
    // caller to ask for.
    if (eckdaten.uniqueName == nullptr || eckdaten.pfadeUndMaxIndices == nullptr) {
        // Asked in turn, these questions fail as they always did.
        return IMetaDataValidierung::getFeldEckdaten(feldNameOderPfad);
    }
    return eckdaten;
}

FeldEckdaten MetaDataValidierungIntern::ermittleEckdaten(const MetaFeld& feld) const {
    FeldEckdaten eckdaten;
    // Each answer as its question gives it; one that fails stays open.
    const auto frage = [](auto antwort) {
        try {
            return antwort();
        } catch (const std::exception&) {
            // The lambda's return type is deduced from the first return, so the null must be given
            // that same pointer type to compile.
            return decltype(antwort())(nullptr);
        }
    };
    eckdaten.uniqueName = frage([&]() -> const std::string* {
        return &boost::any_cast<const std::string&>(feld.getWert(feld_schluessel::KEY_UniqueName));
    });
    // Without the unique name there is no key for the remaining questions, so the record stays
    // entirely null and getFeldEckdaten takes its fallback.
    if (eckdaten.uniqueName == nullptr) return eckdaten;
    const std::string& uniqueName = *eckdaten.uniqueName;
    eckdaten.pfadeUndMaxIndices =
        frage([&]() -> const PfadeUndMaxIndices* { return &getPfadeUndMaxIndices(uniqueName); });
    eckdaten.formatDefinition = frage([&]() -> const IFormatDefinition* {
        // Dereferencing a null pointer raises no exception that frage could catch, so it has to be
        // ruled out beforehand.
        if (datenart->getFeldData() == nullptr) return nullptr;
        const auto& formate = getFormatDefinitionen();
        const auto format = formate.find(uniqueName);
        return format == formate.end() ? nullptr : format->second;
    });
    // Searches the map directly because getMaxUsb returns a copy, whose address could not be kept.
    // The pointer into the map stays valid until that entry is erased. A stored -2 is an answer
    // and is passed on, not turned into null.
    eckdaten.maxUsb = frage([&]() -> const long* {
        const auto maxUsb = maxUsbNachFeld->find(uniqueName);
        return maxUsb == maxUsbNachFeld->end() ? nullptr : &maxUsb->second;
    });
    eckdaten.vordruckName = frage([&]() -> const std::string* {
        const auto vordruck = vordruckNachFeld->find(uniqueName);
        return vordruck == vordruckNachFeld->end() ? nullptr : &vordruck->second;
    });
    return eckdaten;
}

// Not part of FeldEckdaten, so each call searches the map.
long MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
    auto it = maxZeileNachFeld->find(uniqueName);
    if (it == maxZeileNachFeld->end()) nichtDefiniert(uniqueName);
    return it->second;
}

}  // namespace palvexrules_21_0
