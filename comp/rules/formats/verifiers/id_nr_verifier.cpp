#include "rules/formats/verifiers/id_nr_verifier.h"

#include <boost/xpressive/xpressive.hpp>

#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/vordefinierte_feldtypen.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using Ids = IFeldtypVordefiniertFehlerIds;

namespace {

// Compiled when the library is loaded; checks still ask idNrRegex(), which
// is safe even from the static initialisation of another file.
const xp::sregex& elfZiffernBeimLaden = VerifierKonstanten::idNrRegex();

// Among the first ten digits exactly one digit occurs twice and none more
// often: exactly one pair of equal digits.
bool erfuelltWiederholungsregel(const std::string& wert) {
    int paare = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        for (std::size_t j = i + 1; j < 10; ++j) {
            if (wert[i] == wert[j]) {
                ++paare;
            }
        }
    }
    return paare == 1;
}

// ISO/IEC 7064 MOD 11,10 over the first ten digits.
int pruefziffer(const std::string& wert) {
    int produkt = 10;
    for (std::size_t i = 0; i < 10; ++i) {
        int summe = (wert[i] - '0' + produkt) % 10;
        if (summe == 0) {
            summe = 10;
        }
        produkt = (2 * summe) % 11;
    }
    const int ziffer = 11 - produkt;
    return ziffer == 10 ? 0 : ziffer;
}

}  // namespace

const IdNrVerifier* IdNrVerifier::getInstance() {
    static const IdNrVerifier instanz;
    return &instanz;
}

// A number beginning with 0 is a test number; it is checked like any other
// and reported apart by the format.
int IdNrVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (wert.size() != 11) {
        return Ids::IDNR_LAENGE_FALSCH;
    }
    if (!passtGanz(wert, VerifierKonstanten::idNrRegex())) {
        return Ids::IDNR_KEINE_ZIFFERN;
    }
    if (!erfuelltWiederholungsregel(wert)) {
        return Ids::IDNR_ZIFFERNWIEDERHOLUNG;
    }
    if (pruefziffer(wert) != wert[10] - '0') {
        return Ids::IDNR_PRUEFZIFFER_FALSCH;
    }
    return Ids::GUELTIG;
}

}  // namespace palvexrules_21_0
