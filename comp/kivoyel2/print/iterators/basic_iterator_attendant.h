#pragma once
// The template's "MainIteratorAttendant": while the engine walks the run data
// it fills the local variables the template's texts use (form number and
// name, multiple-line index, sub-area, and each field's formatted value,
// Kennzahl and Sachbereich), gives the first field of a block its extra
// space, and maps legal-form and denomination keys to their texts.

#include <string>

#include "print2/data_field.h"
#include "print2/data_set_service.h"
#include "print2/format_state.h"
#include "print2/iterator_attendant.h"
#include "print2/object_allocator.h"

namespace kivo::print2 {

class BasicIteratorAttendant : public IteratorAttendant {
public:
    ~BasicIteratorAttendant() override;

    void beginBlock(FormatState* fs, FormatTemplateInstanceAbstract* gruppe) override;
    void beginField(FormatState* fs, FormatTemplateInstanceAbstract* feld, DataField* daten) override;
    void beginPrintout(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, unsigned int vordrucknummer) override;
    void beginSubArea(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, int untersachbereich) override;
    void beginMultiBlock(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, int index) override;

    // The field's value for the page; the formatter fills kzWert itself.
    virtual void formatiereWerte(FormatState* fs, BaseIntrusivePtr<DataField> feld, std::string& wert,
                                 std::string& kzWert);
    virtual std::string mapRechtsform(BaseIntrusivePtr<DataField> feld);
    virtual std::string mapReligion(FormatState* fs, BaseIntrusivePtr<DataField> feld, int jahr);

    bool getDataSetService(FormatState* fs, BaseIntrusivePtr<DataSetServiceKivoDataImpl>& service);
    bool getVariables(FormatState* fs, int scope, BaseIntrusivePtr<FormatStateVariables>& variablen);
    // The local "export.meta.veranlagungszeitraum"; empty without it.
    std::string getVeranlagungszeitraum(FormatState* fs);
    void setzeAbstandVorErstemFeld(FormatStateVariables& variablen);
};

class AllocatorBasicIteratorAttendant : public ObjectAllocator {
public:
    BaseObject* createInstance() override;
};

}  // namespace kivo::print2
