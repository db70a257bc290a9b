#pragma once
// The value forms of the rounding and absolute-value built-ins. The
// occurrence and list forms are members of the rule-run context.

#include "rules/engine/rational_number.h"

namespace palvexrules_21_0 {

// Rounding modes of RationalNumber::runde.
constexpr int RUNDUNG_RUNDEN = 0;
constexpr int RUNDUNG_AUFRUNDEN = 1;
constexpr int RUNDUNG_ABRUNDEN = 2;

RationalNumber abrundenOp(RationalNumber wert, int kommastellen);
RationalNumber aufrundenOP(RationalNumber wert, int kommastellen);
RationalNumber rundenOp(RationalNumber wert, int kommastellen);
// Negates a negative value in place and returns it.
RationalNumber& absOp(RationalNumber& wert);

}  // namespace palvexrules_21_0
