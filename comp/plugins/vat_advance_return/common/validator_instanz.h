#pragma once
// The one generated validator of the library, and the version texts that
// registration publishes from it.

#include <string>

namespace palvexrules_21_0 {
class IZRValidator;
}

namespace kivo::ustva {

// Created on the first call (which builds every format definition), kept
// until the library is unloaded.
palvexrules_21_0::IZRValidator* getValidatorInstanz();

// The validator's answers for "Version" and "BranchUrsprung"; when either is
// not a text, both become the fallback texts.
void liesLabelUndBranch(palvexrules_21_0::IZRValidator& validator, std::string& label, std::string& branch);

}  // namespace kivo::ustva
