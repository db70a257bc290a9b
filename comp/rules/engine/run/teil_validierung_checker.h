#pragma once
// A per-field rule selector of a form's generated code; only the rule
// dispatcher calls it.

#include <vector>

namespace palvexrules_21_0 {

class RegelKontext;

class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;
    // Runs the rules attached to the field with that number of the form, for
    // the occurrence with those indices.
    virtual void pruefeFeld(RegelKontext& kontext, int feldNummer, const std::vector<int>& indices) = 0;
};

}  // namespace palvexrules_21_0
