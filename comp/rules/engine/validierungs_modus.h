#pragma once
// The check mode of one run: how far to check, which rules to run, the error
// limits, the date that counts as today, the display information and the
// tax-number definition data.

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/formats/iface/darstellungs_information.h"

namespace palvexrules_21_0 {

class IDefdatenSteuernummer;

// How far a run checks.
enum Pruefungsart {
    nurFormalOhnePflichtFeldPruefung = 0,
    gesamtPruefungMitAbbruchBeiFormalenFehlern = 1,
    gesamtPruefung = 2
};

// Which rules run (and whether formal errors are reported).
enum Regelart {
    FEHLER = 0,
    HINWEIS = 1,
    ALLE = 2
};

class ValidierungsModus {
public:
    // gesamtPruefung, ALLE, no limits, today's local date, no display
    // information, no tax-number data.
    ValidierungsModus();
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus();

    // Borrowed from the caller, may be null.
    const IDefdatenSteuernummer* defdatenSteuernummer;
    DarstellungsInformation darstellungsInformation;
    int pruefungsart;
    int regelart;
    int maxAnzahlWerteFehler;        // 0: no limit
    int maxAnzahlAuslassungsFehler;  // 0: no limit
    // The date the rules use as today, as a Gregorian day number.
    boost::gregorian::date::date_int_type aktuellesDatumFuerTest;

    // The limit of an error category: omission errors (0) or value errors
    // (every other category).
    int getMaxAnzahlFehler(int fehlerArt) const;
    // aktuellesDatumFuerTest as a calendar date.
    boost::gregorian::date getAktuellesDatum() const;
    void setAktuellesDatum(const boost::gregorian::date& datum);
};

}  // namespace palvexrules_21_0
