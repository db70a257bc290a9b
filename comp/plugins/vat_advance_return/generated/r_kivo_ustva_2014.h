#pragma once
// The rule dispatcher of the 2014 return: runs all rules of a check in their
// fixed order, or the rules of given fields through a partial checker.

#include <map>
#include <string>
#include <vector>

#include "plugins/vat_advance_return/generated/tv_check_kivo_ustva_2014.h"
#include "rules/engine/iface/identifier.h"
#include "rules/engine/run/validator_intern.h"

namespace palvexrules_21_0 {
class RegelKontext;
class ValidatorFeldData;
class ValidierungsModus;
}  // namespace palvexrules_21_0

namespace kivo_ustva_2014 {

class Meta_kivo_ustva_2014;
struct RegelDefinition;

class R_kivo_ustva_2014 : public palvexrules_21_0::IValidatorIntern {
public:
    using RegelKontext = palvexrules_21_0::RegelKontext;
    using Regeloperation = void (R_kivo_ustva_2014::*)(RegelKontext&, const std::vector<int>&);
    // A rule operation with the name its duration is logged under.
    struct Regelaufruf {
        const char* logName;
        Regeloperation regel;
    };

    // meta: the form's meta data; not owned.
    explicit R_kivo_ustva_2014(Meta_kivo_ustva_2014* meta);
    ~R_kivo_ustva_2014() override;
    R_kivo_ustva_2014(const R_kivo_ustva_2014&) = delete;
    R_kivo_ustva_2014& operator=(const R_kivo_ustva_2014&) = delete;

    void pruefeAlleRegeln(RegelKontext& kontext, const palvexrules_21_0::ValidierungsModus& modus) override;
    void pruefeTeilRegeln(RegelKontext& kontext, const palvexrules_21_0::ValidierungsModus& modus,
                          const std::map<std::string, palvexrules_21_0::IdentifierImpl>& muster) override;

    // The six rules of the top level, once per run.
    void pruefeEbeneAnmeldungssteuern(RegelKontext& kontext);
    // The 25 rules below Steuerfall, once for the present Anmeldungssteuern.
    void pruefeEbeneSteuerfall(RegelKontext& kontext);

    // Runs one rule operation and logs its duration under the log name.
    void rufeRegelAuf(RegelKontext& kontext, const Regelaufruf& aufruf, const std::vector<int>& indices);

    // The rule operations. Each evaluates its own fixed index range; the index
    // vector is the caller's and serves its logging only.
    void Erstellungsdatum_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void Name_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void Strasse_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void PLZ_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void Ort_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Df_oder_Svz(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Laenge_Kz09(RegelKontext& kontext, const std::vector<int>& indices);
    void Df_Kz09_Laenge(RegelKontext& kontext, const std::vector<int>& indices);
    void Svz_Kz09_Laenge(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Zeitraum_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Jahr_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Jahr_gleich_VZ(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Steuernummer_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz09_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz35_36_Gemeinsam(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz46_47_Gemeinsam(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz52_53_Gemeinsam(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz73_74_Gemeinsam(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz76_80_Gemeinsam(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz78_79_Gemeinsam(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz83_Gesamtsaldo_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz84_85_Gemeinsam(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz95_98_Gemeinsam(RegelKontext& kontext, const std::vector<int>& indices);
    void UStVA_Kz94_96_Gemeinsam(RegelKontext& kontext, const std::vector<int>& indices);
    void Steuernummer_Pflichtfeld_1(RegelKontext& kontext, const std::vector<int>& indices);
    void Df_Kz09_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void Df_Jahr_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void Steuernummer_Pflichtfeld_0(RegelKontext& kontext, const std::vector<int>& indices);
    void Svz_Kz09_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void Svz_Kz38_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);
    void Svz_Jahr_Pflichtfeld(RegelKontext& kontext, const std::vector<int>& indices);

private:
    // The form's identity, carried as generated code carries it; no operation reads it.
    [[maybe_unused]] const int jahr = 2014;
    const std::string jahrText = "2014";
    const std::string applikation = "kivo";
    const std::string formularFamilie = "ustva";
    const std::string generatorVersion = "2014, 11, 06, 0";
    const std::string formularVersion = "1.2.2.6.1";
    TVCheckAlle_kivo_ustva_2014 alleChecker;
    TVCheckFehler_kivo_ustva_2014 fehlerChecker;
    TVCheckHinweis_kivo_ustva_2014 hinweisChecker;
    palvexrules_21_0::ValidatorFeldData* feldData;  // generated statics; not owned
    Meta_kivo_ustva_2014* meta;                      // generated statics; not owned
};

}  // namespace kivo_ustva_2014
