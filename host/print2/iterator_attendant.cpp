/*
 * Gives the small base classes behind templates, components and predicates their out-of-line
 * bodies. A component is filled from outside through its setters, keeps copies of its name, type
 * code and parameter map, and hands them out through its getters. The attendant adds empty begin
 * and end hooks to that, while the conditional assignment predicate answers string look-ups from
 * the map it was last given.
 */
#include "print2/iterator_attendant.h"

#include "print2/format_conditional_assignment_predicate.h"
#include "print2/format_template.h"

namespace kivo::print2 {

XDBase::XDBase(const std::string& name) : name(name) {}
XDBase::~XDBase() = default;

// In the initialiser list the outer knoten is the member and the one in brackets the argument, so
// the equal names do not clash; vorlage below works the same way.
FormatTemplateAbstract::FormatTemplateAbstract(const BaseIntrusivePtr<XDBase>& knoten) : knoten(knoten) {}
FormatTemplateAbstract::~FormatTemplateAbstract() = default;

FormatTemplateInstanceAbstract::FormatTemplateInstanceAbstract(const BaseIntrusivePtr<FormatTemplateAbstract>& vorlage)
    : vorlage(vorlage) {}
FormatTemplateInstanceAbstract::~FormatTemplateInstanceAbstract() = default;

XMLConfigComponent::XMLConfigComponent() = default;
XMLConfigComponent::~XMLConfigComponent() = default;
// Returns the member itself, not a copy: a reference taken here shows the new name after a later
// setName and ends with the component.
const std::string& XMLConfigComponent::getName() const { return name; }
int XMLConfigComponent::getTypeCode() const { return typeCode; }
void XMLConfigComponent::setName(const std::string& neu) { name = neu; }
// Replaces the whole map. A variable set by an earlier call and absent from neu is gone
// afterwards; nothing is merged.
void XMLConfigComponent::setParameters(const SimplyTypedMap& neu) { parameter = neu; }
const SimplyTypedMap& XMLConfigComponent::getParameters() const { return parameter; }
void XMLConfigComponent::setTypeCode(int neu) { typeCode = neu; }

IteratorAttendant::IteratorAttendant() = default;
IteratorAttendant::~IteratorAttendant() = default;
// The arguments stay unnamed because the empty bodies use none of them, so no pointer is followed
// here; an override has to know for itself which of them it can use.
void IteratorAttendant::beginIteration(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::endIteration(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::beginBlock(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::endBlock(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::beginField(FormatState*, FormatTemplateInstanceAbstract*, DataField*) {}
void IteratorAttendant::endField(FormatState*, FormatTemplateInstanceAbstract*, DataField*) {}
void IteratorAttendant::beginStaticField(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::endStaticField(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::beginIndexedStaticField(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::endIndexedStaticField(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::beginPrintout(FormatState*, FormatTemplateInstanceAbstract*, unsigned int) {}
void IteratorAttendant::endPrintout(FormatState*, FormatTemplateInstanceAbstract*, unsigned int) {}
void IteratorAttendant::beginSubArea(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::endSubArea(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::beginMultiBlock(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::endMultiBlock(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::beginIndexedBlock(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::endIndexedBlock(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::beginTrigger(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::endTrigger(FormatState*, FormatTemplateInstanceAbstract*) {}
void IteratorAttendant::beginMehrfachangabe(FormatState*, FormatTemplateInstanceAbstract*, int) {}
void IteratorAttendant::endMehrfachangabe(FormatState*, FormatTemplateInstanceAbstract*, int) {}

namespace formatting::finder {

FormatConditionalAssignmentPredicate::FormatConditionalAssignmentPredicate() = default;
FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() = default;

// Leaves both the answer and the writing of wert to the map and adds no default of its own for a
// name that is not found.
bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name, std::string& wert) const {
    return parameter.getStringVariable(name, wert);
}

void FormatConditionalAssignmentPredicate::setParameters(const SimplyTypedMap& neu) { parameter = neu; }

}  // namespace formatting::finder
}  // namespace kivo::print2
