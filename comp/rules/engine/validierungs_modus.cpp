/*
 * Sets the defaults of a run's check mode and keeps its date as a day number, read from the clock
 * once at construction, so a mode that lives past midnight keeps its day.
 */
#include "rules/engine/validierungs_modus.h"

#include <stdexcept>

#include "util/clock.h"

namespace palvexrules_21_0 {

namespace {

boost::gregorian::date heute() {
    const kivo::util::LocalDateTime jetzt = kivo::util::now();
    // The Boost exceptions for a bad year, month or day derive from std::out_of_range, so this one
    // handler covers them.
    try {
        return boost::gregorian::date(jetzt.year, jetzt.month, jetzt.day);
    } catch (const std::out_of_range&) {
        throw std::runtime_error("could not convert calendar time to local time");
    }
}

}  // namespace

ValidierungsModus::ValidierungsModus()
    : defdatenSteuernummer(nullptr),
      pruefungsart(gesamtPruefung),
      regelart(ALLE),
      maxAnzahlWerteFehler(0),
      maxAnzahlAuslassungsFehler(0),
      aktuellesDatumFuerTest(heute().day_number()) {}

ValidierungsModus::~ValidierungsModus() { defdatenSteuernummer = nullptr; }

int ValidierungsModus::getMaxAnzahlFehler(int fehlerArt) const {
    // Only 0 selects the omission limit.
    return fehlerArt == 0 ? maxAnzahlAuslassungsFehler : maxAnzahlWerteFehler;
}

boost::gregorian::date ValidierungsModus::getAktuellesDatum() const {
    return boost::gregorian::date(
        boost::gregorian::date::date_rep_type(aktuellesDatumFuerTest));
}

void ValidierungsModus::setAktuellesDatum(const boost::gregorian::date& datum) {
    aktuellesDatumFuerTest = datum.day_number();
}

}  // namespace palvexrules_21_0
