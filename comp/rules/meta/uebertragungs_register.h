#pragma once
// The transfer of values between data kinds: the process-wide register of
// transfer definitions by source data kind, and the three queries a data
// kind answers for a transfer (needed target fields, fill-in values, values
// taken over from last year's return).

#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/engine/iface/identifier.h"
#include "rules/meta/uebertragungs_hilfen.h"

namespace palvexrules_21_0 {

class IMetaDataValidierung;
class IMetaZuordnung;
class IUebertragungsDefinition;
class IZRValidator;
class MetaDatenartVZApp;

// Neither pointer is owned.
struct UebertragungsEintrag {
    IUebertragungsDefinition* definition;
    IZRValidator* validator;
};
using Uebertragungsregister = std::map<std::string, UebertragungsEintrag>;
using ZuordnungsGruppenListe = std::vector<std::vector<const IMetaZuordnung*>>;

// The one register of the process, empty until something registers.
Uebertragungsregister& getUebertragungsregister();
// Replaces an entry of the same name.
void registriereUebertragung(IUebertragungsDefinition* definition, IZRValidator* validator);
// "Datenart", "-", then the year if year-based, else the application version.
std::string registerName(const IMetaDataValidierung& sicht);

// Runs the registered validator over the source data (parameters: IDaten*,
// IErgebnis*, optionally ILogger*), then collects the target fields the
// applicable definitions need; false when no definition applies.
bool pruefeZielfelder(const Uebertragungsregister& register_, const std::string& name,
                      const std::vector<boost::any>& parameter, std::set<const IIdentifier*>& ergebnis);
// The groups of value mappings for source and target values; the caller
// owns the mappings. Nothing is left over when it throws.
ZuordnungsGruppenListe berechneEinfuelldaten(const Uebertragungsregister& register_,
                                             const std::string& name,
                                             const std::vector<boost::any>& parameter);
// One group of one mapping per value of last year's data this data kind can
// take; the others go into the map of the fourth parameter.
ZuordnungsGruppenListe berechneEinfuelldatenAusVorjahr(const MetaDatenartVZApp& datenart,
                                                       const std::vector<boost::any>& parameter);
// The value checks of the fill-in query alone.
void pruefeWerteGegenDefinition(const IUebertragungsDefinition& definition, const WerteMap& quellWerte,
                                const WerteMap& zielWerte);
// A substring test against the transfer's key names joined by "#".
bool istZuordnungsSchluessel(const std::string& schluessel);

}  // namespace palvexrules_21_0
