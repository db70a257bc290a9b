#pragma once
// Conversions between identifiers and field keys, and the adapters that move
// field data and findings between the field-key interface and the engine.

#include <set>

#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/feld_schluessel.h"
#include "rules/engine/iface/feld_schluessel_daten.h"
#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class IMetaDataValidierung;

// Unique field name, first and second index, USB (-2 becomes unset). The
// identifier needs at least two indices; further ones are dropped.
FeldSchluessel zuFeldSchluessel(const IIdentifier& id, const IMetaDataValidierung* meta);
// Name unchanged, the first two numbers as indices, an unset third number as USB -2.
IdentifierImpl zuIdentifier(const FeldSchluessel& schluessel);

std::set<FeldSchluessel> sammleFeldSchluessel(const std::set<const IIdentifier*>& ids, const IMetaDataValidierung* meta);
std::set<FeldSchluessel> sammleFeldSchluessel(const std::set<IdentifierImpl>& ids, const IMetaDataValidierung* meta);
std::set<IdentifierImpl> zuIdentifierMenge(const std::set<FeldSchluessel>& schluessel);
// Same indices and USB, the name replaced by the unique field name.
std::set<IdentifierImpl> sammleIdentifier(const std::set<const IIdentifier*>& ids, const IMetaDataValidierung* meta);
// New heap identifiers named by the field's path name; the caller owns them.
std::set<const IIdentifier*> mitPfadNamen(const std::set<IdentifierImpl>& ids, const IMetaDataValidierung* meta);
// Inserts new heap identifiers into the output set; the caller owns them.
void zuIdentifierZeigern(const std::set<FeldSchluessel>& schluessel, std::set<const IIdentifier*>& ausgabe);

// Copies every value of the field-key data into the target.
void uebernimmFeldSchluesselDaten(IFeldSchluesselDaten& quelle, DatenImpl& ziel);
// Hands every kept report to the field-key result object, errors and hints by
// their record kind.
void uebergibErgebnisse(const ErgebnisFacade& ergebnisse, IFeldSchluesselErgebnis& ziel, const IMetaDataValidierung* meta);

}  // namespace palvexrules_21_0
