/*
 * Parses the texts of a mapping definition into identifiers it owns, asks a transfer definition
 * which variants apply to the given values, and makes one working record per variant. Construction
 * fills the source units and variants; erzeugeEintraege then only reads them and passes on
 * whatever source data type was set before the call. A record copies the unit identifiers but
 * keeps a pointer to the definition's target sides, so the definition must outlive its records.
 * filtereIndizes later narrows a record's own candidate indices and leaves the definition
 * untouched.
 */
#include "rules/meta/zuordnungsdefinition.h"

#include <set>
#include <stdexcept>

#include "rules/meta/iface/uebertragungs_definition.h"
#include "rules/meta/uebertragungs_hilfen.h"

namespace palvexrules_21_0 {

ZuordnungsWert::ZuordnungsWert()
    : konvertierung(NONE), gueltig(false), negativAufNull(false), leerBeiFehler(false) {}

ZuordnungsWert::ZuordnungsWert(const std::string& ziele, const Konvertierung& konvertierung_,
                               bool negativAufNull_, bool leerBeiFehler_)
    : konvertierung(konvertierung_),
      gueltig(true),
      negativAufNull(negativAufNull_),
      leerBeiFehler(leerBeiFehler_) {
    // The parsed fields are held by value, so a throw from here needs no cleanup of its own.
    parseIdentifierKlammerWerte(ziele, zielfelder);
}

ZieleinheitDefinition::ZieleinheitDefinition(const ZuordnungsWert* werte, bool benutzerEntscheidet)
    : benutzerEntscheidetFlag(benutzerEntscheidet) {
    // No length is passed in, so a non-null array must contain an entry whose gueltig is false;
    // without it the loop would read past the end.
    for (const ZuordnungsWert* wert = werte; wert != nullptr && wert->gueltig; ++wert) {
        zuordnungsWerte.push_back(*wert);
    }
}

Zuordnungsdefinition::Zuordnungsdefinition(
    std::int32_t definitionsKennung_, const char* const* einheiten,
    const ZieleinheitDefinition* const* varianten, const std::string& benoetigte,
    int anzahlVarianten, int anzahlEinheiten, const IMetaDatenartVZApp* zielDatenart_,
    bool werteFuerAlleGruppen_, const std::vector<int>& wiederholungsarten_,
    const std::vector<int>& indexStufen_)
    : definitionsKennung(definitionsKennung_),
      quellDatenart(nullptr),
      zielDatenart(zielDatenart_),
      werteFuerAlleGruppen(werteFuerAlleGruppen_),
      wiederholungsarten(wiederholungsarten_),
      indexStufen(indexStufen_) {
    // The identifiers parsed before a failure are freed here: the destructor
    // does not run for an object whose constructor threw.
    try {
        // A null list of units is accepted and gives a definition without units.
        for (const char* const* einheit = einheiten; einheit != nullptr && *einheit != nullptr;
             ++einheit) {
            // The empty unit is added before its text is parsed, so that identifiers already
            // appended when the parser throws sit in the member, where freigeben finds them.
            quelleinheiten.emplace_back();
            parseIdentifierKlammerListe(*einheit, quelleinheiten.back());
        }
        for (int variante = 0; variante < anzahlVarianten; ++variante) {
            std::vector<ZieleinheitDefinition> ziele;
            for (int einheit = 0; einheit < anzahlEinheiten; ++einheit) {
                // The target sides are copied, so the caller's arrays are not needed after
                // construction. With anzahlVarianten 0, varianten is never dereferenced and may be
                // null.
                ziele.push_back(varianten[variante][einheit]);
            }
            zielvarianten.push_back(ziele);
        }
        parseIdentifierKlammerListe(benoetigte, benoetigteZielfelder);
    } catch (...) {
        freigeben();
        throw;
    }
}

Zuordnungsdefinition::~Zuordnungsdefinition() { freigeben(); }

// Clears each list after deleting its identifiers, so a second call would find nothing left to
// delete.
void Zuordnungsdefinition::freigeben() {
    for (const IIdentifier* id : benoetigteZielfelder) delete id;
    benoetigteZielfelder.clear();
    for (auto& einheit : quelleinheiten) {
        for (const IIdentifier* id : einheit) delete id;
    }
    quelleinheiten.clear();
}

std::unique_ptr<std::vector<ZuordnungsEintrag>> Zuordnungsdefinition::erzeugeEintraege(
    const std::map<IdentifierImpl, std::string>& quellWerte,
    const std::map<IdentifierImpl, std::string>& zielWerte,
    const IUebertragungsDefinition& uebertragung) const {
    const ZielIndizes antwort =
        uebertragung.berechneZielIndizes(definitionsKennung, quellWerte, zielWerte);
    // Null, not an empty list, tells the caller that no variant applies.
    if (antwort.varianten.empty()) return nullptr;
    auto eintraege = std::make_unique<std::vector<ZuordnungsEintrag>>();
    for (const auto& variante : antwort.varianten) {
        // The test for a negative number comes first because the cast to an unsigned type would
        // turn it into a huge value. With two variants, 0 and 1 pass and 2 throws; records made up
        // to then are freed with the list.
        if (variante.first < 0 || static_cast<std::size_t>(variante.first) >= zielvarianten.size()) {
            throw std::runtime_error("Die Variante " + std::to_string(variante.first) +
                                     " ist in der Zuordnungsdefinition " +
                                     std::to_string(definitionsKennung) + " nicht definiert.");
        }
        // The record stores the address of this element of zielvarianten, which stays valid
        // because the list is not changed after construction.
        eintraege->emplace_back(quelleinheiten, zielvarianten[variante.first], quellDatenart,
                                zielDatenart, werteFuerAlleGruppen, wiederholungsarten, indexStufen,
                                variante.second);
        // The constructor leaves zielIndex at 0; the answer's single target index is shared by its
        // records, while variante.second gives each its own candidates.
        eintraege->back().zielIndex = antwort.zielIndex;
    }
    return eintraege;
}

ZuordnungsEintrag::ZuordnungsEintrag(const std::vector<std::vector<const IIdentifier*>>& einheiten,
                                     const std::vector<ZieleinheitDefinition>& ziele,
                                     const IMetaDatenartVZApp* quellDatenart_,
                                     const IMetaDatenartVZApp* zielDatenart_,
                                     bool werteFuerAlleGruppen_,
                                     const std::vector<int>& wiederholungsarten_,
                                     const std::vector<int>& indexStufen_,
                                     const std::vector<long>& indizes_)
    : quellDatenart(quellDatenart_),
      zielDatenart(zielDatenart_),
      zieleinheiten(&ziele),
      werteFuerAlleGruppen(werteFuerAlleGruppen_),
      wiederholungsarten(wiederholungsarten_),
      indizes(indizes_),
      zielIndex(0),
      indexStufen(indexStufen_) {
    // Copies name, indices and usb of each identifier by value, so the record's units do not
    // depend on the definition's pointers.
    for (const auto& einheit : einheiten) {
        std::vector<IdentifierImpl> kopien;
        for (const IIdentifier* id : einheit) {
            kopien.emplace_back(id->getName(), id->getIndices(), id->getUsb());
        }
        quelleinheiten.push_back(kopien);
    }
}

namespace {

// The index values that the source values bear at the unit's level, for the
// units with targets whose repetition kind is (or, with ohneArtNull, is not) 0.
void sammleVorhandeneIndizes(const ZuordnungsEintrag& eintrag,
                             const std::map<IdentifierImpl, std::string>& quellWerte,
                             bool ohneArtNull, std::set<long>& indizes) {
    for (std::size_t einheit = 0; einheit < eintrag.quelleinheiten.size(); ++einheit) {
        // The three lists run parallel to the source units. The check precedes the skips below, so
        // a missing entry throws even for a unit that would contribute nothing.
        if (einheit >= eintrag.zieleinheiten->size() || einheit >= eintrag.wiederholungsarten.size() ||
            einheit >= eintrag.indexStufen.size()) {
            throw std::runtime_error("Die Zuordnungsdefinition beschreibt die Quelleinheit " +
                                     std::to_string(einheit) + " unvollst\xE4ndig.");
        }
        if ((*eintrag.zieleinheiten)[einheit].zuordnungsWerte.empty()) continue;
        // With ohneArtNull true, units of kind 0 are skipped; with false, the units of any other
        // kind are.
        if ((eintrag.wiederholungsarten[einheit] != 0) != ohneArtNull) continue;
        const unsigned stufe = static_cast<unsigned>(eintrag.indexStufen[einheit]);
        for (const IdentifierImpl& feld : eintrag.quelleinheiten[einheit]) {
            for (const auto& wert : quellWerte) {
                // Only the names are compared: a unit field A[1,1] also matches a source value
                // A[3,1], and the index is then read from the source value, not from the unit. The
                // set merges repeated indices.
                if (wert.first.getName() == feld.getName()) {
                    indizes.insert(indexAufStufe(wert.first, stufe));
                }
            }
        }
    }
}

}  // namespace

// Works in two passes. Units with a repetition kind other than 0 decide first; only if they yield
// no index do the units of kind 0 count, and then just with their lowest one. If those yield 3 and
// 4, only candidate 3 can stay. If neither pass finds an index, indizes ends up empty.
void ZuordnungsEintrag::filtereIndizes(const std::map<IdentifierImpl, std::string>& quellWerte) {
    std::set<long> vorhanden;
    sammleVorhandeneIndizes(*this, quellWerte, true, vorhanden);
    if (vorhanden.empty()) {
        std::set<long> artNull;
        sammleVorhandeneIndizes(*this, quellWerte, false, artNull);
        if (!artNull.empty()) vorhanden.insert(*artNull.begin());
    }
    std::vector<long> behalten;
    // Walks the candidates rather than the set, which preserves their order and repetitions:
    // candidates 5, 2, 5, 7 with 2 and 5 present become 5, 2, 5.
    for (long index : indizes) {
        if (vorhanden.count(index) != 0) behalten.push_back(index);
    }
    indizes = behalten;
}

}  // namespace palvexrules_21_0
