// The match state and the compiled date patterns are reused per thread:
// checks on several threads at once must each see their own matches.

#include "rules/formats/iface/regex_treffer.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rules/formats/iface/datums_muster.h"
#include "rules/formats/verifiers/bic_verifier.h"
#include "rules/formats/verifiers/ust_id_nr_verifier.h"

namespace palvexrules_21_0 {
namespace {

// One check and its input; the answer is compared as text.
struct Pruefung {
    enum Art { UstIdNr, Bic, Datum } art;
    std::string wert;
    std::string muster;  // dates only
};

std::string antwort(const Pruefung& pruefung) {
    switch (pruefung.art) {
        case Pruefung::UstIdNr:
            return std::to_string(UStIdNrVerifier::getInstance()->pruefe(pruefung.wert, nullptr));
        case Pruefung::Bic:
            return std::to_string(BICVerifier::getInstance()->pruefe(pruefung.wert, nullptr));
        case Pruefung::Datum: {
            DatumsteilListe teile;
            zerlegeDatum(pruefung.wert, pruefung.muster, teile);
            std::string text;
            for (const Datumsteil& teil : teile) text += teil.kennung + std::to_string(teil.zahl) + ";";
            return text;
        }
    }
    return "";
}

const std::vector<Pruefung>& pruefungen() {
    static const std::vector<Pruefung> liste = {
        {Pruefung::UstIdNr, "DE123456788", ""},    {Pruefung::UstIdNr, "FR6A123456782", ""},
        {Pruefung::UstIdNr, "ATU12345676", ""},    {Pruefung::UstIdNr, "de123456789", ""},
        {Pruefung::Bic, "BEISDEFFXXX", ""},        {Pruefung::Bic, "MUSTXXFF", ""},
        {Pruefung::Bic, "1EISDEFF", ""},           {Pruefung::Datum, "20140201", "yyyyMMdd"},
        {Pruefung::Datum, "31.12.2013", "dd.MM.yyyy"}, {Pruefung::Datum, "2.3.2014", "d.M.yyyy"},
        {Pruefung::Datum, "2014", "yyyy"},         {Pruefung::Datum, "1.2014", "dd.MM.yyyy"},
    };
    return liste;
}

TEST(WiederverwendeterTreffer, ChecksOnSeveralThreadsAtOnceAnswerAsOnOneThread) {
    // Answered once on this thread first; that also builds the lazily made
    // country validators before the threads read them.
    std::vector<std::string> erwartet;
    for (const Pruefung& pruefung : pruefungen()) erwartet.push_back(antwort(pruefung));

    constexpr int kThreads = 4;
    std::vector<int> abweichungen(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &erwartet, &abweichungen] {
            const std::vector<Pruefung>& liste = pruefungen();
            for (int runde = 0; runde < 500; ++runde) {
                // Each thread walks the table from its own start, so different
                // patterns and groups meet at the same moment.
                for (std::size_t i = 0; i < liste.size(); ++i) {
                    const std::size_t k = (i + static_cast<std::size_t>(t) * 3) % liste.size();
                    if (antwort(liste[k]) != erwartet[k]) ++abweichungen[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(abweichungen, std::vector<int>(kThreads, 0));
}

TEST(WiederverwendeterTreffer, AMatchLeavesNoGroupsForTheNextText) {
    // The groups point into the matched text, so the texts outlive the reads.
    const boost::xpressive::sregex muster = boost::xpressive::sregex::compile("([A-Z]+)([0-9]*)");
    const std::string mitZiffern = "AB12";
    const std::string klein = "ab12";
    const std::string ohneZiffern = "CD";
    EXPECT_TRUE(passtGanz(mitZiffern, muster));
    EXPECT_EQ(wiederverwendeterTreffer()[2].str(), "12");
    EXPECT_FALSE(passtGanz(klein, muster));
    EXPECT_TRUE(passtGanz(ohneZiffern, muster));
    EXPECT_EQ(wiederverwendeterTreffer()[1].str(), "CD");
    EXPECT_EQ(wiederverwendeterTreffer()[2].str(), "");
}

}  // namespace
}  // namespace palvexrules_21_0
