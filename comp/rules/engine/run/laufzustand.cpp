#include "rules/engine/run/laufzustand.h"

#include <algorithm>
#include <memory>

#include "rules/engine/identifier_helpers.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

Laufzustand::Laufzustand(IMetaDataValidierung* metaDaten) : meta(metaDaten), usbIndexRegister(metaDaten) {}

void Laufzustand::setApplikationsbedingungen(const Applikationsbedingungen& bedingungen) {
    if (&bedingungen != &applikationsbedingungen) {
        applikationsbedingungen = bedingungen;
    }
}

void Laufzustand::setApplikationsbedingungenAlt(const ApplikationsbedingungenAlt& bedingungen) {
    if (&bedingungen != &applikationsbedingungenAlt) {
        applikationsbedingungenAlt = bedingungen;
    }
}

void Laufzustand::setRelevanteFelder(const std::set<const IIdentifier*>& felder) {
    if (&felder != &relevanteFelder) {
        relevanteFelder = felder;
    }
}

void Laufzustand::setRelevanteFelderAlt(const std::set<FeldSchluessel>& felder) {
    if (&felder != &relevanteFelderAlt) {
        relevanteFelderAlt = felder;
    }
}

void Laufzustand::setRelevanteIdentifier(const std::set<IdentifierImpl>& felder) {
    if (&felder != &relevanteIdentifier) {
        relevanteIdentifier = felder;
    }
}

void Laufzustand::addRelevantesMuster(const IdentifierImpl& feld) {
    relevanteFeldnamen.insert(feld.getName());
    relevanteMuster[feld.getName()].insert(feld);
}

void Laufzustand::bildeFormalFehlerMenge() {
    for (const IdentifierImpl& roh : formalFehlerRoh) {
        IdentifierImpl normalisiert = normalisiereIdentifier(roh, *meta);
        normalisiert.setUsb(usbIndexRegister.laufnummer(normalisiert));
        formalFehler.insert(normalisiert);
    }
}

void Laufzustand::addWert(const IdentifierImpl& feld, const std::string& eingabe, const std::string& intern) {
    namenDerWerte.markiere(feld.getName());
    werte.try_emplace(feld, eingabe, intern);
}

void Laufzustand::addWert(IdentifierImpl&& feld, std::string&& eingabe, std::string&& intern) {
    namenDerWerte.markiere(feld.getName());
    werte.try_emplace(std::move(feld), std::move(eingabe), std::move(intern));
}

void Laufzustand::registriereFeld(const IIdentifier& feld) {
    const bool mitUsb = meta->hatMaxUsb(feld.getName());
    registriereFeld(feld, mitUsb, meta->getVordruckName(feld.getName()));
}

namespace {

// Whether `kombination` is the container combination of the occurrence (as
// containerKombination makes it), compared without making it.
bool istKombinationVon(const std::vector<int>& kombination, const IIdentifier& feld) {
    const std::vector<int>& indices = feld.getIndices();
    const std::size_t laenge = indices.empty() ? 1 : indices.size();
    return kombination.size() == laenge && kombination.front() == feld.getUsb() &&
           std::equal(kombination.begin() + 1, kombination.end(), indices.begin());
}

}  // namespace

void Laufzustand::registriereFeld(const IIdentifier& feld, bool mitUsb, const std::string& container) {
    registriereStelle(feld, mitUsb, container);
    if (!feld.getIndices().empty()) {
        registriereZeile(feldIndexInfoZumRegistrieren(feld.getName()).zeilenRegister, feld);
    }
}

void Laufzustand::addGeprueftenWert(IdentifierImpl&& feld, std::string&& eingabe, std::string&& intern,
                                    bool mitUsb, const std::string& container) {
    namenDerWerte.markiere(feld.getName());
    // A key present already is equal to this one and is registered the same.
    const IdentifierImpl& gespeichert =
        werte.try_emplace(std::move(feld), std::move(eingabe), std::move(intern)).first->first;
    registriereStelle(gespeichert, mitUsb, container);
    if (!gespeichert.getIndices().empty()) {
        offeneZeilen.push_back(&gespeichert);
    }
}

void Laufzustand::registriereStelle(const IIdentifier& feld, bool mitUsb, const std::string& container) {
    const std::vector<int>& indices = feld.getIndices();
    if (!indices.empty()) {
        maxLetzterIndex = std::max(maxLetzterIndex, indices.back());
        for (std::size_t ebene = 0; ebene + 1 < indices.size(); ++ebene) {
            if (ebenenMaxima.size() <= ebene) {
                ebenenMaxima.push_back(1);
            }
            ebenenMaxima[ebene] = std::max(ebenenMaxima[ebene], indices[ebene]);
        }
    }
    maxUsb = std::max(maxUsb, feld.getUsb());
    if (mitUsb) {
        usbFeldGesehen = true;
    }
    blaetterZumRegistrieren(container, feld.getUsb()).insert(indices.empty() ? 0 : indices.front());
}

void Laufzustand::registriereOffeneZeilen() const {
    for (const IdentifierImpl* feld : offeneZeilen) {
        registriereZeile(feldIndexInfoZumRegistrieren(feld->getName()).zeilenRegister, *feld);
    }
    offeneZeilen.clear();
}

FeldIndexInfo& Laufzustand::feldIndexInfoZumRegistrieren(const std::string& feldname) const {
    // The formal pass registers in name order: the name is most often the
    // last one or a new greatest one.
    if (!feldIndexInfo.empty()) {
        const auto letzte = std::prev(feldIndexInfo.end());
        if (letzte->first == feldname) {
            return letzte->second;
        }
        if (!(letzte->first < feldname)) {
            return feldIndexInfo[feldname];
        }
    }
    return feldIndexInfo.emplace_hint(feldIndexInfo.end(), feldname, FeldIndexInfo{})->second;
}

void Laufzustand::registriereZeile(std::map<std::vector<int>, int>& zeilenRegister, const IIdentifier& feld) {
    const int zeile = feld.getIndices().back();
    // The rows of one container come one after the other: their combination
    // is most often the last one registered, which is found without making
    // the combination.
    if (!zeilenRegister.empty()) {
        auto& letzte = *std::prev(zeilenRegister.end());
        if (istKombinationVon(letzte.first, feld)) {
            letzte.second = std::max(letzte.second, zeile);
            return;
        }
    }
    auto kombination = containerKombination(feld);
    auto zeilen = zeilenRegister.find(kombination);
    if (zeilen == zeilenRegister.end()) {
        zeilenRegister.emplace(std::move(kombination), zeile);
    } else {
        zeilen->second = std::max(zeilen->second, zeile);
    }
}

std::set<int>& Laufzustand::blaetterZumRegistrieren(const std::string& container, int usb) {
    // Most fields in a row lie on the same form sheet and sub-area as the
    // one before; a long container path is then compared once, not at every
    // step of a search.
    if (letzteBlaetter == nullptr || letzteUsb != usb || *letzterContainer != container) {
        const auto eintrag = containerRegister.try_emplace(container).first;
        letzterContainer = &eintrag->first;
        letzteUsb = usb;
        letzteBlaetter = &eintrag->second[usb];
    }
    return *letzteBlaetter;
}

const std::pair<std::string, std::string>* Laufzustand::findeWert(const IdentifierImpl& feld) const {
    if (!namenDerWerte.vielleicht(feld.getName())) {
        return nullptr;
    }
    const auto wert = werte.find(feld);
    return wert == werte.end() ? nullptr : &wert->second;
}

const std::string& Laufzustand::getWertEingabe(const IdentifierImpl& feld) const {
    const auto* wert = findeWert(feld);
    return wert == nullptr ? leererText : wert->first;
}

const std::string& Laufzustand::getWertIntern(const IdentifierImpl& feld) const {
    const auto* wert = findeWert(feld);
    return wert == nullptr ? leererText : wert->second;
}

IApplikationsBed* Laufzustand::getApplikationsbedingung(const std::string& name) const {
    const auto bedingung = applikationsbedingungen.find(name);
    return bedingung == applikationsbedingungen.end() ? nullptr : bedingung->second;
}

IApplikationsBedAlt* Laufzustand::getApplikationsbedingungAlt(const std::string& name) const {
    const auto bedingung = applikationsbedingungenAlt.find(name);
    return bedingung == applikationsbedingungenAlt.end() ? nullptr : bedingung->second;
}

void Laufzustand::kopiereFormalFehler(std::set<const IIdentifier*>& kopien) const {
    for (const IdentifierImpl& feld : formalFehlerRoh) {
        // Held until the set has taken it, so a failing insert frees the copy.
        auto kopie = std::make_unique<IdentifierImpl>(feld);
        if (kopien.insert(kopie.get()).second) {
            kopie.release();
        }
    }
}

int Laufzustand::getMaxIndex(std::size_t position) const {
    if (position == 0) {
        return maxUsb;
    }
    return getMaxIndexAufEbene(position - 1);
}

int Laufzustand::getMaxIndexAufEbene(std::size_t ebene) const {
    return ebene < ebenenMaxima.size() ? ebenenMaxima[ebene] : 1;
}

int Laufzustand::getZeilenAnzahl(const std::string& feldname, const std::vector<int>& kombination) const {
    registriereOffeneZeilen();
    const auto info = feldIndexInfo.find(feldname);
    if (info == feldIndexInfo.end()) {
        return 0;
    }
    const auto zeilen = info->second.zeilenRegister.find(kombination);
    return zeilen == info->second.zeilenRegister.end() ? 0 : zeilen->second;
}

const UsbBlaetter* Laufzustand::getContainer(const std::string& containerPfad) const {
    const auto container = containerRegister.find(containerPfad);
    return container == containerRegister.end() ? nullptr : &container->second;
}

bool Laufzustand::hatContainer(const std::string& containerPfad) const {
    const UsbBlaetter* container = getContainer(containerPfad);
    return container != nullptr && !container->empty();
}

int Laufzustand::getAnzahlBlaetter(const std::string& containerPfad, int usb) const {
    const UsbBlaetter* container = getContainer(containerPfad);
    if (container == nullptr) {
        return 0;
    }
    const auto blaetter = container->find(usb);
    return blaetter == container->end() ? 0 : static_cast<int>(blaetter->second.size());
}

int Laufzustand::getAnzahlUsb() const {
    if (!usbFeldGesehen) {
        return 0;
    }
    if (meta->getUsbIndexFelderNamen().empty()) {
        return maxUsb;
    }
    return usbIndexRegister.getAnzahlLaufnummern();
}

bool Laufzustand::usbOffenErlaubt(const std::string& feldname, bool ebeneNullOffen) const {
    if (!ebeneNullOffen) {
        return true;
    }
    const auto info = feldIndexInfo.find(feldname);
    return info != feldIndexInfo.end() && info->second.alleUsbRelevant;
}

}  // namespace palvexrules_21_0
