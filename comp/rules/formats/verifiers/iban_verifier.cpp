/*
 * Checks an IBAN in stages from coarse to exact and returns the id of the first that fails:
 * general shape, known country, that country's layout, check digits. The country table drives the
 * middle two: a binary search finds the entry, and the entry's position selects its compiled
 * pattern. The checksum comes last because it relies on the length and characters the patterns
 * have established. Table and patterns are only read once built.
 */
#include "rules/formats/verifiers/iban_verifier.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <boost/xpressive/xpressive.hpp>

#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using Ids = IFeldtypVordefiniertFehlerIds;

namespace {

// The pattern repeats the code in its first two letters, so a new entry must agree in both fields
// and go at its sorted place. The patterns are compiled from this same table, so no second list
// needs extending.
struct IbanLand {
    const char* laenderkuerzel;
    const char* muster;
};

// Supported countries and their account-number layouts, in ascending order
// of the code for the search.
const IbanLand ibanLaender[] = {
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{0,16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
};

// equal_range compares entry with key and key with entry, hence the two overloads. strcmp is
// case-sensitive, so "de" does not find "DE" and ends as an unsupported country.
struct NachKuerzel {
    bool operator()(const IbanLand& land, const std::string& kuerzel) const {
        return std::strcmp(land.laenderkuerzel, kuerzel.c_str()) < 0;
    }
    bool operator()(const std::string& kuerzel, const IbanLand& land) const {
        return std::strcmp(kuerzel.c_str(), land.laenderkuerzel) < 0;
    }
};

// "0" to "9" stand for themselves, letters of either case for 10 to 35;
// empty for any other character.
std::string alsZiffern(char zeichen) {
    if (zeichen >= '0' && zeichen <= '9') {
        return std::string(1, zeichen);
    }
    if (zeichen >= 'A' && zeichen <= 'Z') {
        // 'D' is 3 + 10 and yields "13", so a letter lengthens the number by two digits.
        return std::to_string(zeichen - 'A' + 10);
    }
    if (zeichen >= 'a' && zeichen <= 'z') {
        return std::to_string(zeichen - 'a' + 10);
    }
    return std::string();
}

// The general layout, which matches before the country is known.
const xp::sregex& allgemeinesMuster() {
    // regex_match must consume the whole string, so no anchors are needed and 5 to 34 characters
    // pass. "DE89" fails for want of a character after its digits.
    static const xp::sregex muster = xp::sregex::compile("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    return muster;
}

// The country layouts, compiled once, in the order of the table.
const xp::sregex& landesMuster(const IbanLand& land) {
    // A function-local static is initialised once even when several threads arrive together;
    // afterwards the vector is only read.
    static const std::vector<xp::sregex> muster = [] {
        std::vector<xp::sregex> kompiliert;
        for (const IbanLand& eintrag : ibanLaender) {
            kompiliert.push_back(xp::sregex::compile(eintrag.muster));
        }
        return kompiliert;
    }();
    // The index is the distance from the start of the table ("BE" gives 1), so land must refer to
    // an element of ibanLaender itself, not to a copy.
    return muster[static_cast<std::size_t>(&land - ibanLaender)];
}

}  // namespace

const IBANVerifier* IBANVerifier::getInstance() {
    static const IBANVerifier instanz;
    return &instanz;
}

int IBANVerifier::pruefe(const std::string& iban, const IDefdatenSteuernummer*) const {
    xp::smatch& treffer = wiederverwendeterTreffer();
    if (!xp::regex_match(iban, treffer, allgemeinesMuster())) {
        return Ids::IBAN_FORMAT_UNGUELTIG;
    }
    const std::string kuerzel = treffer[1].str();
    // Each code stands in the table once, so the range holds one entry or none; equal ends mean
    // none.
    const auto land = std::equal_range(std::begin(ibanLaender), std::end(ibanLaender), kuerzel,
                                       NachKuerzel());
    if (land.first == land.second) {
        return Ids::IBAN_LAENDERCODE_UNGUELTIG;
    }
    if (!passtGanz(iban, landesMuster(*land.first))) {
        return Ids::IBAN_LANDESFORMAT_UNGUELTIG;
    }
    return pruefziffernTest(iban);
}

// ISO 7064 MOD 97-10: the first four characters moved to the end, letters
// as two-digit numbers; the number must leave the remainder 1. Taken in
// chunks of seven digits, the running remainder stays within 32 bits.
int IBANVerifier::pruefziffernTest(const std::string& iban) {
    // substr(4) throws std::out_of_range on fewer than four characters; the general pattern in
    // pruefe has already ensured at least five.
    const std::string umgestellt = iban.substr(4) + iban.substr(0, 4);
    std::string ziffern;
    for (char zeichen : umgestellt) {
        const std::string wert = alsZiffern(zeichen);
        if (wert.empty()) {
            return Ids::IBAN_PRUEFZIFFER_FALSCH;
        }
        ziffern += wert;
    }
    int rest = 0;
    for (std::size_t ab = 0; ab < ziffern.size(); ab += 7) {
        // Writing the remainder before the next chunk carries it over at the right place value,
        // even for a shorter last chunk. DE89370400440532013000 becomes 370400440532013000131489:
        // 3704004 leaves 59, 594053201 leaves 78, 783000131 leaves 29, 29489 leaves 1. The largest
        // text is 969999999; an eighth digit could exceed int and make the cast throw.
        const std::string text = std::to_string(rest) + ziffern.substr(ab, 7);
        try {
            rest = boost::lexical_cast<int>(text) % 97;
        } catch (const boost::bad_lexical_cast&) {
            return Ids::IBAN_PRUEFZIFFER_FALSCH;
        }
    }
    return rest == 1 ? Ids::GUELTIG : Ids::IBAN_PRUEFZIFFER_FALSCH;
}

}  // namespace palvexrules_21_0
