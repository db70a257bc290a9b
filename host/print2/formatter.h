#pragma once
// Formatting of a field's value for the page: the formatter of a field
// format type and the context it formats in.

#include <string>

#include "print2/base_object.h"
#include "print2/data_field.h"

namespace kivo::plugin2::iface {
class IPrintDaten;
}

namespace kivo::print2 {

class FormatState;

// What a formatter may look at besides the field: the assessment period, the
// format state and the block's print data (both borrowed, may be null).
class KIVOPRINT2_API FieldContext {
public:
    explicit FieldContext(const BaseIntrusivePtr<DataField>& feld);
    ~FieldContext();
    DataField* getFeld() const { return feld.get(); }
    void setVZ(const std::string& zeitraum) { vz = zeitraum; }
    const std::string& getVZ() const { return vz; }
    void setFormatState(FormatState* state) { formatState = state; }
    FormatState* getFormatState() const { return formatState; }
    void setPrintDaten(kivo::plugin2::iface::IPrintDaten* daten) { printDaten = daten; }
    kivo::plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten; }

private:
    BaseIntrusivePtr<DataField> feld;
    std::string vz;
    FormatState* formatState = nullptr;
    kivo::plugin2::iface::IPrintDaten* printDaten = nullptr;
};

class KIVOPRINT2_API Formatter {
public:
    virtual ~Formatter();
    // The value as the page shows it; kzWert gets the value shown beside the
    // field's Kennzahl.
    virtual std::string formatiere(const FieldContext& kontext, std::string& kzWert) const;
};

class KIVOPRINT2_API FormatterFactory {
public:
    // A formatter for every type, showing values as people write them in
    // Germany: amounts ("GeldBetragMitCent", "GeldBetragOhneCent") with
    // thousands points and a decimal comma, a yes field ("Ja") as "X", a date
    // ("Datum") as day.month.year, an enumeration ("Enumeration",
    // "NichtAbgeschlosseneEnumeration") as the display text of its value when
    // the print data knows one. Any other type, and a value that is not of
    // its type, shows the value as it is. The Kennzahl value gets the same
    // text as the value.
    static const Formatter* getInstance(const std::string& feldformatTyp);
};

}  // namespace kivo::print2
