#pragma once
// The recipient of a block as the header names it: a text and an id, "F"
// when the text is the four-digit number of a tax office. Shared by the
// checks and the enrichment that need the recipient's federal state.

#include <optional>
#include <string>

namespace kivo::plugin2::iface {
class ILogger;
}

namespace kivo::yel2 {

class YELDaten;

struct Empfaenger {
    std::string text;
    std::string id;

    // Text and id trimmed of blank, TAB, CR and LF.
    static Empfaenger von(const YELDaten& block);

    bool istFinanzamt() const { return id == "F"; }
    // The first two characters of the text as a number: the state part of a
    // tax-office number. None when they are no number.
    std::optional<int> landesnummer() const;
};

// A tax-office recipient needs the host's definition data; without them the
// step logs this and answers the internal-error code.
int keineDefinitionsdaten(plugin2::iface::ILogger* logger);

}  // namespace kivo::yel2
