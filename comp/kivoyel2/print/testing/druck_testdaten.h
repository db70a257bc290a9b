/*
 * Backs the host interfaces of a print with public fields that a test sets directly; the overrides
 * read them at the time of the call, so a change between two calls takes effect. TestPrintDaten is
 * the entry point: it contains its transfer header, but merely points to a definition provider and
 * a payload block, which the test has to keep alive. A TestDefinitionProvider stored in provider
 * is reached through getDruckHostObjekt. Entries missing from a table lead to an empty text, false
 * or a failure code, not to an exception.
 */
#pragma once
// Test doubles of the host objects a print reads: a transfer header with
// settable texts, a definition provider with tables, and print data over a
// plain map of field paths to values.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugin2/iface/definition_provider.h"
#include "plugin2/iface/print_daten.h"
#include "plugin2/iface/print_daten_iterator.h"
#include "plugin2/iface/print_identifier.h"
#include "plugin2/iface/transfer_header.h"

namespace kivo::print2::testing {

// The text getters return references to the public members, so a reference obtained earlier shows
// the new text once the test assigns the member again. A new header has empty texts and all flags
// off.
class TestTransferHeader : public kivo::plugin2::iface::ITransferHeader {
public:
    const std::string& getDateinamenteil() const override { return dateinamenteil; }
    const std::string& getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    const std::string& getHerstellerId() const override { return herstellerId; }
    const std::string& getTestmerker() const override { return testmerker; }
    const std::string& getHashcode() const override { return hashcode; }
    const std::string& getVersandart() const override { return versandart; }
    bool isSigniert() const override { return signiert; }
    // Both recipient setters drop their argument, so a test cannot read back here what a print has
    // set.
    void setEmpfaengerId(const std::string&) override {}
    void setEmpfaenger(const std::string&) override {}
    // Fixed answers: unlike the other flags, these two have no member through which a test could
    // switch them on.
    bool isDetailErfolg1() const override { return false; }
    bool isDetailErfolg2() const override { return false; }
    bool isVorschau() const override { return vorschau; }
    bool isTeilpruefung() const override { return teilpruefung; }
    const std::string& getFusstext() const override { return fusstext; }
    bool isTestfall() const override { return testfall; }

    std::string dateinamenteil;
    std::string uebermittlungszeitpunkt;
    std::string herstellerId;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    std::string fusstext;
    bool signiert = false;
    bool vorschau = false;
    bool teilpruefung = false;
    bool testfall = false;
};

// Converts the tax numbers of its table; knows the offices of its table.
class TestDefinitionProvider : public kivo::plugin2::iface::IDefinitionProvider {
public:
    // The two texts that getFinanzamtsdaten passes to the setters of the caller's daten object.
    struct Amt {
        std::string name;
        std::string zusatz;
    };
    int konvertiereSteuernummer(const std::string& steuernummer, std::string& ergebnis) override;
    int getFinanzamtsdaten(const std::string& nummer, kivo::plugin2::iface::IFinanzamtsdaten* daten,
                           int art) override;
    bool istFinanzamtBekannt(int nummer) override;
    std::string getLand(int nummer) override;
    kivo::plugin2::iface::IFormatierungsdaten* getFormatierung(int land) override;
    kivo::plugin2::iface::IPruefziffernverfahrensdaten* getPruefziffernverfahren(int land, int nummer,
                                                                               int bezirk) override;
    std::vector<std::pair<std::string, std::string>> getFinanzamtListe(int land) override;
    bool istLaenderkuerzelBekannt(const std::string& kuerzel) override;

    // From the number as passed in to its converted form. The key must match character by
    // character; separators and blanks are not normalised.
    std::map<std::string, std::string> steuernummern;
    // Keyed by the office number as text. getFinanzamtsdaten looks up the given text itself,
    // istFinanzamtBekannt the decimal form of an int, so a key with a leading zero is found by the
    // former alone.
    std::map<std::string, Amt> aemter;
    // Numbers passed to getFinanzamtsdaten in call order, repeats included. Nothing here empties
    // the list, so a reused provider still holds the earlier calls; istFinanzamtBekannt adds
    // nothing to it.
    std::vector<std::string> gefragteAemter;
};

// Print data over a map from field path to value; every field has the
// indices 1, 1, 1, 1. Meta questions answer the texts of the tables.
class TestPrintDaten : public kivo::plugin2::iface::IPrintDaten {
public:
    using IPrintIdentifier = kivo::plugin2::iface::IPrintIdentifier;
    using IPrintDatenIterator = kivo::plugin2::iface::IPrintDatenIterator;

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
    bool pruefeEigenschaft(const std::string& eigenschaft) const override;
    bool isFeldnamenEindeutig() const override;
    kivo::plugin2::iface::ITransferHeader* getTransferHeader() const override;
    kivo::plugin2::iface::IDefinitionProvider* getDruckHostObjekt() const override;
    kivo::plugin2::iface::INutzdatenblock* getNutzdatenblock() const override;
    // On true the pointer gives up what it held before and owns the new iterator. On false it is
    // left as it was, so callers have to go by the return value and not by a null check.
    bool createTeilIterator(const std::string& feldname,
                            std::shared_ptr<IPrintDatenIterator>& iterator) const override;
    bool istFeldVorhanden(const std::string& feldname) const override;
    bool getMetaName(const std::string& feldname, std::string& metaName) const override;

    // Adding entries leaves a running iterator valid, but erasing the entry it stands on does not.
    std::map<std::string, std::string> werte;
    // Filled separately from werte under the same field names: a field can have a value and no
    // entry here, and getKZ then returns an empty text.
    std::map<std::string, std::string> kennzahlen;
    std::map<std::string, std::string> sachbereiche;
    // Mutable because getTransferHeader is const and still returns a non-const pointer to this
    // member. That pointer is valid as long as the TestPrintDaten object.
    mutable TestTransferHeader kopf;
    // Not owned. While it is null, getDruckHostObjekt returns null, so a test that needs office
    // data sets it before the print.
    kivo::plugin2::iface::IDefinitionProvider* provider = nullptr;
    // Not owned either; getNutzdatenblock hands it out unchanged.
    kivo::plugin2::iface::INutzdatenblock* block = nullptr;
};

}  // namespace kivo::print2::testing
