#pragma once
// Test helpers over small payloads: read an Anmeldungssteuern document with
// the engine's reader and check it with the form's validator.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/validierungs_modus.h"

namespace palvexrules_21_0 {
class ILogger;
}

namespace kivo_ustva_2014 {

class ZRValidator_kivo_ustva_2014;

namespace testing {

// One reported finding, as the result collector received it.
struct Befund {
    std::string regel;
    std::string fehlerId;
    std::string feld;
    std::vector<int> indices;
    int usb;
    std::string text;

    bool operator==(const Befund& other) const;
};
void PrintTo(const Befund& befund, std::ostream* os);

std::vector<Befund> befunde(const palvexrules_21_0::ErgebnisFacade& ergebnis);
// Only the findings of that rule id.
std::vector<Befund> befundeMitId(const std::vector<Befund>& alle, const std::string& fehlerId);
// The reported rule names, in order.
std::vector<std::string> regeln(const std::vector<Befund>& alle);

// The whole document: the XML declaration and an Anmeldungssteuern root
// carrying art and version around the given content.
std::string anmeldungssteuern(const std::string& inhalt);

// The payload as field data; the reader's own debug dump stays off.
std::unique_ptr<palvexrules_21_0::DatenImpl> leseNutzdaten(const std::string& dokument);

// The validator shared by all tests, as the plug-in frame shares one.
ZRValidator_kivo_ustva_2014& validator();

// Full check of the document's Anmeldungssteuern content with the default
// mode (gesamtPruefung, every rule, no limit).
std::vector<Befund> pruefeAlles(const std::string& inhalt);
std::vector<Befund> pruefeAlles(const std::string& inhalt, const palvexrules_21_0::ValidierungsModus& modus,
                                palvexrules_21_0::ILogger& logger);

// Content blocks that satisfy the top-level rules.
extern const char* const kErstellungsdatum;
extern const char* const kDatenLieferant;

}  // namespace testing
}  // namespace kivo_ustva_2014
