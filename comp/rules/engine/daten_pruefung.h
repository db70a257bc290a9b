#pragma once
// Checks that the data transfer runs on a set of values before it uses them.
// Every failure is a std::runtime_error; the first one ends the check.

#include <map>
#include <string>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class IMetaDatenartVZApp;
class IMetaEntity;

// With unique field names an occurrence has exactly two indices, otherwise
// one per "/" of the field name.
void pruefeIndexAnzahl(const IIdentifier* id, bool feldnamenEindeutig);
// The field must be known to the data kind, have the right index count and
// pass the field's "Validierung".
void pruefeFeld(const IIdentifier* id, const IMetaDatenartVZApp* meta, const std::string* wert);
// Refuses blank values, then checks each field, in map order.
void pruefeWertBeimSetzen(const std::map<IdentifierImpl, std::string>* werte, const IMetaDatenartVZApp* meta);
// The same against the target data kind that quelle names under "ZielDatenart".
void pruefeWertBeimSetzenInZieldatenart(const std::map<IdentifierImpl, std::string>* werte, const IMetaEntity* quelle);

}  // namespace palvexrules_21_0
