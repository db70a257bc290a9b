// Date-range values of fields and the overlap test over several fields.

#include <stdexcept>

#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/kontext/vergleiche.h"
#include "rules/engine/run/format_suche.h"
#include "rules/engine/string_helpers.h"
#include "rules/formats/format_definition_datum_bereich.h"
#include "rules/formats/iface/datum_mit_muster.h"
#include "rules/formats/iface/datumsbestandteil.h"
#include "rules/formats/iface/teilbekanntes_datum.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {

// The cast on a pointer yields null for a field of another format, which becomes an exception
// naming the misuse. The result refers to the definition held elsewhere; nothing is copied.
const FormatDefinitionDatumBereich& datumBereichFormat(const IMetaDataValidierung& meta, const std::string& name) {
    const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(&formatDefinitionDesFeldes(meta, name));
    if (format == nullptr) {
        throw std::runtime_error("Methode createDatumBereichFormat darf nur mit einer IFormatDefinition vom Typ "
                                 "DatumBereich aufgerufen werden.");
    }
    return *format;
}

// The part before (teil 0) or after (teil 1) the separator.
std::string bereichsTeil(const std::string& text, const std::string& trenner, int teil) {
    // Searching for an empty separator would succeed at position 0 and leave the first part empty,
    // so it is treated as not found. The whole text is then the start and the end part is empty.
    const std::string::size_type position = trenner.empty() ? std::string::npos : text.find(trenner);
    if (position == std::string::npos) {
        return teil == 0 ? text : std::string();
    }
    // Only the first separator splits. For "20140101-20140331" and "-" the position is 8: part 0
    // is the first eight characters, part 1 begins at index 9.
    return teil == 0 ? text.substr(0, position) : text.substr(position + trenner.size());
}

}  // namespace

// Splits value and pattern at the same separator, so each half of the value is read with its own
// half of the pattern. The format is looked up before the value, so a field of another format
// throws even when it is empty.
Tagesnummer RegelKontext::datumBereichTeil(const IIdentifier& feld, const std::string& muster, bool anfang) {
    const FormatDefinitionDatumBereich& format = datumBereichFormat(*meta, feld.getName());
    const std::string wert = wertText(feld);
    if (wert.empty()) {
        return keinDatum();
    }
    const int teil = anfang ? 0 : 1;
    DatumMitMuster datum(bereichsTeil(wert, format.getTrenner(), teil), bereichsTeil(muster, format.getTrenner(), teil));
    // Unknown parts are filled in before parsing, toward the beginning for the start and toward
    // the end for the end of the range. Completion and parsing must get the same reference, or the
    // two could aim at different days.
    ergaenzeTeilbekanntesDatum(datum, anfang ? DATUMSBEZUG_ANFANG : DATUMSBEZUG_ENDE);
    return zuTagesnummer(
        parseDatumErgaenzt(datum, anfang ? DATUMSBEZUG_ANFANG : DATUMSBEZUG_ENDE, meta->getVZZahl()));
}

Tagesnummer RegelKontext::datumBereichAnfang(const IIdentifier& feld, const std::string& muster) {
    return datumBereichTeil(feld, muster, true);
}

Tagesnummer RegelKontext::datumBereichEnde(const IIdentifier& feld, const std::string& muster) {
    return datumBereichTeil(feld, muster, false);
}

// Completes a single date whose parts may be partly unknown; the unnamed int has no influence. An
// empty value, or one without a known part, gives no date instead of an invented one.
Tagesnummer RegelKontext::datumVervollstaendigt(const IIdentifier& feld, bool zumAnfang, int,
                                                const std::string& muster) {
    const std::string wert = wertText(feld);
    if (wert.empty()) {
        return keinDatum();
    }
    DatumMitMuster datum(wert, muster);
    bool einTeilBekannt = false;
    for (const Datumsbestandteil* teil :
         {&Datumsbestandteil::jahr(), &Datumsbestandteil::monat(), &Datumsbestandteil::tag()}) {
        // A part counts as known only if the pattern contains it and the value states it.
        // "00.02.2016" passes through month and year, "00.00.0000" does not pass.
        if (teil->istEnthaltenIn(muster) && !istUnbekannt(datum, *teil)) {
            einTeilBekannt = true;
        }
    }
    if (!einTeilBekannt) {
        return keinDatum();
    }
    ergaenzeTeilbekanntesDatum(datum, zumAnfang ? DATUMSBEZUG_ANFANG : DATUMSBEZUG_ENDE);
    return zuTagesnummer(
        parseDatumErgaenzt(datum, zumAnfang ? DATUMSBEZUG_ANFANG : DATUMSBEZUG_ENDE, meta->getVZZahl()));
}

// Compares each range with those collected before it, so every pair is met once and the first
// overlap ends the search. Two fields matched by the same text are compared as well, and a field
// listed twice overlaps itself if its range is valid.
RegelStatus zeitraeumeUeberschneidenSich(RegelKontext& kontext, const Kombination& kombination, const Texte& texte) {
    if (texte.empty()) {
        return GILT_NICHT;
    }
    std::vector<DatumBereich> bereiche;
    for (const std::string& text : texte) {
        FeldMuster muster(text, kombination);
        kontext.begrenzeMuster(muster, false);
        const FormatDefinitionDatumBereich& format = datumBereichFormat(*kontext.getMeta(), muster.getName());
        // Doubles the single-date format into a range pattern, for example "yyyyMMdd" and "-" into
        // "yyyyMMdd-yyyyMMdd"; datumBereichTeil splits it again at the same separator.
        const std::string bereichsMuster = format.getFormat() + format.getTrenner() + format.getFormat();
        for (FeldMusterIterator iterator = muster.beginne(); iterator.isGueltig();) {
            const IdentifierImpl feld = iterator.naechstesFeld();
            // Fields without a value must be skipped here: they would yield no date, and the
            // DatumBereich constructor throws on that. The iterator has already moved on, so
            // continue does not stall the loop.
            if (kontext.feldStatus(feld) != FELD_MIT_WERT) {
                continue;
            }
            const DatumBereich bereich(kontext.datumBereichAnfang(feld, bereichsMuster),
                                       kontext.datumBereichEnde(feld, bereichsMuster), kontext.getValidationLogger());
            if (bereich.ueberschneidetEinen(bereiche)) {
                return GILT;
            }
            // Added only after the comparison; added earlier, the range would meet itself and
            // report an overlap.
            bereiche.push_back(bereich);
        }
    }
    return GILT_NICHT;
}

// Takes the field patterns as one comma-separated text. An empty text becomes an empty list, which
// the overload above answers with GILT_NICHT.
RegelStatus zeitraeumeUeberschneidenSich(RegelKontext& kontext, const Kombination& kombination,
                                         const std::string& liste) {
    return zeitraeumeUeberschneidenSich(kontext, kombination, liste.empty() ? Texte() : splitAtChar(liste, ','));
}

}  // namespace palvexrules_21_0
