#pragma once
// Base of the plug-in's template conditions, with helpers for the data
// service, the variable stores and common field tests.

#include "print2/data_field.h"
#include "print2/data_set_service.h"
#include "print2/format_conditional_assignment_predicate.h"
#include "print2/format_state.h"

namespace kivo::print2 {

class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    ~Basic_Bedingung() override;

    bool getDataSetService(FormatState* fs, BaseIntrusivePtr<DataSetServiceKivoDataImpl>& service);
    bool getVariables(FormatState* fs, int scope, BaseIntrusivePtr<FormatStateVariables>& variablen);
    bool hatKennzahl(BaseIntrusivePtr<DataField> feld);
    bool hatMZI_1(BaseIntrusivePtr<DataField> feld);
    bool hatUntersachbereich(BaseIntrusivePtr<DataField> feld);
    // True when the current field opens another Sachbereich than the field before.
    bool istSachbereichswechsel(FormatState* fs);
};

}  // namespace kivo::print2
