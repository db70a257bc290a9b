#pragma once
// A field description with open positions, used by the mandatory-field
// descriptions: written as Name[USB][i,j,...] or Name[i,j,...].

#include <set>
#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

struct FeldAngabe {
    // An open index position.
    static const unsigned int OFFEN = 4294967295u;
    // An open USB.
    static const int USB_OFFEN = -1;

    std::string name;
    std::vector<unsigned int> indices;
    int usb = 1;

    bool istOffen(std::size_t position) const;
    void offenePositionen(std::set<unsigned int>& positionen) const;
    // Fills the open positions from werte in ascending order; the USB is the
    // given one only when this USB is open and the given one is not 0.
    IdentifierImpl erzeugeIdentifier(const std::vector<int>& werte, int usb) const;
};

// Throws boost::bad_lexical_cast for a part that is not a number; "-1" gives OFFEN.
std::vector<unsigned int> parseIndexListe(const std::string& text);
// Throws boost::bad_lexical_cast for a number part that is not a number, and
// std::runtime_error for a text without "[".
FeldAngabe parseFeldAngabe(const std::string& text);

}  // namespace palvexrules_21_0
