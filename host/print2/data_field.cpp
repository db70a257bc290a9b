/*
 * Holds the data of one field to print in two forms: as plain members of a DataField, with a flag
 * for each optional part, and as named, typed properties of the AbstractDataItem behind it. The
 * properties sit in a sorted map and are read back one by one as text or walked with a
 * PropertyInfoIterator. Nothing links the two forms: a setter of the field does not touch the
 * item, so code that fills a field has to set both.
 */
#include "print2/data_field.h"

#include <utility>

namespace kivo::print2 {
namespace {

std::string alsText(const PropertyWert& wert) {
    if (const auto* text = std::get_if<std::string>(&wert)) {
        return *text;
    }
    if (const auto* zahl = std::get_if<int>(&wert)) {
        return std::to_string(*zahl);
    }
    if (const auto* zahl = std::get_if<unsigned int>(&wert)) {
        return std::to_string(*zahl);
    }
    return std::to_string(std::get<double>(wert));
}

}  // namespace

// The parameter has been moved from by the time position is set, so begin() must come from the
// member. This relies on properties being declared before position.
PropertyInfoIterator::PropertyInfoIterator(std::map<std::string, PropertyWert> properties)
    : properties(std::move(properties)), position(this->properties.begin()) {}

PropertyInfoIterator::~PropertyInfoIterator() = default;

// The first call only marks the start, as position already stands on the first entry. With two
// properties the answers are true, true, false; the end is never stepped over, so further calls
// stay false.
bool PropertyInfoIterator::weiter() {
    if (!begonnen) {
        begonnen = true;
    } else if (position != properties.end()) {
        ++position;
    }
    return position != properties.end();
}

void PropertyInfoIterator::getProperty(std::string& name, PropertyWert& wert) const {
    name = position->first;
    wert = position->second;
}

AbstractDataItem::AbstractDataItem(const std::string& beschreibung) : beschreibung(beschreibung) {}
AbstractDataItem::~AbstractDataItem() = default;

std::string AbstractDataItem::dump() const { return "AbstractDataItem(" + beschreibung + ")"; }

// When the property is not set, wert keeps what the caller had in it.
bool AbstractDataItem::getPropertyWert(const std::string& name, std::string& wert) const {
    const auto gefunden = properties.find(name);
    if (gefunden == properties.end()) {
        return false;
    }
    wert = alsText(gefunden->second);
    return true;
}

// The iterator gets its own copy of the map, so it may outlive the item and does not see later
// calls of setProperty.
PropertyInfoIterator* AbstractDataItem::createPropertyIterator() const { return new PropertyInfoIterator(properties); }

void AbstractDataItem::setProperty(const std::string& name, const PropertyWert& wert) { properties[name] = wert; }

const char* const DataItemSetKivoData2::PROPERTY_FELDKENNUNG = "feldkennung";
const char* const DataItemSetKivoData2::PROPERTY_KENNZAHL = "kennzahl";
const char* const DataItemSetKivoData2::PROPERTY_KENNZAHL_IGNORIERT = "kennzahlIgnoriert";
const char* const DataItemSetKivoData2::PROPERTY_LFDNR_VORDRUCK = "lfdnrVordruck";
const char* const DataItemSetKivoData2::PROPERTY_MZI = "mzi";
const char* const DataItemSetKivoData2::PROPERTY_SACHBEREICH = "sachbereich";
const char* const DataItemSetKivoData2::PROPERTY_SONDERDRUCK = "sonderdruck";
const char* const DataItemSetKivoData2::PROPERTY_UNTERSACHBEREICH = "untersachbereich";
const char* const DataItemSetKivoData2::PROPERTY_WERT = "wert";
const char* const DataItemSetKivoData2::PROPERTY_FORMAT = "format";
const char* const DataItemSetKivoData2::PROPERTY_ANZAHLNACHKOMMASTELLEN = "anzahlNachkommastellen";
const char* const DataItemSetKivoData2::PROPERTY_FELDFORMAT = "feldformat";
const char* const DataItemSetKivoData2::PROPERTY_ERSTE_SEITE_FELD = "ersteSeiteFeld";

DataField::DataField(const std::string& kennung, const std::string& wert) : kennung(kennung), wert(wert) {}
DataField::~DataField() = default;

std::string DataField::dump() const { return "DataField(" + kennung + ")"; }

// The flag is set for an empty text too, so "set but empty" differs from "not set".
void DataField::setKennzahl(const std::string& text) {
    kennzahl = text;
    kennzahlGesetzt = true;
}

void DataField::setSachbereich(const std::string& text) {
    sachbereich = text;
    sachbereichGesetzt = true;
}

// 0 is also the default of mzi, so only the flag tells a set 0 from none.
void DataField::setMzi(int index) {
    mzi = index;
    mziGesetzt = true;
}

void DataField::setUntersachbereich(int nummer) {
    untersachbereich = nummer;
    untersachbereichGesetzt = true;
}

void DataField::setFeldformatTyp(const std::string& typ) { feldformatTyp = typ; }

DataItemDataField::DataItemDataField(const std::string& kennung, const std::string& wert,
                                     const BaseIntrusivePtr<AbstractDataItem>& item)
    : DataField(kennung, wert), item(item) {}

DataItemDataField::~DataItemDataField() = default;

}  // namespace kivo::print2
