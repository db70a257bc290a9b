#pragma once
// What the data transfer hands to the check of its target fields: the
// default check mode and the empty application conditions.

#include "rules/engine/run/zr_validator.h"
#include "rules/engine/validierungs_modus.h"

namespace palvexrules_21_0 {

// gesamtPruefung, ALLE, no limits, no display information. Built on every
// call, so its date is the date of the check, not the date the library was
// loaded (a host running past midnight checks with today's date).
ValidierungsModus getStandardValidierungsModus();

// The empty application conditions of that check; one process-wide map.
const Applikationsbedingungen& getLeereApplikationsbedingungen();

}  // namespace palvexrules_21_0
