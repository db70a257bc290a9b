// Arbitrary text to every predefined-type verifier: each must answer one of
// its own ids and never crash or throw. The first bytes shape the display
// layout of the tax-number definition data, so that the conversions meet
// separators of every kind.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "rules/formats/iface/feldtyp_vordefiniert.h"
#include "rules/formats/verifiers/testing/defdaten_steuernummer_fake.h"

namespace {

using palvexrules_21_0::FeldtypVerifierFactory;
using palvexrules_21_0::IFeldtypVordefiniert;
using palvexrules_21_0::verifier_fakes::DefdatenSteuernummerFake;

// Pairs a type name with the complete set of results its verifier may answer; any other number
// aborts the run.
struct Typ {
    const char* name;
    std::set<int> ids;
};

const Typ typen[] = {
    {"IDNr", {0, 701, 702, 703, 704}},
    {"Steuernummer", {0, 1001, 1002, 1003, 1004, 1005}},
    {"Bundesfinanzamtsnummer", {0, 201, 202}},
    {"Laenderkuerzel", {0, 801}},
    {"UStIdNr", {0, 901, 902, 903, 904, 905}},
    {"Bundessteuernummer", {0, 301}},
    {"EMail", {0, 501}},
    {"IBAN", {0, 601, 602, 603, 604}},
    {"BIC", {0, 101, 102}},
    {"DATUM_MMJJ", {0, 401}},
    {"DATUM_TTMMJJ", {0, 401}},
};

// Every fourth byte value means no separator, the others become a one-character separator. 45
// gives "-", but 44 is divisible by 4 and gives an empty string.
std::string trenner(std::uint8_t byte) {
    return byte % 4 == 0 ? std::string() : std::string(1, static_cast<char>(byte));
}

// Converting to the internal form may throw a runtime_error, but only for a value without "@".
// Converting to the display form stands outside the try block, so it may not throw at all.
void pruefeKonvertierung(const IFeldtypVordefiniert& verifier, const std::string& wert,
                         const DefdatenSteuernummerFake& defdaten) {
    try {
        verifier.convertToIntern(wert, &defdaten);
    } catch (const std::runtime_error&) {
        // Documented only for a display form without the state number.
        if (wert.find('@') != std::string::npos) {
            std::abort();
        }
    }
    verifier.convertToOberflaeche(wert, &defdaten);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    DefdatenSteuernummerFake defdaten;
    defdaten.zulaessigeLaenderkuerzel = {"DE", "AT"};
    defdaten.bekannteFinanzaemter = {2893, 9116};
    defdaten.alleFinanzaemterBekannt = false;
    defdaten.ungueltigeMuster[28] = {{"28930000.*", ""}};
    std::size_t ab = 0;
    // Shorter inputs keep the layout the fake starts with and are used whole as the value. From
    // four bytes on, the first four go to the layout, so exactly four leave an empty value.
    if (groesse >= 4) {
        defdaten.formatierung.trennerNachFinanzamt = trenner(daten[0]);
        defdaten.formatierung.trennerNachGruppe1 = trenner(daten[1]);
        defdaten.formatierung.trennerNachGruppe2 = trenner(daten[2]);
        // One byte sets both lengths: the remainder gives 0 to 5 and the division 0 to 3. For 200
        // they are 2 and 3.
        defdaten.formatierung.stellenGruppe1 = daten[3] % 6;
        defdaten.formatierung.stellenFinanzamt = daten[3] / 64;
        ab = 4;
    }
    const std::string wert(reinterpret_cast<const char*>(daten) + ab, groesse - ab);

    for (const Typ& typ : typen) {
        // The pointer is used without a null check, so the factory must know each name in the
        // table.
        const IFeldtypVordefiniert* verifier =
            FeldtypVerifierFactory::instance().createFeldtypVerifier(typ.name);
        // Each verifier must stay within its results both with definition data and with a null
        // pointer in its place.
        if (typ.ids.count(verifier->pruefe(wert, &defdaten)) == 0 ||
            typ.ids.count(verifier->pruefe(wert, nullptr)) == 0) {
            std::abort();
        }
        // Conversions also run for values the verifier has just refused, so they have to cope with
        // malformed text.
        pruefeKonvertierung(*verifier, wert, defdaten);
    }
    return 0;
}
