#pragma once
// Lookup of a field's format definition through the meta data.

#include <string>

namespace palvexrules_21_0 {

class IFormatDefinition;
class IMetaDataValidierung;

// Throws FeldInRegelMengeNichtDefiniertException for a field without format definition.
const IFormatDefinition& formatDefinitionDesFeldes(const IMetaDataValidierung& meta, const std::string& uniqueName);

}  // namespace palvexrules_21_0
