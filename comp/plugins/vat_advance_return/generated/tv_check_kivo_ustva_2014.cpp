/*
 * Decides which rules run for a given field number and starts them through the rule dispatcher.
 * One constant table links field numbers to rule operations; the error checker scans it, the hint
 * checker does nothing, and the combined checker calls both in turn. The dispatcher has to be set
 * before the first check, because without it the error checker returns without running a rule.
 */
#include "plugins/vat_advance_return/generated/tv_check_kivo_ustva_2014.h"

#include "plugins/vat_advance_return/generated/r_kivo_ustva_2014.h"

namespace kivo_ustva_2014 {

namespace {

using R = R_kivo_ustva_2014;

// The highest field number of the form.
const int kLetzteFeldNummer = 111;

// Each rule is attached only to the field it reports on; a field with two
// rules runs them in the order listed.
struct FeldRegel {
    int feldNummer;
    // Pairs the rule's name with the member function to call; both must name the same rule.
    R::Regelaufruf aufruf;
};

// The order matters only between rows with the same number: field 103 runs UStVA_Df_oder_Svz
// before Steuernummer_Pflichtfeld_1. A rule for a pair of boxes has a single row, so
// UStVA_Kz95_98_Gemeinsam runs for field 99 and for no other number.
const FeldRegel kFehlerRegeln[] = {
    {0, {"Erstellungsdatum_Pflichtfeld", &R::Erstellungsdatum_Pflichtfeld}},
    {1, {"Name_Pflichtfeld", &R::Name_Pflichtfeld}},
    {2, {"Strasse_Pflichtfeld", &R::Strasse_Pflichtfeld}},
    {3, {"PLZ_Pflichtfeld", &R::PLZ_Pflichtfeld}},
    {4, {"Ort_Pflichtfeld", &R::Ort_Pflichtfeld}},
    {49, {"UStVA_Jahr_Pflichtfeld", &R::UStVA_Jahr_Pflichtfeld}},
    {49, {"UStVA_Jahr_gleich_VZ", &R::UStVA_Jahr_gleich_VZ}},
    {50, {"UStVA_Zeitraum_Pflichtfeld", &R::UStVA_Zeitraum_Pflichtfeld}},
    {51, {"UStVA_Steuernummer_Pflichtfeld", &R::UStVA_Steuernummer_Pflichtfeld}},
    {52, {"UStVA_Laenge_Kz09", &R::UStVA_Laenge_Kz09}},
    {52, {"UStVA_Kz09_Pflichtfeld", &R::UStVA_Kz09_Pflichtfeld}},
    {58, {"UStVA_Kz35_36_Gemeinsam", &R::UStVA_Kz35_36_Gemeinsam}},
    {66, {"UStVA_Kz46_47_Gemeinsam", &R::UStVA_Kz46_47_Gemeinsam}},
    {70, {"UStVA_Kz52_53_Gemeinsam", &R::UStVA_Kz52_53_Gemeinsam}},
    {83, {"UStVA_Kz73_74_Gemeinsam", &R::UStVA_Kz73_74_Gemeinsam}},
    {85, {"UStVA_Kz76_80_Gemeinsam", &R::UStVA_Kz76_80_Gemeinsam}},
    {87, {"UStVA_Kz78_79_Gemeinsam", &R::UStVA_Kz78_79_Gemeinsam}},
    {91, {"UStVA_Kz83_Gesamtsaldo_Pflichtfeld", &R::UStVA_Kz83_Gesamtsaldo_Pflichtfeld}},
    {92, {"UStVA_Kz84_85_Gemeinsam", &R::UStVA_Kz84_85_Gemeinsam}},
    {98, {"UStVA_Kz94_96_Gemeinsam", &R::UStVA_Kz94_96_Gemeinsam}},
    {99, {"UStVA_Kz95_98_Gemeinsam", &R::UStVA_Kz95_98_Gemeinsam}},
    {102, {"Df_Jahr_Pflichtfeld", &R::Df_Jahr_Pflichtfeld}},
    {103, {"UStVA_Df_oder_Svz", &R::UStVA_Df_oder_Svz}},
    {103, {"Steuernummer_Pflichtfeld_1", &R::Steuernummer_Pflichtfeld_1}},
    {104, {"Df_Kz09_Laenge", &R::Df_Kz09_Laenge}},
    {104, {"Df_Kz09_Pflichtfeld", &R::Df_Kz09_Pflichtfeld}},
    {105, {"Svz_Jahr_Pflichtfeld", &R::Svz_Jahr_Pflichtfeld}},
    {106, {"Steuernummer_Pflichtfeld_0", &R::Steuernummer_Pflichtfeld_0}},
    {107, {"Svz_Kz09_Laenge", &R::Svz_Kz09_Laenge}},
    {107, {"Svz_Kz09_Pflichtfeld", &R::Svz_Kz09_Pflichtfeld}},
    {111, {"Svz_Kz38_Pflichtfeld", &R::Svz_Kz38_Pflichtfeld}},
};

}  // namespace

void TVCheckFehler_kivo_ustva_2014::pruefeFeld(palvexrules_21_0::RegelKontext& kontext, int feldNummer,
                                               const std::vector<int>& indices) {
    // A new field beyond 111 needs the limit raised, or its rules are skipped here. A number
    // within the limit but without a row, such as 5, passes this test and simply matches nothing
    // below.
    if (feldNummer > kLetzteFeldNummer || regeln == nullptr) {
        return;
    }
    // Scans the whole table without stopping at the first match, since a field may have a second
    // rule: 52 runs UStVA_Laenge_Kz09, then UStVA_Kz09_Pflichtfeld.
    for (const FeldRegel& eintrag : kFehlerRegeln) {
        if (eintrag.feldNummer == feldNummer) {
            regeln->rufeRegelAuf(kontext, eintrag.aufruf, indices);
        }
    }
}

// Does not read the dispatcher, so it makes no difference here whether one was set.
void TVCheckHinweis_kivo_ustva_2014::pruefeFeld(palvexrules_21_0::RegelKontext&, int, const std::vector<int>&) {}

// Both parts get the same pointer and neither owns it, so the dispatcher must outlive the checks
// run through this object.
void TVCheckAlle_kivo_ustva_2014::setRegeln(R_kivo_ustva_2014* regeln) {
    fehlerChecker.setRegeln(regeln);
    hinweisChecker.setRegeln(regeln);
}

void TVCheckAlle_kivo_ustva_2014::pruefeFeld(palvexrules_21_0::RegelKontext& kontext, int feldNummer,
                                             const std::vector<int>& indices) {
    // The limit and the null test are left to the called checker; the arguments go on unchanged.
    fehlerChecker.pruefeFeld(kontext, feldNummer, indices);
    hinweisChecker.pruefeFeld(kontext, feldNummer, indices);
}

}  // namespace kivo_ustva_2014
