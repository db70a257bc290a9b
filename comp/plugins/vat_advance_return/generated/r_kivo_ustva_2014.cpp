/*
 * Runs the plausibility rules of the 2014 return, either all of them or those attached to given
 * fields. The full run walks two tables of member pointers, first the level of the payload root
 * and then the level below it, once per instance present. The partial run translates each field
 * into its number and leaves the choice of rules to a checker that has been given this object. The
 * rule methods at the end are thin: each keeps its rule in a static object and hands it with the
 * context to werteRegelAus. Adding a rule takes a method and a table entry.
 */
#include "plugins/vat_advance_return/generated/r_kivo_ustva_2014.h"

#include <memory>
#include <stdexcept>

#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "plugins/vat_advance_return/generated/regel_rahmen.h"
#include "plugins/vat_advance_return/generated/regeln_kivo_ustva_2014.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/validierungs_modus.h"

namespace kivo_ustva_2014 {

namespace {

using R = R_kivo_ustva_2014;

// The order of each list is the order of the reported errors.
const R::Regelaufruf kEbeneAnmeldungssteuern[] = {
    {"Erstellungsdatum_Pflichtfeld", &R::Erstellungsdatum_Pflichtfeld},
    {"Name_Pflichtfeld", &R::Name_Pflichtfeld},
    {"Strasse_Pflichtfeld", &R::Strasse_Pflichtfeld},
    {"PLZ_Pflichtfeld", &R::PLZ_Pflichtfeld},
    {"Ort_Pflichtfeld", &R::Ort_Pflichtfeld},
    {"UStVA_Df_oder_Svz", &R::UStVA_Df_oder_Svz},
};

// Run once for each present instance of the payload root. The compiler does not compare the log
// name with the member pointer beside it; a mixed-up pair would run the right rule but log its
// duration under the wrong name. A method without an entry is not reached by the full run.
const R::Regelaufruf kEbeneSteuerfall[] = {
    {"UStVA_Laenge_Kz09", &R::UStVA_Laenge_Kz09},
    {"Df_Kz09_Laenge", &R::Df_Kz09_Laenge},
    {"Svz_Kz09_Laenge", &R::Svz_Kz09_Laenge},
    {"UStVA_Zeitraum_Pflichtfeld", &R::UStVA_Zeitraum_Pflichtfeld},
    {"UStVA_Jahr_Pflichtfeld", &R::UStVA_Jahr_Pflichtfeld},
    {"UStVA_Jahr_gleich_VZ", &R::UStVA_Jahr_gleich_VZ},
    {"UStVA_Steuernummer_Pflichtfeld", &R::UStVA_Steuernummer_Pflichtfeld},
    {"UStVA_Kz09_Pflichtfeld", &R::UStVA_Kz09_Pflichtfeld},
    {"UStVA_Kz35_36_Gemeinsam", &R::UStVA_Kz35_36_Gemeinsam},
    {"UStVA_Kz46_47_Gemeinsam", &R::UStVA_Kz46_47_Gemeinsam},
    {"UStVA_Kz52_53_Gemeinsam", &R::UStVA_Kz52_53_Gemeinsam},
    {"UStVA_Kz73_74_Gemeinsam", &R::UStVA_Kz73_74_Gemeinsam},
    {"UStVA_Kz76_80_Gemeinsam", &R::UStVA_Kz76_80_Gemeinsam},
    {"UStVA_Kz78_79_Gemeinsam", &R::UStVA_Kz78_79_Gemeinsam},
    {"UStVA_Kz83_Gesamtsaldo_Pflichtfeld", &R::UStVA_Kz83_Gesamtsaldo_Pflichtfeld},
    {"UStVA_Kz84_85_Gemeinsam", &R::UStVA_Kz84_85_Gemeinsam},
    {"UStVA_Kz95_98_Gemeinsam", &R::UStVA_Kz95_98_Gemeinsam},
    {"UStVA_Kz94_96_Gemeinsam", &R::UStVA_Kz94_96_Gemeinsam},
    {"Steuernummer_Pflichtfeld_1", &R::Steuernummer_Pflichtfeld_1},
    {"Df_Kz09_Pflichtfeld", &R::Df_Kz09_Pflichtfeld},
    {"Df_Jahr_Pflichtfeld", &R::Df_Jahr_Pflichtfeld},
    {"Steuernummer_Pflichtfeld_0", &R::Steuernummer_Pflichtfeld_0},
    {"Svz_Kz09_Pflichtfeld", &R::Svz_Kz09_Pflichtfeld},
    {"Svz_Kz38_Pflichtfeld", &R::Svz_Kz38_Pflichtfeld},
    {"Svz_Jahr_Pflichtfeld", &R::Svz_Jahr_Pflichtfeld},
};

// The payload root; this form has one instance of it.
const char* const kAnmeldungssteuern = "Anmeldungssteuern";
// Upper limit of a loop that counts instances from 1, not from 0.
const int kAnzahlAnmeldungssteuern = 1;

// Builds the exception and leaves the throw to the caller, so that the switch branches visibly end
// there. For the value 7 the text is "Regelart 7 wird nicht unterstuetzt."
std::runtime_error regelartNichtUnterstuetzt(int regelart) {
    return std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
}

}  // namespace

// The checkers receive the address of this object, so it has to stay where it is for as long as
// they are used. The meta data is kept as a plain pointer and must outlive the object. Fetching
// the field data here builds it if this is the first call.
R_kivo_ustva_2014::R_kivo_ustva_2014(Meta_kivo_ustva_2014* meta) : feldData(getFeldData()), meta(meta) {
    alleChecker.setRegeln(this);
    fehlerChecker.setRegeln(this);
    hinweisChecker.setRegeln(this);
}

R_kivo_ustva_2014::~R_kivo_ustva_2014() = default;

// Runs whole levels regardless of which fields were filled in; the rules themselves decide what to
// report. Errors of the root level come before those of the level below.
void R_kivo_ustva_2014::pruefeAlleRegeln(RegelKontext& kontext, const palvexrules_21_0::ValidierungsModus& modus) {
    switch (modus.regelart) {
        case palvexrules_21_0::FEHLER:
        case palvexrules_21_0::ALLE:
            // Every rule of this form is an error rule.
            pruefeEbeneAnmeldungssteuern(kontext);
            pruefeEbeneSteuerfall(kontext);
            return;
        // A valid mode with nothing to do, since the form has no hint rules. It must not fall into
        // the default branch, which throws.
        case palvexrules_21_0::HINWEIS:
            return;
        default:
            throw regelartNichtUnterstuetzt(modus.regelart);
    }
}

// The checker is chosen before the fields are looked at, so an unsupported mode throws even when
// the map is empty. It is created anew for each call and released at the end, also when a rule
// throws.
void R_kivo_ustva_2014::pruefeTeilRegeln(RegelKontext& kontext, const palvexrules_21_0::ValidierungsModus& modus,
                                         const std::map<std::string, palvexrules_21_0::IdentifierImpl>& muster) {
    std::unique_ptr<palvexrules_21_0::ITeilValidierungChecker> checker;
    switch (modus.regelart) {
        case palvexrules_21_0::FEHLER: {
            auto fehler = std::make_unique<TVCheckFehler_kivo_ustva_2014>();
            // Has to happen while the pointer still has the concrete type, and before the first
            // pruefeFeld, because the checker needs the object whose rules it runs.
            fehler->setRegeln(this);
            checker = std::move(fehler);
            break;
        }
        case palvexrules_21_0::HINWEIS: {
            auto hinweis = std::make_unique<TVCheckHinweis_kivo_ustva_2014>();
            hinweis->setRegeln(this);
            checker = std::move(hinweis);
            break;
        }
        case palvexrules_21_0::ALLE: {
            auto alle = std::make_unique<TVCheckAlle_kivo_ustva_2014>();
            alle->setRegeln(this);
            checker = std::move(alle);
            break;
        }
        default:
            throw regelartNichtUnterstuetzt(modus.regelart);
    }
    const palvexrules_21_0::IMetaDataValidierung& metaView = *meta->getMetaDataValidierung();
    // Fields are visited in the key order of the map, so errors here can come in another order
    // than in the full run. A rule attached to several fields is not filtered out in this loop.
    for (const auto& eintrag : muster) {
        const palvexrules_21_0::IdentifierImpl& feld = eintrag.second;
        // For example, Kz09_0 gives 52. A name the view does not know throws
        // FeldInRegelMengeNichtDefiniertException, and the remaining fields are then not checked.
        const int feldNummer = metaView.getValidierung(feld.getName());
        std::vector<int> indices = feld.getIndices();
        checker->pruefeFeld(kontext, feldNummer, indices);
    }
}

// Runs once with index 0 and without asking whether the area occurs, so the mandatory-field rules
// are evaluated even for a return that lacks it.
void R_kivo_ustva_2014::pruefeEbeneAnmeldungssteuern(RegelKontext& kontext) {
    std::vector<int> indices{0};
    for (const Regelaufruf& aufruf : kEbeneAnmeldungssteuern) {
        rufeRegelAuf(kontext, aufruf, indices);
    }
}

void R_kivo_ustva_2014::pruefeEbeneSteuerfall(RegelKontext& kontext) {
    // Asked first with instance 0; a GILT_NICHT ends the level before the loop. Any other result
    // lets it go on.
    if (kontext.bereichsFeldVorhanden(kAnmeldungssteuern, 0, 0) == palvexrules_21_0::GILT_NICHT) {
        return;
    }
    for (int instanz = 1; instanz <= kAnzahlAnmeldungssteuern; ++instanz) {
        if (kontext.bereichsFeldVorhanden(kAnmeldungssteuern, instanz, 0) == palvexrules_21_0::GILT_NICHT) {
            continue;
        }
        // With the single instance of this form the vector is {1}, and the 25 rules of the table
        // run once.
        std::vector<int> indices{instanz};
        for (const Regelaufruf& aufruf : kEbeneSteuerfall) {
            rufeRegelAuf(kontext, aufruf, indices);
        }
    }
}

// Both full-run levels call their rules through here, so each of those calls is timed. If a rule
// throws, the exception goes on to the caller and no duration is logged.
void R_kivo_ustva_2014::rufeRegelAuf(RegelKontext& kontext, const Regelaufruf& aufruf, const std::vector<int>& indices) {
    palvexrules_21_0::ValidationLogger& logger = kontext.getValidationLogger();
    const auto start = logger.getZeitstempel();
    (this->*aufruf.regel)(kontext, indices);
    // The checkers may hand an occurrence without indices; 0 then stands in.
    logger.logDauerMitName(aufruf.logName, indices.empty() ? 0 : indices.front(), start);
}

// Pattern for all rule methods below. The static object is built on the first call and then shared
// by all instances of the class; the language makes this initialisation thread-safe and repeats it
// if it throws. The indices stay unnamed because werteRegelAus takes only context and rule, but
// the parameter is needed: the tables hold all rules under one pointer type.
void R::Erstellungsdatum_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Erstellungsdatum_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::Name_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Name_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::Strasse_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Strasse_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::PLZ_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::PLZ_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::Ort_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Ort_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

// Last rule of the root level, so its error follows those of the five mandatory fields.
void R::UStVA_Df_oder_Svz(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Df_oder_Svz);
    werteRegelAus(kontext, regel);
}

// From here on the methods belong to kEbeneSteuerfall and stand in the order of that table. The
// order of the methods has no effect; only the table decides when a rule runs.
void R::UStVA_Laenge_Kz09(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Laenge_Kz09);
    werteRegelAus(kontext, regel);
}

void R::Df_Kz09_Laenge(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Df_Kz09_Laenge);
    werteRegelAus(kontext, regel);
}

void R::Svz_Kz09_Laenge(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Svz_Kz09_Laenge);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Zeitraum_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Zeitraum_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Jahr_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Jahr_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Jahr_gleich_VZ(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Jahr_gleich_VZ);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Steuernummer_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Steuernummer_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Kz09_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz09_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Kz35_36_Gemeinsam(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz35_36_Gemeinsam);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Kz46_47_Gemeinsam(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz46_47_Gemeinsam);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Kz52_53_Gemeinsam(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz52_53_Gemeinsam);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Kz73_74_Gemeinsam(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz73_74_Gemeinsam);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Kz76_80_Gemeinsam(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz76_80_Gemeinsam);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Kz78_79_Gemeinsam(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz78_79_Gemeinsam);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Kz83_Gesamtsaldo_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz83_Gesamtsaldo_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Kz84_85_Gemeinsam(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz84_85_Gemeinsam);
    werteRegelAus(kontext, regel);
}

// Comes before the rule for 94 and 96 in the table too. The entries are not sorted by number, and
// sorting them would change the order of the reported errors.
void R::UStVA_Kz95_98_Gemeinsam(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz95_98_Gemeinsam);
    werteRegelAus(kontext, regel);
}

void R::UStVA_Kz94_96_Gemeinsam(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::UStVA_Kz94_96_Gemeinsam);
    werteRegelAus(kontext, regel);
}

// The table runs this rule before Steuernummer_Pflichtfeld_0, with two other rules in between. The
// suffix tells two separate rule definitions apart, so neither method can stand in for the other.
void R::Steuernummer_Pflichtfeld_1(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Steuernummer_Pflichtfeld_1);
    werteRegelAus(kontext, regel);
}

void R::Df_Kz09_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Df_Kz09_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::Df_Jahr_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Df_Jahr_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::Steuernummer_Pflichtfeld_0(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Steuernummer_Pflichtfeld_0);
    werteRegelAus(kontext, regel);
}

void R::Svz_Kz09_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Svz_Kz09_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

void R::Svz_Kz38_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Svz_Kz38_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

// Last entry of the table, so its error closes the report of a full run.
void R::Svz_Jahr_Pflichtfeld(RegelKontext& kontext, const std::vector<int>&) {
    static const GeleseneRegel regel(regeln::Svz_Jahr_Pflichtfeld);
    werteRegelAus(kontext, regel);
}

}  // namespace kivo_ustva_2014
