#pragma once
// Small operations the transfer shares: field-occurrence lists written as
// "Name[1,2];Other[3]", copies with one index changed, collecting names and
// indices, value parameters turned into maps keyed by occurrence, and typed
// reads of the meta objects.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/engine/iface/identifier.h"
#include "rules/meta/meta_zuordnung.h"

namespace palvexrules_21_0 {

class IDaten;
class IMetaDatenartVZApp;
class IMetaFeld;
class IMetaZuordnung;
class Zuordnungsdefinition;

// Values keyed by field occurrence, in the ordering of IdentifierImpl.
using WerteMap = std::map<IdentifierImpl, std::string>;
// Values as a caller hands them in.
using IdentifierWerte = std::map<const IIdentifier*, std::string>;

// One element "Name[1,2]": a new occurrence with sub-area number -2 (caller
// owns it). An element without "[" throws std::runtime_error naming it, an
// index that is no decimal number boost::bad_lexical_cast.
IdentifierImpl* parseIdentifierKlammer(const std::string& element);
// Appends one new occurrence per element; those appended before a failure
// stay in the list, the caller's.
void parseIdentifierKlammerListe(const std::string& text, std::vector<const IIdentifier*>& liste);
void parseIdentifierKlammerWerte(const std::string& text, std::vector<IdentifierImpl>& liste);

// Appends a new copy of each occurrence whose index at the level is the value;
// a level beyond an occurrence's indices throws std::runtime_error.
void kopiereMitIndex(const std::vector<IdentifierImpl>& identifier, int wert, unsigned stufe,
                     IdentifierBesitz& liste);
// The index at the level; a level beyond the indices throws std::runtime_error.
int indexAufStufe(const IIdentifier& id, unsigned stufe);

// The largest of 1 and all indices.
int hoechsterIndex(const IIdentifier& id);
void sammleFeldnamen(IDaten& daten, std::set<std::string>& namen);
void sammleSchluesselnamen(const WerteMap& werte, std::set<std::string>& namen);
// Some occurrence of some source unit bears a name of the set.
bool istAnwendbar(const Zuordnungsdefinition& definition, const std::set<std::string>& namen);
// Same name, indices and sub-area number; the context is not compared.
bool enthaeltGleichenIdentifier(const std::set<const IIdentifier*>& menge, const IIdentifier& id);
bool gleicherIdentifier(const IIdentifier& a, const IIdentifier& b);
// Reads parameter position as IdentifierWerte into the map (the first of
// equal keys stays); another type, or a null key, throws std::runtime_error
// with fehlertext.
void leseWerteParameter(const std::vector<boost::any>& parameter, std::size_t position,
                        const std::string& fehlertext, WerteMap& werte);

// Null when the data kind knows no field of that name.
const IMetaFeld* getMetaFeldByName(const std::string& name, const IMetaDatenartVZApp& datenart);
const std::vector<const IIdentifier*>& getQuelleinheit(const IMetaZuordnung& zuordnung);
const Zieleinheit& getZieleinheit(const IMetaZuordnung& zuordnung);

void sammleErsteIndizes(const WerteMap& werte, std::set<int>& indizes);
void sammleHoechsteIndizes(const WerteMap& werte, std::set<int>& indizes);
// The occurrences stay owned by the data.
void kopiereWerte(IDaten& daten, IdentifierWerte& werte);

}  // namespace palvexrules_21_0
