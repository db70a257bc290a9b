/*
 * Checks which reports the collector keeps, what it copies from them, how it counts them and that
 * it frees the identifiers it is given. Most tests build the collector through the fixture, which
 * feeds the limit in through the settings double, and then look at the lists and counts. Tests
 * that need a null pointer or a different request construct the collector directly. The collector
 * borrows the doubles, so they have to outlive it.
 */
#include "kivoyel2/yel_ergebnis.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/testing/zaehlender_identifier.h"
#include "kivoyel2/yel_daten.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::EinstellungenDouble;
using testing::FehlertextDouble;
using testing::ProcessingContextDouble;
using testing::ZaehlenderIdentifier;

// Two indices are the fewest an identifier can have and still be copied; the refusal test uses one
// index to make the copy throw.
const std::vector<int> einsEins{1, 1};

// Returns a raw pointer because the add methods take ownership. The result has to go straight into
// such a call, or nobody deletes it.
palvexrules_21_0::IIdentifier* feld(const std::string& name) {
    return new YELIdentifier(name, std::vector<int>{1, 1, 1, 2});
}

class YelErgebnisTest : public ::testing::Test {
protected:
    // The limit is stored before the collector is built, since the constructor reads it once and
    // later changes to the settings have no effect. A limit of 0 switches the limit off.
    std::unique_ptr<YelErgebnis> mitLimit(int limit) {
        einstellungen.zahlen["validieren.fehler_max"] = limit;
        return std::make_unique<YelErgebnis>(&logger, &context, &fehlertexte, &einstellungen);
    }

    // GoogleTest creates a new fixture for each test, so recorded calls, texts and settings do not
    // carry over from one test to the next.
    AufzeichnenderHostLogger logger;
    ProcessingContextDouble context;
    FehlertextDouble fehlertexte;
    EinstellungenDouble einstellungen;
};

TEST_F(YelErgebnisTest, TheLimitKeepsAndCountsTheFirstErrorsAndNeverTouchesHints) {
    auto ergebnis = mitLimit(3);
    // With a limit of 3, regel0 to regel2 are kept and regel3 and regel4 are dropped, while the
    // five hints all stay.
    for (int i = 0; i < 5; ++i) {
        ergebnis->addFehler("regel" + std::to_string(i), "id", feld("/A/Kz81"), nullptr, "t", 1);
        ergebnis->addHinweis("hinweis", "id", feld("/A/Kz81"), nullptr, "t", 1);
    }
    // The list is already full, so this finding is dropped by the same limit as the rule errors.
    ergebnis->addPluginFehler(80, "nach dem Limit");
    ASSERT_EQ(ergebnis->getFehler().size(), 3u);
    EXPECT_EQ(ergebnis->getFehler().back().regel, "regel2");
    EXPECT_EQ(ergebnis->getAnzahl(1), 3);
    EXPECT_EQ(ergebnis->getHinweise().size(), 5u);
    EXPECT_TRUE(logger.texte("error").empty());
}

TEST_F(YelErgebnisTest, TheLimitCountsErrorsOfEveryKindPluginErrorsIncluded) {
    auto ergebnis = mitLimit(2);
    // The plugin finding has kind 1 and takes the first of the two places. The first kind 0 error
    // takes the second, and the last one is dropped without being counted, which leaves one error
    // of each kind.
    ergebnis->addPluginFehler(170, "Version");
    ergebnis->addFehler("r", "id", feld("/A/Kz81"), nullptr, "t", 0);
    ergebnis->addFehler("r", "id", feld("/A/Kz81"), nullptr, "t", 0);
    EXPECT_EQ(ergebnis->getFehler().size(), 2u);
    EXPECT_EQ(ergebnis->getAnzahl(0), 1);
    EXPECT_EQ(ergebnis->getAnzahl(1), 1);
}

TEST_F(YelErgebnisTest, ReadsTheLimitAndLogsAnUnreadableOne) {
    const std::string zeile = "FEHLER: Fehler beim Auslesen der Einstellung \"validieren.fehler_max\"";
    // Each row names the settings given to the constructor, whether the error level is on, and the
    // limit and log lines expected. A limit of 0 comes from a valid zero, a rejected value, a
    // missing key or absent settings alike; the log line is what separates the failures from the
    // rest.
    struct Fall {
        const char* name;
        bool mitEinstellungen;
        bool mitSchluessel;
        int wert;
        bool fehlerAn;
        unsigned limit;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"found", true, true, 4, true, 4, {}},
        {"zero means none", true, true, 0, true, 0, {}},
        {"negative", true, true, -1, true, 0, {zeile}},
        {"missing key", true, false, 0, true, 0, {zeile}},
        {"missing key, error level off", true, false, 0, false, 0, {}},
        {"no settings object", false, false, 0, true, 0, {}},
    };
    for (const Fall& fall : faelle) {
        // A new logger for each row keeps the lines of one case out of the next comparison.
        AufzeichnenderHostLogger log;
        log.errorAn = fall.fehlerAn;
        EinstellungenDouble werte;
        if (fall.mitSchluessel) {
            werte.zahlen["validieren.fehler_max"] = fall.wert;
        }
        // Absent settings are not a failed read: the constructor returns early, so no line is
        // logged even though the error level is on.
        const YelErgebnis ergebnis(&log, &context, &fehlertexte, fall.mitEinstellungen ? &werte : nullptr);
        EXPECT_EQ(ergebnis.getMaxAnzahlFehler(), fall.limit) << fall.name;
        EXPECT_EQ(log.texte("error"), fall.zeilen) << fall.name;
    }
    // Without a logger an unreadable value is not an error either.
    EinstellungenDouble leer;
    EXPECT_EQ(YelErgebnis(nullptr, nullptr, nullptr, &leer).getMaxAnzahlFehler(), 0u);
}

TEST_F(YelErgebnisTest, DropsTestIdNumberErrorsOnlyWhenTheRequestSaysSo) {
    // An error is dropped only in the first row, where the id matches exactly and the request's
    // option is on. Ids that differ in case or by one character more or less are kept, and so is
    // the exact id when the option is off or when options or context are absent.
    struct Fall {
        const char* fehlerId;
        bool option;
        bool mitOptionen;
        bool mitContext;
        bool behalten;
    } faelle[] = {
        {"testIDNummer", true, true, true, false},
        {"testIDNummer", false, true, true, true},
        {"TestIDNummer", true, true, true, true},
        {"testIDNummer1", true, true, true, true},
        {"testIDNumme", true, true, true, true},
        {"testIDNummer", true, false, true, true},  // a request without options: option off
        {"testIDNummer", true, true, false, true},
    };
    for (const Fall& fall : faelle) {
        ProcessingContextDouble anfrage;
        anfrage.optionen.ignoriereTestId = fall.option;
        anfrage.mitOptionen = fall.mitOptionen;
        YelErgebnis ergebnis(nullptr, fall.mitContext ? &anfrage : nullptr, nullptr, nullptr);
        ergebnis.addFehler("r", fall.fehlerId, feld("/A/IdNr"), nullptr, "t", 1);
        EXPECT_EQ(ergebnis.getFehler().size(), fall.behalten ? 1u : 0u) << fall.fehlerId << " " << fall.option;
        // The count has to agree with the list, so a dropped error must not be counted either.
        EXPECT_EQ(ergebnis.getAnzahl(1), fall.behalten ? 1 : 0) << fall.fehlerId;
    }
}

TEST_F(YelErgebnisTest, RecordsCopyBothIdentifiersAndTheCurrentBlock) {
    auto ergebnis = mitLimit(0);
    YELDaten block("pfad");
    // This report comes before any block is set, so its entry keeps a null block even after
    // setAktuelleNutzdaten is called. Null identifiers become default ones instead of failing.
    ergebnis->addFehler("r", "id", nullptr, nullptr, "ohne Feld", 1);
    ergebnis->setAktuelleNutzdaten(&block);
    ergebnis->addFehler("regel", "110085037", new YELIdentifier("/A/Kz81", {1, 2, 3}, 7, "K"),
                        new YELIdentifier("/A/Kz83", {1, 1}), "Text", 0);
    const auto& fehler = ergebnis->getFehler();
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[0].block, nullptr);
    EXPECT_TRUE(fehler[0].feld == YELIdentifier());
    EXPECT_TRUE(fehler[0].zweitesFeld == YELIdentifier());
    EXPECT_EQ(fehler[1].block, &block);
    // The original identifiers were deleted inside addFehler, so these comparisons can succeed
    // only on copies that carry name, indices, Usb and context.
    EXPECT_TRUE(fehler[1].feld == YELIdentifier("/A/Kz81", {1, 2, 3}, 7, "K"));
    EXPECT_TRUE(fehler[1].zweitesFeld == YELIdentifier("/A/Kz83", {1, 1}));
    EXPECT_EQ(fehler[1].regel, "regel");
    EXPECT_EQ(fehler[1].fehlerId, "110085037");
    EXPECT_EQ(fehler[1].text, "Text");
    EXPECT_EQ(fehler[1].fehlerArt, 0);
}

TEST_F(YelErgebnisTest, CountsOnlyKindsZeroAndOne) {
    auto ergebnis = mitLimit(0);
    ergebnis->addFehler("r", "a", feld("/A/X"), nullptr, "", 0);
    ergebnis->addFehler("r", "b", feld("/A/X"), nullptr, "", 1);
    ergebnis->addFehler("r", "c", feld("/A/X"), nullptr, "", 1);
    // Kind 2 goes into the list, which then has four entries, but into neither counter; asking for
    // its count gives 0.
    ergebnis->addFehler("r", "d", feld("/A/X"), nullptr, "", 2);
    EXPECT_EQ(ergebnis->getFehler().size(), 4u);
    EXPECT_EQ(ergebnis->getAnzahl(0), 1);
    EXPECT_EQ(ergebnis->getAnzahl(1), 2);
    EXPECT_EQ(ergebnis->getAnzahl(2), 0);
    EXPECT_EQ(ergebnis->getAnzahl(-1), 0);
}

TEST_F(YelErgebnisTest, FreesBothIdentifiersOnEveryPath) {
    context.optionen.ignoriereTestId = true;
    auto ergebnis = mitLimit(1);
    // The identifiers report their deletion through this counter. The total is checked after each
    // call and has to grow by exactly two, so a forgotten or a repeated deletion would show up at
    // the call that caused it.
    int freigaben = 0;
    ergebnis->addFehler("r", "id", new ZaehlenderIdentifier(freigaben, "/A/X", einsEins),
                        new ZaehlenderIdentifier(freigaben, "/A/Y", einsEins), "kept", 1);
    EXPECT_EQ(freigaben, 2);
    ergebnis->addFehler("r", "id", new ZaehlenderIdentifier(freigaben, "/A/X", einsEins),
                        new ZaehlenderIdentifier(freigaben, "/A/Y", einsEins), "over the limit", 1);
    EXPECT_EQ(freigaben, 4);
    ergebnis->addFehler("r", "testIDNummer", new ZaehlenderIdentifier(freigaben, "/A/X", einsEins),
                        new ZaehlenderIdentifier(freigaben, "/A/Y", einsEins), "filtered", 1);
    EXPECT_EQ(freigaben, 6);
    ergebnis->addHinweis("r", "id", new ZaehlenderIdentifier(freigaben, "/A/X", einsEins),
                         new ZaehlenderIdentifier(freigaben, "/A/Y", einsEins), "hint", 1);
    EXPECT_EQ(freigaben, 8);
    // addFehlerNummer passes both identifiers on to addFehler, where the full list drops the
    // error. They still have to be deleted exactly once, although two methods own them in turn.
    ergebnis->addFehlerNummer("r", 5, new ZaehlenderIdentifier(freigaben, "/A/X", einsEins),
                              new ZaehlenderIdentifier(freigaben, "/A/Y", einsEins), 1);
    EXPECT_EQ(freigaben, 10);
}

TEST_F(YelErgebnisTest, AnIdentifierItCannotCopyLeavesCountsAndListsUnchanged) {
    auto ergebnis = mitLimit(0);
    int freigaben = 0;
    const std::vector<int> einIndex{1};
    // The second identifier is the one refused: the first copy must not have counted.
    EXPECT_THROW(ergebnis->addFehler("r", "id", new ZaehlenderIdentifier(freigaben, "/A/X", einsEins),
                                     new ZaehlenderIdentifier(freigaben, "/A/Y", einIndex), "t", 1),
                 std::invalid_argument);
    EXPECT_THROW(ergebnis->addHinweis("r", "id", new ZaehlenderIdentifier(freigaben, "/A/X", einIndex), nullptr,
                                      "t", 1),
                 std::invalid_argument);
    // Two deletions come from the refused error and one from the refused hint, whose second
    // identifier is null. The guards free them while the exception leaves the method.
    EXPECT_EQ(freigaben, 3);
    EXPECT_TRUE(ergebnis->getFehler().empty());
    EXPECT_TRUE(ergebnis->getHinweise().empty());
    EXPECT_EQ(ergebnis->getAnzahl(1), 0);
}

TEST_F(YelErgebnisTest, PluginErrorsCarryTheNumberAsIdKindOneAndDefaultIdentifiers) {
    fehlertexte.texte = {{89, "Text des Hosts"}, {-5, "negativ"}};
    auto ergebnis = mitLimit(0);
    YELDaten block("pfad");
    ergebnis->setAktuelleNutzdaten(&block);
    ergebnis->addPluginFehler(89, "");
    ergebnis->addPluginFehler(80, "eigener Text");
    ergebnis->addPluginFehler(-5, "");
    // Number 80 brought its own text, so the provider was asked only for 89 and -5, in the order
    // of the reports.
    EXPECT_EQ(fehlertexte.fragen, (std::vector<int>{89, -5}));
    const auto& fehler = ergebnis->getFehler();
    ASSERT_EQ(fehler.size(), 3u);
    EXPECT_EQ(fehler[0].text, "Text des Hosts");
    EXPECT_EQ(fehler[1].text, "eigener Text");
    // The id is the number in decimal with its sign, so a negative number is kept as it is.
    EXPECT_EQ(fehler[2].fehlerId, "-5");
    for (const YelErgebnis::Eintrag& eintrag : fehler) {
        EXPECT_EQ(eintrag.block, &block);
        EXPECT_EQ(eintrag.regel, "");
        EXPECT_EQ(eintrag.fehlerArt, 1);
        EXPECT_TRUE(eintrag.feld == YELIdentifier());
        EXPECT_TRUE(eintrag.zweitesFeld == YELIdentifier());
    }
    EXPECT_EQ(ergebnis->getAnzahl(1), 3);

    YelErgebnis ohneTexte(nullptr, nullptr, nullptr, nullptr);
    // Without a provider the empty text simply stays empty, and the finding is still recorded.
    ohneTexte.addPluginFehler(89, "");
    EXPECT_EQ(ohneTexte.getFehler().front().text, "");
}

TEST_F(YelErgebnisTest, ErrorNumbersTakeTheHostsTextAndAnEmptyOneWithoutProvider) {
    fehlertexte.texte = {{170, "Versionstext"}};
    auto ergebnis = mitLimit(0);
    // Unlike addPluginFehler, which always records kind 1, this call passes the kind through, so
    // the error counts as kind 0.
    ergebnis->addFehlerNummer("regel", 170, feld("/A/Kz81"), nullptr, 0);
    ASSERT_EQ(ergebnis->getFehler().size(), 1u);
    EXPECT_EQ(ergebnis->getFehler()[0].fehlerId, "170");
    EXPECT_EQ(ergebnis->getFehler()[0].text, "Versionstext");
    EXPECT_EQ(ergebnis->getAnzahl(0), 1);

    YelErgebnis ohneTexte(nullptr, nullptr, nullptr, nullptr);
    ohneTexte.addFehlerNummer("regel", 170, feld("/A/Kz81"), nullptr, 1);
    // A missing provider costs the error its text but not its place in the list.
    EXPECT_EQ(ohneTexte.getFehler().at(0).text, "");
}

}  // namespace
}  // namespace kivo::yel2
