#pragma once
// The transfer definition of a source data kind: its mapping definitions and
// the target index and variants of one query. Implemented by the generated
// code of a data kind that is a transfer source.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class IMetaDatenartVZApp;
class Zuordnungsdefinition;

// The answer for one mapping definition and one query.
struct ZielIndizes {
    // Replaces the placeholder index -1 in target occurrences.
    long zielIndex = 0;
    // Variant number (index into the definition's variants) to the candidate
    // index values, in the order of use.
    std::map<int, std::vector<long>> varianten;
};

class IUebertragungsDefinition {
public:
    virtual ~IUebertragungsDefinition() = default;
    virtual ZielIndizes berechneZielIndizes(std::int32_t definitionsKennung,
                                            const std::map<IdentifierImpl, std::string>& quellWerte,
                                            const std::map<IdentifierImpl, std::string>& zielWerte) const = 0;
    // The definitions stay owned by the transfer definition.
    virtual std::vector<Zuordnungsdefinition*> getZuordnungsdefinitionen() const = 0;
    // The register name of the source data kind.
    virtual std::string getName() const = 0;
    virtual const IMetaDatenartVZApp* getQuellDatenart() const = 0;
};

}  // namespace palvexrules_21_0
