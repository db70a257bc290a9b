#pragma once
// The print framework's view of one payload block: values from the block,
// meta information from the form's meta data, and the request around it. The
// print driver builds one on its stack per block; it only reads.

#include <memory>
#include <string>

#include "plugin2/iface/print_daten.h"

namespace kivo::plugin2::iface {
class ILogger;
}
namespace palvexrules_21_0 {
class IMetaFeld;
class IZRValidator;
}  // namespace palvexrules_21_0

namespace kivo::yel2 {

class YELDaten;

class PrintDaten : public kivo::plugin2::iface::IPrintDaten {
public:
    using IPrintIdentifier = kivo::plugin2::iface::IPrintIdentifier;
    using IPrintDatenIterator = kivo::plugin2::iface::IPrintDatenIterator;

    // All borrowed; the logger may be null.
    PrintDaten(YELDaten* block, palvexrules_21_0::IZRValidator* validator,
               kivo::plugin2::iface::ITransferHeader* transferHeader,
               kivo::plugin2::iface::IDefinitionProvider* definitionProvider, kivo::plugin2::iface::ILogger* logger);
    ~PrintDaten() override;

    std::string getWert(const IPrintIdentifier& id) const override;
    IPrintDatenIterator* createIterator() const override;
    std::string getZusatzdatenWert(const IPrintIdentifier& id) const override;
    std::string getKZ(const IPrintIdentifier& id) const override;
    std::string getFeldtyp(const IPrintIdentifier& id) const override;
    std::string getSB(const IPrintIdentifier& id) const override;
    std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const override;
    std::string getSonderdruck(const IPrintIdentifier& id) const override;
    std::string getFormat(const IPrintIdentifier& id) const override;
    int getNachkommastellen(const IPrintIdentifier& id) const override;
    bool getErsteSeiteFeld(const IPrintIdentifier& id) const override;
    // Always false; the argument is not looked at.
    bool pruefeEigenschaft(const std::string& eigenschaft) const override;
    bool isFeldnamenEindeutig() const override;
    kivo::plugin2::iface::ITransferHeader* getTransferHeader() const override;
    kivo::plugin2::iface::IDefinitionProvider* getDruckHostObjekt() const override;
    kivo::plugin2::iface::INutzdatenblock* getNutzdatenblock() const override;
    bool createTeilIterator(const std::string& feldname,
                            std::shared_ptr<IPrintDatenIterator>& iterator) const override;
    bool istFeldVorhanden(const std::string& feldname) const override;
    bool getMetaName(const std::string& feldname, std::string& metaName) const override;

private:
    // The field's description, or null after the warning.
    const palvexrules_21_0::IMetaFeld* metaFeld(const std::string& name) const;
    void warnung(const std::string& text) const;
    // Form number and line of the occurrence; special forms count as form 1.
    std::string vorkommen(const IPrintIdentifier& id, bool kennzahl) const;

    YELDaten* block;
    palvexrules_21_0::IZRValidator* validator;
    kivo::plugin2::iface::ITransferHeader* transferHeader;
    kivo::plugin2::iface::IDefinitionProvider* definitionProvider;
    kivo::plugin2::iface::ILogger* logger;
};

}  // namespace kivo::yel2
