#include "rules/engine/daten_impl.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace palvexrules_21_0 {

DatenImpl::Schluessel::Schluessel(const std::string* name_, const std::vector<int>* indices_, int usb_)
    : name(name_), indices(indices_), usb(usb_) {}

const std::string& DatenImpl::Schluessel::getKontext() const {
    static const std::string kontext = IdentifierImpl().getKontext();
    return kontext;
}

IIdentifier* DatenImpl::Schluessel::clone() const { return new IdentifierImpl(*name, *indices, usb); }

bool DatenImpl::Reihenfolge::operator()(const Schluessel& a, const Schluessel& b) const {
    // Pooled names and index lists are equal exactly when they are the same object.
    if (a.name != b.name) {
        return *a.name < *b.name;
    }
    if (a.usb != b.usb) {
        return a.usb < b.usb;
    }
    return a.indices != b.indices && *a.indices < *b.indices;
}

bool DatenImpl::Reihenfolge::operator()(const IIdentifier& a, const IIdentifier& b) const {
    const int namen = a.getName().compare(b.getName());
    if (namen != 0) {
        return namen < 0;
    }
    if (a.getUsb() != b.getUsb()) {
        return a.getUsb() < b.getUsb();
    }
    const std::vector<int>& x = a.getIndices();
    const std::vector<int>& y = b.getIndices();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

DatenImpl::DatenImpl(const DatenImpl& other) : IDaten() {
    for (const auto& eintrag : other.werte) {
        setWert(&eintrag.first, eintrag.second);
    }
}

DatenImpl& DatenImpl::operator=(const DatenImpl& other) {
    if (this != &other) {
        DatenImpl kopie(other);
        *this = std::move(kopie);
    }
    return *this;
}

std::string DatenImpl::getWert(const IIdentifier* id) {
    const auto eintrag = werte.find(*id);
    return eintrag == werte.end() ? std::string() : eintrag->second;
}

std::string DatenImpl::getZusatzdatenWert(const IIdentifier* id) {
    // The text form of a field key: only the first and the last index are written.
    const std::vector<int>& indices = id->getIndices();
    std::ostringstream text;
    text << id->getName();
    text << '/' << (indices.empty() ? 1 : indices.front());
    text << '.' << (indices.size() >= 2 ? indices.back() : 1);
    if (id->getUsb() != INDEX_OFFEN) {
        text << '@' << id->getUsb();
    }
    return text.str();
}

IDatenIterator* DatenImpl::createIterator() { return new DatenIteratorImpl(this); }

void DatenImpl::setWert(const IIdentifier* id, std::string wert) {
    const std::string* name = &*namen.insert(id->getName()).first;
    const std::vector<int>* indices = &*indexListen.insert(id->getIndices()).first;
    werte.emplace(Schluessel(name, indices, id->getUsb()), std::move(wert));
}

DatenIteratorImpl::DatenIteratorImpl(DatenImpl* daten_)
    : position(daten_->getWerte().begin()), ende(daten_->getWerte().end()), daten(daten_) {}

bool DatenIteratorImpl::isGueltig() const { return position != ende; }

void DatenIteratorImpl::weiter() {
    if (position != ende) {
        ++position;
    }
}

const IIdentifier& DatenIteratorImpl::getIdentifier() const {
    pruefeGueltig();
    return position->first;
}

std::string DatenIteratorImpl::getWert() const {
    pruefeGueltig();
    return daten->getWert(&position->first);
}

void DatenIteratorImpl::pruefeGueltig() const {
    if (position == ende) {
        throw std::runtime_error("Der Iterator ueber die Felddaten steht auf keinem Feld.");
    }
}

}  // namespace palvexrules_21_0
