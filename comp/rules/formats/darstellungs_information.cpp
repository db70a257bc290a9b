/*
 * Keeps display settings as text under a pair of key and field name, and answers a lookup of an
 * unset pair with the text "null".
 */
#include "rules/formats/iface/darstellungs_information.h"

namespace palvexrules_21_0 {

const std::string& DarstellungsInformation::nullWert() {
    static const std::string text = "null";
    return text;
}

void DarstellungsInformation::setWert(const std::string& schluessel, const std::string& feldname,
                                      const std::string& wert) {
    if (schluessel.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" +
            schluessel + "', Wert = '" + wert + "')");
    }
    // An earlier value for the same pair is replaced.
    eintraege_[Schluessel(schluessel, feldname)] = wert;
}

const std::string& DarstellungsInformation::getWert(const std::string& schluessel,
                                                    const std::string& feldname) const {
    const auto eintrag = eintraege_.find(Schluessel(schluessel, feldname));
    // A stored "null" reads the same as a missing entry. Both branches name a lasting object, so
    // no reference to a temporary is returned.
    return eintrag == eintraege_.end() ? nullWert() : eintrag->second;
}

}  // namespace palvexrules_21_0
