#pragma once
// The value transformation of one field family: converts a value of a source
// field for a target field under a conversion kind. The instances, one per
// family, are looked up by the source field's type.

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "rules/meta/konvertierung.h"

namespace palvexrules_21_0 {

class IMetaFeld;

class WertTransformation {
public:
    virtual ~WertTransformation() = default;
    // Does not consult the supported kinds; konvertiereWert does.
    virtual std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                                  const IMetaFeld& quelle, const IMetaFeld& ziel) const = 0;
    virtual const std::set<Konvertierungsart>& getUnterstuetzteKonvertierungsarten() const {
        return unterstuetzteArten;
    }

    // A constant is put in unseen; any other kind must be supported.
    std::string konvertiereWert(const std::string& wert, const Konvertierung& konvertierung,
                                const IMetaFeld& quelle, const IMetaFeld& ziel) const;
    void pruefeKonvertierungsart(Konvertierungsart art, const std::string& feldName) const;

protected:
    WertTransformation(std::initializer_list<Konvertierungsart> arten) : unterstuetzteArten(arten) {}

private:
    std::set<Konvertierungsart> unterstuetzteArten;
};

// The instance of the family of that field type; never deleted by the caller.
// An unknown type name throws std::runtime_error.
const WertTransformation* getWertTransformation(const std::string& feldtyp);

// Drops trailing "0" decimals while more than minimum remain, then a
// separator left at the end; the separator is the first "." or else the
// first ",". Nothing is ever added.
std::string entferneNachkommaNullen(const std::string& zahl, unsigned minimum);

// The sum of the values (empty and "null" skipped) in the field's number
// format: at most four decimals, at least its "Nachkommastellen", its
// "DezimalTrenner" as separator.
std::string formatiereDezimalzahl(const IMetaFeld& feld, const std::vector<std::string>& werte);

}  // namespace palvexrules_21_0
