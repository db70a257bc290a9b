#pragma once
// The validator's typed view of a data kind's meta data: identity, allowed
// characters and per-field questions by unique field name. Unknown field
// names raise FeldInRegelMengeNichtDefiniertException.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/dynamic_bitset.hpp>

namespace palvexrules_21_0 {

class IFormatDefinition;

// One bit per byte value: byte c is allowed when bit c of the set is set
// (bit c mod 32 of block c div 32). A usable set holds 256 bits.
using Zeichensatz = boost::dynamic_bitset<std::uint32_t>;

// Per index level of a field, outermost first: level path and largest index count.
using PfadeUndMaxIndices = std::vector<std::pair<std::string, long>>;

// The answers about one field that a check asks for every occurrence of it:
// its unique name and index levels, and where the meta data keep them, its
// format definition, largest USB and form-sheet name. A null member is an
// answer the meta data do not hold; the caller asks it by unique name, which
// fails as that question fails.
struct FeldEckdaten {
    const std::string* uniqueName = nullptr;
    const PfadeUndMaxIndices* pfadeUndMaxIndices = nullptr;
    const IFormatDefinition* formatDefinition = nullptr;
    const long* maxUsb = nullptr;
    const std::string* vordruckName = nullptr;
};

class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;
    virtual void setZeichensatz(const Zeichensatz& zeichensatz) = 0;
    virtual const Zeichensatz& getZeichensatz() const = 0;
    // True: the formal pass skips payload fields the data kind does not define.
    virtual bool isUnbekannteFelderErlaubt() const = 0;
    virtual const std::vector<std::string>& getUsbIndexFelderNamen() const = 0;
    virtual const boost::gregorian::date* getDatumVeranlagungszeitraum() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    // The assessment year when year-based, else 2000.
    virtual int getVZZahl() const = 0;
    virtual bool isHostBasiert() const = 0;
    virtual const std::string& getPfadName(const std::string& uniqueName) const = 0;
    // Accepts a field name or an element path beginning with "/".
    virtual const std::string& getUniqueName(const std::string& feldNameOderPfad) const = 0;
    virtual const PfadeUndMaxIndices& getPfadeUndMaxIndices(const std::string& uniqueName) const = 0;
    virtual int getValidierung(const std::string& uniqueName) const = 0;
    // True when the values under check come from a transfer into another data kind.
    virtual bool isQuelldatenart() const = 0;
    // -2 when the field's form sheet has no sub-areas.
    virtual long getMaxUsb(const std::string& uniqueName) const = 0;
    virtual const std::map<std::string, IFormatDefinition*>& getFormatDefinitionen() const = 0;
    virtual const std::string& getVordruckName(const std::string& uniqueName) const = 0;
    virtual bool hatMaxUsb(const std::string& uniqueName) const = 0;
    virtual long getMaxZeile(const std::string& uniqueName) const = 0;
    // The field's facts by field name or path, in one lookup where the meta
    // data keep them together; here the unique name and the index levels,
    // asked in turn. Fails as getUniqueName and getPfadeUndMaxIndices fail.
    virtual FeldEckdaten getFeldEckdaten(const std::string& feldNameOderPfad) const {
        FeldEckdaten eckdaten;
        eckdaten.uniqueName = &getUniqueName(feldNameOderPfad);
        eckdaten.pfadeUndMaxIndices = &getPfadeUndMaxIndices(*eckdaten.uniqueName);
        return eckdaten;
    }
};

}  // namespace palvexrules_21_0
