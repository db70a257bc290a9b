// Membership of list values in sets, and the row comparisons of multi-row fields.

#include <algorithm>

#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/run/format_suche.h"
#include "rules/engine/run/laufzustand.h"
#include "rules/engine/string_helpers.h"
#include "rules/formats/iface/format_definition.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {

// An empty list text gives an empty result without splitting, so callers can recognise a missing
// list by texte.empty().
Texte teileListe(const std::string& liste) {
    return liste.empty() ? Texte() : splitAtChar(liste, ',');
}

}  // namespace

// The first name alone decides, by its field format, whether the whole list is compared as
// numbers. Later names of another type follow that choice. An empty list counts as text, which
// also keeps front() from being called on it.
bool RegelKontext::alsZahlen(const Texte& texte) const {
    return !texte.empty() &&
           formatDefinitionDesFeldes(*meta, FeldMuster(texte.front()).getName()).getTyp() == FormatTyp::Zahl;
}

// Text values are looked up directly. Numbers need a scan: the set is keyed by text, so a lookup
// would miss the same number in a different spelling. Elements are parsed one after the other
// until one equals the value.
bool RegelKontext::inMenge(const IdentifierImpl& feld, bool zahlen, const std::set<std::string>& menge) {
    if (!zahlen) {
        return menge.count(wertText(feld)) != 0;
    }
    const RationalNumber wert = wertZahl(feld);
    for (const std::string& element : menge) {
        if (RationalNumber(element) == wert) {
            return true;
        }
    }
    return false;
}

// Holds when no occurrence of the listed fields has a value in the set. A single match or unusable
// occurrence ends the search with GILT_NICHT, while an occurrence without a value only lowers the
// result to GILT_MIT_LEERWERT. An empty list never enters the loop and gives GILT.
RegelStatus RegelKontext::keinWertInMenge(const Kombination& kombination, const std::string& liste,
                                          const std::set<std::string>& menge) {
    const Texte texte = teileListe(liste);
    const bool zahlen = alsZahlen(texte);
    bool unvollstaendig = false;
    for (const std::string& text : texte) {
        FeldMuster muster(text, kombination);
        if (!usbPruefungBestanden(muster)) {
            return GILT_NICHT;
        }
        // A true return caps the result at GILT_MIT_LEERWERT, even when every occurrence visited
        // below has a value.
        if (begrenzeContainerEbenen(muster)) {
            unvollstaendig = true;
        }
        for (FeldMusterIterator iterator = muster.beginne(); iterator.isGueltig();) {
            const IdentifierImpl feld = iterator.naechstesFeld();
            const int status = feldStatus(feld);
            if (status == FELD_UNBRAUCHBAR) {
                return GILT_NICHT;
            }
            if (status == FELD_OHNE_WERT) {
                unvollstaendig = true;
            } else if (inMenge(feld, zahlen, menge)) {
                return GILT_NICHT;
            }
        }
    }
    return unvollstaendig ? GILT_MIT_LEERWERT : GILT;
}

// Searches for one value outside the set and stops there with GILT. Values "A" and "B" against the
// set {"A"} give GILT because of "B"; "A" alone gives GILT_NICHT. Unlike in keinWertInMenge, empty
// and unusable occurrences are passed over, so a list without any value gives GILT_NICHT, and
// GILT_MIT_LEERWERT is never returned.
RegelStatus RegelKontext::nichtAlleWerteInMenge(const Kombination& kombination, const std::string& liste,
                                                const std::set<std::string>& menge) {
    const Texte texte = teileListe(liste);
    const bool zahlen = alsZahlen(texte);
    for (const std::string& text : texte) {
        FeldMuster muster(text, kombination);
        begrenzeMuster(muster, false);
        for (FeldMusterIterator iterator = muster.beginne(); iterator.isGueltig();) {
            const IdentifierImpl feld = iterator.naechstesFeld();
            if (feldStatus(feld) == FELD_MIT_WERT && !inMenge(feld, zahlen, menge)) {
                return GILT;
            }
        }
    }
    return GILT_NICHT;
}

// Here the set does not hold the values to compare with. Its first element is itself a
// comma-separated list of fields, and further elements are ignored. The values of those fields are
// collected and handed to rumpf as the actual set.
template <typename Rumpf>
RegelStatus RegelKontext::mitZweiterListe(const Kombination& kombination, const std::set<std::string>& menge,
                                          Rumpf rumpf) {
    if (menge.empty()) {
        return GILT_NICHT;
    }
    std::set<std::string> werte;
    bool unvollstaendig = false;
    // When collecting fails, rumpf is not run at all, because a partly filled set could make a
    // value look absent.
    if (!werteSammeln(kombination, teileListe(*menge.begin()), werte, unvollstaendig)) {
        return GILT_NICHT;
    }
    const RegelStatus status = rumpf(werte);
    // Gaps in the second list lower a GILT to GILT_MIT_LEERWERT, but never turn a GILT_NICHT into
    // a result that holds.
    return (!unvollstaendig || status == GILT_NICHT) ? status : GILT_MIT_LEERWERT;
}

// The first list is tested against the values of the second. Whether they compare as numbers is
// decided by the first list alone, so the second list's values must then be readable as numbers
// too.
RegelStatus RegelKontext::keinWertInWerten(const Kombination& kombination, const std::string& liste,
                                           const std::set<std::string>& menge) {
    return mitZweiterListe(kombination, menge, [&](const std::set<std::string>& werte) {
        return keinWertInMenge(kombination, liste, werte);
    });
}

// The inner test gives only GILT or GILT_NICHT, so a GILT_MIT_LEERWERT from here always stems from
// gaps in the second list.
RegelStatus RegelKontext::nichtAlleWerteInWerten(const Kombination& kombination, const std::string& liste,
                                                 const std::set<std::string>& menge) {
    return mitZweiterListe(kombination, menge, [&](const std::set<std::string>& werte) {
        return nichtAlleWerteInMenge(kombination, liste, werte);
    });
}

// Looks at the same fields one row earlier, by lowering the last index by 1. Only FELD_OHNE_WERT
// counts as empty, so an unusable occurrence makes the row count as not empty. Fields without
// index positions have no previous row and are skipped.
bool RegelKontext::vorherigeZeileLeer(const Kombination& kombination, const Texte& texte) {
    for (const std::string& text : texte) {
        FeldMuster muster(text, kombination);
        if (muster.getAnzahlPositionen() == 0) {
            continue;
        }
        muster.setLetzteEbene(muster.getUntergrenzen().back() - 1);
        if (feldStatus(muster.untergrenzenIdentifier()) != FELD_OHNE_WERT) {
            return false;
        }
    }
    return true;
}

// Detects a skipped row: the current row must pass feldGefuellt while the row before it is empty.
// In row 3, for example, row 2 is the one inspected; rows further back play no part.
RegelStatus RegelKontext::zeilenNichtAufsteigend(const Kombination& kombination, const std::string& liste) {
    if (logger.isDebugEnabled()) {
        logger.debug("zeilenNichtAufsteigend");
    }
    const Texte texte = teileListe(liste);
    if (texte.empty()) {
        return GILT_NICHT;
    }
    const FeldMuster erstes(texte.front(), kombination);
    // Row 1 has no predecessor, and going on would make vorherigeZeileLeer address row 0. The
    // position count is tested first because back() needs a non-empty vector.
    if (erstes.getAnzahlPositionen() == 0 || erstes.getUntergrenzen().back() == 1) {
        return GILT_NICHT;
    }
    if (feldGefuellt(kombination, texte) == GILT_NICHT) {
        return GILT_NICHT;
    }
    // Success is never a plain GILT, since the condition rests on a row without values.
    return vorherigeZeileLeer(kombination, texte) ? GILT_MIT_LEERWERT : GILT_NICHT;
}

// Collects the distinct row numbers that have a value in at least one listed field. With rows
// counted from 1, they have no gap exactly when the largest equals their count: {1, 2, 3} gives 3
// == 3 and holds, {1, 3} gives 3 against 2 and does not. No filled row gives GILT_NICHT.
RegelStatus RegelKontext::zeilenLueckenlos(const Kombination& kombination, const std::string& liste) {
    std::set<int> zeilen;
    for (const std::string& text : teileListe(liste)) {
        for (FeldMusterIterator iterator = FeldMuster(text, kombination).beginne(); iterator.isGueltig();) {
            const IdentifierImpl feld = iterator.naechstesFeld();
            const int status = feldStatus(feld);
            if (status == FELD_UNBRAUCHBAR) {
                return GILT_NICHT;
            }
            // An occurrence without indices belongs to no row, and back() must not be called on
            // its empty index list.
            if (status == FELD_MIT_WERT && !feld.getIndices().empty()) {
                zeilen.insert(feld.getIndices().back());
            }
        }
    }
    return !zeilen.empty() && *zeilen.rbegin() == static_cast<int>(zeilen.size()) ? GILT_MIT_LEERWERT : GILT_NICHT;
}

// Reads one row into two vectors, split by field format, in the order of the list. zeilenGleich
// pairs the entries of two rows by position, so a field without a value still takes its slot.
void RegelKontext::zeilenWerte(int zeile, const Kombination& kombination, const Texte& texte,
                               std::vector<std::pair<std::string, bool>>& textWerte,
                               std::vector<std::pair<RationalNumber, bool>>& zahlWerte) {
    for (const std::string& text : texte) {
        FeldMuster muster(text, kombination);
        muster.setLetzteEbene(zeile);
        const IdentifierImpl feld = muster.untergrenzenIdentifier();
        const int status = feldStatus(feld);
        if (status == FELD_UNBRAUCHBAR) {
            textWerte.clear();
            return;
        }
        // The flag tells a real 0 from the placeholder stored for a missing number, and likewise
        // for texts.
        const bool vorhanden = status == FELD_MIT_WERT;
        if (formatDefinitionDesFeldes(*meta, feld.getName()).getTyp() == FormatTyp::Zahl) {
            zahlWerte.emplace_back(vorhanden ? wertZahl(feld) : RationalNumber(0), vorhanden);
        } else {
            textWerte.emplace_back(vorhanden ? wertText(feld) : std::string(), vorhanden);
        }
    }
}

// Compares two rows slot by slot. A slot filled in only one row, or with different values, gives
// GILT_NICHT. Slots empty in both rows are tolerated but counted: ("A", empty) against ("A",
// empty) has one of two slots empty and gives GILT_MIT_LEERWERT.
RegelStatus zeilenGleich(const std::vector<std::pair<std::string, bool>>& textA,
                         const std::vector<std::pair<std::string, bool>>& textB,
                         const std::vector<std::pair<RationalNumber, bool>>& zahlA,
                         const std::vector<std::pair<RationalNumber, bool>>& zahlB) {
    // The loops index both sides by the size of the first, so unequal sizes must be ruled out
    // beforehand.
    if (textA.size() != textB.size() || zahlA.size() != zahlB.size()) {
        return GILT_NICHT;
    }
    std::size_t beideLeer = 0;
    for (std::size_t i = 0; i < textA.size(); ++i) {
        if (!textA[i].second && !textB[i].second) {
            ++beideLeer;
        } else if (textA[i].second != textB[i].second || textA[i].first != textB[i].first) {
            return GILT_NICHT;
        }
    }
    for (std::size_t i = 0; i < zahlA.size(); ++i) {
        if (!zahlA[i].second && !zahlB[i].second) {
            ++beideLeer;
        } else if (zahlA[i].second != zahlB[i].second || !(zahlA[i].first == zahlB[i].first)) {
            return GILT_NICHT;
        }
    }
    const std::size_t positionen = textA.size() + zahlA.size();
    // Two rows that are empty throughout are not duplicates. This also covers rows without any
    // slot, where both counts are 0.
    if (beideLeer == positionen) {
        return GILT_NICHT;
    }
    return beideLeer == 0 ? GILT : GILT_MIT_LEERWERT;
}

// The first call compares all rows and stores the results in the caller's two sets; later calls
// with berechnet set only look up the current row. The caller must therefore keep the sets and the
// flag together and not reuse them for another list.
RegelStatus RegelKontext::zeilenDoppelt(const Kombination& kombination, const std::string& liste,
                                        std::set<int>& gleicheZeilen, std::set<int>& teilweiseGleicheZeilen,
                                        bool& berechnet) {
    const Texte texte = teileListe(liste);
    if (texte.empty()) {
        return GILT_NICHT;
    }
    const FeldMuster erstes(texte.front(), kombination);
    if (!berechnet) {
        berechnet = true;
        struct Zeile {
            int nummer;
            std::vector<std::pair<std::string, bool>> texte;
            std::vector<std::pair<RationalNumber, bool>> zahlen;
        };
        std::vector<Zeile> frueher;
        // The scan ends at the smaller of the two limits. This matters for run time, because each
        // row is compared with all filled rows before it.
        const long letzte = std::min<long>(laufzustand->getMaxLetzterIndex(), meta->getMaxZeile(erstes.getName()));
        for (int zeile = 1; zeile <= letzte; ++zeile) {
            Zeile aktuell{zeile, {}, {}};
            zeilenWerte(zeile, kombination, texte, aktuell.texte, aktuell.zahlen);
            // Both row numbers of a pair are entered, so the condition later holds in either row.
            // If rows 1 and 3 match, the set receives 1 and 3.
            for (const Zeile& vorher : frueher) {
                const RegelStatus gleich = zeilenGleich(vorher.texte, aktuell.texte, vorher.zahlen, aktuell.zahlen);
                if (gleich == GILT) {
                    gleicheZeilen.insert({vorher.nummer, zeile});
                } else if (gleich == GILT_MIT_LEERWERT) {
                    teilweiseGleicheZeilen.insert({vorher.nummer, zeile});
                }
            }
            // A row without any value can never match another one in zeilenGleich, so keeping it
            // would only cost comparisons.
            const auto gefuellt = [](const auto& wert) { return wert.second; };
            if (std::any_of(aktuell.texte.begin(), aktuell.texte.end(), gefuellt) ||
                std::any_of(aktuell.zahlen.begin(), aktuell.zahlen.end(), gefuellt)) {
                frueher.push_back(aktuell);
            }
        }
        // The reads above covered every row. Flags left from them would otherwise be consumed by
        // the next comparison as if they belonged to its own operands.
        lesestatus.loesche();
    }
    // Row 0 stands for a field without positions. The scan starts at 1, so it is in neither set
    // and the result is GILT_NICHT.
    const int aktuelleZeile = erstes.getAnzahlPositionen() == 0 ? 0 : erstes.getUntergrenzen().back();
    if (gleicheZeilen.count(aktuelleZeile) != 0) {
        return GILT;
    }
    return teilweiseGleicheZeilen.count(aktuelleZeile) != 0 ? GILT_MIT_LEERWERT : GILT_NICHT;
}

}  // namespace palvexrules_21_0
