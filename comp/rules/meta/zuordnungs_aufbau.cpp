/*
 * Turns the entries of a transfer definition and the source values into mappings from source
 * identifiers to converted target values, grouped by index. baueMetaZuordnungen drives the rest:
 * it filters the indices of the entries, has baueZuordnungen build the mappings of each source
 * unit, merges sums across groups, drops groups without a value and hands the remainder to the
 * caller. Further down, baueZieleinheit works out the source value once and converts it for each
 * target value. The steps share one ZuordnungsGruppen, which owns the mappings until the
 * hand-over, so an exception on the way frees them.
 */
#include "rules/meta/zuordnungs_aufbau.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <stdexcept>

#include "rules/engine/string_helpers.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_schluessel.h"
#include "rules/meta/wert_transformation.h"

namespace palvexrules_21_0 {

namespace {

// Word stems for the messages below, completed by "datenart": "Quell" becomes "Quelldatenart".
const char* const seiteZiel = "Ziel";
const char* const seiteQuelle = "Quell";

// The field of that name in the data kind; a missing data kind or an unknown
// name is a fault of the definition data.
const IMetaFeld& feldDerDatenart(const std::string& name, const IMetaDatenartVZApp* datenart,
                                 const char* seite) {
    if (datenart == nullptr) {
        throw std::runtime_error(std::string("Die Zuordnung zum Feld ") + name + " hat keine " + seite +
                                 "datenart.");
    }
    const IMetaFeld* feld = getMetaFeldByName(name, *datenart);
    if (feld == nullptr) {
        throw std::runtime_error("Das Feld " + name + " ist in der " + seite + "datenart unbekannt.");
    }
    return *feld;
}

const std::string& ersterQuellname(const IMetaZuordnung& zuordnung) {
    // The static empty string lets a mapping without sources return a reference too.
    static const std::string keiner;
    const auto& quelle = getQuelleinheit(zuordnung);
    return quelle.empty() ? keiner : quelle.front()->getName();
}

// The name of the single target of a mapping, or null when it has not exactly one.
const std::string* einzigerZielname(const IMetaZuordnung& zuordnung) {
    const Zieleinheit& ziel = getZieleinheit(zuordnung);
    if (ziel.size() != 1 || ziel.front().first.empty()) return nullptr;
    // Only the number of target units has to be one; a unit with several fields goes by its first.
    // The pointer leads into the mapping and is invalid once that is deleted.
    return &ziel.front().first.front()->getName();
}

// The indices stay as defined and are not set to the group's index; repetition kinds 2 and 3 build
// their sources this way.
void kopienWieDefiniert(const std::vector<IdentifierImpl>& felder, IdentifierBesitz& kopien) {
    for (const IdentifierImpl& feld : felder) kopien.add(feld.clone());
}

// Identifiers are cloned so that each mapping has its own; the values are taken over as they are,
// without a second conversion.
void kopiereZieleinheit(const Zieleinheit& vorlage, ZieleinheitBesitz& kopie) {
    for (const auto& paar : vorlage) {
        IdentifierBesitz ziele;
        for (const IIdentifier* id : paar.first) ziele.add(id->clone());
        kopie.add(ziele, paar.second);
    }
}

// A mapping found for merging and the group that holds it. The pointer is not owned.
struct Treffer {
    long gruppe;
    const IMetaZuordnung* zuordnung;
};

// Builds one mapping from all matches without changing them. Its target is that of the first
// match, its value the sum of all target values in the target field's number format. Every match
// must have a target unit with a field, which einzigerZielname ensures when the matches are
// gathered.
const IMetaZuordnung* verschmelzeZuordnungen(const std::vector<Treffer>& treffer, long gruppe,
                                             const IMetaDatenartVZApp* zielDatenart) {
    std::map<int, const IIdentifier*> nachIndex;
    std::vector<std::string> werte;
    for (const Treffer& t : treffer) {
        // The map orders the sources by their highest index. For a repeated index emplace keeps
        // the first identifier, while the values of all matches still enter the sum.
        for (const IIdentifier* id : getQuelleinheit(*t.zuordnung)) nachIndex.emplace(hoechsterIndex(*id), id);
        werte.push_back(getZieleinheit(*t.zuordnung).front().second);
    }
    IdentifierBesitz quelle;
    for (const auto& eintrag : nachIndex) quelle.add(eintrag.second->clone());
    const IIdentifier& zielId = *getZieleinheit(*treffer.front().zuordnung).front().first.front();
    const IMetaFeld& zielFeld = feldDerDatenart(zielId.getName(), zielDatenart, seiteZiel);
    IdentifierBesitz ziele;
    ziele.add(zielId.clone());
    ZieleinheitBesitz ziel;
    ziel.add(ziele, formatiereDezimalzahl(zielFeld, werte));
    return erzeugeZuordnung(quelle, ziel, false, gruppe);
}

}  // namespace

// Frees what was not handed over. After a complete run of baueMetaZuordnungen the lists are empty
// and nothing is deleted here.
ZuordnungsGruppen::~ZuordnungsGruppen() {
    for (auto& gruppe : gruppen) {
        for (const IMetaZuordnung* zuordnung : gruppe.second) delete zuordnung;
    }
}

void ZuordnungsGruppen::hinzufuegen(long gruppe, const IMetaZuordnung* zuordnung) {
    // Takes ownership at once: if creating the group or growing its list throws, the mapping is
    // still deleted.
    std::unique_ptr<const IMetaZuordnung> eigen(zuordnung);
    gruppen[gruppe].push_back(zuordnung);
    eigen.release();
}

void baueMetaZuordnungen(std::vector<ZuordnungsEintrag>& eintraege, const WerteMap& quellWerte,
                         std::vector<const IMetaZuordnung*>& ergebnis) {
    if (eintraege.empty()) return;
    // Filtering comes first because the lowest index and all building below rely on the remaining
    // indices.
    for (ZuordnungsEintrag& eintrag : eintraege) eintrag.filtereIndizes(quellWerte);
    ZuordnungsGruppen gruppen(eintraege.front().zielDatenart);
    // Only the first index of each entry is compared, so the lists must be ascending for this to
    // be the lowest. If no entry has indices the start value stays, but then nothing is built
    // either.
    long niedrigster = INT_MAX;
    for (const ZuordnungsEintrag& eintrag : eintraege) {
        if (!eintrag.indizes.empty()) niedrigster = std::min(niedrigster, eintrag.indizes.front());
    }
    for (const ZuordnungsEintrag& eintrag : eintraege) {
        if (eintrag.indizes.empty()) continue;
        for (std::size_t einheit = 0; einheit < eintrag.quelleinheiten.size(); ++einheit) {
            baueZuordnungen(eintrag, einheit, quellWerte, gruppen, niedrigster);
        }
    }
    std::vector<std::string> summenFelder;
    const ZuordnungsEintrag& erster = eintraege.front();
    for (std::size_t einheit = 0; einheit < erster.quelleinheiten.size(); ++einheit) {
        // The size check is needed because an entry without indices was skipped above, and with it
        // the completeness check in baueZuordnungen. Only the first entry decides which source
        // fields are merged.
        if (einheit < erster.wiederholungsarten.size() && erster.wiederholungsarten[einheit] == 4 &&
            !erster.quelleinheiten[einheit].empty()) {
            summenFelder.push_back(erster.quelleinheiten[einheit].front().getName());
        }
    }
    // Merging runs before the clean-up, since it can leave groups without any mapping, which the
    // next call removes.
    for (const std::string& feld : summenFelder) fasseSummenZusammen(gruppen, feld);
    entferneLeereGruppen(gruppen);

    std::size_t anzahl = 0;
    for (const auto& gruppe : gruppen.gruppen) anzahl += gruppe.second.size();
    // With the room reserved, the insertions below cannot throw between copying the pointers and
    // clearing the group, so no mapping ends up with two owners.
    ergebnis.reserve(ergebnis.size() + anzahl);
    for (auto& gruppe : gruppen.gruppen) {
        ergebnis.insert(ergebnis.end(), gruppe.second.begin(), gruppe.second.end());
        gruppe.second.clear();
    }
}

// Merges, per target field, the mappings whose first source is quellFeld. If groups 1 and 2 hold
// "3" and "4,5" for the same target, group 1 ends up with "7,5" and group 2 loses its mapping.
// Mappings with several target units are left alone.
void fasseSummenZusammen(ZuordnungsGruppen& gruppen, const std::string& quellFeld) {
    // The names are copied, because the mappings they come from are deleted during the merge.
    std::set<std::string> zielNamen;
    for (const auto& gruppe : gruppen.gruppen) {
        for (const IMetaZuordnung* zuordnung : gruppe.second) {
            const std::string* ziel = einzigerZielname(*zuordnung);
            if (ersterQuellname(*zuordnung) == quellFeld && ziel != nullptr) zielNamen.insert(*ziel);
        }
    }
    for (const std::string& zielName : zielNamen) {
        std::vector<Treffer> treffer;
        for (const auto& gruppe : gruppen.gruppen) {
            for (const IMetaZuordnung* zuordnung : gruppe.second) {
                const std::string* ziel = einzigerZielname(*zuordnung);
                if (ersterQuellname(*zuordnung) == quellFeld && ziel != nullptr && *ziel == zielName) {
                    treffer.push_back({gruppe.first, zuordnung});
                }
            }
        }
        // A single match keeps its mapping and value untouched, and is not validated again here.
        if (treffer.size() < 2) continue;
        // Groups are visited in ascending id: the first match lies in the merge group.
        const long zielGruppe = treffer.front().gruppe;
        // The merged mapping is complete and its sum validated before any group changes. If either
        // step throws, the groups still hold all matches and the new mapping is freed.
        std::unique_ptr<const IMetaZuordnung> verschmolzen(
            verschmelzeZuordnungen(treffer, zielGruppe, gruppen.zielDatenart));
        const std::string& summe = getZieleinheit(*verschmolzen).front().second;
        feldDerDatenart(zielName, gruppen.zielDatenart, seiteZiel)
            .getWertParams(feld_schluessel::KEY_Validierung, {boost::any(summe)});

        // Exactly the gathered mappings leave their groups; the merged one
        // takes the place of the first.
        for (const Treffer& t : treffer) {
            // Matches are looked up by pointer, because earlier erasures may have shifted
            // positions within the list. Each old mapping is deleted only after its pointer has
            // left the list.
            auto& liste = gruppen.gruppen[t.gruppe];
            auto stelle = std::find(liste.begin(), liste.end(), t.zuordnung);
            if (t.zuordnung == treffer.front().zuordnung) {
                *stelle = verschmolzen.release();
            } else {
                liste.erase(stelle);
            }
            delete t.zuordnung;
        }
    }
}

// A group stays whole as soon as one of its target values is neither empty nor "null"; mappings
// without a value then stay in it too. A group without mappings has no value and goes as well.
void entferneLeereGruppen(ZuordnungsGruppen& gruppen) {
    for (auto gruppe = gruppen.gruppen.begin(); gruppe != gruppen.gruppen.end();) {
        bool mitWert = false;
        for (const IMetaZuordnung* zuordnung : gruppe->second) {
            for (const auto& paar : getZieleinheit(*zuordnung)) {
                if (!isNullText(paar.second)) mitWert = true;
            }
        }
        if (mitWert) {
            ++gruppe;
            continue;
        }
        // The map holds plain pointers, so erasing the group alone would not free its mappings.
        for (const IMetaZuordnung* zuordnung : gruppe->second) delete zuordnung;
        gruppe = gruppen.gruppen.erase(gruppe);
    }
}

// Builds the mappings of one source unit; the repetition kind decides how many there are and in
// which groups. The entry must have at least one index. With indices 2 and 5, kind 0 yields one
// mapping in group 2, kind 1 one in each group, and kind 4 one in group 2 with the sources of
// both.
void baueZuordnungen(const ZuordnungsEintrag& eintrag, std::size_t einheit, const WerteMap& quellWerte,
                     ZuordnungsGruppen& gruppen, long niedrigster) {
    // Targets, repetition kinds and index levels are parallel lists addressed by the same
    // position, so each must reach as far as the source units.
    if (einheit >= eintrag.zieleinheiten->size() || einheit >= eintrag.wiederholungsarten.size() ||
        einheit >= eintrag.indexStufen.size()) {
        throw std::runtime_error("Die Zuordnungsdefinition beschreibt die Quelleinheit " +
                                 std::to_string(einheit) + " unvollst\xE4ndig.");
    }
    const ZieleinheitDefinition& zielseite = (*eintrag.zieleinheiten)[einheit];
    if (zielseite.zuordnungsWerte.empty()) return;
    const std::vector<IdentifierImpl>& felder = eintrag.quelleinheiten[einheit];
    const int art = eintrag.wiederholungsarten[einheit];
    const unsigned stufe = static_cast<unsigned>(eintrag.indexStufen[einheit]);
    // Kind 4 always sums, even with several fields; otherwise several fields are joined and a
    // single one is taken as it is.
    const Quellwertmodus modus = art == 4 ? Quellwertmodus::summieren
                                 : felder.size() > 1 ? Quellwertmodus::verbinden
                                                     : Quellwertmodus::erster;
    const bool benutzer = zielseite.benutzerEntscheidetFlag;
    const long i0 = eintrag.indizes.front();
    const std::vector<const IIdentifier*> keineQuelle;

    // The returned pointer stays owned by the groups; kind 2 reads the first mapping through it
    // while building the others.
    auto fuegeHinzu = [&](IdentifierBesitz& q, ZieleinheitBesitz& z, long gruppe) {
        const IMetaZuordnung* zuordnung = erzeugeZuordnung(q, z, benutzer, gruppe);
        gruppen.hinzufuegen(gruppe, zuordnung);
        return zuordnung;
    };
    // Instantiated for index i, with the targets built from those copies.
    auto fuerIndex = [&](long index) {
        IdentifierBesitz q;
        kopiereMitIndex(felder, static_cast<int>(index), stufe, q);
        ZieleinheitBesitz z;
        baueZieleinheit(eintrag, einheit, q.liste(), quellWerte, modus, z);
        fuegeHinzu(q, z, index);
    };

    switch (art) {
        case 0:
            fuerIndex(i0);
            break;
        case 1:
            for (long index : eintrag.indizes) fuerIndex(index);
            break;
        case 2: {
            IdentifierBesitz q;
            kopienWieDefiniert(felder, q);
            ZieleinheitBesitz z;
            // Unless all groups are to carry values, only the entry that starts at the lowest
            // index gets them. Without sources the value comes out empty, so the targets exist but
            // hold nothing.
            const bool mitWerten = eintrag.werteFuerAlleGruppen || i0 == niedrigster;
            baueZieleinheit(eintrag, einheit, mitWerten ? q.liste() : keineQuelle, quellWerte, modus, z);
            const IMetaZuordnung* erste = fuegeHinzu(q, z, i0);
            for (std::size_t k = 1; k < eintrag.indizes.size(); ++k) {
                const long index = eintrag.indizes[k];
                ZieleinheitBesitz weitere;
                if (eintrag.werteFuerAlleGruppen) {
                    kopiereZieleinheit(getZieleinheit(*erste), weitere);
                } else {
                    baueZieleinheit(eintrag, einheit, keineQuelle, quellWerte, modus, weitere);
                }
                IdentifierBesitz weitereQuelle;
                kopienWieDefiniert(felder, weitereQuelle);
                // A repetition of the first index adds no second mapping to that group.
                if (index != i0) fuegeHinzu(weitereQuelle, weitere, index);
            }
            break;
        }
        case 3:
            // One mapping for the whole transfer unit: an entry that starts at a higher index adds
            // nothing.
            if (i0 == niedrigster) {
                IdentifierBesitz q;
                kopienWieDefiniert(felder, q);
                ZieleinheitBesitz z;
                baueZieleinheit(eintrag, einheit, q.liste(), quellWerte, modus, z);
                fuegeHinzu(q, z, i0);
            }
            break;
        case 4: {
            IdentifierBesitz q;
            // The sources of all indices gather in one list, so that their values are added up
            // into a single target value.
            for (long index : eintrag.indizes) kopiereMitIndex(felder, static_cast<int>(index), stufe, q);
            ZieleinheitBesitz z;
            baueZieleinheit(eintrag, einheit, q.liste(), quellWerte, modus, z);
            fuegeHinzu(q, z, i0);
            break;
        }
        default:
            throw std::runtime_error("Unbekannte Wiederholungsart " + std::to_string(art));
    }
}

void baueZieleinheit(const ZuordnungsEintrag& eintrag, std::size_t einheit,
                     const std::vector<const IIdentifier*>& quelle, const WerteMap& quellWerte,
                     Quellwertmodus modus, ZieleinheitBesitz& zieleinheit) {
    // Worked out once, as all target values of the unit start from the same source value and
    // differ only in their conversion.
    const std::string quellwert = berechneQuellwert(eintrag, quelle, quellWerte, modus);
    for (const ZuordnungsWert& wert : (*eintrag.zieleinheiten)[einheit].zuordnungsWerte) {
        IdentifierBesitz ziele;
        erzeugeZielIdentifier(wert, eintrag.zielIndex, ziele);
        zieleinheit.add(ziele, konvertiereZuordnungsWert(wert, quelle, eintrag.quellDatenart,
                                                         eintrag.zielDatenart, quellwert,
                                                         modus == Quellwertmodus::verbinden));
    }
}

// Leaves out sources without an entry in the map as well as empty and "null" values. The result
// can therefore be shorter than quelle, and positions in the two do not correspond.
std::vector<std::string> sammleQuellwerte(const std::vector<const IIdentifier*>& quelle,
                                          const WerteMap& quellWerte) {
    std::vector<std::string> werte;
    for (const IIdentifier* id : quelle) {
        auto gefunden = quellWerte.find(IdentifierImpl(id->getName(), id->getIndices(), id->getUsb()));
        if (gefunden != quellWerte.end() && !isNullText(gefunden->second)) werte.push_back(gefunden->second);
    }
    return werte;
}

std::string berechneQuellwert(const ZuordnungsEintrag& eintrag,
                              const std::vector<const IIdentifier*>& quelle,
                              const WerteMap& quellWerte, Quellwertmodus modus) {
    const std::vector<std::string> werte = sammleQuellwerte(quelle, quellWerte);
    // Returning early also keeps quelle.front() below from being read on an empty list. When
    // values are joined, gaps leave no double blank: "A", "" and "B" give "A B".
    if (werte.empty()) return std::string();
    switch (modus) {
        case Quellwertmodus::verbinden:
            return joinStrings(werte, ' ');
        case Quellwertmodus::summieren:
            // The first source field supplies the number format for all values of the sum.
            return formatiereDezimalzahl(
                feldDerDatenart(quelle.front()->getName(), eintrag.quellDatenart, seiteQuelle), werte);
        case Quellwertmodus::erster:
            break;
    }
    return werte.front();
}

// Copies the target fields and fills the placeholder -1 with the target index: {3, -1} with target
// index 5 becomes {3, 5}. Only the first -1 is replaced, and fields without one keep their
// indices.
void erzeugeZielIdentifier(const ZuordnungsWert& wert, long zielIndex, IdentifierBesitz& ziele) {
    for (const IdentifierImpl& feld : wert.zielfelder) {
        auto kopie = std::make_unique<IdentifierImpl>(feld);
        std::vector<int> indizes = kopie->getIndices();
        auto platzhalter = std::find(indizes.begin(), indizes.end(), -1);
        if (platzhalter != indizes.end()) *platzhalter = static_cast<int>(zielIndex);
        kopie->setIndices(indizes);
        ziele.add(kopie.release());
    }
}

// Brings a source value into the form of the target field. Joined values are only cut to length;
// any other value goes through the source field's transformation, which receives the target field
// and the conversion.
std::string konvertiereZuordnungsWert(const ZuordnungsWert& wert,
                                      const std::vector<const IIdentifier*>& quelle,
                                      const IMetaDatenartVZApp* quellDatenart,
                                      const IMetaDatenartVZApp* zielDatenart,
                                      const std::string& quellwert, bool verbunden) {
    // Comes before the checks and lookups, so an empty value passes even where a target field or
    // data kind would be missing.
    if (isNullText(quellwert)) return quellwert;
    if (wert.zielfelder.empty()) {
        throw std::runtime_error("Ein Zuordnungswert der Zuordnungsdefinition nennt kein Zielfeld.");
    }
    const IMetaFeld& zielFeld = feldDerDatenart(wert.zielfelder.front().getName(), zielDatenart, seiteZiel);
    if (verbunden) {
        // Joined values skip the conversion, including a constant. The cut counts chars and may
        // leave a blank at the end: with length 5 "Anna Maria" becomes "Anna ".
        const auto maxLaenge = static_cast<unsigned>(
            boost::any_cast<int>(zielFeld.getWert(feld_schluessel::KEY_MaxLaenge)));
        return quellwert.size() > maxLaenge ? quellwert.substr(0, maxLaenge) : quellwert;
    }
    if (quelle.empty()) {
        throw std::runtime_error("Der Wert '" + quellwert + "' hat kein Quellfeld.");
    }
    const IMetaFeld& quellFeld = feldDerDatenart(quelle.front()->getName(), quellDatenart, seiteQuelle);
    boost::any ergebnis;
    try {
        // The order and exact types of these parameters are a contract with the receiver, since
        // boost::any_cast accepts a value only under the type it was stored with.
        const IMetaFeld* ziel = &zielFeld;
        ergebnis = quellFeld.getWertParams(
            feld_schluessel::KEY_WertTransformation,
            {boost::any(quellwert), boost::any(ziel),
             boost::any(konvertierungsartName(wert.konvertierung.getArt())),
             boost::any(wert.konvertierung.getKonstante()), boost::any(wert.negativAufNull)});
    } catch (const std::runtime_error& fehler) {
        // Only std::runtime_error can turn into an empty value; other exceptions, such as
        // boost::bad_any_cast, pass through whatever the flag says.
        if (wert.leerBeiFehler) return std::string();
        // A derived exception leaves here as a plain std::runtime_error with the same text.
        throw std::runtime_error(fehler.what());
    }
    return boost::any_cast<std::string>(ergebnis);
}

}  // namespace palvexrules_21_0
