/*
 * Checks a BIC in two steps: a pattern fixes length and character classes and captures the
 * country, then a binary search looks that country up in a sorted table. Form comes before
 * country, so a malformed value gives 101 whatever its country letters are. The definition data go
 * unused.
 */
#include "rules/formats/verifiers/bic_verifier.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <boost/xpressive/xpressive.hpp>

#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using Ids = IFeldtypVordefiniertFehlerIds;

namespace {

// Supported countries, in ascending byte order for the binary search.
const char* const bicLaender[] = {
    "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB",
    "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC",
    "MF", "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "YT",
};

// Compares the texts; the default comparison would order the char pointers by address.
bool kleiner(const char* links, const char* rechts) {
    return std::strcmp(links, rechts) < 0;
}

}  // namespace

const BICVerifier* BICVerifier::getInstance() {
    static const BICVerifier instanz;
    return &instanz;
}

// Bank code, country (group 1), location and an optional branch: 8 or 11
// characters.
int BICVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const xp::sregex bic =
        xp::sregex::compile("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    xp::smatch& treffer = wiederverwendeterTreffer();
    if (!xp::regex_match(wert, treffer, bic)) {
        return Ids::BIC_FORMAT_UNGUELTIG;
    }
    const std::string land = treffer[1].str();
    // Lower-case letters pass the pattern but not this table: "de" sorts after "YT" and is not
    // found.
    if (!std::binary_search(std::begin(bicLaender), std::end(bicLaender), land.c_str(), kleiner)) {
        return Ids::BIC_LAENDERCODE_UNGUELTIG;
    }
    return Ids::GUELTIG;
}

}  // namespace palvexrules_21_0
