/*
 * Gives sub-areas running numbers from 1 upwards and finds the original USB again for reports.
 * Without index fields the USB itself is the value that gets a number, shared by all forms. With
 * index fields the content of such a field is that value, and the pairs of number and USB are kept
 * per form and sheet. Fields should be registered before laufnummer() is asked, because an unknown
 * USB gets a new number there and, with index fields, also sets the error flag.
 */
#include "rules/engine/run/usb_index_register.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

#include "rules/engine/identifier_helpers.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {

bool istOhneUebersetzung(int usb) {
    return usb == 0 || usb == -2;
}

}  // namespace

// The mode is fixed here, so the metadata must already list its USB index fields.
UsbIndexRegister::UsbIndexRegister(IMetaDataValidierung* metaDaten)
    : mitIndexFeldern(!metaDaten->getUsbIndexFelderNamen().empty()), meta(metaDaten) {}

std::string UsbIndexRegister::schluesselFuer(const IIdentifier& feld) const {
    std::string schluessel = meta->getVordruckName(feld.getName());
    // Only index fields make numbering depend on the sheet: sheet 2 of "Anlage" gives "Anlage2". A
    // missing index or 0 counts as sheet 1.
    if (mitIndexFeldern) {
        const int blatt = feld.getIndices().empty() ? 1 : feld.getIndices().front();
        schluessel += std::to_string(blatt == 0 ? 1 : blatt);
    }
    return schluessel;
}

void UsbIndexRegister::vermerke(const std::string& schluessel, int laufnummer, int usb) {
    vorwaerts[schluessel][laufnummer] = usb;
    rueckwaerts[schluessel][usb] = laufnummer;
}

void UsbIndexRegister::ordneZu(const std::string& schluessel, int usb, int wert) {
    int nummer;
    // The lookup ignores the key, so the same index value on two sheets shares one running number,
    // while vermerke() keeps the USB of each sheet.
    const auto bekannt = wertZuNummer.find(wert);
    if (bekannt == wertZuNummer.end()) {
        nummer = ++letzteNummer;
        nummerZuWert[nummer] = wert;
        wertZuNummer[wert] = nummer;
    } else {
        nummer = bekannt->second;
    }
    vermerke(schluessel, nummer, usb);
}

void UsbIndexRegister::registriere(const IIdentifier& feld, const std::string& wert) {
    const int usb = feld.getUsb();
    if (!mitIndexFeldern) {
        ordneZu(schluesselFuer(feld), usb, usb);
        return;
    }
    if (!istUsbIndexFeld(feld.getName())) {
        return;
    }
    const std::string schluessel = schluesselFuer(feld);
    // Throws boost::bad_lexical_cast if the text is not an integer, before the register has
    // changed.
    const int nummerWert = boost::lexical_cast<int>(wert);
    const auto bekannt = wertZuNummer.find(nummerWert);
    if (bekannt != wertZuNummer.end()) {
        const auto proSchluessel = vorwaerts.find(schluessel);
        // An index value may be announced once per form and sheet. A repeat sets the flag and
        // keeps the first pairing.
        if (proSchluessel != vorwaerts.end() && proSchluessel->second.count(bekannt->second) != 0) {
            fehler = true;
            return;
        }
    }
    ordneZu(schluessel, usb, nummerWert);
}

int UsbIndexRegister::laufnummer(const IIdentifier& feld) {
    const int usb = feld.getUsb();
    // Fields without a maximum USB are not numbered, so their USB passes unchanged.
    if (istOhneUebersetzung(usb) || !meta->hatMaxUsb(feld.getName())) {
        return usb;
    }
    const std::string schluessel = schluesselFuer(feld);
    if (mitIndexFeldern) {
        const auto proSchluessel = rueckwaerts.find(schluessel);
        if (proSchluessel != rueckwaerts.end()) {
            const auto nummer = proSchluessel->second.find(usb);
            if (nummer != proSchluessel->second.end()) {
                return nummer->second;
            }
        }
    } else {
        const auto nummer = wertZuNummer.find(usb);
        if (nummer != wertZuNummer.end()) {
            vermerke(schluessel, nummer->second, usb);
            return nummer->second;
        }
    }
    // A sub-area never announced: with index fields that is a fault of the payload.
    if (mitIndexFeldern) {
        fehler = true;
    }
    const int nummer = ++letzteNummer;
    // With index fields these maps hold index values. A USB stored there could be taken for an
    // announced value, so only the per-sheet pairing is kept; it gives the same number on the next
    // call.
    if (!mitIndexFeldern) {
        nummerZuWert[nummer] = usb;
        wertZuNummer[usb] = nummer;
    }
    vermerke(schluessel, nummer, usb);
    return nummer;
}

IdentifierImpl UsbIndexRegister::mitLaufnummer(const IdentifierImpl& feld) {
    IdentifierImpl uebertragen(feld);
    uebertragen.setUsb(laufnummer(feld));
    return uebertragen;
}

void UsbIndexRegister::uebertrage(const std::set<IdentifierImpl>& felder, std::set<IdentifierImpl>& ergebnis) {
    for (const IdentifierImpl& feld : felder) {
        // Adds to the result without clearing it; occurrences that become equal merge in the set.
        ergebnis.insert(mitLaufnummer(feld));
    }
}

int UsbIndexRegister::originalUsb(const std::string& schluessel, int laufnummer) const {
    if (istOhneUebersetzung(laufnummer)) {
        return laufnummer;
    }
    // A running number that was never given out yields USB 1 in both modes. After USBs 7 and 3,
    // number 2 gives 3 and number 5 gives 1.
    if (mitIndexFeldern) {
        const auto proSchluessel = vorwaerts.find(schluessel);
        if (proSchluessel == vorwaerts.end()) {
            return 1;
        }
        const auto usb = proSchluessel->second.find(laufnummer);
        return usb == proSchluessel->second.end() ? 1 : usb->second;
    }
    const auto wert = nummerZuWert.find(laufnummer);
    return wert == nummerZuWert.end() ? 1 : wert->second;
}

IdentifierImpl UsbIndexRegister::originalIdentifier(const IIdentifier& feld, IMetaDataValidierung* metaDaten) const {
    const std::string pfadName = metaDaten->getPfadName(feld.getName());
    // With index fields this key must equal the one from schluesselFuer(), so the first path part
    // has to match the form name, as "Anlage" does for "/Anlage/Betrag". Otherwise the lookup
    // falls back to USB 1.
    std::string schluessel = ersterPfadteil(pfadName);
    if (mitIndexFeldern) {
        const int blatt = feld.getIndices().empty() ? 1 : feld.getIndices().front();
        schluessel += std::to_string(blatt == 0 ? 1 : blatt);
    }
    return IdentifierImpl(pfadName, feld.getIndices(), originalUsb(schluessel, feld.getUsb()));
}

bool UsbIndexRegister::istUsbIndexFeld(const std::string& name) const {
    // Compares whole names, so a path such as "/Anlage/Nummer" does not match "Nummer".
    const auto& namen = meta->getUsbIndexFelderNamen();
    return std::find(namen.begin(), namen.end(), name) != namen.end();
}

}  // namespace palvexrules_21_0
