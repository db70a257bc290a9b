#pragma once
// Translation between the sub-area numbers (USB) of the payload and the
// running numbers a check run works with: the first sub-area met becomes 1,
// the next new one 2, and reports are translated back.

#include <map>
#include <set>
#include <string>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class IMetaDataValidierung;

class UsbIndexRegister {
public:
    explicit UsbIndexRegister(IMetaDataValidierung* meta);

    // Notes the occurrence of a field on a sheet with sub-areas; with USB
    // index fields the converted value of such a field announces a sub-area.
    void registriere(const IIdentifier& feld, const std::string& wert);
    // The running number for the occurrence's USB; 0 and -2 pass unchanged.
    int laufnummer(const IIdentifier& feld);
    // Every key of the map with its USB replaced by its running number.
    template <typename Wert>
    void uebertrage(const std::map<IdentifierImpl, Wert>& werte, std::set<IdentifierImpl>& ergebnis) {
        for (const auto& eintrag : werte) {
            ergebnis.insert(mitLaufnummer(eintrag.first));
        }
    }
    void uebertrage(const std::set<IdentifierImpl>& felder, std::set<IdentifierImpl>& ergebnis);
    int originalUsb(const std::string& schluessel, int laufnummer) const;
    // The occurrence as the payload names it: path name and original USB.
    IdentifierImpl originalIdentifier(const IIdentifier& feld, IMetaDataValidierung* metaDaten) const;
    bool istUsbIndexFeld(const std::string& name) const;
    bool hatFehler() const { return fehler; }
    // The number of running numbers given out.
    int getAnzahlLaufnummern() const { return letzteNummer; }

private:
    IdentifierImpl mitLaufnummer(const IdentifierImpl& feld);
    std::string schluesselFuer(const IIdentifier& feld) const;
    void ordneZu(const std::string& schluessel, int usb, int wert);
    void vermerke(const std::string& schluessel, int laufnummer, int usb);

    std::map<std::string, std::map<int, int>> vorwaerts;
    std::map<std::string, std::map<int, int>> rueckwaerts;
    std::map<int, int> nummerZuWert;
    std::map<int, int> wertZuNummer;
    int letzteNummer = 0;
    bool mitIndexFeldern = false;
    bool fehler = false;
    IMetaDataValidierung* meta;
};

}  // namespace palvexrules_21_0
