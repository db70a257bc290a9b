/*
 * Checks a VAT identification number in a fixed order: outer form, length of the part after the
 * country code, then the country's own rule, with the first failure deciding the id. The
 * constructor copies the registry's validator pointers into a table indexed by the two country
 * letters, so a check needs neither a lock nor a map lookup. The registry keeps owning the
 * validators.
 */
#include "rules/formats/verifiers/ust_id_nr_verifier.h"

#include <algorithm>

#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_registry.h"

namespace palvexrules_21_0 {

using Ids = IFeldtypVordefiniertFehlerIds;

const UStIdNrVerifier* UStIdNrVerifier::getInstance() {
    static const UStIdNrVerifier instanz;
    return &instanz;
}

namespace {

// Row by the first letter, column by the second: AT gives 0 * 26 + 19 = 19, ZZ gives 675, the last
// place. Both must be capitals, or the index leaves the table.
std::size_t tabellenPlatz(char erster, char zweiter) {
    return static_cast<std::size_t>(erster - 'A') * 26 + static_cast<std::size_t>(zweiter - 'A');
}

bool istGrossbuchstabe(char zeichen) { return zeichen >= 'A' && zeichen <= 'Z'; }

bool istBuchstabeOderZiffer(char zeichen) {
    return istGrossbuchstabe(zeichen) || (zeichen >= 'a' && zeichen <= 'z') || (zeichen >= '0' && zeichen <= '9');
}

// The pattern [A-Z]{2}[a-zA-Z0-9]* over the whole value, read by hand: it
// runs for every id, and a regular expression costs more than the rest of
// the check.
bool hatUstIdNrFormat(const std::string& wert) {
    // The size test comes first because the two index accesses and begin() + 2 rely on it.
    return wert.size() >= 2 && istGrossbuchstabe(wert[0]) && istGrossbuchstabe(wert[1]) &&
           std::all_of(wert.begin() + 2, wert.end(), istBuchstabeOderZiffer);
}

}  // namespace

UStIdNrVerifier::UStIdNrVerifier() {
    UstIdNrValidatorRegistry& registry = getUstIdNrValidatoren();
    for (const std::string& laenderkuerzel : UstIdNrValidatorRegistry::getLaenderkuerzel()) {
        validatoren[tabellenPlatz(laenderkuerzel[0], laenderkuerzel[1])] = registry.getValidator(laenderkuerzel);
    }
}

int UStIdNrVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (!hatUstIdNrFormat(wert)) {
        return Ids::USTIDNR_FORMAT_UNGUELTIG;
    }
    const std::size_t restLaenge = wert.size() - 2;
    // Germany has its own length id, so it is handled before the general limits: DE with four
    // characters after it gives the German id, not the one for too short.
    if (wert[0] == 'D' && wert[1] == 'E') {
        if (restLaenge != 9) {
            return Ids::USTIDNR_LAENGE_DEUTSCHLAND;
        }
    } else if (restLaenge < 5) {
        return Ids::USTIDNR_ZU_KURZ;
    } else if (restLaenge > 12) {
        return Ids::USTIDNR_ZU_LANG;
    }
    // The format check has made both letters capitals.
    const IUstIdNrValidator* validator = validatoren[tabellenPlatz(wert[0], wert[1])];
    // The rule receives 5 to 12 letters or digits without the country code, so it still has to
    // check its exact length itself.
    if (validator == nullptr || !validator->pruefe(wert.substr(2))) {
        return Ids::USTIDNR_UNGUELTIG;
    }
    return Ids::GUELTIG;
}

}  // namespace palvexrules_21_0
