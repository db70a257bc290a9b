/*
 * Tests the factory by name and the verifiers it hands out. The first tests cover the mapping,
 * unknown names and the conversions that leave a value unchanged. The last one runs the shared
 * verifiers from several threads: antworten condenses a fixed set of checks and conversions into a
 * list of texts, which is computed once per data set on the main thread and then compared with
 * what the threads get.
 */
#include "rules/formats/iface/feldtyp_vordefiniert.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "rules/formats/verifiers/bic_verifier.h"
#include "rules/formats/verifiers/bundesfinanzamtsnummer_verifier.h"
#include "rules/formats/verifiers/bundessteuernummer_verifier.h"
#include "rules/formats/verifiers/datum_mmjj_verifier.h"
#include "rules/formats/verifiers/datum_ttmmjj_verifier.h"
#include "rules/formats/verifiers/e_mail_verifier.h"
#include "rules/formats/verifiers/iban_verifier.h"
#include "rules/formats/verifiers/id_nr_verifier.h"
#include "rules/formats/verifiers/laenderkuerzel_verifier.h"
#include "rules/formats/verifiers/steuernummer_verifier.h"
#include "rules/formats/verifiers/testing/defdaten_steuernummer_fake.h"
#include "rules/formats/verifiers/ust_id_nr_verifier.h"

namespace palvexrules_21_0 {
namespace {

struct Typ {
    const char* name;
    const IFeldtypVordefiniert* verifier;
};

TEST(FeldtypVerifierFactoryTest, EachTypeHasItsOneVerifier) {
    const Typ typen[] = {
        {"IDNr", IdNrVerifier::getInstance()},
        {"Steuernummer", SteuernummerVerifier::getInstance()},
        {"Bundesfinanzamtsnummer", BundesfinanzamtsnummerVerifier::getInstance()},
        {"Laenderkuerzel", LaenderkuerzelVerifier::getInstance()},
        {"UStIdNr", UStIdNrVerifier::getInstance()},
        {"Bundessteuernummer", BundessteuernummerVerifier::getInstance()},
        {"EMail", EMailVerifier::getInstance()},
        {"IBAN", IBANVerifier::getInstance()},
        {"BIC", BICVerifier::getInstance()},
        {"DATUM_MMJJ", DatumMMJJVerifier::getInstance()},
        {"DATUM_TTMMJJ", DatumTTMMJJVerifier::getInstance()},
    };
    const FeldtypVerifierFactory& factory = FeldtypVerifierFactory::instance();
    for (const Typ& typ : typen) {
        // Compares addresses: the factory must return the very instance that getInstance returns,
        // and the same one on each request.
        EXPECT_EQ(factory.createFeldtypVerifier(typ.name), typ.verifier) << typ.name;
        EXPECT_EQ(factory.createFeldtypVerifier(typ.name), factory.createFeldtypVerifier(typ.name));
    }
}

TEST(FeldtypVerifierFactoryTest, UnknownTypeNameThrows) {
    // Near misses of real names: wrong case, an unknown suffix, a trailing space.
    for (const char* name : {"", "idnr", "Email", "DATUM_JJ", "IBAN "}) {
        try {
            FeldtypVerifierFactory::instance().createFeldtypVerifier(name);
            FAIL() << name;
        } catch (const std::runtime_error& fehler) {
            EXPECT_STREQ(fehler.what(), "Ung\xFCltiger Vordefinierter Typ");
        }
    }
}

// Only the tax-number verifier converts; all others hand back the value.
TEST(FeldtypVerifierFactoryTest, OtherVerifiersDoNotConvert) {
    for (const char* name : {"IDNr", "Bundesfinanzamtsnummer", "Laenderkuerzel", "UStIdNr",
                             "Bundessteuernummer", "EMail", "IBAN", "BIC", "DATUM_MMJJ",
                             "DATUM_TTMMJJ"}) {
        const IFeldtypVordefiniert* verifier =
            FeldtypVerifierFactory::instance().createFeldtypVerifier(name);
        for (const char* wert : {"93/815/08155@28", "2893081508155", ""}) {
            // The expected pair is the value itself and an empty second text, also for an empty
            // value.
            const auto unveraendert = std::make_pair(std::string(wert), std::string());
            EXPECT_EQ(verifier->convertToIntern(wert, nullptr), unveraendert) << name;
            EXPECT_EQ(verifier->convertToOberflaeche(wert, nullptr), unveraendert) << name;
        }
    }
}

// Every answer of the shared verifiers to a table of values, with one
// thread's tax-number definition data.
std::vector<std::string> antworten(const verifier_fakes::DefdatenSteuernummerFake& defdaten) {
    const std::pair<const char*, const char*> pruefungen[] = {
        {"IBAN", "DE89370400440532013000"},  {"IBAN", "DE88370400440532013000"},
        {"IBAN", "GB29NWBK60161331926819"},  {"IBAN", "PL611090101400000712198128740"},
        {"UStIdNr", "ATU12345675"},          {"UStIdNr", "DE123456789"},
        {"UStIdNr", "EL123456783"},          {"UStIdNr", "FR12345678901"},
        {"UStIdNr", "HU12345676"},           {"BIC", "MUSTDEFF500"},
        {"Steuernummer", "2893081508153"},   {"Steuernummer", "2893081508154"},
        {"Steuernummer", "2893000008153"},   {"EMail", "a@example.org"},
    };
    const FeldtypVerifierFactory& factory = FeldtypVerifierFactory::instance();
    std::vector<std::string> ergebnis;
    for (const auto& [typ, wert] : pruefungen) {
        // Ids are kept as text so that they and the converted values fit into one list: 14 checks
        // and two conversions give 16 entries.
        ergebnis.push_back(std::to_string(factory.createFeldtypVerifier(typ)->pruefe(wert, &defdaten)));
    }
    const IFeldtypVordefiniert* steuernummer = factory.createFeldtypVerifier("Steuernummer");
    const auto anzeige = steuernummer->convertToOberflaeche("2893081508153", &defdaten);
    ergebnis.push_back(anzeige.first + "|" + anzeige.second);
    // Feeds the display text back in, so this entry covers both directions with the same data.
    const auto gespeichert = steuernummer->convertToIntern(anzeige.first, &defdaten);
    ergebnis.push_back(gespeichert.first + "|" + gespeichert.second);
    return ergebnis;
}

// The verifiers are one instance each for the whole process: threads that
// check at the same time, each with data of its own, get what one thread gets.
TEST(FeldtypVerifierFactoryTest, SharedVerifiersAnswerEachThreadAsOneThreadDoes) {
    constexpr int anzahlThreads = 8;
    const char* const trenner[] = {"/", "-", " ", "."};
    // One fake per thread: it records the questions put to it even through a const reference, so a
    // shared one would be written by several threads at once.
    std::vector<verifier_fakes::DefdatenSteuernummerFake> defdaten(anzahlThreads);
    std::vector<std::vector<std::string>> erwartet;
    for (int t = 0; t < anzahlThreads; ++t) {
        defdaten[t].verfahren.faktoren = {0, 0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1};
        // Neighbouring threads get different formats, t = 0 "/" with 2 digits, t = 1 "-" with 3,
        // so a result that leaks from one thread to another can show as a difference; t = 4 starts
        // over with the format of t = 0.
        defdaten[t].formatierung.trennerNachFinanzamt = trenner[t % 4];
        defdaten[t].formatierung.stellenFinanzamt = t % 2 == 0 ? 2 : 3;
        // Computed before any thread starts, so the verifiers used here already exist when the
        // threads run.
        erwartet.push_back(antworten(defdaten[t]));
    }
    // Each thread counts in its own element, so the plain ints need no lock.
    std::vector<int> abweichungen(anzahlThreads, 0);
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < anzahlThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&, t] {
            // Holds each thread until all eight have started, so that their 300 rounds overlap.
            ++bereit;
            while (bereit < anzahlThreads) std::this_thread::yield();
            for (int i = 0; i < 300; ++i) {
                if (antworten(defdaten[t]) != erwartet[t]) ++abweichungen[t];
            }
        });
    }
    // The counters may be read only after all threads have joined.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(abweichungen, std::vector<int>(anzahlThreads, 0));
}

}  // namespace
}  // namespace palvexrules_21_0
