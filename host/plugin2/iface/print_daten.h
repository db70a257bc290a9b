#pragma once
// The print framework's view of one payload block: values, field meta data
// and the request around it.

#include <memory>
#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class IDefinitionProvider;
class INutzdatenblock;
class IPrintDatenIterator;
class IPrintIdentifier;
class ITransferHeader;

class KIVO_PLUGIN2_API IPrintDaten {
public:
    virtual ~IPrintDaten();
    virtual std::string getWert(const IPrintIdentifier& id) const = 0;
    // A new iterator over all values of the block; the caller deletes it.
    virtual IPrintDatenIterator* createIterator() const = 0;
    virtual std::string getZusatzdatenWert(const IPrintIdentifier& id) const = 0;
    virtual std::string getKZ(const IPrintIdentifier& id) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& id) const = 0;
    virtual std::string getSB(const IPrintIdentifier& id) const = 0;
    // The display form of an enumeration value.
    virtual std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& id) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& id) const = 0;
    virtual int getNachkommastellen(const IPrintIdentifier& id) const = 0;
    virtual bool getErsteSeiteFeld(const IPrintIdentifier& id) const = 0;
    virtual bool pruefeEigenschaft(const std::string& eigenschaft) const = 0;
    virtual bool isFeldnamenEindeutig() const = 0;
    virtual ITransferHeader* getTransferHeader() const = 0;
    // The host object handed to the print operation: its definition provider.
    virtual IDefinitionProvider* getDruckHostObjekt() const = 0;
    virtual INutzdatenblock* getNutzdatenblock() const = 0;
    // An iterator from the field's first occurrence to the end of the block;
    // false (and the pointer untouched) when the block lacks that occurrence.
    virtual bool createTeilIterator(const std::string& feldname,
                                    std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    virtual bool istFeldVorhanden(const std::string& feldname) const = 0;
    // The field's path name; false (and the text untouched) when there is none.
    virtual bool getMetaName(const std::string& feldname, std::string& metaName) const = 0;
};

}  // namespace kivo::plugin2::iface
