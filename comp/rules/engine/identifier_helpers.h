#pragma once
// Small identifier and path helpers shared by the rule runtime and the meta model.

#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class IMetaDataValidierung;

// The identifier with its name replaced by the meta data's unique name.
IdentifierImpl normalisiereIdentifier(const IIdentifier& id, const IMetaDataValidierung& meta);
// The USB followed by all indices but the last.
std::vector<int> containerKombination(const IIdentifier& id);
// The row; throws std::out_of_range for an identifier without indices.
int letzterIndex(const IIdentifier& id);

// The text after the last "/"; empty without "/".
std::string letzterPfadteil(const std::string& pfad);
// The text before the last "/"; empty without "/".
std::string pfadOhneLetztenTeil(const std::string& pfad);
// The first segment of an absolute path; empty when the text does not begin with "/".
std::string ersterPfadteil(const std::string& pfad);

}  // namespace palvexrules_21_0
