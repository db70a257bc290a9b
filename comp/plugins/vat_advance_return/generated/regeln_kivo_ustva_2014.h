#pragma once
// The 31 plausibility rules of the 2014 return, one row each, and the field
// lists they test. The rule operations of R_kivo_ustva_2014 hand these rows to
// the common rule frame.

#include <string>

#include "plugins/vat_advance_return/generated/regel_definition.h"
#include "rules/engine/kontext/feld_muster.h"

namespace kivo_ustva_2014 {

// The text of a field list: occurrence texts joined by ","; the section groups
// are joined by ";", each led by its section's path entry.
const std::string& feldlisteText(Feldliste liste);

// The same lists read once, for every rule evaluation of every validator:
// a field list as occurrences, the section groups as groups.
const palvexrules_21_0::FeldMusterListe& feldliste(Feldliste liste);
const palvexrules_21_0::BereichsGruppen& bereichsgruppen();

namespace regeln {

// Mandatory fields of the top level and of the data supplier.
extern const RegelDefinition Erstellungsdatum_Pflichtfeld;
extern const RegelDefinition Name_Pflichtfeld;
extern const RegelDefinition Strasse_Pflichtfeld;
extern const RegelDefinition PLZ_Pflichtfeld;
extern const RegelDefinition Ort_Pflichtfeld;

// Mandatory fields of the three sections.
extern const RegelDefinition UStVA_Zeitraum_Pflichtfeld;
extern const RegelDefinition UStVA_Steuernummer_Pflichtfeld;
extern const RegelDefinition UStVA_Kz09_Pflichtfeld;
extern const RegelDefinition UStVA_Jahr_Pflichtfeld;
extern const RegelDefinition UStVA_Kz83_Gesamtsaldo_Pflichtfeld;
extern const RegelDefinition Steuernummer_Pflichtfeld_1;
extern const RegelDefinition Df_Kz09_Pflichtfeld;
extern const RegelDefinition Df_Jahr_Pflichtfeld;
extern const RegelDefinition Steuernummer_Pflichtfeld_0;
extern const RegelDefinition Svz_Kz09_Pflichtfeld;
extern const RegelDefinition Svz_Jahr_Pflichtfeld;
extern const RegelDefinition Svz_Kz38_Pflichtfeld;

// Boxes of the return that are entered in pairs.
extern const RegelDefinition UStVA_Kz35_36_Gemeinsam;
extern const RegelDefinition UStVA_Kz46_47_Gemeinsam;
extern const RegelDefinition UStVA_Kz52_53_Gemeinsam;
extern const RegelDefinition UStVA_Kz73_74_Gemeinsam;
extern const RegelDefinition UStVA_Kz76_80_Gemeinsam;
extern const RegelDefinition UStVA_Kz95_98_Gemeinsam;
extern const RegelDefinition UStVA_Kz94_96_Gemeinsam;
extern const RegelDefinition UStVA_Kz84_85_Gemeinsam;
extern const RegelDefinition UStVA_Kz78_79_Gemeinsam;

// Box 09 holds only the maker id when party details are given.
extern const RegelDefinition UStVA_Laenge_Kz09;
extern const RegelDefinition Df_Kz09_Laenge;
extern const RegelDefinition Svz_Kz09_Laenge;

extern const RegelDefinition UStVA_Jahr_gleich_VZ;
extern const RegelDefinition UStVA_Df_oder_Svz;

}  // namespace regeln
}  // namespace kivo_ustva_2014
