#pragma once
// Lookups through which the engine, the meta model and the rule functions
// reach a field's format definition and its index levels in the meta data.

#include <string>

#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

class IFormatDefinition;
class RegelKontext;

// Throws FeldInRegelMengeNichtDefiniertException for a field the form lacks.
IFormatDefinition* getFormatDefinition(const std::string& feldname, const IMetaDataValidierung& meta);
bool istFormatDefinitionZahl(const std::string& feldname, const IMetaDataValidierung& meta);
// Date pattern, separator and date pattern of a date-range field; any other
// field throws std::runtime_error.
std::string createDatumBereichFormat(const RegelKontext& kontext, const std::string& feldname);
std::string createDatumBereichFormat(const IMetaDataValidierung& meta, const std::string& feldname);

const PfadeUndMaxIndices& getPfadeUndMaxIndices(const std::string& feldname,
                                                const IMetaDataValidierung& meta);
// The number of index levels of the field.
int getAnzahlWerte(const std::string& feldname, const IMetaDataValidierung& meta);
// The largest index of one level; a level past the end throws std::out_of_range.
long getWertAnIndex(const std::string& feldname, int ebene, const IMetaDataValidierung& meta);
long getLetztenWert(const std::string& feldname, const IMetaDataValidierung& meta);
std::string getUniqueName(const std::string& feldname, const IMetaDataValidierung& meta);
bool hatUsbIndexFelder(const IMetaDataValidierung& meta);
// A reference beginning with "/" is first turned into the unique name.
long getMaxUsbDesFeldes(const std::string& feldname, const IMetaDataValidierung& meta);
bool hatFeldUsb(const std::string& feldname, const IMetaDataValidierung& meta);
// The year for year-based data kinds, else the application version.
std::string getJahrOderVersion(const IMetaDataValidierung& meta);
// Data kind, "-" and getJahrOderVersion.
std::string getDatenartKennung(const IMetaDataValidierung& meta);
[[noreturn]] void werfeValidatorException(const std::string& text, const IMetaDataValidierung& meta);

}  // namespace palvexrules_21_0
