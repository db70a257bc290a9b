#pragma once
// Publishes the properties of each field's data item as local variables:
// under the framework's own names (pass-through) or, in mapping mode, under
// "feld." and a short name, so that the template's texts can use them.

#include <map>
#include <string>

#include "print2/data_field.h"
#include "print2/format_state.h"
#include "print2/iterator_attendant.h"
#include "print2/object_allocator.h"

namespace kivo::print2 {

class PropertyPublisherAttendant : public IteratorAttendant {
public:
    static constexpr int DURCHREICHEN = 1;
    static constexpr int MAPPING = 2;

    PropertyPublisherAttendant();
    ~PropertyPublisherAttendant() override;

    // The mode from the component's parameter "exportModus".
    void beginIteration(FormatState* fs, FormatTemplateInstanceAbstract* gruppe) override;
    void beginField(FormatState* fs, FormatTemplateInstanceAbstract* feld, DataField* daten) override;

    virtual void initMapping();
    // The variable name of a property; false when it has none.
    virtual bool getExportSchluessel(const std::string& name, std::string& schluessel);

    int getExportModus() const { return exportModus; }

protected:
    int exportModus;
    // Shared by every instance and by every thread: built once, on the first
    // start in mapping mode, and only read afterwards.
    static const std::map<std::string, std::string>& exportSchluesselTabelle();
};

class AllocatorPropertyPublisherAttendant : public ObjectAllocator {
public:
    BaseObject* createInstance() override;
};

}  // namespace kivo::print2
