/*
 * Answers a print's questions about fields from two sources: the data block supplies values and
 * iterators, and the rule engine's meta data, reached through the validator, supplies types,
 * formats, codes and display texts. Meta questions about a single field go through metaFeld, which
 * logs a warning when the field is unknown; the caller then returns its own fallback. Lookups by
 * bare field name first ask isFeldnamenEindeutig how many indices a key has and then search for
 * the first occurrence. Without a block, value questions give an empty text, a null iterator or
 * false.
 */
#include "kivoyel2/print_daten.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <boost/any.hpp>

#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_daten_iterator.h"
#include "kivoyel2/yel_identifier.h"
#include "plugin2/iface/logger.h"
#include "plugin2/iface/print_identifier.h"
#include "rules/engine/run/zr_validator.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/iface/meta_vordruck.h"

namespace kivo::yel2 {

using palvexrules_21_0::IMetaFeld;
using palvexrules_21_0::IMetaVordruck;

namespace {

// Forms whose occurrences all count as form 1.
const char* const SONDERVORDRUCKE_KZ[] = {"L", "Forstwirt", "GewSt1D_B", "ORG", "Zinsschr"};
// Shorter than the list for the Kennzahl: an ORG form counts as form 1 in getKZ but keeps its own
// number in getSB.
const char* const SONDERVORDRUCKE_SB[] = {"L", "Forstwirt"};

// Taking the array by reference lets N be deduced, so a list can grow without a separate length to
// maintain.
template <std::size_t N>
bool istEinerVon(const std::string& name, const char* const (&liste)[N]) {
    // The comparison is std::string against a C string, so it compares the whole text, case
    // included, and not the pointers.
    return std::any_of(std::begin(liste), std::end(liste), [&](const char* eintrag) { return name == eintrag; });
}

// The identifier as the rule engine's identifier; the framework only passes
// the plug-in's own YELIdentifier objects.
const palvexrules_21_0::IIdentifier* alsIdentifier(const kivo::plugin2::iface::IPrintIdentifier& id) {
    // The cast gives a null pointer, not an exception, for an object that has no IIdentifier base.
    return dynamic_cast<const palvexrules_21_0::IIdentifier*>(&id);
}

// Throws boost::bad_any_cast when the value is empty or holds another type than std::string.
// Callers therefore test optional properties such as Format for empty first, while Feldtyp,
// Sonderdruck and the form's Name have to be set.
std::string text(const boost::any& wert) { return boost::any_cast<std::string>(wert); }

}  // namespace

// Stores the pointers as given and reads nothing from them yet. A null block, validator or logger
// is handled where the methods test for it; isFeldnamenEindeutig needs a validator.
PrintDaten::PrintDaten(YELDaten* block, palvexrules_21_0::IZRValidator* validator,
                       kivo::plugin2::iface::ITransferHeader* transferHeader,
                       kivo::plugin2::iface::IDefinitionProvider* definitionProvider,
                       kivo::plugin2::iface::ILogger* logger)
    : block(block),
      validator(validator),
      transferHeader(transferHeader),
      definitionProvider(definitionProvider),
      logger(logger) {}

PrintDaten::~PrintDaten() = default;

std::string PrintDaten::getWert(const IPrintIdentifier& id) const {
    return block == nullptr ? std::string() : block->getWert(alsIdentifier(id));
}

// The result is null without a block, so callers have to test it before they iterate.
PrintDaten::IPrintDatenIterator* PrintDaten::createIterator() const {
    return block == nullptr ? nullptr : block->createPrintIterator();
}

std::string PrintDaten::getZusatzdatenWert(const IPrintIdentifier& id) const {
    return block == nullptr ? std::string() : block->getZusatzdatenWert(alsIdentifier(id));
}

std::string PrintDaten::getKZ(const IPrintIdentifier& id) const { return vorkommen(id, true); }

std::string PrintDaten::getSB(const IPrintIdentifier& id) const { return vorkommen(id, false); }

std::string PrintDaten::vorkommen(const IPrintIdentifier& id, bool kennzahl) const {
    const IMetaFeld* feld = metaFeld(id.getName());
    if (feld == nullptr) {
        return std::string();
    }
    // any_cast wants the exact stored type, including the const on the pointee; a differently
    // declared pointer would throw.
    const auto* vordruck = boost::any_cast<const IMetaVordruck*>(feld->getWert("Vordruck"));
    // A field without a form gets an empty name, which matches neither list, so its own first
    // index counts.
    const std::string vordruckName = vordruck == nullptr ? std::string() : text(vordruck->getWert("Name"));
    const std::vector<int>& indizes = id.getIndices();
    // Has to come before front and back, which are undefined on an empty vector. With a single
    // index both return the same element.
    if (indizes.empty()) {
        return std::string();
    }
    const bool sonderdruck =
        kennzahl ? istEinerVon(vordruckName, SONDERVORDRUCKE_KZ) : istEinerVon(vordruckName, SONDERVORDRUCKE_SB);
    const auto nummer = static_cast<unsigned long>(sonderdruck ? 1 : indizes.front());
    const auto zeile = static_cast<unsigned long>(indizes.back());
    return kennzahl ? feld->getKZ(nummer, zeile) : feld->getSB(nummer, zeile);
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = metaFeld(id.getName());
    return feld == nullptr ? std::string() : text(feld->getWert("Feldtyp"));
}

// Translates a stored enumeration value into its display text through two parallel lists. With the
// stored values "1", "2" and the display texts "ja", "nein", the value "2" is found at position 1
// and gives "nein"; "3" is not found and comes back unchanged.
std::string PrintDaten::getOberflaechenwert(const std::string& feldname, const std::string& wert) const {
    const IMetaFeld* feld = metaFeld(feldname);
    if (feld == nullptr) {
        return wert;
    }
    const boost::any& gespeichert = feld->getWert("EnumerationWerte");
    const boost::any& angezeigt = feld->getWert("EnumerationOberflaechenwerte");
    // An empty property means the field has no enumeration. The test must precede the casts below,
    // which throw on an empty any.
    if (gespeichert.empty() || angezeigt.empty()) {
        return wert;
    }
    // Casting to a const reference reads the list inside the any without copying it.
    const auto& werte = boost::any_cast<const std::vector<std::string>&>(gespeichert);
    const auto& anzeige = boost::any_cast<const std::vector<std::string>&>(angezeigt);
    // Guards the index access below: with three stored values and two display texts, the third
    // value would read past the end of anzeige.
    if (werte.size() != anzeige.size()) {
        warnung("Oberflaechenwerte sind inkonsistent f\xFCr Feld " + feldname);
        return wert;
    }
    const auto gefunden = std::find(werte.begin(), werte.end(), wert);
    return gefunden == werte.end() ? wert : anzeige[static_cast<std::size_t>(gefunden - werte.begin())];
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = metaFeld(id.getName());
    return feld == nullptr ? std::string() : text(feld->getWert("Sonderdruck"));
}

std::string PrintDaten::getFormat(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = metaFeld(id.getName());
    if (feld == nullptr) {
        return std::string();
    }
    const boost::any& format = feld->getWert("Format");
    return format.empty() ? std::string() : text(format);
}

// Distinguishes two cases: 0 for an unknown field, -1 for a known field that has no
// Nachkommastellen property.
int PrintDaten::getNachkommastellen(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = metaFeld(id.getName());
    if (feld == nullptr) {
        return 0;
    }
    const boost::any& stellen = feld->getWert("Nachkommastellen");
    return stellen.empty() ? -1 : boost::any_cast<int>(stellen);
}

bool PrintDaten::getErsteSeiteFeld(const IPrintIdentifier& id) const {
    const IMetaFeld* feld = metaFeld(id.getName());
    // The null test comes first, so an unknown field gives false without touching the property.
    // For a known field the property has to hold a bool, or the cast throws.
    return feld != nullptr && boost::any_cast<bool>(feld->getWert("ErsteSeiteFeld"));
}

bool PrintDaten::pruefeEigenschaft(const std::string& /*eigenschaft*/) const { return false; }

// Requires a validator with meta data. createTeilIterator, istFeldVorhanden and getMetaName depend
// on this answer and share the precondition, the first two once they have a block.
bool PrintDaten::isFeldnamenEindeutig() const {
    return boost::any_cast<bool>(validator->getMetaDaten()->getWert("Feldnamen_Eindeutig"));
}

kivo::plugin2::iface::ITransferHeader* PrintDaten::getTransferHeader() const { return transferHeader; }

kivo::plugin2::iface::IDefinitionProvider* PrintDaten::getDruckHostObjekt() const { return definitionProvider; }

kivo::plugin2::iface::INutzdatenblock* PrintDaten::getNutzdatenblock() const { return block; }

// The first occurrence of a field has the index 1 on every level. A name
// with fewer than two levels can be no block key (every key has at least two
// indices), so the question is answered without building an identifier.
bool PrintDaten::createTeilIterator(const std::string& feldname,
                                    std::shared_ptr<IPrintDatenIterator>& iterator) const {
    if (block == nullptr) {
        return false;
    }
    // With unique field names the key has two indices whatever the name looks like; otherwise it
    // has one per slash. "A/B/C" leads to the indices 1, 1, while "A/B" has one slash and is
    // rejected.
    const auto anzahl = isFeldnamenEindeutig() ? 2 : std::count(feldname.begin(), feldname.end(), '/');
    if (anzahl < 2) {
        return false;
    }
    const YELIdentifier erstes(feldname, std::vector<int>(static_cast<std::size_t>(anzahl), 1));
    const YELDaten::Werte& werte = block->getWerte();
    const auto gefunden = werte.find(erstes);
    if (gefunden == werte.end()) {
        return false;
    }
    // The range starts at the field but ends with the block, so the caller has to notice when the
    // names move on to another field. It refers to positions in the block's values, so the block
    // has to stay alive meanwhile.
    iterator.reset(new YELDatenIterator(gefunden, werte.end()));
    return true;
}

// Asks for the occurrence with index 1 on each level, the same key createTeilIterator uses. The
// rule for the number of indices has to stay equal in both methods, or they would disagree about a
// field.
bool PrintDaten::istFeldVorhanden(const std::string& feldname) const {
    if (block == nullptr) {
        return false;
    }
    const auto anzahl = isFeldnamenEindeutig() ? 2 : std::count(feldname.begin(), feldname.end(), '/');
    if (anzahl < 2) {
        return false;
    }
    return block->enthaelt(YELIdentifier(feldname, std::vector<int>(static_cast<std::size_t>(anzahl), 1)));
}

bool PrintDaten::getMetaName(const std::string& feldname, std::string& metaName) const {
    if (!isFeldnamenEindeutig()) {
        return false;
    }
    try {
        // Assigned after getPfadName has returned, so metaName keeps its old content when that
        // call throws. A std::runtime_error becomes false; exceptions of other types, such as
        // boost::bad_any_cast, pass through to the caller.
        metaName = getPfadName(feldname, validator->getMetaDaten());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A missing validator, missing meta data and an unknown name all end in the same null result and
// the same warning. The warning is repeated on each call, so several questions about one unknown
// field log several lines.
const IMetaFeld* PrintDaten::metaFeld(const std::string& name) const {
    const palvexrules_21_0::IMetaDatenartVZApp* meta = validator == nullptr ? nullptr : validator->getMetaDaten();
    const IMetaFeld* feld = meta == nullptr ? nullptr : meta->getMetaFeld(name);
    if (feld == nullptr) {
        warnung("Meta-Informationen zum Feld " + name + " nicht gefunden");
    }
    return feld;
}

// Without a logger the warning is dropped silently. The parameter hides the helper function text
// within this method.
void PrintDaten::warnung(const std::string& text) const {
    if (logger != nullptr) {
        logger->report("WARNUNG: " + text, 99, "", 99);
    }
}

}  // namespace kivo::yel2
