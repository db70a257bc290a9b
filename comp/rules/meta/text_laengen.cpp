#include "rules/meta/text_laengen.h"

namespace palvexrules_21_0 {

bool gemeldeteTextLaenge(const IFormatDefinition&, bool, int&) { return false; }

}  // namespace palvexrules_21_0
