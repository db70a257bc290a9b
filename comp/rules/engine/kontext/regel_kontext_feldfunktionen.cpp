// The field functions of the rule language: reading occurrences, conditions
// over lists of occurrence texts, containers, counts and collections.

#include <algorithm>
#include <stdexcept>

#include "rules/engine/exceptions.h"
#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/run/format_suche.h"
#include "rules/engine/run/laufzustand.h"
#include "rules/engine/string_helpers.h"
#include "rules/engine/validierungs_modus.h"
#include "rules/formats/iface/datum_mit_muster.h"
#include "rules/formats/iface/teilbekanntes_datum.h"
#include "rules/formats/iface/format_definition.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {

// Builds the concrete identifier from name, indices and USB, since the status and value lookups
// here work on IdentifierImpl while rules may pass any IIdentifier.
IdentifierImpl alsImpl(const IIdentifier& feld) {
    return IdentifierImpl(feld.getName(), feld.getIndices(), feld.getUsb());
}

// An empty list text names no pattern at all.
Texte teileListe(const std::string& liste) {
    // With no texts the loops of the callers do not run, and they return the answer after the
    // loop, for instance 0 in anzahl.
    if (liste.empty()) {
        return Texte();
    }
    return splitAtChar(liste, ',');
}

// Calls besuche(occurrence) for every occurrence of the pattern until it answers false.
template <typename Besuch>
bool durchlaufe(const FeldMuster& muster, Besuch besuche) {
    // The result is true when the walk reached its end, also for a pattern without occurrences,
    // and false when the visitor stopped it. Callers therefore negate it to learn whether the
    // visitor found what it looked for.
    FeldMusterIterator iterator = muster.beginne();
    // One identifier for every occurrence visited.
    IdentifierImpl feld;
    while (iterator.isGueltig()) {
        iterator.holeNaechstesFeld(feld);
        // The visitor sees the identifier as const and must copy it to keep it, because the next
        // step overwrites it.
        if (!besuche(static_cast<const IdentifierImpl&>(feld))) {
            return false;
        }
    }
    return true;
}

// Keine leaves the pattern as written; Alle and NurRelevante call begrenzeMuster with false and
// true.
enum class Begrenzung { Keine, Alle, NurRelevante };

// As durchlaufe over the pattern made from the template, narrowed with
// begrenzeMuster as asked. A pattern fixed on every level has its one
// occurrence at its bounds, which narrowing leaves alone: it is visited
// without building the walk.
template <typename Besuch>
bool durchlaufe(const RegelKontext& kontext, const FeldMusterVorlage& vorlage, const Kombination& kombination,
                Begrenzung begrenzung, Besuch besuche) {
    // Both short cuts need a combination; with an empty one the pattern is always built and
    // walked. The prepared identifier comes first because it needs no values worked out.
    if (!kombination.empty() && vorlage.getFestesFeld() != nullptr) {
        return besuche(*vorlage.getFestesFeld());
    }
    if (!kombination.empty() && vorlage.getEbenen().istFest()) {
        const std::vector<int> werte = vorlage.getEbenen().festeWerte(kombination);
        // The temporary identifier lives until the visitor returns, so the visitor must not keep a
        // reference to it.
        return besuche(IdentifierImpl(vorlage.getName(), werte, werte.empty()));
    }
    FeldMuster muster(vorlage, kombination);
    if (begrenzung != Begrenzung::Keine) {
        kontext.begrenzeMuster(muster, begrenzung == Begrenzung::NurRelevante);
    }
    return durchlaufe(muster, besuche);
}

}  // namespace

// --- Reading one occurrence ---

std::string RegelKontext::wertText(const IIdentifier& feld) {
    // An empty result has two meanings that only lesestatus tells apart: an unusable occurrence
    // sets the unusable mark, a missing value the empty mark. The status is asked first, so the
    // value of an unusable occurrence is never handed out.
    const IdentifierImpl id = alsImpl(feld);
    if (feldStatus(id) == FELD_UNBRAUCHBAR) {
        lesestatus.setzeUnbrauchbar();
        return std::string();
    }
    const std::string& wert = laufzustand->getWertIntern(id);
    if (wert.empty()) {
        lesestatus.setzeLeerwert();
    }
    return wert;
}

// "12,50" becomes 25/2. For an empty text the marks set by wertText tell the later comparison what
// the number rests on.
RationalNumber RegelKontext::wertZahl(const IIdentifier& feld) {
    return RationalNumber(wertText(feld));
}

// An absent field has length 0 and leaves the empty mark, so a test such as "length is not 5"
// holds only with GILT_MIT_LEERWERT.
RationalNumber RegelKontext::laenge(const IIdentifier& feld) {
    return RationalNumber(static_cast<std::int64_t>(wertText(feld).size()));
}

// Shows the value as it was entered, not the internal one, and falls back to the expected format,
// such as "JJJJ". It neither asks feldStatus nor sets a mark, so it can be used for texts without
// changing the outcome of a rule.
std::string RegelKontext::anzeigeWert(const IIdentifier& feld) {
    const std::string& eingabe = laufzustand->getWertEingabe(alsImpl(feld));
    if (!eingabe.empty()) {
        return eingabe;
    }
    return formatDefinitionDesFeldes(*meta, feld.getName()).getErwartetesFormat(*meta, modus->darstellungsInformation);
}

// The first index is the one after the USB: indices {3, 1, 1, 1} give 3. Without a usable value
// the result is 0 together with the unusable mark.
RationalNumber RegelKontext::ersteIndexNummer(const IIdentifier& feld) {
    const IdentifierImpl id = alsImpl(feld);
    if (feldStatus(id) == FELD_MIT_WERT && !id.getIndices().empty()) {
        return RationalNumber(id.getIndices().front());
    }
    return lesestatus.unbrauchbarNull();
}

// Cuts out the characters from anfang up to but not including ende, counted from 0: "AB123" with 2
// and 4 gives "12". The order of the checks matters: an empty value or an end beyond the value
// gives the empty text before the start is looked at, so a start out of range throws only when the
// end is within the value.
std::string RegelKontext::teilText(const IIdentifier& feld, int anfang, int ende) {
    const std::string wert = wertText(feld);
    const long laenge = static_cast<long>(wert.size());
    if (wert.empty() || ende > laenge) {
        return std::string();
    }
    // A start equal to the length is allowed and gives the empty text; substr accepts that
    // position.
    if (anfang < 0 || anfang > laenge) {
        throw std::out_of_range("Der Teiltext beginnt ausserhalb des Wertes.");
    }
    // A start after the end means the rest of the value: "AB123" with 4 and 1 gives "3". Without
    // this branch the difference below would be negative and wrap around when cast to size_t.
    if (anfang > ende) {
        return wert.substr(static_cast<std::size_t>(anfang));
    }
    return wert.substr(static_cast<std::size_t>(anfang), static_cast<std::size_t>(ende - anfang));
}

// Only the exception is swallowed; marks that wertText has set in lesestatus stay set.
std::string RegelKontext::teilTextOhneFehler(const IIdentifier& feld, int anfang, int ende) {
    try {
        return teilText(feld, anfang, ende);
    } catch (const std::exception&) {
        return std::string();
    }
}

RationalNumber RegelKontext::teilTextZahl(const IIdentifier& feld, int anfang, int ende) {
    try {
        const std::string teil = teilText(feld, anfang, ende);
        // Digits only: a sign, a comma or a letter makes the result 0, so "AB" gives 0 and "123"
        // gives 123. The empty text passes this check and goes to the constructor.
        if (teil.find_first_not_of("0123456789") != std::string::npos) {
            return RationalNumber(0);
        }
        return RationalNumber(teil);
    } catch (const std::exception&) {
        return RationalNumber(0);
    }
}

// Reads the occurrence through wertText, so a missing or unusable value leaves its mark and comes
// back as keinDatum.
Tagesnummer RegelKontext::feldWertDatum(const Kombination& kombination, const std::string& text,
                                        const std::string& muster) {
    const IdentifierImpl feld = parseIdentifier(kombination, text);
    const std::string wert = wertText(feld);
    if (wert.empty()) {
        return keinDatum();
    }
    const IFormatDefinition& format = formatDefinitionDesFeldes(*meta, feld.getName());
    DatumMitMuster datum(wert, muster);
    if (format.getTyp() == FormatTyp::Datum) {
        const boost::any& teilBekannt = format.getAttribut("TeilBekanntArt");
        // The pointer form of any_cast gives null when the attribute is empty or not an int,
        // instead of throwing; such a format is then read as an ordinary date.
        const int* art = boost::any_cast<int>(&teilBekannt);
        if (art != nullptr && *art != 0) {
            // The date has to be completed before it is parsed, and both steps must use the same
            // reference, here the beginning of the period.
            ergaenzeTeilbekanntesDatum(datum, DATUMSBEZUG_ANFANG);
            return zuTagesnummer(parseDatumErgaenzt(datum, DATUMSBEZUG_ANFANG, meta->getVZZahl()));
        }
    }
    return zuTagesnummer(parseDatumMitJahr(datum, meta->getVZZahl()));
}

Tagesnummer RegelKontext::veranlagungszeitraumDatum() const {
    // The meta data may have no such date; the null pointer then becomes keinDatum.
    const boost::gregorian::date* datum = meta->getDatumVeranlagungszeitraum();
    return datum == nullptr ? keinDatum() : zuTagesnummer(*datum);
}

// --- Conditions over lists ---

RegelStatus RegelKontext::feldGefuellt(const Kombination& kombination, const std::string& liste) {
    // The overloads taking texts read the list anew on each call. A caller that asks often can
    // read it once and pass the FeldMusterListe.
    return feldGefuellt(kombination, leseFeldMusterListe(liste));
}

RegelStatus RegelKontext::feldGefuellt(const Kombination& kombination, const Texte& texte) {
    return feldGefuellt(kombination, leseFeldMusterListe(texte));
}

// One occurrence with a value is enough and ends the search. Unusable occurrences are passed over
// like empty ones, so a formal error beside a filled field still gives GILT, and a formal error
// alone gives GILT_NICHT.
RegelStatus RegelKontext::feldGefuellt(const Kombination& kombination, const FeldMusterListe& liste) {
    for (const FeldMusterVorlage& vorlage : liste) {
        const bool gefunden = !durchlaufe(
            *this, vorlage, kombination, Begrenzung::Alle, [this](const IdentifierImpl& feld) {
                return feldStatus(feld) != FELD_MIT_WERT;
            });
        if (gefunden) {
            return GILT;
        }
    }
    return GILT_NICHT;
}

// Remembers the answer per list and combination. The list is recognised by its address, not its
// content, so it must stay alive and unchanged as long as the entry is used; an equal list at
// another address is walked again. A remembered status does not follow later changes of the data.
RegelStatus RegelKontext::feldGefuelltGemerkt(const Kombination& kombination, const FeldMusterListe& liste) {
    for (const GemerkteFuellung& gemerkt : gemerkteFuellungen) {
        if (gemerkt.liste == &liste && gemerkt.kombination == kombination) {
            return gemerkt.status;
        }
    }
    const RegelStatus status = feldGefuellt(kombination, liste);
    gemerkteFuellungen.push_back({&liste, kombination, status});
    return status;
}

RegelStatus RegelKontext::feldLeer(const Kombination& kombination, const std::string& liste) {
    return feldLeer(kombination, leseFeldMusterListe(liste));
}

RegelStatus RegelKontext::feldLeer(const Kombination& kombination, const Texte& texte) {
    return feldLeer(kombination, leseFeldMusterListe(texte));
}

// Holds only if every visited occurrence is without a value. An unusable one speaks against it
// just as a filled one does, so this is not the negation of feldGefuellt: with a single formal
// error both answer GILT_NICHT.
RegelStatus RegelKontext::feldLeer(const Kombination& kombination, const FeldMusterListe& liste) {
    for (const FeldMusterVorlage& vorlage : liste) {
        const bool vorhanden = !durchlaufe(
            *this, vorlage, kombination, Begrenzung::NurRelevante, [this](const IdentifierImpl& feld) {
                return feldStatus(feld) == FELD_OHNE_WERT;
            });
        if (vorhanden) {
            return GILT_NICHT;
        }
    }
    // The answer rests on empty occurrences, hence the status with empty value, also for an empty
    // list.
    return GILT_MIT_LEERWERT;
}

RegelStatus RegelKontext::alleGefuellt(const Kombination& kombination, const std::string& liste) {
    return alleGefuellt(kombination, leseFeldMusterListe(liste));
}

RegelStatus RegelKontext::alleGefuellt(const Kombination& kombination, const Texte& texte) {
    return alleGefuellt(kombination, leseFeldMusterListe(texte));
}

// The patterns are not narrowed, so every occurrence they name has to hold a value, whether or not
// the data reach that far. An empty list gives GILT.
RegelStatus RegelKontext::alleGefuellt(const Kombination& kombination, const FeldMusterListe& liste) {
    for (const FeldMusterVorlage& vorlage : liste) {
        const bool fehlt = !durchlaufe(
            *this, vorlage, kombination, Begrenzung::Keine, [this](const IdentifierImpl& feld) {
                return feldStatus(feld) == FELD_MIT_WERT;
            });
        if (fehlt) {
            return GILT_NICHT;
        }
    }
    return GILT;
}

RegelStatus RegelKontext::nichtGemeinsamGefuellt(const Kombination& kombination, const std::string& liste) {
    return nichtGemeinsamGefuellt(kombination, leseFeldMusterListe(liste));
}

RegelStatus RegelKontext::nichtGemeinsamGefuellt(const Kombination& kombination, const Texte& texte) {
    return nichtGemeinsamGefuellt(kombination, leseFeldMusterListe(texte));
}

// Holds as soon as one occurrence is filled and another is empty.
RegelStatus RegelKontext::nichtGemeinsamGefuellt(const Kombination& kombination, const FeldMusterListe& liste) {
    // Both flags live across the whole list, so the filled and the empty occurrence may belong to
    // different patterns. Unusable ones set neither flag: formal error plus filled gives
    // GILT_NICHT.
    bool gefuellt = false;
    bool leer = false;
    for (const FeldMusterVorlage& vorlage : liste) {
        const bool verschieden = !durchlaufe(
            *this, vorlage, kombination, Begrenzung::Keine, [&](const IdentifierImpl& feld) {
                const int status = feldStatus(feld);
                if (status == FELD_MIT_WERT) {
                    gefuellt = true;
                } else if (status == FELD_OHNE_WERT) {
                    leer = true;
                }
                return !(gefuellt && leer);
            });
        if (verschieden) {
            return GILT_MIT_LEERWERT;
        }
    }
    return GILT_NICHT;
}

RegelStatus RegelKontext::nichtAlleGefuellt(const Kombination& kombination, const std::string& liste) {
    return nichtAlleGefuellt(kombination, teileListe(liste));
}

// Only an empty occurrence counts as missing. This is not the negation of alleGefuellt: when the
// only occurrence is unusable, both give GILT_NICHT.
RegelStatus RegelKontext::nichtAlleGefuellt(const Kombination& kombination, const Texte& texte) {
    for (const std::string& text : texte) {
        const bool fehlt = !durchlaufe(FeldMuster(text, kombination), [this](const IdentifierImpl& feld) {
            return feldStatus(feld) != FELD_OHNE_WERT;
        });
        if (fehlt) {
            return GILT_MIT_LEERWERT;
        }
    }
    return GILT_NICHT;
}

RegelStatus RegelKontext::mehrAlsEinesGefuellt(const Kombination& kombination, const std::string& liste) {
    return mehrAlsEinesGefuellt(kombination, teileListe(liste));
}

RegelStatus RegelKontext::mehrAlsEinesGefuellt(const Kombination& kombination, const Texte& texte) {
    // Counts across all texts, so one value in each of two fields is enough. The walk ends at the
    // second value.
    int anzahlGefuellt = 0;
    for (const std::string& text : texte) {
        FeldMuster muster(text, kombination);
        begrenzeMuster(muster, false);
        const bool genug = !durchlaufe(muster, [&](const IdentifierImpl& feld) {
            if (feldStatus(feld) == FELD_MIT_WERT) {
                ++anzahlGefuellt;
            }
            return anzahlGefuellt < 2;
        });
        if (genug) {
            return GILT;
        }
    }
    return GILT_NICHT;
}

// Holds for no value at all, with empty value, or for two and more. Exactly one value gives
// GILT_NICHT, and so does a list with an unusable occurrence and no value, since neither part
// holds then.
RegelStatus RegelKontext::nichtGenauEinesGefuellt(const Kombination& kombination, const std::string& liste) {
    const Texte texte = teileListe(liste);
    if (feldLeer(kombination, texte) == GILT_MIT_LEERWERT) {
        return GILT_MIT_LEERWERT;
    }
    if (mehrAlsEinesGefuellt(kombination, texte) == GILT) {
        return GILT;
    }
    return GILT_NICHT;
}

RegelStatus RegelKontext::werteDoppeltText(const Kombination& kombination, const std::string& liste) {
    std::set<std::string> gesehen;
    for (const std::string& text : teileListe(liste)) {
        FeldMuster muster(text, kombination);
        begrenzeMuster(muster, false);
        const bool doppelt = !durchlaufe(muster, [&](const IdentifierImpl& feld) {
            // Occurrences without a usable value are passed over before the insert. The insert
            // answers false for a text already seen, which ends the walk. The set is shared by all
            // patterns, so equal values in different fields count as duplicates.
            return feldStatus(feld) != FELD_MIT_WERT || gesehen.insert(laufzustand->getWertIntern(feld)).second;
        });
        if (doppelt) {
            return GILT;
        }
    }
    return GILT_NICHT;
}

// Compares as numbers: "7" and "7.00" are duplicates here but not in werteDoppeltText.
RegelStatus RegelKontext::werteDoppeltZahl(const Kombination& kombination, const std::string& liste) {
    std::set<RationalNumber> gesehen;
    for (const std::string& text : teileListe(liste)) {
        FeldMuster muster(text, kombination);
        begrenzeMuster(muster, false);
        const bool doppelt = !durchlaufe(muster, [&](const IdentifierImpl& feld) {
            return feldStatus(feld) != FELD_MIT_WERT ||
                   gesehen.insert(RationalNumber(laufzustand->getWertIntern(feld))).second;
        });
        if (doppelt) {
            return GILT;
        }
    }
    return GILT_NICHT;
}

// --- Containers ---

RegelStatus RegelKontext::bereichsFeldVorhanden(const std::string& containerPfad, int blatt, int usb) {
    // Zero for the sheet or the USB means that any will do. The container maps each USB to its
    // sheets; checking hatContainer first makes the dereference below valid.
    if (!laufzustand->hatContainer(containerPfad)) {
        return GILT_NICHT;
    }
    const UsbBlaetter& container = *laufzustand->getContainer(containerPfad);
    if (blatt == 0 && usb == 0) {
        return GILT;
    }
    if (blatt == 0) {
        return container.count(usb) != 0 ? GILT : GILT_NICHT;
    }
    if (usb != 0) {
        const auto blaetter = container.find(usb);
        return blaetter != container.end() && blaetter->second.count(blatt) != 0 ? GILT : GILT_NICHT;
    }
    // No USB was given, so the sheet may stand under any of them.
    for (const auto& blaetter : container) {
        if (blaetter.second.count(blatt) != 0) {
            return GILT;
        }
    }
    return GILT_NICHT;
}

RegelStatus RegelKontext::bereichNichtVorhanden(const std::string& containerPfad, int blatt, int usb) {
    // With relevanzEbenen set, the absence of a container proves nothing, so the condition does
    // not hold.
    if (!relevanzEbenen && bereichsFeldVorhanden(containerPfad, blatt, usb) == GILT_NICHT) {
        return GILT_MIT_LEERWERT;
    }
    return GILT_NICHT;
}

// Looks at the sheets of exactly this USB; unlike in bereichsFeldVorhanden, 0 does not stand for
// any USB. The sheet number has no part in the answer.
RegelStatus RegelKontext::bereicheNichtLueckenlos(const std::string& containerPfad, int, int usb) {
    if (relevanzEbenen) {
        return GILT_NICHT;
    }
    const UsbBlaetter* container = laufzustand->getContainer(containerPfad);
    if (container == nullptr) {
        return GILT_NICHT;
    }
    const auto blaetter = container->find(usb);
    if (blaetter == container->end() || blaetter->second.empty()) {
        return GILT_NICHT;
    }
    // The sheets are distinct and sorted, so when counting from 1 the largest equals their number
    // just when none is missing: 1, 2, 3 gives 3 and 3, but 1, 3 gives 3 and 2. The check for an
    // empty set above is needed because rbegin must not be dereferenced there.
    const int groesste = *blaetter->second.rbegin();
    return groesste == static_cast<int>(blaetter->second.size()) ? GILT_NICHT : GILT_MIT_LEERWERT;
}

RationalNumber RegelKontext::bereichAnzahl(const std::string& containerPfad, int usb) {
    if (relevanzEbenen) {
        return lesestatus.unbrauchbarNull();
    }
    return RationalNumber(laufzustand->getAnzahlBlaetter(containerPfad, usb));
}

// The empty mark is set only after the check for a partial run, which leaves just the unusable
// mark. anzahlUsbMitLeerwert differs: it sets the empty mark in both cases.
RationalNumber RegelKontext::bereichAnzahlMitLeerwert(const std::string& containerPfad, int usb) {
    if (relevanzEbenen) {
        return lesestatus.unbrauchbarNull();
    }
    lesestatus.setzeLeerwert();
    return RationalNumber(laufzustand->getAnzahlBlaetter(containerPfad, usb));
}

// --- Counts and aggregates ---

RationalNumber RegelKontext::anzahl(const Kombination& kombination, const std::string& liste) {
    int gezaehlt = 0;
    for (const std::string& text : teileListe(liste)) {
        FeldMuster muster(text, kombination);
        // Tested on the pattern as written, before the narrowing can change its bounds.
        if (muster.istEbeneNullOffen() && laufzustand->isOffeneUsbVerboten()) {
            return lesestatus.unbrauchbarNull();
        }
        begrenzeMuster(muster, true);
        bool unbrauchbar = false;
        durchlaufe(muster, [&](const IdentifierImpl& feld) {
            const int status = feldStatus(feld);
            if (status == FELD_UNBRAUCHBAR) {
                // One unusable occurrence makes the whole count unusable; what was counted so far
                // is dropped.
                unbrauchbar = true;
                return false;
            }
            if (status == FELD_MIT_WERT) {
                ++gezaehlt;
            }
            return true;
        });
        if (unbrauchbar) {
            return lesestatus.unbrauchbarNull();
        }
    }
    return RationalNumber(gezaehlt);
}

RationalNumber RegelKontext::anzahlMitMarkierung(const Kombination& kombination, const std::string& liste) {
    return anzahl(kombination, liste);
}

RationalNumber RegelKontext::feldWertVergleichsliste(const Kombination& kombination, const std::string& gruppen) {
    return feldWertVergleichsliste(kombination, gruppen.empty() ? BereichsGruppen() : leseBereichsGruppen(gruppen));
}

// Counts sections, not fields: a section with two filled fields adds 1. An unusable occurrence met
// before a section's first value makes the result an unusable 0.
RationalNumber RegelKontext::feldWertVergleichsliste(const Kombination& kombination, const BereichsGruppen& gruppen) {
    std::vector<BereichsFeldIterator> iteratoren;
    // The groups outlive the iterators, which end with this call.
    bildeBereichsFeldIteratoren(kombination, gruppen, iteratoren, true);
    int gezaehlt = 0;
    // One identifier for every occurrence visited.
    IdentifierImpl feld;
    for (BereichsFeldIterator& iterator : iteratoren) {
        iterator.begrenze(*laufzustand, relevanzEbenen.get());
        while (iterator.holeNaechstesFeld(feld)) {
            const int status = feldStatus(feld);
            if (status == FELD_UNBRAUCHBAR) {
                return lesestatus.unbrauchbarNull();
            }
            if (status == FELD_MIT_WERT) {
                ++gezaehlt;
                // Leaves the rest of the section out, otherwise its next filled field would be
                // counted too. Unusable fields behind the first filled one are therefore not seen.
                iterator.naechsterBereich();
            }
        }
    }
    return RationalNumber(gezaehlt);
}

RationalNumber RegelKontext::feldWertVergleichslisteMitMarkierung(const Kombination& kombination,
                                                                  const std::string& gruppen) {
    return feldWertVergleichsliste(kombination, gruppen);
}

RationalNumber RegelKontext::feldWertVergleichslisteMitMarkierung(const Kombination& kombination,
                                                                  const BereichsGruppen& gruppen) {
    return feldWertVergleichsliste(kombination, gruppen);
}

RationalNumber RegelKontext::anzahlUsb() {
    if (relevanzEbenen) {
        return lesestatus.unbrauchbarNull();
    }
    return RationalNumber(laufzustand->getAnzahlUsb());
}

RationalNumber RegelKontext::anzahlUsbMitLeerwert() {
    const RationalNumber anzahlBereiche = anzahlUsb();
    lesestatus.setzeLeerwert();
    return anzahlBereiche;
}

// Walks the pattern only to find unusable occurrences; the number itself comes from the run state
// and may exceed the rows the pattern names. A pattern for row 1 gives 2 when the data hold a row
// 2.
RationalNumber RegelKontext::zeilenAnzahl(const Kombination& kombination, const std::string& liste) {
    int groesste = 0;
    for (const std::string& text : teileListe(liste)) {
        const FeldMuster muster(text, kombination);
        const bool unbrauchbar = !durchlaufe(muster, [this](const IdentifierImpl& feld) {
            return feldStatus(feld) != FELD_UNBRAUCHBAR;
        });
        if (unbrauchbar) {
            return lesestatus.unbrauchbarNull();
        }
        // The lower bounds without the last level, the row, name the container. The check keeps
        // pop_back off an empty vector, where its behaviour is undefined.
        std::vector<int> container = muster.getUntergrenzen();
        if (!container.empty()) {
            container.pop_back();
        }
        groesste = std::max(groesste, laufzustand->getZeilenAnzahl(muster.getName(), container));
    }
    return RationalNumber(groesste);
}

// Works on the values zahlenMenge finds; without any value the result is 0.
RationalNumber RegelKontext::maximum(const Kombination& kombination, const std::string& liste) {
    std::set<RationalNumber> zahlen;
    zahlenMenge(kombination, teileListe(liste), zahlen);
    return maximumVon(zahlen);
}

RationalNumber RegelKontext::minimum(const Kombination& kombination, const std::string& liste) {
    std::set<RationalNumber> zahlen;
    zahlenMenge(kombination, teileListe(liste), zahlen);
    return minimumVon(zahlen);
}

// An empty set gives a valid 0. One invalid number makes the result invalid, wherever it stands,
// which is why the loop goes through the set instead of taking its last element.
RationalNumber RegelKontext::maximumVon(const std::set<RationalNumber>& zahlen) {
    if (zahlen.empty()) {
        return RationalNumber(0);
    }
    RationalNumber groesste = *zahlen.begin();
    for (const RationalNumber& zahl : zahlen) {
        if (zahl.isUngueltig()) {
            return RationalNumber(0).setUngueltig(true);
        }
        if (groesste < zahl) {
            groesste = zahl;
        }
    }
    return groesste;
}

// The counterpart of maximumVon, with the same rules for the empty set and for invalid numbers.
RationalNumber RegelKontext::minimumVon(const std::set<RationalNumber>& zahlen) {
    if (zahlen.empty()) {
        return RationalNumber(0);
    }
    RationalNumber kleinste = *zahlen.begin();
    for (const RationalNumber& zahl : zahlen) {
        if (zahl.isUngueltig()) {
            return RationalNumber(0).setUngueltig(true);
        }
        if (zahl < kleinste) {
            kleinste = zahl;
        }
    }
    return kleinste;
}

// A negative level gives 1 and must not reach the cast, which would turn it into a huge unsigned
// number.
RationalNumber RegelKontext::indexNachEbene(int ebene) const {
    return RationalNumber(ebene < 0 ? 1 : laufzustand->getMaxIndexAufEbene(static_cast<std::size_t>(ebene)));
}

// --- Collections ---

void RegelKontext::werteListe(const Kombination& kombination, const Texte& texte, Texte& werte) {
    // Appends the values in the order of the walk and keeps duplicates. The method gives up at the
    // first unusable occurrence or failed USB check; values appended until then stay in werte.
    for (const std::string& text : texte) {
        FeldMuster muster(text, kombination);
        const std::size_t positionen = muster.getAnzahlPositionen();
        if (positionen == 0) {
            continue;
        }
        // The USB check is made only if begrenzeEbene answers true for level 0, unlike in
        // werteSammeln, which always checks.
        if (muster.begrenzeEbene(0, laufzustand->getMaxIndex(0)) && !usbPruefungBestanden(muster)) {
            return;
        }
        const std::vector<bool>* bits = relevanzEbenen.get();
        // Narrows the levels between the first and the last, for five positions the levels 1 to 3.
        // A level whose bit is false keeps its written bounds. The last bit belongs to the last
        // level and is left out here by the size check.
        for (std::size_t k = 1; k + 1 < positionen; ++k) {
            if (!(bits != nullptr && k + 1 < bits->size() && !(*bits)[k])) {
                muster.begrenzeEbene(k, laufzustand->getMaxIndex(k));
            }
        }
        // The last level has its own maximum and its own bit. With a single position it would be
        // level 0, which is already done.
        if (positionen > 1 && !(bits != nullptr && !bits->back())) {
            muster.begrenzeEbene(positionen - 1, laufzustand->getMaxLetzterIndex());
        }
        const bool abgebrochen = !durchlaufe(muster, [&](const IdentifierImpl& feld) {
            const int status = feldStatus(feld);
            if (status == FELD_UNBRAUCHBAR) {
                return false;
            }
            // A status with value does not rule out an empty internal text; skipping it keeps
            // empty texts out of the sets and the number conversion.
            if (status == FELD_MIT_WERT && !laufzustand->getWertIntern(feld).empty()) {
                werte.push_back(laufzustand->getWertIntern(feld));
            }
            return true;
        });
        if (abgebrochen) {
            return;
        }
    }
}

// Adds to what the set already holds and does not clear it; duplicates fall away on insertion.
void RegelKontext::werteMenge(const Kombination& kombination, const Texte& texte, std::set<std::string>& werte) {
    Texte liste;
    werteListe(kombination, texte, liste);
    werte.insert(liste.begin(), liste.end());
}

void RegelKontext::zahlenMenge(const Kombination& kombination, const Texte& texte, std::set<RationalNumber>& zahlen) {
    Texte liste;
    werteListe(kombination, texte, liste);
    // Values that are equal as numbers merge here even if their texts differ, such as "7" and
    // "7.00".
    for (const std::string& wert : liste) {
        zahlen.insert(RationalNumber(wert));
    }
}

// Gives two separate signals. False means that a USB check failed or an occurrence was unusable,
// and the values must not be relied on. With true, unvollstaendig tells whether something asked
// for was missing, so that a negative answer rests on incomplete data.
bool RegelKontext::werteSammeln(const Kombination& kombination, const Texte& texte, std::set<std::string>& werte,
                                bool& unvollstaendig) {
    // Reset first, so the caller gets a defined value on every return path.
    unvollstaendig = false;
    for (const std::string& text : texte) {
        FeldMuster muster(text, kombination);
        if (!usbPruefungBestanden(muster)) {
            return false;
        }
        // A pattern reaching beyond the sheets of the data, such as 1-3 with only sheet 1 present,
        // counts as incomplete although the sheets cut off are not visited.
        if (begrenzeContainerEbenen(muster)) {
            unvollstaendig = true;
        }
        bool unbrauchbar = false;
        durchlaufe(muster, [&](const IdentifierImpl& feld) {
            const int status = feldStatus(feld);
            if (status == FELD_UNBRAUCHBAR) {
                unbrauchbar = true;
                return false;
            }
            if (status == FELD_MIT_WERT) {
                werte.insert(wertText(feld));
            } else {
                unvollstaendig = true;
            }
            return true;
        });
        if (unbrauchbar) {
            return false;
        }
    }
    return true;
}

// Takes only the occurrence at the lower bounds of each pattern and appends its value if it has
// one. The return value is the number appended, so werte may already hold entries and its
// positions need not match those of texte.
std::size_t RegelKontext::werteFuerMeldung(const Kombination& kombination, const Texte& texte, Texte& werte) {
    std::size_t anzahlWerte = 0;
    for (const std::string& text : texte) {
        const IdentifierImpl feld = FeldMuster(text, kombination).untergrenzenIdentifier();
        if (feldStatus(feld) == FELD_MIT_WERT) {
            werte.push_back(wertText(feld));
            ++anzahlWerte;
        }
    }
    return anzahlWerte;
}

}  // namespace palvexrules_21_0
