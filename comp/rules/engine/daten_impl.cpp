#include "rules/engine/daten_impl.h"

#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace palvexrules_21_0 {

namespace {

IdentifierImpl alsSchluessel(const IIdentifier* id) {
    return IdentifierImpl(id->getName(), id->getIndices(), id->getUsb());
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier* id) {
    const auto eintrag = werte.find(alsSchluessel(id));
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
    // The key is made in place: an identifier is copied, never moved.
    werte.emplace(std::piecewise_construct, std::forward_as_tuple(id->getName(), id->getIndices(), id->getUsb()),
                  std::forward_as_tuple(std::move(wert)));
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
