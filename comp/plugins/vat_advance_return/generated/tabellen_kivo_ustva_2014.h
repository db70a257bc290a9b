#pragma once
// The constant tables of the 2014 return: descriptor, containers, format
// records, fields and the (empty) rule table. The meta-data class hands them
// to the data-kind meta object and to the field-format data.

#include "rules/formats/iface/format_records.h"
#include "rules/meta/meta_tabellen.h"

namespace kivo_ustva_2014 {

const palvexrules_21_0::DatenartDeskriptor& deskriptor();
const palvexrules_21_0::ContainerZeile* containerTabelle();
// Fills the enumeration lists first, so every reader sees them complete.
const palvexrules_21_0::FormatTabellenZeile* formatTabelle();
// Null-terminated: the one field table of the form.
const palvexrules_21_0::FeldTabellenZeile* const* feldTabellen();
// Null-terminated: one rule table that holds only its end row.
const palvexrules_21_0::RegelTabellenZeile* const* regelTabellen();
// Both null-terminated and empty for this form.
const char* const* applikationsBedingungen();
const char* const* usbIndexFelderNamen();

// The enumeration record of the field Zeitraum; its value and display lists
// are filled once, when the library loads or on the first call.
palvexrules_21_0::FormatRecordEnumeration& zeitraumFormat();

// Format records by their row in the format table.
extern const palvexrules_21_0::FormatRecordString formatZeile00;
extern const palvexrules_21_0::FormatRecordString formatZeile01;
extern const palvexrules_21_0::FormatRecordString formatZeile02;
extern const palvexrules_21_0::FormatRecordString formatZeile03;
extern const palvexrules_21_0::FormatRecordString formatZeile04;
extern const palvexrules_21_0::FormatRecordString formatZeile05;
extern const palvexrules_21_0::FormatRecordString formatZeile06;
extern const palvexrules_21_0::FormatRecordString formatZeile07;
extern const palvexrules_21_0::FormatRecordString formatZeile08;
extern const palvexrules_21_0::FormatRecordString formatZeile09;
extern const palvexrules_21_0::FormatRecordString formatZeile10;
extern const palvexrules_21_0::FormatRecordString formatZeile11;
extern const palvexrules_21_0::FormatRecordString formatZeile12;
extern const palvexrules_21_0::FormatRecordString formatZeile13;
extern const palvexrules_21_0::FormatRecordZahl formatZeile14;
extern const palvexrules_21_0::FormatRecordZahl formatZeile15;
extern const palvexrules_21_0::FormatRecordVordefiniert formatZeile16;
extern const palvexrules_21_0::FormatRecordString formatZeile17;
extern const palvexrules_21_0::FormatRecordDatum formatZeile18;
// Row 19 is zeitraumFormat().
extern const palvexrules_21_0::FormatRecordString formatZeile20;
extern const palvexrules_21_0::FormatRecordZahl formatZeile21;
extern const palvexrules_21_0::FormatRecordZahl formatZeile22;
extern const palvexrules_21_0::FormatRecordJa formatZeile23;
extern const palvexrules_21_0::FormatRecordString formatZeile24;
extern const palvexrules_21_0::FormatRecordDatum formatZeile25;

}  // namespace kivo_ustva_2014
