/*
 * Holds the field values of one data block, keyed by identifier, together with its header texts.
 * Lookups convert the interface identifier to a YELIdentifier first, so the caller's object serves
 * only as a source for the key. Iterators, the log output and the comparison all walk the same
 * container. hatWurzelelement works on the general data interface instead and sees the data just
 * through an iterator.
 */
#include "kivoyel2/yel_daten.h"

#include <memory>

#include "kivoyel2/yel_daten_iterator.h"
#include "plugin2/iface/logger.h"
#include "util/text_conversions.h"

namespace kivo::yel2 {

namespace {

const int KENNUNG = 99;

// The getters return references to the fields, so a setter can receive its own field, as in
// setEmpfaenger(getEmpfaenger()); that copy is skipped.
void setze(std::string& feld, const std::string& text) {
    if (&feld != &text) {
        feld = text;
    }
}

// Name "A" with indices 1 and 2, Usb 3 and context "DEFAULT" gives "A (1, 2), Usb: 3, Index
// Lieferung: DEFAULT". Without indices the brackets stay empty.
std::string zeileZu(const YELIdentifier& id) {
    std::string zeile = id.getName() + " (";
    const std::vector<int>& indices = id.getIndices();
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) {
            zeile += ", ";
        }
        zeile += kivo::util::toString(indices[i]);
    }
    zeile += "), Usb: " + kivo::util::toString(id.getUsb()) + ", Index Lieferung: " + id.getKontext();
    return zeile;
}

}  // namespace

YELDaten::YELDaten(const std::string& nutzdatenPfad) : nutzdatenPfad(nutzdatenPfad) {}

YELDaten::~YELDaten() = default;

std::string YELDaten::getWert(const palvexrules_21_0::IIdentifier* id) {
    if (id == nullptr) {
        return std::string();
    }
    const auto eintrag = werte.find(YELIdentifier(*id));
    // A missing field and a field with an empty value both give the empty text; enthaelt tells
    // them apart.
    return eintrag == werte.end() ? std::string() : eintrag->second;
}

std::string YELDaten::getZusatzdatenWert(const palvexrules_21_0::IIdentifier* id) {
    if (id == nullptr) {
        return std::string();
    }
    // Does not consult the stored values: the answer is a path, built also for an identifier that
    // has no entry.
    return nutzdatenPfad + indizierterPfad(*id);
}

// The caller owns the new iterator and must delete it. It is built from the container's own begin
// and end, so the block has to outlive it.
palvexrules_21_0::IDatenIterator* YELDaten::createIterator() {
    return new YELDatenIterator(werte.begin(), werte.end());
}

void YELDaten::setWert(const palvexrules_21_0::IIdentifier* id, std::string wert) {
    // A null id is refused like one with too few indices.
    if (id == nullptr) {
        // The assignment below dereferences id, so this call must not return normally for the
        // empty list.
        pruefeIndizes({});
    }
    // Replaces an existing value, unlike addWert, which keeps the first.
    werte[YELIdentifier(*id)] = std::move(wert);
}

kivo::plugin2::iface::IPrintDatenIterator* YELDaten::createPrintIterator() {
    return new YELDatenIterator(werte.begin(), werte.end());
}

void YELDaten::toString(kivo::plugin2::iface::ILogger* logger) {
    if (logger == nullptr) {
        return;
    }
    // The heading with the field count comes first, also for an empty block, followed by one
    // report per field.
    logger->report("YELDaten", KENNUNG,
                   "Nutzdaten mit " + kivo::util::toString(static_cast<unsigned long>(werte.size())) + " Feldern:",
                   KENNUNG);
    for (const auto& eintrag : werte) {
        logger->report("YELDaten", KENNUNG, zeileZu(eintrag.first), KENNUNG);
    }
}

const std::string& YELDaten::getNutzdatenticket() const { return nutzdatenticket; }
const std::string& YELDaten::getNutzdatenPfad() const { return nutzdatenPfad; }
const std::string& YELDaten::getHeaderVersion() const { return headerVersion; }
const std::string& YELDaten::getAnmeldungsVersion() const { return anmeldungsVersion; }
const std::string& YELDaten::getAnmeldungsArt() const { return anmeldungsArt; }
const std::string& YELDaten::getEmpfaengerId() const { return empfaengerId; }
const std::string& YELDaten::getEmpfaenger() const { return empfaenger; }
const std::string& YELDaten::getProduktName() const { return produktName; }
const std::string& YELDaten::getProduktVersion() const { return produktVersion; }
const std::string& YELDaten::getDatenLieferant() const { return datenLieferant; }

void YELDaten::setNutzdatenticket(const std::string& text) { setze(nutzdatenticket, text); }
void YELDaten::setHeaderVersion(const std::string& text) { setze(headerVersion, text); }
void YELDaten::setAnmeldungsVersion(const std::string& text) { setze(anmeldungsVersion, text); }
void YELDaten::setAnmeldungsArt(const std::string& text) { setze(anmeldungsArt, text); }
void YELDaten::setEmpfaengerId(const std::string& text) { setze(empfaengerId, text); }
void YELDaten::setEmpfaenger(const std::string& text) { setze(empfaenger, text); }
void YELDaten::setProduktName(const std::string& text) { setze(produktName, text); }
void YELDaten::setProduktVersion(const std::string& text) { setze(produktVersion, text); }
void YELDaten::setDatenLieferant(const std::string& text) { setze(datenLieferant, text); }

bool YELDaten::enthaelt(const palvexrules_21_0::IIdentifier& id) const {
    return werte.count(YELIdentifier(id)) > 0;
}

bool YELDaten::addWert(const palvexrules_21_0::IIdentifier& id, std::string wert) {
    // emplace leaves an existing entry alone and reports false, so a duplicate identifier keeps
    // its first value and the caller learns of it.
    return werte.emplace(YELIdentifier(id), std::move(wert)).second;
}

bool YELDaten::operator==(const YELDaten& other) const {
    // Equal sizes are a precondition of the loop, which advances the second iterator without
    // checking it against the end.
    if (werte.size() != other.werte.size()) {
        return false;
    }
    // Compares the entries pairwise in step, which relies on equal contents being iterated in the
    // same order in both blocks.
    auto andere = other.werte.begin();
    for (const auto& eintrag : werte) {
        if (!(eintrag.first == andere->first) || eintrag.second != andere->second) {
            return false;
        }
        ++andere;
    }
    return nutzdatenPfad == other.nutzdatenPfad && nutzdatenticket == other.nutzdatenticket &&
           headerVersion == other.headerVersion && anmeldungsVersion == other.anmeldungsVersion &&
           anmeldungsArt == other.anmeldungsArt && empfaengerId == other.empfaengerId &&
           empfaenger == other.empfaenger && produktName == other.produktName &&
           produktVersion == other.produktVersion && datenLieferant == other.datenLieferant;
}

const YELDaten::Werte& YELDaten::getWerte() const { return werte; }

bool hatWurzelelement(palvexrules_21_0::IDaten& daten, const std::string& name) {
    // createIterator hands over ownership; the unique_ptr frees the iterator on the early return
    // as well.
    const std::unique_ptr<palvexrules_21_0::IDatenIterator> iterator(daten.createIterator());
    for (; iterator->isGueltig(); iterator->weiter()) {
        // The first match ends the search; data without any field answers false.
        if (ersterPfadschritt(iterator->getIdentifier()) == name) {
            return true;
        }
    }
    return false;
}

}  // namespace kivo::yel2
