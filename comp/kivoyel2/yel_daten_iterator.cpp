#include "kivoyel2/yel_daten_iterator.h"

namespace kivo::yel2 {

YELDatenIterator::YELDatenIterator(YELDaten::Werte::const_iterator aktuell, YELDaten::Werte::const_iterator ende)
    : aktuell(aktuell), ende(ende) {}

YELDatenIterator::~YELDatenIterator() = default;

bool YELDatenIterator::isGueltig() const { return aktuell != ende; }

void YELDatenIterator::weiter() { ++aktuell; }

std::string YELDatenIterator::getWert() const { return aktuell->second; }

const palvexrules_21_0::IIdentifier& YELDatenIterator::getIdentifier() const { return aktuell->first; }

kivo::plugin2::iface::IPrintIdentifier* YELDatenIterator::getIdentifier() {
    // The print framework only reads through the identifier; the interface
    // hands it out without const.
    return const_cast<YELIdentifier*>(&aktuell->first);
}

}  // namespace kivo::yel2
