#pragma once
// Outcome of a single-value check that did not take place.

namespace palvexrules_21_0 {

struct ValidType {
    // NICHT_GEPRUEFT: the check was skipped (a tax-number type without its
    // definition data), so the value is neither accepted nor refused.
    enum Value { NICHT_GEPRUEFT = 0 };
};

}  // namespace palvexrules_21_0
