#include "rules/formats/iface/validator_feld_data.h"

#include <memory>
#include <stdexcept>

#include "rules/engine/string_helpers.h"
#include "rules/formats/format_definition_datum.h"
#include "rules/formats/format_definition_datum_bereich.h"
#include "rules/formats/format_definition_ja.h"
#include "rules/formats/format_definition_string.h"
#include "rules/formats/format_definition_vordefiniert.h"
#include "rules/formats/format_definition_zahl.h"
#include "rules/meta/meta_tabellen.h"

namespace palvexrules_21_0 {

namespace {

template <typename Record>
const Record& record(const FormatTabellenZeile& zeile) {
    return *static_cast<const Record*>(zeile.record);
}

std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(const FormatTabellenZeile& zeile) {
    switch (zeile.art) {
        case FormatArt::Zahl:
            return std::make_unique<FormatDefinitionZahl>(record<FormatRecordZahl>(zeile));
        case FormatArt::String:
            return std::make_unique<FormatDefinitionString>(record<FormatRecordString>(zeile));
        case FormatArt::Datum:
            return std::make_unique<FormatDefinitionDatum>(record<FormatRecordDatum>(zeile));
        case FormatArt::DatumBereich:
            return std::make_unique<FormatDefinitionDatumBereich>(
                record<FormatRecordDatumBereich>(zeile));
        case FormatArt::Ja:
            return std::make_unique<FormatDefinitionJa>(record<FormatRecordJa>(zeile));
        case FormatArt::JaNein:
            return std::make_unique<FormatDefinitionJaNein>(record<FormatRecordJaNein>(zeile));
        case FormatArt::Vordefiniert:
            return std::make_unique<FormatDefinitionVordefiniert>(
                record<FormatRecordVordefiniert>(zeile));
        case FormatArt::Enumeration:
            return std::make_unique<FormatDefinitionString>(record<FormatRecordEnumeration>(zeile));
        default:
            return std::make_unique<FormatDefinitionString>(
                static_cast<FormatRecordOffeneEnumeration>(zeile.record));
    }
}

}  // namespace

void createFormatDefinitionen(ValidatorFeldData& feldData, const FormatTabellenZeile* formatTabelle) {
    if (formatTabelle == nullptr || formatTabelle->record == nullptr) return;
    for (const FormatTabellenZeile* zeile = formatTabelle; zeile->record != nullptr; ++zeile) {
        if (zeile->art > FormatArt::NichtAbgeschlosseneEnumeration) return;
        IFormatDefinition*& eintrag = feldData.formatMap_[zeile->record];
        // A record listed twice keeps one definition.
        if (eintrag == nullptr) eintrag = erzeugeFormatDefinition(*zeile).release();
    }
}

ValidatorFeldData::ValidatorFeldData(const FormatTabellenZeile* formatTabelle,
                                     const FeldTabellenZeile* const* feldTabellen) {
    try {
        createFormatDefinitionen(*this, formatTabelle);
        for (const FeldTabellenZeile* const* tabelle = feldTabellen; tabelle && *tabelle; ++tabelle) {
            for (const FeldTabellenZeile* zeile = *tabelle; zeile->pfadName != nullptr; ++zeile) {
                const std::string name = zeile->uniqueName ? zeile->uniqueName : "";
                const auto format = formatMap_.find(zeile->formatSatz);
                if (format == formatMap_.end()) {
                    throw std::runtime_error("Fehler bei der Erzeugung der Metadaten. Das Feld '" +
                                             name + "' verweist auf kein Format der Formattabelle.");
                }
                if (!namensMap_.emplace(name, format->second).second) {
                    throw std::runtime_error(
                        "Fehler bei der Erzeugung der Metadaten. Die IFormatDdefintion '" + name +
                        "' wird zweimal mit dem gleichen Namen erzeugt.");
                }
                if (zeile->pflichtFlag != 0) markierteNamensMap_[name] = format->second;
                feldnamen_.push_back(name);
            }
        }
    } catch (...) {
        for (auto& eintrag : formatMap_) delete eintrag.second;
        throw;
    }
}

ValidatorFeldData::~ValidatorFeldData() {
    for (auto& eintrag : formatMap_) delete eintrag.second;
}

const ValidatorFeldData::NamensMap& ValidatorFeldData::getFormatDefinitionen() const {
    return namensMap_;
}

void ValidatorFeldData::setLabel(const std::string& feldname, int index, const std::string& label) {
    labelMap_[std::make_pair(feldname, index)] = label;
}

std::string ValidatorFeldData::ersetzeLabel(const std::string& platzhalter,
                                            const std::string& feldname, int index,
                                            const std::string& text) const {
    const auto label = labelMap_.find(std::make_pair(feldname, index));
    if (label == labelMap_.end()) return text;
    return replaceAll(text, platzhalter, label->second);
}

}  // namespace palvexrules_21_0
