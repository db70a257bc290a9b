#pragma once
// Turns the working records of one mapping definition into value mappings:
// reduces the candidate indices, builds the mappings of every source unit by
// its repetition kind, merges the sums of one source field into one target,
// drops groups without a value and hands the mappings out group by group.

#include <map>
#include <string>
#include <vector>

#include "rules/meta/meta_zuordnung.h"
#include "rules/meta/uebertragungs_hilfen.h"
#include "rules/meta/zuordnungsdefinition.h"

namespace palvexrules_21_0 {

class IMetaDatenartVZApp;

// The working state of one run; owns its mappings until they are handed out
// and deletes those still held when it ends, also through an exception.
class ZuordnungsGruppen {
public:
    explicit ZuordnungsGruppen(const IMetaDatenartVZApp* zielDatenart) : zielDatenart(zielDatenart) {}
    ~ZuordnungsGruppen();
    ZuordnungsGruppen(const ZuordnungsGruppen&) = delete;
    ZuordnungsGruppen& operator=(const ZuordnungsGruppen&) = delete;

    // Takes the mapping over, also when adding fails.
    void hinzufuegen(long gruppe, const IMetaZuordnung* zuordnung);

    std::map<long, std::vector<const IMetaZuordnung*>> gruppen;
    const IMetaDatenartVZApp* zielDatenart;
};

// The value combination of a unit's source values.
enum class Quellwertmodus { verbinden = 0, summieren = 1, erster = 2 };

// Appends the run's mappings to ergebnis, which keeps what it held.
void baueMetaZuordnungen(std::vector<ZuordnungsEintrag>& eintraege, const WerteMap& quellWerte,
                         std::vector<const IMetaZuordnung*>& ergebnis);
void fasseSummenZusammen(ZuordnungsGruppen& gruppen, const std::string& quellFeld);
void entferneLeereGruppen(ZuordnungsGruppen& gruppen);

// The mappings of unit u of the record, added to the groups.
void baueZuordnungen(const ZuordnungsEintrag& eintrag, std::size_t einheit, const WerteMap& quellWerte,
                     ZuordnungsGruppen& gruppen, long niedrigsterErsterIndex);
void baueZieleinheit(const ZuordnungsEintrag& eintrag, std::size_t einheit,
                     const std::vector<const IIdentifier*>& quelle, const WerteMap& quellWerte,
                     Quellwertmodus modus, ZieleinheitBesitz& zieleinheit);
std::string berechneQuellwert(const ZuordnungsEintrag& eintrag,
                              const std::vector<const IIdentifier*>& quelle,
                              const WerteMap& quellWerte, Quellwertmodus modus);
std::vector<std::string> sammleQuellwerte(const std::vector<const IIdentifier*>& quelle,
                                          const WerteMap& quellWerte);
void erzeugeZielIdentifier(const ZuordnungsWert& wert, long zielIndex, IdentifierBesitz& ziele);
std::string konvertiereZuordnungsWert(const ZuordnungsWert& wert,
                                      const std::vector<const IIdentifier*>& quelle,
                                      const IMetaDatenartVZApp* quellDatenart,
                                      const IMetaDatenartVZApp* zielDatenart,
                                      const std::string& quellwert, bool verbunden);

}  // namespace palvexrules_21_0
