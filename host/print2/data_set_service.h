#pragma once
// The data service of a print: the block's print data and the fields the
// print classes ask for by id.

#include <map>
#include <string>

#include "print2/base_object.h"
#include "print2/data_field.h"

namespace kivo::plugin2::iface {
class IPrintDaten;
}

namespace kivo::print2 {

class KIVOPRINT2_API DataSetServiceKivoDataImpl : public BaseObject {
public:
    // The print data is borrowed; it may be null.
    explicit DataSetServiceKivoDataImpl(kivo::plugin2::iface::IPrintDaten* printDaten);
    ~DataSetServiceKivoDataImpl() override;

    kivo::plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten; }

    // An id that begins with "/" is a payload field: its first occurrence, read
    // through the print data, as a DataItemDataField. Any other id is a field
    // added by name (addFeld). False, leaving the output alone, when absent.
    bool getFeld(const std::string& id, BaseIntrusivePtr<DataField>& feld) const;
    void addFeld(const std::string& id, const BaseIntrusivePtr<DataField>& feld);

    // The field the walk over the run data stands on.
    bool getAktuellesFeld(BaseIntrusivePtr<DataField>& feld) const;
    void setAktuellesFeld(const BaseIntrusivePtr<DataField>& feld);

private:
    bool getNutzdatenFeld(const std::string& id, BaseIntrusivePtr<DataField>& feld) const;

    kivo::plugin2::iface::IPrintDaten* printDaten;
    std::map<std::string, BaseIntrusivePtr<DataField>> benannteFelder;
    BaseIntrusivePtr<DataField> aktuellesFeld;
};

}  // namespace kivo::print2
