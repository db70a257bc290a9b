/*
 * Copies the properties of a field's data item into the local variables, where texts can pick them
 * up. beginIteration chooses the mode from the parameters; until it has run, an instance passes
 * names through. For each field, beginField walks the item's properties, asks getExportSchluessel
 * for the variable's name and stores the value by its type. In mapping mode that name comes from a
 * constant table that the instances share. A property without a name or with an unsupported type
 * is logged and skipped, and the others are still published.
 */
#include "kivoyel2/print/iterators/property_publisher_attendant.h"

#include <memory>
#include <new>
#include <utility>

#include "kivoyel2/print/druck_log.h"
#include "util/string_utils.h"

namespace kivo::print2 {
namespace {

using druck_log::Stufe;

void log(Stufe stufe, int nummer, const std::string& text) { druck_log::zeile(stufe, __FILE__, nummer, text); }

// The caller holds the returned object and calls ende() itself at the regular end. The early
// returns in beginField skip that call on purpose of the trace: no exit is reported for a field
// that was not processed.
druck_log::Spur spur(const char* operation) {
    return druck_log::Spur(std::string("PropertyPublisherAttendant::") + operation);
}

// A local static is built on first use, so the prefix is ready whenever the table's initialiser
// asks for it, whatever the order of start-up.
const std::string& feldPraefix() {
    static const std::string praefix = "feld.";
    return praefix;
}

}  // namespace

PropertyPublisherAttendant::PropertyPublisherAttendant() : exportModus(DURCHREICHEN) {}

PropertyPublisherAttendant::~PropertyPublisherAttendant() = default;

void PropertyPublisherAttendant::beginIteration(FormatState*, FormatTemplateInstanceAbstract*) {
    const auto trace = spur("beginIteration");
    std::string modus;
    // Case is ignored but blanks are not trimmed: "mapping" selects the mapping, "MAPPING " does
    // not. A missing parameter also ends in pass-through.
    if (getParameters().getStringVariable("exportModus", modus) && util::toUpper(modus) == "MAPPING") {
        exportModus = MAPPING;
        initMapping();
    } else {
        // Set again although the constructor did so, because an instance that ran in mapping mode
        // before would otherwise keep that mode.
        exportModus = DURCHREICHEN;
    }
    trace.ende();
}

// The result is dropped; the call only has the table built before the first field arrives.
// getExportSchluessel would build it on demand too.
void PropertyPublisherAttendant::initMapping() { exportSchluesselTabelle(); }

const std::map<std::string, std::string>& PropertyPublisherAttendant::exportSchluesselTabelle() {
    // The language runs this initialiser once: threads that arrive meanwhile wait until the map is
    // complete. As it is const from then on, lookups need no lock.
    static const std::map<std::string, std::string> tabelle = [] {
        const std::pair<const char*, const char*> zeilen[] = {
            {DataItemSetKivoData2::PROPERTY_FELDKENNUNG, "kennung"},
            {DataItemSetKivoData2::PROPERTY_KENNZAHL, "kennzahl"},
            {DataItemSetKivoData2::PROPERTY_KENNZAHL_IGNORIERT, "kennzahlIgnoriert"},
            {DataItemSetKivoData2::PROPERTY_LFDNR_VORDRUCK, "lfdnrvordruck"},
            {DataItemSetKivoData2::PROPERTY_MZI, "mzi"},
            {DataItemSetKivoData2::PROPERTY_SACHBEREICH, "sachbereich"},
            {DataItemSetKivoData2::PROPERTY_SONDERDRUCK, "sonderdruck"},
            {DataItemSetKivoData2::PROPERTY_UNTERSACHBEREICH, "untersachbereich"},
            {DataItemSetKivoData2::PROPERTY_WERT, "wert"},
            {DataItemSetKivoData2::PROPERTY_FORMAT, "format"},
            {DataItemSetKivoData2::PROPERTY_ANZAHLNACHKOMMASTELLEN, "anzahlNachkommastellen"},
            {DataItemSetKivoData2::PROPERTY_FELDFORMAT, "feldformat.wird.nicht.exportiert"},
            {DataItemSetKivoData2::PROPERTY_ERSTE_SEITE_FELD, "ersteSeiteFeld.wird.nicht.exportiert"},
        };
        std::map<std::string, std::string> neu;
        for (const auto& [property, kurzname] : zeilen) {
            // PROPERTY_WERT, for instance, becomes "feld.wert". emplace keeps the first entry if a
            // property were listed twice.
            neu.emplace(property, feldPraefix() + kurzname);
        }
        return neu;
    }();
    return tabelle;
}

// schluessel is written only when the result is true; on false the caller's text stays as it was.
bool PropertyPublisherAttendant::getExportSchluessel(const std::string& name, std::string& schluessel) {
    switch (exportModus) {
        case DURCHREICHEN:
            schluessel = name;
            return true;
        case MAPPING: {
            const std::map<std::string, std::string>& tabelle = exportSchluesselTabelle();
            const auto zeile = tabelle.find(name);
            if (zeile == tabelle.end() || zeile->second.empty()) {
                return false;
            }
            schluessel = zeile->second;
            return true;
        }
        // exportModus is a plain int that derived classes can set, so values besides the two modes
        // can get here. They are refused, and beginField then skips the property.
        default:
            log(Stufe::FATAL, __LINE__, util::formatString(512, "Unbekannter Exportmodus: %d", exportModus));
            return false;
    }
}

void PropertyPublisherAttendant::beginField(FormatState* fs, FormatTemplateInstanceAbstract*, DataField* daten) {
    const auto trace = spur("beginField");
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (!fs->getVariables(lokal, GUELTIGKEIT_LOKAL) || !lokal) {
        return;
    }
    // The cast gives null for a plain DataField and for a null pointer, so both end at the error
    // below.
    const auto* feld = dynamic_cast<const DataItemDataField*>(daten);
    const BaseIntrusivePtr<AbstractDataItem> item = feld != nullptr ? feld->getDataItem() : nullptr;
    if (!item) {
        log(Stufe::ERROR, __LINE__,
            "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API "
            "benutzt werden!");
        return;
    }
    // The iterator belongs to this method and is freed on leaving it. If there is none, nothing is
    // published and the trace still ends normally.
    const std::unique_ptr<PropertyInfoIterator> properties(item->createPropertyIterator());
    while (properties && properties->weiter()) {
        std::string name;
        PropertyWert wert;
        properties->getProperty(name, wert);
        std::string schluessel;
        if (!getExportSchluessel(name, schluessel)) {
            log(Stufe::ERROR, __LINE__,
                util::formatString(512,
                                   "Fehlende Information, worunter die Property [%s] veroeffentlicht werden soll - "
                                   "wird ignoriert",
                                   name.c_str()));
            continue;
        }
        // get_if returns null for a type the value does not hold, so the chain tries string, int
        // and unsigned in turn. Anything else, such as a double 1.5, gets a warning and no
        // variable.
        if (const auto* text = std::get_if<std::string>(&wert)) {
            lokal->setStringVariable(schluessel, *text);
        } else if (const auto* zahl = std::get_if<int>(&wert)) {
            lokal->setIntVariable(schluessel, *zahl);
        } else if (const auto* natuerlich = std::get_if<unsigned int>(&wert)) {
            lokal->setUnsignedVariable(schluessel, *natuerlich);
        } else {
            log(Stufe::WARN, __LINE__, util::formatString(1024, "Property nicht exportiert: %s", name.c_str()));
        }
    }
    trace.ende();
}

BaseObject* AllocatorPropertyPublisherAttendant::createInstance() {
    // With nothrow, a failed allocation yields null instead of an exception, so the caller has to
    // check the result.
    return new (std::nothrow) PropertyPublisherAttendant();
}

}  // namespace kivo::print2
