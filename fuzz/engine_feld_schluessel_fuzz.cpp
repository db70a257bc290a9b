// Feeds arbitrary text to the field-key parser. A key it accepts must be
// written back to a text that parses to the same key.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "rules/engine/feld_schluessel.h"

using palvexrules_21_0::FeldSchluessel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    try {
        const FeldSchluessel schluessel = FeldSchluessel::parse(text);
        if (schluessel.getName().empty()) {
            std::abort();
        }
        if (!(FeldSchluessel::parse(schluessel.toString()) == schluessel)) {
            std::abort();
        }
    } catch (const std::runtime_error&) {
        // Malformed texts and names are refused.
    }
    return 0;
}
