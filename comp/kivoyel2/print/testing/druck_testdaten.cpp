/*
 * Answers a print's questions from std::map tables, so a test decides the values by filling the
 * maps beforehand. Lookups go by the field name of the identifier and ignore its indices.
 * Iteration walks the live werte map and builds a fresh TestIdentifier at each position, so the
 * map has to outlive the iterator. Questions that have no table get fixed answers.
 */
#include "kivoyel2/print/testing/druck_testdaten.h"

#include "plugin2/iface/finanzamtsdaten.h"

namespace kivo::print2::testing {
namespace {

class TestIdentifier : public kivo::plugin2::iface::IPrintIdentifier {
public:
    explicit TestIdentifier(const std::string& name) : name(name) {}
    virtual ~TestIdentifier() = default;
    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndices() const override { return indizes; }
    int getUsb() const override { return -2; }
    const std::string& getKontext() const override { return kontext; }

private:
    std::string name;
    // Kept as a member because getIndices returns a reference, which has to stay valid as long as
    // the identifier does.
    std::vector<int> indizes{1, 1, 1, 1};
    std::string kontext = "DEFAULT";
};

// Walks the map from one entry to its end.
class TestIterator : public kivo::plugin2::iface::IPrintDatenIterator {
public:
    using Position = std::map<std::string, std::string>::const_iterator;
    // Builds the first identifier at once, so getIdentifier works before weiter is called. For an
    // empty range the identifier is null and isGueltig is false from the start.
    TestIterator(Position anfang, Position ende) : aktuell(anfang), ende(ende) { setze(); }
    bool isGueltig() const override { return aktuell != ende; }
    // Must not be called at the end, since incrementing a map's end position is undefined. Check
    // isGueltig first; the same holds for getWert, which dereferences the position.
    void weiter() override {
        ++aktuell;
        setze();
    }
    kivo::plugin2::iface::IPrintIdentifier* getIdentifier() override { return identifier.get(); }
    std::string getWert() const override { return aktuell->second; }

private:
    // Destroys the identifier of the previous position, so a pointer taken from getIdentifier
    // dangles after the next weiter. At the end there is no key to read, hence the null.
    void setze() { identifier.reset(aktuell == ende ? nullptr : new TestIdentifier(aktuell->first)); }
    Position aktuell;
    Position ende;
    std::unique_ptr<TestIdentifier> identifier;
};

// A missing name gives the same empty text as an entry with an empty value. For werte,
// istFeldVorhanden tells the two cases apart.
std::string nachschlagen(const std::map<std::string, std::string>& tabelle,
                         const kivo::plugin2::iface::IPrintIdentifier& id) {
    const auto gefunden = tabelle.find(id.getName());
    return gefunden == tabelle.end() ? std::string() : gefunden->second;
}

}  // namespace

// Returns 0 when the number is in the table and 1 otherwise; on 1 ergebnis keeps its earlier
// content.
int TestDefinitionProvider::konvertiereSteuernummer(const std::string& steuernummer, std::string& ergebnis) {
    const auto gefunden = steuernummern.find(steuernummer);
    if (gefunden == steuernummern.end()) {
        return 1;
    }
    ergebnis = gefunden->second;
    return 0;
}

int TestDefinitionProvider::getFinanzamtsdaten(const std::string& nummer,
                                               kivo::plugin2::iface::IFinanzamtsdaten* daten, int /*art*/) {
    // Recorded before the lookup, so unknown offices and calls with a null daten appear in the
    // list too.
    gefragteAemter.push_back(nummer);
    const auto gefunden = aemter.find(nummer);
    if (gefunden == aemter.end() || daten == nullptr) {
        return 1;
    }
    daten->setFinanzamtName(gefunden->second.name);
    daten->setFinanzamtNameZusatz(gefunden->second.zusatz);
    return 0;
}

// std::to_string writes no leading zeros: 123 finds the key "123" but not "0123".
bool TestDefinitionProvider::istFinanzamtBekannt(int nummer) { return aemter.count(std::to_string(nummer)) != 0; }
std::string TestDefinitionProvider::getLand(int) { return std::string(); }
kivo::plugin2::iface::IFormatierungsdaten* TestDefinitionProvider::getFormatierung(int) { return nullptr; }
kivo::plugin2::iface::IPruefziffernverfahrensdaten* TestDefinitionProvider::getPruefziffernverfahren(int, int, int) {
    return nullptr;
}
std::vector<std::pair<std::string, std::string>> TestDefinitionProvider::getFinanzamtListe(int) { return {}; }
bool TestDefinitionProvider::istLaenderkuerzelBekannt(const std::string&) { return false; }

std::string TestPrintDaten::getWert(const IPrintIdentifier& id) const { return nachschlagen(werte, id); }

// The iterator comes from new and belongs to the caller. Fields appear in the key order of the
// map, not in the order a test added them: "a/10" comes before "a/2".
TestPrintDaten::IPrintDatenIterator* TestPrintDaten::createIterator() const {
    return new TestIterator(werte.begin(), werte.end());
}

std::string TestPrintDaten::getZusatzdatenWert(const IPrintIdentifier&) const { return std::string(); }
std::string TestPrintDaten::getKZ(const IPrintIdentifier& id) const { return nachschlagen(kennzahlen, id); }
std::string TestPrintDaten::getFeldtyp(const IPrintIdentifier&) const { return "Zahl"; }
std::string TestPrintDaten::getSB(const IPrintIdentifier& id) const { return nachschlagen(sachbereiche, id); }
std::string TestPrintDaten::getOberflaechenwert(const std::string&, const std::string& wert) const { return wert; }
std::string TestPrintDaten::getSonderdruck(const IPrintIdentifier&) const { return std::string(); }
std::string TestPrintDaten::getFormat(const IPrintIdentifier&) const { return std::string(); }
// The same answer kivo::yel2::PrintDaten gives for a known field whose Nachkommastellen property
// is empty.
int TestPrintDaten::getNachkommastellen(const IPrintIdentifier&) const { return -1; }
bool TestPrintDaten::getErsteSeiteFeld(const IPrintIdentifier&) const { return false; }
bool TestPrintDaten::pruefeEigenschaft(const std::string&) const { return false; }
bool TestPrintDaten::isFeldnamenEindeutig() const { return false; }
kivo::plugin2::iface::ITransferHeader* TestPrintDaten::getTransferHeader() const { return &kopf; }
kivo::plugin2::iface::IDefinitionProvider* TestPrintDaten::getDruckHostObjekt() const { return provider; }
kivo::plugin2::iface::INutzdatenblock* TestPrintDaten::getNutzdatenblock() const { return block; }

bool TestPrintDaten::createTeilIterator(const std::string& feldname,
                                        std::shared_ptr<IPrintDatenIterator>& iterator) const {
    const auto gefunden = werte.find(feldname);
    if (gefunden == werte.end()) {
        return false;
    }
    // The range runs to the end of the map, not to the end of the field: with the keys a/b, a/c
    // and a/d, asking for a/c yields a/c and then a/d.
    iterator.reset(new TestIterator(gefunden, werte.end()));
    return true;
}

bool TestPrintDaten::istFeldVorhanden(const std::string& feldname) const { return werte.count(feldname) != 0; }
bool TestPrintDaten::getMetaName(const std::string&, std::string&) const { return false; }

}  // namespace kivo::print2::testing
