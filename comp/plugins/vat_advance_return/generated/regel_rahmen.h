#pragma once
// The frame every plausibility rule of the 2014 return runs in: name the rule
// to the context, walk its index range, evaluate its test chain and report a
// violation; an evaluation failure becomes a report of its own.

#include <optional>
#include <string>
#include <vector>

#include "plugins/vat_advance_return/generated/regel_definition.h"
#include "rules/engine/kontext/feld_muster.h"

namespace palvexrules_21_0 {
class RegelKontext;
}

namespace kivo_ustva_2014 {

// A rule row with its fixed texts read once: the rule path, the bounds of its
// combination and its occurrence texts. Each rule operation keeps its own.
struct GeleseneRegel {
    explicit GeleseneRegel(const RegelDefinition& regel);

    const RegelDefinition& definition;
    std::string regelPfad;
    std::string feldName;
    std::vector<int> grenzen;
    palvexrules_21_0::FeldMusterListe feld;
    palvexrules_21_0::FeldMusterListe feldUndPartner;  // joint-entry rules only
    // The tested field's occurrence at the rule's one combination, when its
    // text reads without fault there; otherwise it is read at evaluation.
    std::optional<palvexrules_21_0::IdentifierImpl> feldAnGrenzen;
};

void werteRegelAus(palvexrules_21_0::RegelKontext& kontext, const GeleseneRegel& regel);

}  // namespace kivo_ustva_2014
