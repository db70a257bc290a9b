/*
 * Reads the effective bounds through a downcast; for any other definition laenge stays untouched,
 * so the result must be tested first.
 */
#include "rules/meta/text_laengen.h"

#include "rules/formats/format_definition_string.h"

namespace palvexrules_21_0 {

bool gemeldeteTextLaenge(const IFormatDefinition& definition, bool minimum, int& laenge) {
    const auto* text = dynamic_cast<const FormatDefinitionString*>(&definition);
    if (text == nullptr) return false;
    laenge = minimum ? text->getMinLaengeEffektiv() : text->getMaxLaengeEffektiv();
    return true;
}

}  // namespace palvexrules_21_0
