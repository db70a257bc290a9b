/*
 * Answers which target fields a transfer needs and which values it fills in, from a registered
 * definition or from last year's data. Definitions and validators are stored in a table by name,
 * from which pruefeZielfelder and berechneEinfuelldaten fetch their entry. Both unpack untyped
 * parameters with fixed error texts, check the input, and then run the mapping definitions that
 * apply to the field names present. berechneEinfuelldatenAusVorjahr uses no table and maps each
 * acceptable value onto the same occurrence. The returned groups hold raw pointers, which the
 * caller frees, for instance with loescheZuordnungen.
 */
#include "rules/meta/uebertragungs_register.h"

#include <memory>
#include <stdexcept>

#include "rules/engine/daten_pruefung.h"
#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/defdaten_steuernummer.h"
#include "rules/engine/iface/ergebnis.h"
#include "rules/engine/iface/logger.h"
#include "rules/formats/iface/transfer_pruefung.h"
#include "rules/meta/dorv_ergebnis_impl.h"
#include "rules/meta/dorv_logger_impl.h"
#include "rules/meta/iface/meta_data_validierung.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/iface/uebertragungs_definition.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/meta_schluessel.h"
#include "rules/meta/zuordnungs_aufbau.h"

namespace palvexrules_21_0 {

namespace {

// Umlauts are written as single-byte escapes. A literal is split where the next letter is a hex
// digit, as in \xFC followed by "b", because the escape would otherwise swallow it.
const char* const ersterFehlt =
    "Der erste zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebene Parameter muss die Quellfelder enthalten "
    "und darf nicht empty sein.";
const char* const werteTyp =
    "Die zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebenen Parameter m\xFCssen vom Typ "
    "std::map<PIIdentifier, std::string> sein.";
const char* const nichtNull = "Die zum Schl\xFCssel \xFC" "bergebenen Parameter d\xFCrfen nicht null sein.";

std::string parameterText(const char* nummer, const std::string& rest) {
    return std::string("Der ") + nummer + " zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebene Parameter " + rest;
}

// The reference points into the table and ends when the same name is registered again, since that
// erases the entry.
const UebertragungsEintrag& eintragFuer(const Uebertragungsregister& register_, const std::string& name) {
    auto gefunden = register_.find(name);
    if (gefunden == register_.end()) {
        throw std::runtime_error("F\xFCr die Datenart '" + name + "' ist keine \xDC" "bertragung registriert.");
    }
    return gefunden->second;
}

template <typename T>
bool haeltNull(const boost::any& wert) {
    // A value of another type also gives false here, so that lese can report it with its own type
    // message.
    const T* zeiger = boost::any_cast<T>(&wert);
    return zeiger != nullptr && *zeiger == nullptr;
}

template <typename T>
T lese(const boost::any& wert, const std::string& fehlertext) {
    // The match is exact: a pointer to a derived class, or one differing in const, counts as a
    // wrong type.
    const T* zeiger = boost::any_cast<T>(&wert);
    if (zeiger == nullptr) throw std::runtime_error(fehlertext);
    return *zeiger;
}

// Last year's value does not fit this data kind: unknown field, invalid
// value, indices or sub-area number outside the field's limits.
bool istNichtUebernehmbar(const IIdentifier& id, const std::string& wert,
                          const MetaDatenartVZApp& datenart, IDefdatenSteuernummer* defdaten) {
    const IMetaFeld* feld = getMetaFeldByName(id.getName(), datenart);
    if (feld == nullptr) return true;
    try {
        // boost::any keeps the static type, so the pointer is made const before it is boxed.
        const IDefdatenSteuernummer* kontext = defdaten;
        // The result is ignored; only a runtime_error marks the value as invalid. Other exceptions
        // pass through to the caller.
        feld->getWertParams(feld_schluessel::KEY_Validierung, {boost::any(wert), boost::any(kontext)});
    } catch (const std::runtime_error&) {
        return true;
    }
    const auto& ebenen =
        boost::any_cast<const PfadeUndMaxIndices&>(feld->getWert(feld_schluessel::KEY_PfadeUndMaxIndices));
    const std::vector<int>& indizes = id.getIndices();
    // Also keeps the loop below from reading past the end of the levels.
    if (indizes.size() != ebenen.size()) return true;
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        // Indices count from 1 up to and including the limit. With limits 1 and 3, {1,3} passes
        // while {1,4} and {0,1} are refused.
        if (indizes[i] < 1 || indizes[i] > ebenen[i].second) return true;
    }
    const MetaDataValidierungIntern& sicht = *datenart.getMetaDataValidierung();
    // A name starting with "/" is turned into the unique name before the limit is looked up; other
    // names are used as they are.
    const std::string name =
        (!id.getName().empty() && id.getName()[0] == '/') ? sicht.getUniqueName(id.getName()) : id.getName();
    const long maxUsb = sicht.getMaxUsb(name);
    // A limit of -2 accepts only the sub-area number -2. With a limit of 3, the numbers 1 to 3
    // pass and -2 is refused.
    if (maxUsb == -2) return id.getUsb() != -2;
    return id.getUsb() < 1 || id.getUsb() > maxUsb;
}

}  // namespace

Uebertragungsregister& getUebertragungsregister() {
    // Constructed on the first call, so code that registers during static initialisation finds a
    // ready table.
    static Uebertragungsregister register_;
    return register_;
}

void registriereUebertragung(IUebertragungsDefinition* definition, IZRValidator* validator) {
    Uebertragungsregister& register_ = getUebertragungsregister();
    const std::string name = definition->getName();
    // emplace keeps an existing entry, so the old one must go first for the latest registration to
    // win.
    register_.erase(name);
    register_.emplace(name, UebertragungsEintrag{definition, validator});
}

std::string registerName(const IMetaDataValidierung& sicht) {
    // The name joins the data kind with its assessment period or its application version,
    // depending on isVZbasiert. Registered definitions must report the same form to be found.
    return sicht.getDatenart() + "-" + (sicht.isVZbasiert() ? sicht.getVZ() : sicht.getAppVersion());
}

// Returns true in two cases: the check counted something under 1, and then no fields are
// collected, or at least one definition applied. False means that no definition matches a field
// name in the data.
bool pruefeZielfelder(const Uebertragungsregister& register_, const std::string& name,
                      const std::vector<boost::any>& parameter, std::set<const IIdentifier*>& ergebnis) {
    if (parameter.size() != 2 && parameter.size() != 3) {
        throw std::runtime_error("Anzahl der zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebenen Parameter "
                                 "muss zwei oder drei sein.");
    }
    const std::string zweiterFehlt = parameterText(
        "zweite", "muss eine Instanz von IErgebnis enthalten und darf nicht null sein.");
    // A null pointer is as absent as an empty parameter.
    if (parameter[0].empty() || haeltNull<IDaten*>(parameter[0])) throw std::runtime_error(ersterFehlt);
    if (parameter[1].empty() || haeltNull<IErgebnis*>(parameter[1])) throw std::runtime_error(zweiterFehlt);
    IDaten* daten = lese<IDaten*>(parameter[0], parameterText("erste", "muss vom Typ IDaten* sein."));
    IErgebnis* ergebnisse =
        lese<IErgebnis*>(parameter[1], parameterText("zweite", "muss vom Typ IErgebnis* sein."));
    // Two parameters, or a third holding a null ILogger*, both lead to a null logger in the
    // wrapper.
    ILogger* logger = parameter.size() == 3
                          ? lese<ILogger*>(parameter[2],
                                           parameterText("dritte", "muss vom Typ const ILogger* sein."))
                          : nullptr;

    DorvErgebnisImpl ergebnisHuelle(ergebnisse);
    DorvLoggerImpl loggerHuelle(logger);
    const UebertragungsEintrag& eintrag = eintragFuer(register_, name);
    const ValidierungsModus modus = getStandardValidierungsModus();
    eintrag.validator->checkAll(*daten, getLeereApplikationsbedingungen(), ergebnisHuelle, modus,
                                loggerHuelle);
    if (ergebnisHuelle.getAnzahl(1) > 0) return true;

    std::set<std::string> namen;
    sammleFeldnamen(*daten, namen);
    bool angewendet = false;
    for (const Zuordnungsdefinition* definition : eintrag.definition->getZuordnungsdefinitionen()) {
        if (!istAnwendbar(*definition, namen)) continue;
        angewendet = true;
        for (const IIdentifier* feld : definition->getBenoetigteZielfelder()) {
            // The set compares addresses, so without this test equal target fields from two
            // definitions would both be entered. Entries the caller already had in the set count
            // too.
            if (!enthaeltGleichenIdentifier(ergebnis, *feld)) ergebnis.insert(feld);
        }
    }
    return angewendet;
}

void pruefeWerteGegenDefinition(const IUebertragungsDefinition& definition, const WerteMap& quellWerte,
                                const WerteMap& zielWerte) {
    // Both checks below take the source data kind, even the one for the target values, so nothing
    // can be checked without it.
    const IMetaDatenartVZApp* quelle = definition.getQuellDatenart();
    if (quelle == nullptr) {
        throw std::runtime_error("Die \xDC" "bertragung '" + definition.getName() +
                                 "' nennt keine Quelldatenart.");
    }
    pruefeWertBeimSetzen(&quellWerte, quelle);
    pruefeWertBeimSetzenInZieldatenart(&zielWerte, quelle);
}

ZuordnungsGruppenListe berechneEinfuelldaten(const Uebertragungsregister& register_,
                                             const std::string& name,
                                             const std::vector<boost::any>& parameter) {
    if (parameter.size() != 2) {
        throw std::runtime_error("Anzahl der zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebenen Parameter "
                                 "muss 2 sein");
    }
    if (parameter[0].empty()) throw std::runtime_error(ersterFehlt);
    if (parameter[1].empty()) {
        throw std::runtime_error(parameterText("zweite", "muss die Zielfelder enthalten und darf nicht empty sein."));
    }
    WerteMap quellWerte;
    WerteMap zielWerte;
    // Both maps are keyed by content from here on, independent of the caller's pointers.
    leseWerteParameter(parameter, 0, werteTyp, quellWerte);
    leseWerteParameter(parameter, 1, werteTyp, zielWerte);
    const UebertragungsEintrag& eintrag = eintragFuer(register_, name);
    // Runs before any definition, so a throw here leaves nothing to free.
    pruefeWerteGegenDefinition(*eintrag.definition, quellWerte, zielWerte);

    std::set<std::string> namen;
    sammleSchluesselnamen(quellWerte, namen);
    ZuordnungsGruppenListe ergebnis;
    try {
        for (const Zuordnungsdefinition* definition : eintrag.definition->getZuordnungsdefinitionen()) {
            // Only source names decide; the target values do not make a definition apply.
            if (!istAnwendbar(*definition, namen)) continue;
            std::unique_ptr<std::vector<ZuordnungsEintrag>> eintraege =
                definition->erzeugeEintraege(quellWerte, zielWerte, *eintrag.definition);
            if (eintraege == nullptr) continue;
            // The group is appended before it is filled, so mappings already placed in it are
            // reached by the cleanup when building throws.
            ergebnis.emplace_back();
            baueMetaZuordnungen(*eintraege, quellWerte, ergebnis.back());
            // Groups without mappings are dropped, so every group returned holds at least one.
            if (ergebnis.back().empty()) ergebnis.pop_back();
        }
    } catch (...) {
        loescheZuordnungen(ergebnis);
        throw;
    }
    return ergebnis;
}

ZuordnungsGruppenListe berechneEinfuelldatenAusVorjahr(const MetaDatenartVZApp& datenart,
                                                       const std::vector<boost::any>& parameter) {
    using WerteZeiger = IdentifierWerte*;
    if (parameter.size() != 4) {
        throw std::runtime_error("Anzahl der zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebenen Parameter "
                                 "muss 4 sein");
    }
    // All four are tested for emptiness before any type, so an empty one wins over a wrong type in
    // another position.
    for (const boost::any& wert : parameter) {
        if (wert.empty()) throw std::runtime_error(nichtNull);
    }
    // Only the data and the map for refused values must be non-null; the second and third
    // parameter may hold null pointers of the right type.
    if (haeltNull<IDaten*>(parameter[0]) || haeltNull<WerteZeiger>(parameter[3])) {
        throw std::runtime_error(nichtNull);
    }
    IDaten* daten = lese<IDaten*>(parameter[0], parameterText("erste", "muss vom Typ IDaten* sein."));
    // Checks the type only; the value is not kept.
    lese<WerteZeiger>(parameter[1], parameterText("zweite", "muss vom Typ std::map<PIIdentifier, std::string>* sein."));
    IDefdatenSteuernummer* defdaten = lese<IDefdatenSteuernummer*>(
        parameter[2], parameterText("dritte", "muss vom Typ IDefdatenSteuernummer* sein."));
    WerteZeiger nichtUebernommen = lese<WerteZeiger>(
        parameter[3], parameterText("vierte", "muss vom Typ std::map<PIIdentifier, std::string>* sein."));

    ZuordnungsGruppenListe ergebnis;
    try {
        std::unique_ptr<IDatenIterator> iterator(daten->createIterator());
        for (; iterator->isGueltig(); iterator->weiter()) {
            const IIdentifier& id = iterator->getIdentifier();
            const std::string wert = daten->getWert(&id);
            if (istNichtUebernehmbar(id, wert, datenart, defdaten)) {
                // The key is the address of the data's own identifier, so the caller may use this
                // map only while the data lives. An address already present keeps its old value.
                nichtUebernommen->emplace(&id, wert);
                continue;
            }
            IdentifierBesitz quelle;
            // Source and target each get their own clone, because the mapping deletes the
            // identifiers of both sides. For A[1] with "x" the result is source A[1] and target
            // A[1] with text "x".
            quelle.add(id.clone());
            IdentifierBesitz ziele;
            ziele.add(id.clone());
            ZieleinheitBesitz ziel;
            ziel.add(ziele, wert);
            // The user is not asked, and each mapping carries group number 1.
            std::unique_ptr<const IMetaZuordnung> zuordnung(erzeugeZuordnung(quelle, ziel, false, 1));
            // Each mapping forms a group of its own. The smart pointer lets go only after
            // push_back has succeeded, so a throw frees the mapping once.
            ergebnis.push_back({zuordnung.get()});
            zuordnung.release();
        }
    } catch (...) {
        // Frees the mappings built so far; entries already written to the caller's map of refused
        // values stay there.
        loescheZuordnungen(ergebnis);
        throw;
    }
    return ergebnis;
}

bool istZuordnungsSchluessel(const std::string& schluessel) {
    using namespace datenart_schluessel;
    // Joined on the first call and reused by later ones.
    static const std::string alle = KEY_MetaFeld + "#" + KEY_ZielDatenart + "#" + KEY_QuellDatenarten + "#" +
                                    KEY_ZuordnungEinfuelldaten + "#" + KEY_ZuordnungBenoetigteZielFelder +
                                    "#" + KEY_ZuordnungQuellfelder + "#" +
                                    KEY_ZuordnungReferenzierteQuellfelder;
    return alle.find(schluessel) != std::string::npos;
}

}  // namespace palvexrules_21_0
