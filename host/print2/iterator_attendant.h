/*
 * Declares two layers: a component that stores its name, type code and parameters, and an
 * attendant that adds paired begin and end hooks to it. The hooks receive the FormatState and the
 * template instance concerned, and some also an index, a number or the field's data. An attendant
 * reaches its own settings through the inherited getParameters, so setParameters has to come
 * before the first hook that reads them.
 */
#pragma once
// Components of a template's configuration, and the attendants among them
// that the walk over the run data calls at each of its points.

#include <string>

#include "print2/base_object.h"
#include "print2/simply_typed_map.h"

namespace kivo::print2 {

// Named only because the hooks take pointers to them; an attendant that looks inside one needs the
// full header.
class DataField;
class FormatState;
class FormatTemplateInstanceAbstract;

// A named component with the variables the template gives it.
class KIVOPRINT2_API XMLConfigComponent : public BaseObject {
public:
    XMLConfigComponent();
    ~XMLConfigComponent() override;
    virtual const std::string& getName() const;
    virtual int getTypeCode() const;
    virtual void setName(const std::string& name);
    // Virtual, so a derived component may react to its settings. One that replaces it and still
    // wants getParameters to answer has to call this version too, since the map is private.
    virtual void setParameters(const SimplyTypedMap& parameter);
    virtual const SimplyTypedMap& getParameters() const;
    virtual void setTypeCode(int typeCode);

private:
    std::string name;
    // Stays 0 until setTypeCode is called.
    int typeCode = 0;
    SimplyTypedMap parameter;
};

// Every begin and end call does nothing here; an attendant replaces those it
// needs. The group or field template instance being rendered comes second.
class KIVOPRINT2_API IteratorAttendant : public XMLConfigComponent {
public:
    IteratorAttendant();
    ~IteratorAttendant() override;
    virtual void beginIteration(FormatState* fs, FormatTemplateInstanceAbstract* gruppe);
    virtual void endIteration(FormatState* fs, FormatTemplateInstanceAbstract* gruppe);
    virtual void beginBlock(FormatState* fs, FormatTemplateInstanceAbstract* gruppe);
    virtual void endBlock(FormatState* fs, FormatTemplateInstanceAbstract* gruppe);
    virtual void beginField(FormatState* fs, FormatTemplateInstanceAbstract* feld, DataField* daten);
    virtual void endField(FormatState* fs, FormatTemplateInstanceAbstract* feld, DataField* daten);
    virtual void beginStaticField(FormatState* fs, FormatTemplateInstanceAbstract* feld);
    virtual void endStaticField(FormatState* fs, FormatTemplateInstanceAbstract* feld);
    virtual void beginIndexedStaticField(FormatState* fs, FormatTemplateInstanceAbstract* feld, int index);
    virtual void endIndexedStaticField(FormatState* fs, FormatTemplateInstanceAbstract* feld, int index);
    // The number is unsigned here, while the other numbered hooks take int. A function declared
    // with int in a derived class would not override this one, and a call through the base would
    // miss it.
    virtual void beginPrintout(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, unsigned int vordrucknummer);
    virtual void endPrintout(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, unsigned int vordrucknummer);
    virtual void beginSubArea(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, int untersachbereich);
    virtual void endSubArea(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, int untersachbereich);
    virtual void beginMultiBlock(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, int index);
    virtual void endMultiBlock(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, int index);
    virtual void beginIndexedBlock(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, int index);
    virtual void endIndexedBlock(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, int index);
    virtual void beginTrigger(FormatState* fs, FormatTemplateInstanceAbstract* gruppe);
    virtual void endTrigger(FormatState* fs, FormatTemplateInstanceAbstract* gruppe);
    virtual void beginMehrfachangabe(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, int index);
    virtual void endMehrfachangabe(FormatState* fs, FormatTemplateInstanceAbstract* gruppe, int index);
};

}  // namespace kivo::print2
