/*
 * Reads field descriptions with open positions and turns them into concrete identifiers.
 * parseFeldAngabe splits the text at "[" and reads the numbers; erzeugeIdentifier later puts
 * supplied values into the positions marked OFFEN.
 */
#include "rules/engine/feld_angabe.h"

#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/engine/string_helpers.h"

namespace palvexrules_21_0 {

namespace {

std::string ohneLetztesZeichen(const std::string& text) {
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

}  // namespace

bool FeldAngabe::istOffen(std::size_t position) const {
    return position < indices.size() && indices[position] == OFFEN;
}

// Adds to the set without clearing it, so the open positions of several descriptions can be
// gathered in one set.
void FeldAngabe::offenePositionen(std::set<unsigned int>& positionen) const {
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] == OFFEN) {
            positionen.insert(static_cast<unsigned int>(i));
        }
    }
}

IdentifierImpl FeldAngabe::erzeugeIdentifier(const std::vector<int>& werte, int gegebeneUsb) const {
    std::vector<int> ergebnis;
    ergebnis.reserve(indices.size());
    for (const unsigned int index : indices) {
        // An open position without a value stays all bits set, -1 as signed.
        ergebnis.push_back(static_cast<int>(index));
    }
    // Values are matched by position and not used up in turn: "Feld[1,-1]" with {7, 8} gives {1,
    // 8}, and the 7 is ignored.
    for (std::size_t i = 0; i < indices.size() && i < werte.size(); ++i) {
        if (indices[i] == OFFEN) {
            ergebnis[i] = werte[i];
        }
    }
    // A fixed USB is not carried into the identifier; it yields INDEX_OFFEN, just as a given 0
    // does.
    const int neueUsb = (usb == USB_OFFEN && gegebeneUsb != 0) ? gegebeneUsb : INDEX_OFFEN;
    return IdentifierImpl(name, ergebnis, neueUsb);
}

std::vector<unsigned int> parseIndexListe(const std::string& text) {
    std::vector<unsigned int> indices;
    for (const std::string& teil : splitAtChar(text, ',')) {
        // lexical_cast reads a minus sign modulo 2^32, so "-1" gives OFFEN.
        indices.push_back(boost::lexical_cast<unsigned int>(teil));
    }
    return indices;
}

FeldAngabe parseFeldAngabe(const std::string& text) {
    const std::vector<std::string> teile = splitAtChar(text, '[');
    if (teile.size() < 2) {
        throw std::runtime_error("Ungueltige Feldangabe ohne Indexliste: '" + text + "'");
    }
    FeldAngabe angabe;
    angabe.name = teile.front();
    angabe.indices = parseIndexListe(ohneLetztesZeichen(teile.back()));
    // "Feld[-1][2,3]" splits into "Feld", "-1]" and "2,3]", so the middle part is the USB. With
    // two parts there is none and 1 applies.
    angabe.usb = teile.size() == 2 ? 1 : boost::lexical_cast<int>(ohneLetztesZeichen(teile[1]));
    return angabe;
}

}  // namespace palvexrules_21_0
