#pragma once
// The frame every plausibility rule of the 2014 return runs in: name the rule
// to the context, walk its index range, evaluate its test chain and report a
// violation; an evaluation failure becomes a report of its own.

#include "plugins/vat_advance_return/generated/regel_definition.h"

namespace palvexrules_21_0 {
class RegelKontext;
}

namespace kivo_ustva_2014 {

void werteRegelAus(palvexrules_21_0::RegelKontext& kontext, const RegelDefinition& regel);

}  // namespace kivo_ustva_2014
