#pragma once
// The registry of one form's format definitions: built once from the
// generated format table and field tables, it owns every format definition
// and finds them by format record and by unique field name.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules/formats/iface/format_definition.h"
#include "rules/formats/iface/format_records.h"

namespace palvexrules_21_0 {

struct FeldTabellenZeile;

class ValidatorFeldData {
public:
    using FormatMap = std::map<const void*, IFormatDefinition*>;
    using NamensMap = std::map<std::string, IFormatDefinition*>;

    // formatTabelle: the first row of the format table. feldTabellen: a
    // null-terminated list of field tables, each ended by a row whose path is
    // null. A unique name that occurs twice throws std::runtime_error.
    ValidatorFeldData(const FormatTabellenZeile* formatTabelle,
                      const FeldTabellenZeile* const* feldTabellen);
    virtual ~ValidatorFeldData();

    ValidatorFeldData(const ValidatorFeldData&) = delete;
    ValidatorFeldData& operator=(const ValidatorFeldData&) = delete;

    // Unique field name to format definition, every field row.
    virtual const NamensMap& getFormatDefinitionen() const;

    // Format record address to format definition (owned here).
    const FormatMap& getFormatMap() const { return formatMap_; }
    // The field rows whose flag word is set.
    const NamensMap& getMarkierteFormatDefinitionen() const { return markierteNamensMap_; }
    // Unique names of all field rows in table order.
    const std::vector<std::string>& getFeldnamen() const { return feldnamen_; }

    // Registers (or replaces) the display label of one index value of a field.
    void setLabel(const std::string& feldname, int index, const std::string& label);

    // The text with every occurrence of platzhalter replaced by the label of
    // (feldname, index); unchanged when no label is registered.
    std::string ersetzeLabel(const std::string& platzhalter, const std::string& feldname,
                             int index, const std::string& text) const;

private:
    friend void createFormatDefinitionen(ValidatorFeldData& feldData,
                                         const FormatTabellenZeile* formatTabelle);

    std::vector<std::string> feldnamen_;
    FormatMap formatMap_;
    std::map<std::pair<std::string, int>, std::string> labelMap_;
    NamensMap namensMap_;
    NamensMap markierteNamensMap_;
};

// Builds one format definition per row of the format table into the format
// map of feldData, up to the first row with a null record or a kind above 8.
void createFormatDefinitionen(ValidatorFeldData& feldData,
                              const FormatTabellenZeile* formatTabelle);

}  // namespace palvexrules_21_0
