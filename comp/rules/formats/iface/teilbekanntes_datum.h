#pragma once
// Partly known dates: unknown day or month written "00", unknown year
// "0000". Reading and replacing one part's text, the rules of the
// partial-knowledge kinds, and filling unknown parts for parsing or for the
// start or end of a period.

#include <string>
#include <vector>

#include "rules/formats/iface/datum_mit_muster.h"
#include "rules/formats/iface/datumsbestandteil.h"

namespace palvexrules_21_0 {

// Partial-knowledge kinds (attribute "TeilBekanntArt").
constexpr int TEILBEKANNT_BEKANNT = 0;
constexpr int TEILBEKANNT_TAG_OPTIONAL = 1;
constexpr int TEILBEKANNT_MONAT_OPTIONAL = 2;
constexpr int TEILBEKANNT_JAHR_OPTIONAL = 3;

std::string getTeiltext(const DatumMitMuster& datum, const Datumsbestandteil& teil);
std::size_t indexDesBestandteils(const std::string& muster, char trenner,
                                 const Datumsbestandteil& teil);
bool ersetzeDatumsbestandteil(DatumMitMuster& datum, const Datumsbestandteil& teil,
                              const std::string& neuerText);
bool istUnbekannt(const DatumMitMuster& datum, const Datumsbestandteil& teil);
bool istJahrUnbekannt(const DatumMitMuster& datum);
bool ersetzeWennUnbekannt(DatumMitMuster& datum, const Datumsbestandteil& teil,
                          const std::string& neuerText);
// Day and month "01", year "2000"; each filled part is appended to ersetzt.
void ersetzeUnbekannteTeile(DatumMitMuster& datum, std::vector<Datumsbestandteil>& ersetzt);
void setzePlatzhalterZurueck(DatumMitMuster& datum, const std::vector<Datumsbestandteil>& ersetzt);
// Unknown month and day for the start or the end of the period; an unknown
// year is left alone.
void ergaenzeTeilbekanntesDatum(DatumMitMuster& datum, DatumsBezug bezug);
// The formal error id of the first rule of the kind that fails, 0 when all
// hold; an unknown kind throws std::runtime_error.
int pruefeTeilbekanntheit(const DatumMitMuster& datum, int teilBekanntArt);

}  // namespace palvexrules_21_0
