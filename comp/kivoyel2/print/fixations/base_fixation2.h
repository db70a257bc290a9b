#pragma once
// The general fixation of a print: fills the export variables and the global
// variables that do not depend on the form (senders, taxable persons, tax
// office, period, tax number, file name, operating and print modes, signature,
// test case, footer, transmission time, field and debug variables). A
// return's own fixation creates one per call and hands it its payload paths.

#include <list>
#include <map>
#include <string>

#include "print2/base_object.h"
#include "print2/data_set_service.h"
#include "print2/format_fixation_external_class.h"
#include "print2/format_state.h"
#include "print2/simply_typed_map.h"

namespace kivo::plugin2::iface {
class IDefinitionProvider;
class IPrintDaten;
class ITransferHeader;
}  // namespace kivo::plugin2::iface

namespace kivo::print2::businesslogic {

class BaseFixation2 : public FormatFixationExternalClass {
public:
    using IDefinitionProvider = kivo::plugin2::iface::IDefinitionProvider;
    using IPrintDaten = kivo::plugin2::iface::IPrintDaten;
    using ITransferHeader = kivo::plugin2::iface::ITransferHeader;
    using Globals = BaseIntrusivePtr<FormatStateVariables>;
    using DataService = BaseIntrusivePtr<DataSetServiceKivoDataImpl>;

    BaseFixation2();
    ~BaseFixation2() override;

    // The virtual operations in the order the framework and derived fixations
    // rely on.

    // Throws PrintException without data service, print data or global store.
    void evaluate(FormatState* fs, std::list<std::string> exportVariablen, SimplyTypedMap* params,
                  SimplyTypedMap* exports) override;
    void finalize(FormatState* fs) override;
    virtual bool exportSteuernummer(IDefinitionProvider* provider, const std::string& steuernummer,
                                    SimplyTypedMap* params, SimplyTypedMap* exports, const std::string& variablenName);
    // False, exporting nothing, without data service or without first name
    // and name field.
    virtual bool exportAbsender(FormatState* fs, SimplyTypedMap* params, SimplyTypedMap* exports, int absenderNr,
                                const std::string& ueberschrift, const std::string& bezeichnung,
                                const std::string& vorname, const std::string& name, const std::string& strasse,
                                const std::string& hausnummer, const std::string& hausnummerZusatz,
                                const std::string& plz, const std::string& ort, const std::string& land,
                                const std::string& auslandsPlz, const std::string& postfach,
                                const std::string& postfachPlz, const std::string& postfachOrt,
                                const std::string& grosskundenPlz, const std::string& telefon,
                                const std::string& email);
    // Throws boost::bad_lexical_cast for a period that is no whole number.
    virtual bool exportiereVeranlagungszeitraumMonatQuartalJahr(SimplyTypedMap* exports,
                                                                const std::string& variablenName,
                                                                const std::string& jahr, const std::string& zeitraum);
    // Throws PrintException for null print data.
    virtual bool istSteuerfallSigniert(IPrintDaten* printDaten);
    virtual void exportUnterschriftsblock(bool erstesFlag, bool zweitesFlag, const std::string& k1,
                                          const std::string& k2, const std::string& k3, const std::string& k4,
                                          const std::string& k5, SimplyTypedMap* params, SimplyTypedMap* exports);
    virtual void exportNamenSteuerpflichtige(DataService service, SimplyTypedMap* params, SimplyTypedMap* exports);
    // Throws PrintException without data service.
    virtual void exportOperatingMode(FormatState* fs, Globals& globals);
    virtual void exportFusszeile(IPrintDaten* printDaten, Globals& globals, SimplyTypedMap* params,
                                 SimplyTypedMap* exports);
    virtual void setupClientMode(Globals& globals);
    virtual void setupServerMode(Globals& globals);
    virtual std::string formatiereZahl(const std::string& text);
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap* exports);
    virtual void exportUebermittlungszeitpunkt(IPrintDaten* printDaten, SimplyTypedMap* exports);
    virtual void createDebugVariables(FormatState* fs, SimplyTypedMap* exports, const std::string& propertyName);
    virtual void exportIstSigniert(Globals& globals, IPrintDaten* printDaten);
    virtual void exportTestfall(DataService service, SimplyTypedMap* exports);
    virtual void exportDruckmodus(int druckmodus, SimplyTypedMap* exports);
    virtual void exportFeldVariablen(FormatState* fs, SimplyTypedMap* params, SimplyTypedMap* exports,
                                     const std::string& listenParameter, bool optional);

    void exportAbsenderDatenLieferant(FormatState* fs, SimplyTypedMap* params, SimplyTypedMap* exports,
                                      int absenderNr, const std::string& ueberschrift, const std::string& name,
                                      const std::string& strasse, const std::string& plz, const std::string& ort,
                                      const std::string& telefon, const std::string& email);
    // The recipient office's name from the host's definition data, else its
    // number (with an ERROR line).
    void exportFinanzamtname(IPrintDaten* printDaten, SimplyTypedMap* exports);
    void exportAusgabeDateiname(ITransferHeader* transferHeader, const std::string& jahr,
                                const std::string& steuernummer, SimplyTypedMap* exports);
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports);

    // Month number -> German month name.
    const std::map<int, std::string>& getMonatsnamen() const { return monatsnamen; }

private:
    std::map<int, std::string> monatsnamen;
};

}  // namespace kivo::print2::businesslogic
