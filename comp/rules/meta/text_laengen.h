#ifndef KIVO_RULES_META_TEXT_LAENGEN_H
#define KIVO_RULES_META_TEXT_LAENGEN_H

// The length bounds a text format definition reports (as opposed to the
// bounds its check tests), which field meta objects answer for "MinLaenge"
// and "MaxLaenge".

namespace palvexrules_21_0 {

class IFormatDefinition;

// False when the definition is no text format definition.
bool gemeldeteTextLaenge(const IFormatDefinition& definition, bool minimum, int& laenge);

}  // namespace palvexrules_21_0

#endif
