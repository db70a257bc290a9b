/*
 * Builds the bracketed path text of an occurrence and escapes text for XML. The path text pairs
 * the parts of the field name with the indices and falls back to plain side-by-side output when
 * their numbers do not fit.
 */
#include "rules/engine/run/feld_pfad_text.h"

#include <algorithm>
#include <map>
#include <vector>

#include "rules/engine/iface/identifier.h"
#include "rules/engine/string_helpers.h"

namespace palvexrules_21_0 {

namespace {

const std::map<char, std::string>& xmlEscapeTabelle() {
    static const std::map<char, std::string> tabelle{
        {'&', "&amp;"},
        {'"', "&quot;"},
        {'\'', "&apos;"},
        {'<', "&lt;"},
        {'>', "&gt;"},
    };
    return tabelle;
}

}  // namespace

std::string testfallFeldText(const IIdentifier& feld) {
    std::vector<std::string> teile = splitAtChar(feld.getName(), '/');
    // A path starts with a slash, so its first part is empty and goes. The erase needs at least
    // one part.
    teile.erase(teile.begin());
    const std::vector<int>& indices = feld.getIndices();
    const std::size_t p = teile.size();
    const std::size_t n = indices.size();
    const std::string usb = feld.getUsb() == -2 ? std::string() : std::to_string(feld.getUsb());
    const auto index = [&indices](std::size_t i) { return std::to_string(indices[i]); };

    std::string text = "/[" + usb + "]";
    // Two indices on a longer path belong to the first and last part: /A/B/Drei with 1 and 2 gives
    // /[]/A[1]/B[]/Drei[2]. With three indices, B gets its own.
    if (!feld.getName().empty() && n >= 2 && p >= 2 && (n == p || n == 2)) {
        text += "/" + teile[0] + "[" + index(0) + "]/";
        for (std::size_t j = 1; j + 1 < p; ++j) {
            text += teile[j] + "[" + (n == p ? index(j) : std::string()) + "]/";
        }
        text += teile[p - 1] + "[" + (n == p ? index(p - 1) : index(1)) + "]";
        return text;
    }
    // Whichever side is shorter is filled with empty text: /A/F with 1, 1, 1 ends in /[1].
    for (std::size_t i = 0; i < std::max(p, n); ++i) {
        text += "/" + (i < p ? teile[i] : std::string()) + "[" + (i < n ? index(i) : std::string()) + "]";
    }
    return text;
}

std::string xmlEscape(const std::string& text) {
    const auto& tabelle = xmlEscapeTabelle();
    std::string ergebnis;
    ergebnis.reserve(text.size());
    // One pass over the input, so the ampersand of an inserted entity is not escaped again.
    for (const char zeichen : text) {
        const auto entitaet = tabelle.find(zeichen);
        if (entitaet == tabelle.end()) {
            ergebnis += zeichen;
        } else {
            ergebnis += entitaet->second;
        }
    }
    return ergebnis;
}

}  // namespace palvexrules_21_0
