#pragma once
// The framework's view of one field to print: its identification, value and
// meta information, and the data item behind it with its typed properties.

#include <map>
#include <string>
#include <variant>

#include "print2/base_object.h"

namespace kivo::print2 {

using PropertyWert = std::variant<std::string, int, unsigned int, double>;

// Walks the properties of a data item in name order. It starts before the
// first property: weiter moves to the next one and tells whether there is one.
class KIVOPRINT2_API PropertyInfoIterator {
public:
    explicit PropertyInfoIterator(std::map<std::string, PropertyWert> properties);
    virtual ~PropertyInfoIterator();
    bool weiter();
    // Only after weiter answered true.
    void getProperty(std::string& name, PropertyWert& wert) const;

private:
    std::map<std::string, PropertyWert> properties;
    std::map<std::string, PropertyWert>::const_iterator position;
    bool begonnen = false;
};

class KIVOPRINT2_API AbstractDataItem : public BaseObject {
public:
    explicit AbstractDataItem(const std::string& beschreibung);
    ~AbstractDataItem() override;
    std::string dump() const override;

    // The property as text (numbers in decimal); false when it is not set.
    bool getPropertyWert(const std::string& name, std::string& wert) const;
    // A new iterator over all properties; the caller deletes it.
    PropertyInfoIterator* createPropertyIterator() const;
    void setProperty(const std::string& name, const PropertyWert& wert);
    // The item's descriptive text (the field's identification).
    const std::string& getBeschreibung() const { return beschreibung; }

private:
    std::string beschreibung;
    std::map<std::string, PropertyWert> properties;
};

// The names of the properties of a payload field's data item.
struct KIVOPRINT2_API DataItemSetKivoData2 {
    static const char* const PROPERTY_FELDKENNUNG;
    static const char* const PROPERTY_KENNZAHL;
    static const char* const PROPERTY_KENNZAHL_IGNORIERT;
    static const char* const PROPERTY_LFDNR_VORDRUCK;
    static const char* const PROPERTY_MZI;
    static const char* const PROPERTY_SACHBEREICH;
    static const char* const PROPERTY_SONDERDRUCK;
    static const char* const PROPERTY_UNTERSACHBEREICH;
    static const char* const PROPERTY_WERT;
    static const char* const PROPERTY_FORMAT;
    static const char* const PROPERTY_ANZAHLNACHKOMMASTELLEN;
    static const char* const PROPERTY_FELDFORMAT;
    static const char* const PROPERTY_ERSTE_SEITE_FELD;
};

// Optional parts answer through a presence test (hat...) before their getter.
class KIVOPRINT2_API DataField : public BaseObject {
public:
    DataField(const std::string& kennung, const std::string& wert);
    ~DataField() override;
    std::string dump() const override;

    const std::string& getKennung() const { return kennung; }
    const std::string& getWert() const { return wert; }
    bool hatKennzahl() const { return kennzahlGesetzt; }
    const std::string& getKennzahl() const { return kennzahl; }
    bool hatSachbereich() const { return sachbereichGesetzt; }
    const std::string& getSachbereich() const { return sachbereich; }
    bool hatMzi() const { return mziGesetzt; }
    int getMzi() const { return mzi; }
    bool hatUntersachbereich() const { return untersachbereichGesetzt; }
    int getUntersachbereich() const { return untersachbereich; }
    // The field's format type text (the meta data's "Feldtyp").
    const std::string& getFeldformatTyp() const { return feldformatTyp; }

    void setKennzahl(const std::string& text);
    void setSachbereich(const std::string& text);
    void setMzi(int index);
    void setUntersachbereich(int nummer);
    void setFeldformatTyp(const std::string& typ);

private:
    std::string kennung;
    std::string wert;
    std::string kennzahl;
    std::string sachbereich;
    std::string feldformatTyp;
    int mzi = 0;
    int untersachbereich = 0;
    bool kennzahlGesetzt = false;
    bool sachbereichGesetzt = false;
    bool mziGesetzt = false;
    bool untersachbereichGesetzt = false;
};

// A data field backed by a data item (the kind the data service hands out).
class KIVOPRINT2_API DataItemDataField : public DataField {
public:
    DataItemDataField(const std::string& kennung, const std::string& wert,
                      const BaseIntrusivePtr<AbstractDataItem>& item);
    ~DataItemDataField() override;
    BaseIntrusivePtr<AbstractDataItem> getDataItem() const { return item; }

private:
    BaseIntrusivePtr<AbstractDataItem> item;
};

}  // namespace kivo::print2
