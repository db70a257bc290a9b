/*
 * Builds the message texts of the rule runtime's exceptions and stores the details behind them.
 * The bare text goes to std::runtime_error and comes back from what(), while getMeldung adds
 * application, data kind and year at the time of the call. A getMeldung result used as the text of
 * a new exception therefore shows the context twice.
 */
#include "rules/engine/exceptions.h"

namespace palvexrules_21_0 {

PalvexRulesException::PalvexRulesException(const std::string& applikation_, const std::string& veranlagungsjahr_,
                                           const std::string& datenart_, const std::string& text)
    : std::runtime_error(text), applikation(applikation_), veranlagungsjahr(veranlagungsjahr_), datenart(datenart_) {}

std::string PalvexRulesException::getMeldung() const {
    // The byte FC is "ü" in Latin-1, not UTF-8. The hex escape ends before "r" because that is no
    // hex digit.
    return "Fehler f\xFCr Applikation <" + applikation + "> Datenart <" + datenart + "> Veranlagungsjahr <" +
           veranlagungsjahr + ">: " + what();
}

FeldInRegelMengeNichtDefiniertException::FeldInRegelMengeNichtDefiniertException(
    const std::string& feldName_, const std::string& applikation, const std::string& veranlagungsjahr,
    const std::string& datenart)
    : ValidatorException(applikation, veranlagungsjahr, datenart,
                         "Feld <" + feldName_ + "> in Regelmenge nicht definiert"),
      feldName(feldName_) {}

MaximaleAnzahlFehlerErreichtException::MaximaleAnzahlFehlerErreichtException()
    : std::runtime_error("PalvexRules: maximale Anzahl Fehler erreicht.") {}

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& schluessel_,
                                                                     const MetaEntity* entity_)
    : std::runtime_error("Unbekannter Schluessel '" + schluessel_ + "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel(schluessel_),
      entity(entity_) {}

}  // namespace palvexrules_21_0
