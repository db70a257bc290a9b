#pragma once
// The definition data from which value mappings are derived: a mapping
// definition with its source units and, per variant and unit, the target
// side; and the working record one query makes from one variant.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"
#include "rules/meta/konvertierung.h"

namespace palvexrules_21_0 {

class IMetaDatenartVZApp;
class IUebertragungsDefinition;
class ZuordnungsEintrag;

// One target of a source unit.
class ZuordnungsWert {
public:
    // The entry that ends a generated array: no targets, NONE, all flags false.
    ZuordnungsWert();
    // zielfelder: "Name[1,-1];..."; -1 stands for the query's target index.
    ZuordnungsWert(const std::string& zielfelder, const Konvertierung& konvertierung,
                   bool negativAufNull, bool leerBeiFehler);

    std::vector<IdentifierImpl> zielfelder;
    Konvertierung konvertierung;
    bool gueltig;
    bool negativAufNull;
    bool leerBeiFehler;
};

// The target side of one source unit in one variant.
class ZieleinheitDefinition {
public:
    // Copies the entries up to the first whose gueltig is false; null gives none.
    ZieleinheitDefinition(const ZuordnungsWert* werte, bool benutzerEntscheidet);

    std::vector<ZuordnungsWert> zuordnungsWerte;
    bool benutzerEntscheidetFlag;
};

class Zuordnungsdefinition {
public:
    // quelleinheiten: one occurrence-list text per unit, null-terminated;
    // varianten: per variant an array of anzahlEinheiten target sides.
    Zuordnungsdefinition(std::int32_t definitionsKennung, const char* const* quelleinheiten,
                         const ZieleinheitDefinition* const* varianten,
                         const std::string& benoetigteZielfelder, int anzahlVarianten,
                         int anzahlEinheiten, const IMetaDatenartVZApp* zielDatenart,
                         bool werteFuerAlleGruppen, const std::vector<int>& wiederholungsarten,
                         const std::vector<int>& indexStufen);
    ~Zuordnungsdefinition();
    Zuordnungsdefinition(const Zuordnungsdefinition&) = delete;
    Zuordnungsdefinition& operator=(const Zuordnungsdefinition&) = delete;

    const std::vector<std::vector<const IIdentifier*>>& getQuelleinheiten() const { return quelleinheiten; }
    const std::vector<const IIdentifier*>& getBenoetigteZielfelder() const { return benoetigteZielfelder; }
    const std::vector<std::vector<ZieleinheitDefinition>>& getZielvarianten() const { return zielvarianten; }
    void setQuellDatenart(const IMetaDatenartVZApp* datenart) { quellDatenart = datenart; }
    const IMetaDatenartVZApp* getQuellDatenart() const { return quellDatenart; }

    // One record per variant of the transfer definition's answer, in
    // ascending variant number; null when the answer names no variant. A
    // variant outside this definition's variants throws std::runtime_error.
    std::unique_ptr<std::vector<ZuordnungsEintrag>> erzeugeEintraege(
        const std::map<IdentifierImpl, std::string>& quellWerte,
        const std::map<IdentifierImpl, std::string>& zielWerte,
        const IUebertragungsDefinition& uebertragung) const;

private:
    void freigeben();

    std::int32_t definitionsKennung;
    std::vector<std::vector<const IIdentifier*>> quelleinheiten;
    std::vector<std::vector<ZieleinheitDefinition>> zielvarianten;
    const IMetaDatenartVZApp* quellDatenart;
    const IMetaDatenartVZApp* zielDatenart;
    std::vector<const IIdentifier*> benoetigteZielfelder;
    bool werteFuerAlleGruppen;
    std::vector<int> wiederholungsarten;
    std::vector<int> indexStufen;
};

// The working record of one variant of a definition for one query.
class ZuordnungsEintrag {
public:
    ZuordnungsEintrag(const std::vector<std::vector<const IIdentifier*>>& quelleinheiten,
                      const std::vector<ZieleinheitDefinition>& zieleinheiten,
                      const IMetaDatenartVZApp* quellDatenart, const IMetaDatenartVZApp* zielDatenart,
                      bool werteFuerAlleGruppen, const std::vector<int>& wiederholungsarten,
                      const std::vector<int>& indexStufen, const std::vector<long>& indizes);

    // Keeps, in order and with duplicates, the candidates that occur in the
    // source values at the units' index levels.
    void filtereIndizes(const std::map<IdentifierImpl, std::string>& quellWerte);

    const IMetaDatenartVZApp* quellDatenart;
    const IMetaDatenartVZApp* zielDatenart;
    std::vector<std::vector<IdentifierImpl>> quelleinheiten;
    // Not owned: the definition's list of this variant.
    const std::vector<ZieleinheitDefinition>* zieleinheiten;
    bool werteFuerAlleGruppen;
    std::vector<int> wiederholungsarten;
    std::vector<long> indizes;
    long zielIndex;
    std::vector<int> indexStufen;
};

}  // namespace palvexrules_21_0
