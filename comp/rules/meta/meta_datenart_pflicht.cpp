// Mandatory occurrence lists and the mandatory-field and mandatory-set
// questions of the data-kind meta object.

#include <algorithm>
#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/engine/feld_schluessel_konvertierung.h"
#include "rules/meta/feld_mengen_info.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/meta_feld.h"
#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {

using namespace datenart_schluessel;

namespace {

// Returns a reference into the value stored in the field, without a copy. A value of another type
// raises bad_any_cast, which the public queries catch through mitErsatzBeiFehler.
const std::vector<unsigned long>& nummernliste(const MetaFeld& feld, const std::string& schluessel) {
    return boost::any_cast<const std::vector<unsigned long>&>(feld.getGespeichertenWert(schluessel));
}

const std::string& uniqueNameVon(const MetaFeld& feld) {
    return boost::any_cast<const std::string&>(
        feld.getGespeichertenWert(feld_schluessel::KEY_UniqueName));
}

// Picks the first or the last index level; with a single level both are the same. The out_of_range
// for an empty list is one of the failures that mitErsatzBeiFehler answers.
int indexEbene(const std::vector<int>& indices, bool letzte) {
    if (indices.empty()) throw std::out_of_range("invalid vector<T> subscript");
    return letzte ? indices.back() : indices.front();
}

// The value -2 stands for an identifier without a definite usb. The first other value in iteration
// order wins, so usbs -2, 3, 3 give 3, and a set with only -2 gives -2.
long ersteUsb(const IdentifierMenge& menge) {
    for (const IdentifierImpl& identifier : menge) {
        if (identifier.getUsb() != -2) return identifier.getUsb();
    }
    return -2;
}

}  // namespace

// Builds the mandatory identifiers that do not depend on the queried set. They carry usb -2, and
// it needs validierung, which the constructors create near their end.
IdentifierMenge MetaDatenartVZApp::sammlePflichtIdentifier() const {
    IdentifierMenge menge;
    for (const MetaFeld* feld : pflichtfelder) {
        const std::string& uniqueName = uniqueNameVon(*feld);
        // At least one level is needed because indices[0] is written below, even when no path
        // information is known for the name.
        const std::size_t tiefe =
            std::max<std::size_t>(1, validierung->getPfadeUndMaxIndices(uniqueName).size());
        for (unsigned long nummer : nummernliste(*feld, feld_schluessel::KEY_VordruckPflichtfeld)) {
            std::vector<int> indices(tiefe, 0);
            // Only the first level takes the number, the deeper ones stay 0: depth 3 and number 2
            // give {2, 0, 0}.
            indices[0] = static_cast<int>(nummer);
            menge.insert(IdentifierImpl(uniqueName, indices, -2));
        }
    }
    return menge;
}

// Adds the mandatory identifiers of one form to menge and also returns a copy of the result. A
// nummer of 0 asks for every listed number, any other value for that number alone.
IdentifierMenge MetaDatenartVZApp::sammleVordruckPflichtIdentifier(const std::string& vordruckName,
                                                                   unsigned long nummer, long usb,
                                                                   IdentifierMenge& menge) const {
    auto seite = vordruckPflichtfelder.find(vordruckName);
    // A form without an entry adds nothing, and what menge already holds is kept.
    if (seite == vordruckPflichtfelder.end()) return menge;
    for (const MetaFeld* feld : seite->second) {
        const std::string& uniqueName = uniqueNameVon(*feld);
        const std::size_t tiefe =
            std::max<std::size_t>(1, validierung->getPfadeUndMaxIndices(uniqueName).size());
        const std::vector<unsigned long>& liste =
            nummernliste(*feld, feld_schluessel::KEY_VordruckPflichtfeld);
        auto fuegeHinzu = [&](unsigned long ersterIndex) {
            std::vector<int> indices(tiefe, 0);
            indices[0] = static_cast<int>(ersterIndex);
            menge.insert(IdentifierImpl(uniqueName, indices, static_cast<int>(usb)));
        };
        if (nummer != 0) {
            // A 0 in the list makes the field mandatory for any number. With nummer 3, the list
            // {0} adds index 3, {1,3} adds index 3 as well, and {1,2} adds nothing.
            const bool fuerAlle = std::find(liste.begin(), liste.end(), 0UL) != liste.end();
            if (fuerAlle || std::find(liste.begin(), liste.end(), nummer) != liste.end()) {
                fuegeHinzu(nummer);
            }
            continue;
        }
        // Reached only for nummer 0. The list {1,2} then adds two identifiers, with first index 1
        // and 2.
        for (unsigned long wert : liste) fuegeHinzu(wert);
    }
    return menge;
}

// Compares the usb values, not the index lists. Entries with -2 fit anything: usbs -2, 3, 3 give
// true, 3 and 4 give false, and only -2 gives true. An empty set gives false, which makes the
// queries answer with an empty any.
bool MetaDatenartVZApp::habenGleichenIndex(const IdentifierMenge& menge) {
    if (menge.empty()) return false;
    bool gefunden = false;
    int usb = -2;
    for (const IdentifierImpl& identifier : menge) {
        if (identifier.getUsb() == -2) continue;
        if (!gefunden) {
            usb = identifier.getUsb();
            gefunden = true;
        } else if (identifier.getUsb() != usb) {
            return false;
        }
    }
    return true;
}

// The lists arrive through setLokalePflichtInfos after construction. A value of another type, or
// an empty one, reads as an empty list, so the loops over it simply do nothing.
const LokalePflichtInfos& MetaDatenartVZApp::lokalePflichtInfos(const std::string& schluessel) const {
    static const LokalePflichtInfos keine;
    const LokalePflichtInfos* liste = boost::any_cast<LokalePflichtInfos>(&werte.getWert(schluessel));
    return liste != nullptr ? *liste : keine;
}

// Joins three sources: the entries triggered by a, the mandatory fields of the form a lies on, and
// the mandatory fields that hold regardless of a. The callers first check a with
// habenGleichenIndex, so one usb can stand for the whole set.
IdentifierMenge MetaDatenartVZApp::ermittlePflichtIdentifier(const IdentifierMenge& a) const {
    const FeldMengenInfo info = FeldMengenInfo::beschreibe(a, *this);
    IdentifierMenge ergebnis;
    for (const MetaLokalePflichtInfo& eintrag : lokalePflichtInfos(KEY_AdditivPflichtfeld)) {
        eintrag.pflichtBeiTreffer(a, info.usb, ergebnis);
    }
    // Form-related fields are added only if a lies on exactly the kind of single form that info
    // reports; the dereference of begin() depends on this test.
    if (info.aufEinemVordruck()) {
        sammleVordruckPflichtIdentifier(*info.vordrucke.begin(),
                                        static_cast<unsigned long>(info.gemeinsamerErsterIndex),
                                        info.usb, ergebnis);
    }
    const IdentifierMenge pflicht = sammlePflichtIdentifier();
    ergebnis.insert(pflicht.begin(), pflicht.end());
    return ergebnis;
}

// True if every identifier in y is matched by at least one in x; an empty y is therefore contained
// in any x. The elements of x act as the pattern in passtZu, so swapping the arguments changes the
// meaning.
bool MetaDatenartVZApp::enthaeltAlleIdentifier(const IdentifierMenge& x, const IdentifierMenge& y) const {
    for (const IdentifierImpl& gesucht : y) {
        bool getroffen = false;
        for (const IdentifierImpl& muster : x) {
            if (muster.passtZu(gesucht, validierung.get())) {
                getroffen = true;
                break;
            }
        }
        if (!getroffen) return false;
    }
    return true;
}

// One hit is enough. Only name, first index and last index count; usb and the levels between are
// ignored. A mandatory {2, 0, 0} is met by {2, 5, 0} but not by {2, 0, 1}.
bool MetaDatenartVZApp::enthaeltPflichtfeld(const IdentifierMenge& b) const {
    for (const IdentifierImpl& pflicht : sammlePflichtIdentifier()) {
        for (const IdentifierImpl& vorhanden : b) {
            // The name is compared first, so the index lists are read, and can throw when empty,
            // only for identifiers of the same field.
            if (vorhanden.getName() == pflicht.getName() &&
                indexEbene(vorhanden.getIndices(), false) == indexEbene(pflicht.getIndices(), false) &&
                indexEbene(vorhanden.getIndices(), true) == indexEbene(pflicht.getIndices(), true)) {
                return true;
            }
        }
    }
    return false;
}

// Considers only entries that report isLeer(), and tests them with usb -2, that is, without a
// definite one. The pass over the whole list with a usb is made by ergaenzeAdditivPflichtmengen.
bool MetaDatenartVZApp::pruefeAdditivPflichtmenge(const IdentifierMenge& b) const {
    for (const MetaLokalePflichtInfo& eintrag : lokalePflichtInfos(KEY_AdditivPflichtmenge)) {
        if (eintrag.isLeer() && eintrag.istVollstaendig(b, -2)) return true;
    }
    return false;
}

bool MetaDatenartVZApp::pruefeVordruckPflichtfeld(const IdentifierMenge& b,
                                                  const std::string& vordruck) const {
    // The usb is taken from b itself, since this check receives no description of the queried set.
    const long usb = ersteUsb(b);
    for (const MetaLokalePflichtInfo& eintrag : lokalePflichtInfos(KEY_VordruckPflichtfeld)) {
        if (eintrag.hatTreffer(b, vordruck, usb)) return true;
    }
    return false;
}

bool MetaDatenartVZApp::pruefeVordruckPflichtmenge(const IdentifierMenge& b,
                                                   const std::string& vordruck) const {
    const long usb = ersteUsb(b);
    for (const MetaLokalePflichtInfo& eintrag : lokalePflichtInfos(KEY_VordruckPflichtmenge)) {
        // In this list getFeldname() is matched against the name of the form, which restricts the
        // test to the groups of that form.
        if (eintrag.getFeldname() == vordruck && eintrag.istVollstaendig(b, usb)) return true;
    }
    return false;
}

void MetaDatenartVZApp::ergaenzeAdditivPflichtfelder(const IdentifierMenge& b, long usb,
                                                     IdentifierMenge& ziel) const {
    for (const MetaLokalePflichtInfo& eintrag : lokalePflichtInfos(KEY_AdditivPflichtfeld)) {
        eintrag.pflichtBeiEnthaltensein(b, usb, ziel);
    }
}

void MetaDatenartVZApp::ergaenzeAdditivPflichtmengen(const IdentifierMenge& b, long usb,
                                                     IdentifierMenge& ziel) const {
    for (const MetaLokalePflichtInfo& eintrag : lokalePflichtInfos(KEY_AdditivPflichtmenge)) {
        eintrag.pflichtBeiVollerGruppe(b, usb, ziel);
    }
}

// The tests run in order and the first success decides. The first three do not need to know where
// a lies; only after them is a described and the form looked at.
bool MetaDatenartVZApp::istPflichtmengeErfuellt(const IdentifierMenge& a, const IdentifierMenge& b) const {
    if (enthaeltAlleIdentifier(b, a)) return true;
    if (enthaeltPflichtfeld(b)) return true;
    if (pruefeAdditivPflichtmenge(b)) return true;
    const FeldMengenInfo info = FeldMengenInfo::beschreibe(a, *this);
    // For a set on one form the form's own lists give the final answer; the additive completion
    // below is not tried in that case.
    if (info.aufEinemVordruck()) {
        const std::string& vordruck = *info.vordrucke.begin();
        return pruefeVordruckPflichtmenge(b, vordruck) || pruefeVordruckPflichtfeld(b, vordruck);
    }
    // Collects what b makes mandatory through the additive lists, then asks whether this covers
    // the whole of a.
    IdentifierMenge ergaenzt;
    ergaenzeAdditivPflichtfelder(b, info.usb, ergaenzt);
    ergaenzeAdditivPflichtmengen(b, info.usb, ergaenzt);
    return enthaeltAlleIdentifier(ergaenzt, a);
}

// Has three outcomes: an empty any if the question cannot be answered, otherwise an any holding
// true or false. It cannot be answered if either set is empty or mixes usbs, or if b has an
// identifier that a does not cover.
boost::any MetaDatenartVZApp::bewertePflichtmenge(const IdentifierMenge& a, const IdentifierMenge& b) const {
    if (!habenGleichenIndex(a) || !habenGleichenIndex(b) || !enthaeltAlleIdentifier(a, b)) {
        return boost::any();
    }
    return istPflichtmengeErfuellt(a, b);
}

namespace {

// Runs the query; the conversion and lookup failures it may meet are
// answered by ersatz, anything else (memory exhaustion) passes on.
template <typename Abfrage, typename Ersatz>
boost::any mitErsatzBeiFehler(Abfrage abfrage, Ersatz ersatz) {
    // out_of_range is a logic_error and the two cast exceptions are bad_cast types, so catching
    // runtime_error alone would miss them.
    try {
        return abfrage();
    } catch (const boost::bad_any_cast&) {
    } catch (const boost::bad_lexical_cast&) {
    } catch (const std::out_of_range&) {
    } catch (const std::runtime_error&) {
    }
    // Called after the try block has ended, so an exception thrown by ersatz reaches the caller.
    // pflichtmengeAbfrage depends on this.
    return ersatz();
}

boost::any leereAntwort() { return boost::any(); }

}  // namespace

// Both keys share the same computation and differ in the form of their data: one takes and returns
// field keys, the other identifier pointers in and path names out. Parameters after the first are
// ignored.
boost::any MetaDatenartVZApp::pflichtfeldAbfrage(const std::string& schluessel,
                                                 const std::vector<boost::any>& parameter) const {
    if (parameter.empty()) return boost::any();
    if (schluessel == KEY_Pflichtfeld) {
        return mitErsatzBeiFehler(
            [&]() -> boost::any {
                // The cast demands exactly this set type; another one raises bad_any_cast and ends
                // in the empty answer.
                const IdentifierMenge a = zuIdentifierMenge(
                    boost::any_cast<const std::set<FeldSchluessel>&>(parameter[0]));
                if (!habenGleichenIndex(a)) return boost::any();
                return sammleFeldSchluessel(ermittlePflichtIdentifier(a), validierung.get());
            },
            leereAntwort);
    }
    return mitErsatzBeiFehler(
        [&]() -> boost::any {
            // The pointers from the caller are first turned into a set of identifier values, on
            // which the same checks and the same computation run as for field keys.
            const IdentifierMenge a = sammleIdentifier(
                boost::any_cast<const std::set<const IIdentifier*>&>(parameter[0]), validierung.get());
            if (!habenGleichenIndex(a)) return boost::any();
            return mitPfadNamen(ermittlePflichtIdentifier(a), validierung.get());
        },
        leereAntwort);
}

// Both keys end in bewertePflichtmenge but treat errors differently: KEY_Pflichtmenge answers a
// wrong count or failed conversion with an empty any, the other key with an exception.
boost::any MetaDatenartVZApp::pflichtmengeAbfrage(const std::string& schluessel,
                                                  const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_Pflichtmenge) {
        if (parameter.size() != 2) return boost::any();
        return mitErsatzBeiFehler(
            [&]() -> boost::any {
                using Schluessel = std::set<FeldSchluessel>;
                return bewertePflichtmenge(
                    zuIdentifierMenge(boost::any_cast<const Schluessel&>(parameter[0])),
                    zuIdentifierMenge(boost::any_cast<const Schluessel&>(parameter[1])));
            },
            leereAntwort);
    }
    if (parameter.size() != 2) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    }
    return mitErsatzBeiFehler(
        [&]() -> boost::any {
            using Zeiger = std::set<const IIdentifier*>;
            return bewertePflichtmenge(
                sammleIdentifier(boost::any_cast<const Zeiger&>(parameter[0]), validierung.get()),
                sammleIdentifier(boost::any_cast<const Zeiger&>(parameter[1]), validierung.get()));
        },
        []() -> boost::any {
            // This replacement throws instead of returning, so conversion failures surface as a
            // runtime_error and are not confused with the empty any that bewertePflichtmenge may
            // return.
            throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen muss 2 sein");
        });
}

}  // namespace palvexrules_21_0
