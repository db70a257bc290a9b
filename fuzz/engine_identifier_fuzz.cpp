// Feeds arbitrary text to the identifier text forms: the bracket form of a
// field description and the "@"-separated rule form, then compares and
// matches what they produced.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "rules/engine/daten_impl.h"
#include "rules/engine/feld_angabe.h"
#include "rules/engine/iface/identifier.h"
#include "rules/engine/identifier_helpers.h"
#include "rules/engine/string_helpers.h"

using namespace palvexrules_21_0;

namespace {

// bad_lexical_cast does not derive from runtime_error, so it needs a handler of its own. Other
// exceptions escape and end the run.
void ausFeldAngabe(const std::string& text) {
    try {
        const FeldAngabe angabe = parseFeldAngabe(text);
        std::set<unsigned int> offen;
        angabe.offenePositionen(offen);
        const IdentifierImpl id = angabe.erzeugeIdentifier({1, 2, 3}, 4);
        (void)id.passtZu(id);
        (void)containerKombination(id);
    } catch (const boost::bad_lexical_cast&) {
    } catch (const std::runtime_error&) {
    }
}

// The first part is the name and each further part must be an integer: "Feld@1@2" gives Feld with
// 1 and 2, while "Feld@x" is dropped quietly.
void ausRegeltext(const std::string& text) {
    const std::vector<std::string> teile = splitAtChar(text, '@');
    std::vector<int> werte;
    for (std::size_t i = 1; i < teile.size(); ++i) {
        try {
            werte.push_back(boost::lexical_cast<int>(teile[i]));
        } catch (const boost::bad_lexical_cast&) {
            return;
        }
    }
    const IdentifierImpl id(teile.front(), werte, werte.empty());
    // Same name and as many indices, all zero: this pattern has to match id whatever its numbers
    // are. The check also requires that id is equal to itself and not less than itself.
    const IdentifierImpl muster(id.getName(), std::vector<int>(id.getIndices().size(), 0), 0);
    if (!muster.passtZu(id) || id < id || !(id == id)) {
        std::abort();
    }
    // Declared after id and so destroyed before it, which keeps the pointer passed below valid for
    // the whole life of daten.
    DatenImpl daten;
    daten.setWert(&id, text);
    (void)daten.getZusatzdatenWert(&id);
    (void)letzterPfadteil(id.getName());
    (void)pfadOhneLetztenTeil(id.getName());
    (void)ersterPfadteil(id.getName());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    ausFeldAngabe(text);
    ausRegeltext(text);
    return 0;
}
