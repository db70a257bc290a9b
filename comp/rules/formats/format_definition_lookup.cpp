/*
 * Answers questions about a field from the validation metadata, given the field's name.
 * getFormatDefinition is the base for the questions about a format's type, while the level
 * functions all read the list from getPfadeUndMaxIndices. getJahrOderVersion supplies the year or
 * version used in exceptions and in the data-kind label. The functions keep no state of their own.
 */
#include "rules/formats/iface/format_definition_lookup.h"

#include <stdexcept>

#include "rules/engine/exceptions.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/formats/format_definition_datum_bereich.h"
#include "rules/formats/format_definition_zahl.h"

namespace palvexrules_21_0 {

// Never returns null: a name that is absent and a name stored with a null pointer both throw, so
// callers use the result without a test. The pointer is the one held in the metadata's map; no new
// object is created for the caller.
IFormatDefinition* getFormatDefinition(const std::string& feldname,
                                       const IMetaDataValidierung& meta) {
    const auto& formate = meta.getFormatDefinitionen();
    const auto format = formate.find(feldname);
    if (format == formate.end() || format->second == nullptr) {
        throw FeldInRegelMengeNichtDefiniertException(feldname, meta.getAnwendung(),
                                                      getJahrOderVersion(meta), meta.getDatenart());
    }
    return format->second;
}

bool istFormatDefinitionZahl(const std::string& feldname, const IMetaDataValidierung& meta) {
    // A format of another type answers false, but an undefined field still throws from
    // getFormatDefinition.
    return dynamic_cast<const FormatDefinitionZahl*>(getFormatDefinition(feldname, meta)) != nullptr;
}

std::string createDatumBereichFormat(const IMetaDataValidierung& meta, const std::string& feldname) {
    const IFormatDefinition* format = getFormatDefinition(feldname, meta);
    const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format);
    // Both the type number and the class must fit, because getFormat and getTrenner are reached
    // through the cast pointer.
    if (format->getTyp() != FormatTyp::DatumBereich || bereich == nullptr) {
        throw std::runtime_error(
            "Methode createDatumBereichFormat darf nur mit einer IFormatDefinition vom Typ "
            "DatumBereich aufgerufen werden.");
    }
    // The same date format stands on both sides: format F with separator "-" gives "F-F".
    return bereich->getFormat() + bereich->getTrenner() + bereich->getFormat();
}

std::string createDatumBereichFormat(const RegelKontext& kontext, const std::string& feldname) {
    return createDatumBereichFormat(*kontext.getMeta(), feldname);
}

const PfadeUndMaxIndices& getPfadeUndMaxIndices(const std::string& feldname,
                                                const IMetaDataValidierung& meta) {
    return meta.getPfadeUndMaxIndices(feldname);
}

int getAnzahlWerte(const std::string& feldname, const IMetaDataValidierung& meta) {
    return static_cast<int>(getPfadeUndMaxIndices(feldname, meta).size());
}

// Levels count from 0. A negative level is caught before the cast, where -1 would become a huge
// unsigned number; a level past the end throws from at().
long getWertAnIndex(const std::string& feldname, int ebene, const IMetaDataValidierung& meta) {
    const PfadeUndMaxIndices& ebenen = getPfadeUndMaxIndices(feldname, meta);
    if (ebene < 0) throw std::out_of_range("Ebene " + std::to_string(ebene));
    return ebenen.at(static_cast<std::size_t>(ebene)).second;
}

long getLetztenWert(const std::string& feldname, const IMetaDataValidierung& meta) {
    const PfadeUndMaxIndices& ebenen = getPfadeUndMaxIndices(feldname, meta);
    // Calling back() on an empty list is undefined, so a field without levels throws instead.
    if (ebenen.empty()) throw std::out_of_range("Feld " + feldname + " hat keine Ebenen");
    return ebenen.back().second;
}

std::string getUniqueName(const std::string& feldname, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(feldname);
}

bool hatUsbIndexFelder(const IMetaDataValidierung& meta) {
    return !meta.getUsbIndexFelderNamen().empty();
}

long getMaxUsbDesFeldes(const std::string& feldname, const IMetaDataValidierung& meta) {
    // A name starting with '/' is a path and is mapped to its unique name first; other names are
    // looked up as they stand.
    const bool istPfad = !feldname.empty() && feldname[0] == '/';
    return meta.getMaxUsb(istPfad ? getUniqueName(feldname, meta) : feldname);
}

bool hatFeldUsb(const std::string& feldname, const IMetaDataValidierung& meta) {
    // Only -2 counts as "none"; 0 and -1 still answer true.
    return getMaxUsbDesFeldes(feldname, meta) != -2;
}

std::string getJahrOderVersion(const IMetaDataValidierung& meta) {
    return meta.isVZbasiert() ? meta.getVZ() : meta.getAppVersion();
}

std::string getDatenartKennung(const IMetaDataValidierung& meta) {
    // Data kind "X" with year 2014 gives "X-2014".
    return meta.getDatenart() + "-" + getJahrOderVersion(meta);
}

// Never returns normally; it fills the exception's fixed details from the metadata.
void werfeValidatorException(const std::string& text, const IMetaDataValidierung& meta) {
    throw ValidatorException(meta.getAnwendung(), getJahrOderVersion(meta), meta.getDatenart(), text);
}

}  // namespace palvexrules_21_0
