#include "kivoyel2/processing_steps.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/check_sammeldaten.h"
#include "kivoyel2/loop_nutzdaten.h"
#include "kivoyel2/nutzdaten_comparisons.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/feste_schritte.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_ergebnis.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::FesterBlockSchritt;
using testing::FesterSchritt;
using testing::FesterVergleich;
using testing::ProcessingContextDouble;
using testing::ProgressDouble;
using testing::Protokoll;

struct Lauf {
    int code;
    std::vector<std::string> laeufe;
};

// Each composite kind with children that answer the given codes in order.
Lauf mitProcessingSteps(const std::vector<int>& codes) {
    Protokoll protokoll;
    ProcessingSteps schritte(nullptr, "Test");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        schritte.add(std::make_shared<FesterSchritt>(protokoll, std::to_string(i), codes[i]));
    }
    ProcessingContextDouble context;
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    const int code = schritte.process(&context, nullptr, nullptr, ergebnis);
    return {code, protokoll.laeufe};
}

Lauf mitNutzdatenProcessingSteps(const std::vector<int>& codes) {
    Protokoll protokoll;
    NutzdatenProcessingSteps schritte(nullptr);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        schritte.add(std::make_shared<FesterBlockSchritt>(protokoll, std::to_string(i), std::deque<int>{codes[i]}));
    }
    YELDaten block("pfad");
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    const int code = schritte.process(nullptr, block, nullptr, ergebnis);
    Lauf lauf{code, {}};
    for (const std::string& eintrag : protokoll.laeufe) {
        lauf.laeufe.push_back(eintrag.substr(0, eintrag.find(':')));
    }
    return lauf;
}

Lauf mitNutzdatenComparisons(const std::vector<int>& codes) {
    Protokoll protokoll;
    NutzdatenComparisons vergleiche("Vergleich", nullptr);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        vergleiche.add(std::make_shared<FesterVergleich>(protokoll, std::to_string(i), std::deque<int>{codes[i]}));
    }
    YELDaten erster("1");
    YELDaten anderer("2");
    const int code = vergleiche.process(nullptr, erster, anderer);
    Lauf lauf{code, {}};
    for (const std::string& eintrag : protokoll.laeufe) {
        lauf.laeufe.push_back(eintrag.substr(0, eintrag.find(':')));
    }
    return lauf;
}

// The comparison step folds the codes of the pairs (block 0, block i): one
// more block than codes, the comparison answering the codes in turn.
Lauf mitCheckSammeldaten(const std::vector<int>& codes) {
    Protokoll protokoll;
    ProcessingContextDouble context;
    context.neuerBlock("T0");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        context.neuerBlock(std::to_string(i));
    }
    std::deque<int> antworten(codes.begin(), codes.end());
    CheckSammeldaten step(nullptr, std::make_shared<FesterVergleich>(protokoll, "v", antworten));
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    const int code = step.process(&context, nullptr, nullptr, ergebnis);
    Lauf lauf{code, {}};
    for (const std::string& eintrag : protokoll.laeufe) {
        lauf.laeufe.push_back(eintrag.substr(eintrag.find(',') + 1));
    }
    return lauf;
}

TEST(CodeRule, LastNonZeroCodeWinsAndOnlyFindingsLetTheRunGoOn) {
    struct Fall {
        std::vector<int> codes;
        int erwartet;
        std::vector<std::string> gelaufen;
    } faelle[] = {
        {{0, 610001002, 0}, 610001002, {"0", "1", "2"}},
        {{610001002, 610001044, 0}, 610001044, {"0", "1"}},
        {{0, 0}, 0, {"0", "1"}},
        {{}, 0, {}},
        {{610001017, 0}, 610001017, {"0"}},
        {{610001002, 0, 610001002, 0}, 610001002, {"0", "1", "2", "3"}},
    };
    const std::vector<std::pair<const char*, std::function<Lauf(const std::vector<int>&)>>> komposita = {
        {"ProcessingSteps", mitProcessingSteps},
        {"NutzdatenProcessingSteps", mitNutzdatenProcessingSteps},
        {"NutzdatenComparisons", mitNutzdatenComparisons},
        {"CheckSammeldaten", mitCheckSammeldaten},
    };
    for (const auto& [name, lauf] : komposita) {
        for (const Fall& fall : faelle) {
            const Lauf ergebnis = lauf(fall.codes);
            EXPECT_EQ(ergebnis.code, fall.erwartet) << name << " " << ::testing::PrintToString(fall.codes);
            EXPECT_EQ(ergebnis.laeufe, fall.gelaufen) << name << " " << ::testing::PrintToString(fall.codes);
        }
    }
}

TEST(ProcessingSteps, WritesBothDebugLinesAlsoWhenEmptyOrStopped) {
    AufzeichnenderHostLogger logger;
    logger.debugAn = true;
    ProcessingContextDouble context;
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    Protokoll protokoll;

    ProcessingSteps leer(&logger, "UStVA-Verarbeitung");
    EXPECT_EQ(leer.process(&context, nullptr, nullptr, ergebnis), 0);
    ProcessingSteps gestoppt(&logger, "Zweite");
    gestoppt.add(std::make_shared<FesterSchritt>(protokoll, "a", 610001865));
    EXPECT_EQ(gestoppt.process(&context, nullptr, nullptr, ergebnis), 610001865);
    EXPECT_EQ(logger.texte("debug"), (std::vector<std::string>{
                                         "Beginne Verarbeitung von UStVA-Verarbeitung",
                                         "Beende Verarbeitung von UStVA-Verarbeitung",
                                         "Beginne Verarbeitung von Zweite",
                                         "Beende Verarbeitung von Zweite",
                                     }));

    AufzeichnenderHostLogger still;
    ProcessingSteps ohneDebug(&still, "X");
    ohneDebug.process(&context, nullptr, nullptr, ergebnis);
    EXPECT_TRUE(still.texte("debug").empty());
}

TEST(NutzdatenProcessingSteps, WritesDebugLinesOnlyWithAName) {
    AufzeichnenderHostLogger logger;
    logger.debugAn = true;
    YELDaten block("pfad");
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    NutzdatenProcessingSteps(&logger).process(nullptr, block, nullptr, ergebnis);
    EXPECT_TRUE(logger.ohneFragen().empty());
    NutzdatenProcessingSteps(&logger, "Block").process(nullptr, block, nullptr, ergebnis);
    EXPECT_EQ(logger.texte("debug"),
              (std::vector<std::string>{"Beginne Verarbeitung von Block", "Beende Verarbeitung von Block"}));
}

TEST(NutzdatenComparisons, DebugLinesNameTheSetAndItsResult) {
    AufzeichnenderHostLogger logger;
    logger.debugAn = true;
    Protokoll protokoll;
    NutzdatenComparisons vergleiche("UStVA-Sammeldaten-Vergleich", &logger);
    vergleiche.add(std::make_shared<FesterVergleich>(protokoll, "a", std::deque<int>{610001866}));
    YELDaten erster("1");
    YELDaten anderer("2");
    EXPECT_EQ(vergleiche.process(nullptr, erster, anderer), 610001866);
    EXPECT_EQ(logger.texte("debug"), (std::vector<std::string>{
                                         "Beginne UStVA-Sammeldaten-Vergleich",
                                         "Beende UStVA-Sammeldaten-Vergleich, Ergebnis: 610001866",
                                     }));
}

TEST(Composite, RefusesANullChild) {
    ProcessingSteps schritte(nullptr, "X");
    EXPECT_THROW(schritte.add(nullptr), std::invalid_argument);
}

TEST(CountNamed, CountsRunTimeClassesOfChildrenNotOfTheComposite) {
    Protokoll protokoll;
    const std::string fest = typeid(FesterSchritt).name();
    const std::string festerBlock = typeid(FesterBlockSchritt).name();
    auto innen = ProcessingSteps::create(nullptr, "innen");
    innen->add(std::make_shared<FesterSchritt>(protokoll, "a", 0));
    ProcessingSteps aussen(nullptr, "aussen");
    aussen.add(innen);
    aussen.add(std::make_shared<FesterSchritt>(protokoll, "b", 0));
    EXPECT_EQ(aussen.countNamed(fest), 2);
    EXPECT_EQ(aussen.countNamed(typeid(ProcessingSteps).name()), 0);
    EXPECT_EQ(aussen.countNamed("FesterSchritt"), 0);  // the platform's spelling, not the plain name

    auto block = NutzdatenProcessingSteps::create(nullptr);
    block->add(std::make_shared<FesterBlockSchritt>(protokoll, "c", std::deque<int>{}));
    block->add(std::make_shared<FesterBlockSchritt>(protokoll, "d", std::deque<int>{}));
    const LoopNutzdaten loop(nullptr, block);
    EXPECT_EQ(loop.countNamed(typeid(LoopNutzdaten).name()), 1);
    EXPECT_EQ(loop.countNamed(festerBlock), 2);

    auto vergleiche = NutzdatenComparisons::create("v", nullptr);
    vergleiche->add(std::make_shared<FesterVergleich>(protokoll, "e", std::deque<int>{}));
    const CheckSammeldaten sammeldaten(nullptr, vergleiche);
    EXPECT_EQ(sammeldaten.countNamed(typeid(CheckSammeldaten).name()), 1);
    EXPECT_EQ(sammeldaten.countNamed(typeid(FesterVergleich).name()), 1);
}

class LoopNutzdatenTest : public ::testing::Test {
protected:
    LoopNutzdatenTest() : blockSchritte(NutzdatenProcessingSteps::create(nullptr)) {}

    int lauf(ProgressDouble* progress) {
        LoopNutzdaten loop(&logger, blockSchritte);
        return loop.process(&context, nullptr, progress, ergebnis);
    }

    AufzeichnenderHostLogger logger;
    ProcessingContextDouble context;
    YelErgebnis ergebnis{nullptr, nullptr, nullptr, nullptr};
    Protokoll protokoll;
    std::shared_ptr<NutzdatenProcessingSteps> blockSchritte;
};

TEST_F(LoopNutzdatenTest, RunsTheStepsPerBlockWithTheBlockCurrentAndReportsProgress) {
    for (const char* ticket : {"A", "B", "C"}) {
        context.neuerBlock(ticket);
    }
    blockSchritte->add(std::make_shared<FesterBlockSchritt>(protokoll, "s", std::deque<int>{0, 610001002, 0}));
    ProgressDouble progress;
    EXPECT_EQ(lauf(&progress), 610001002);
    EXPECT_EQ(protokoll.laeufe, (std::vector<std::string>{"s:A:A", "s:B:B", "s:C:C"}));
    EXPECT_EQ(progress.meldungen, (std::vector<ProgressDouble::Meldung>{
                                      {"begin", "Beginne Validierung", "", "", 3},
                                      {"report", "Validiert:", "Steuerfall (0)", "", 0},
                                      {"report", "Validiert:", "Steuerfall (1)", "", 1},
                                      {"report", "Validiert:", "Steuerfall (2)", "", 2},
                                  }));
}

TEST_F(LoopNutzdatenTest, AFailureEndsTheLoopBeforeItsProgressReport) {
    for (const char* ticket : {"A", "B", "C"}) {
        context.neuerBlock(ticket);
    }
    blockSchritte->add(std::make_shared<FesterBlockSchritt>(protokoll, "s", std::deque<int>{0, 610001017}));
    ProgressDouble progress;
    EXPECT_EQ(lauf(&progress), 610001017);
    EXPECT_EQ(protokoll.laeufe, (std::vector<std::string>{"s:A:A", "s:B:B"}));
    ASSERT_EQ(progress.meldungen.size(), 2u);
    EXPECT_EQ(progress.meldungen.back().detail, "Steuerfall (0)");
}

TEST_F(LoopNutzdatenTest, AFindingBelongsToTheBlockThatWasRunning) {
    context.neuerBlock("A");
    YELDaten& zweiter = context.neuerBlock("B");
    blockSchritte->add(std::make_shared<FesterBlockSchritt>(protokoll, "s", std::deque<int>{0, 610001002}, true));
    EXPECT_EQ(lauf(nullptr), 610001002);
    ASSERT_EQ(ergebnis.getFehler().size(), 1u);
    EXPECT_EQ(ergebnis.getFehler().front().block, &zweiter);
}

TEST_F(LoopNutzdatenTest, NoBlocksGiveZeroAfterTheFirstReport) {
    context.leereListe();
    ProgressDouble progress;
    EXPECT_EQ(lauf(&progress), 0);
    EXPECT_EQ(progress.meldungen,
              (std::vector<ProgressDouble::Meldung>{{"begin", "Beginne Validierung", "", "", 0}}));
}

TEST_F(LoopNutzdatenTest, WithoutABlockListOfItsClassTheLoopAnswers610001017) {
    ProgressDouble progress;
    EXPECT_EQ(lauf(&progress), 610001017);
    context.fremdeNutzdaten();
    EXPECT_EQ(lauf(&progress), 610001017);
    EXPECT_TRUE(progress.meldungen.empty());
    EXPECT_EQ(logger.texte("error"),
              (std::vector<std::string>(2, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor")));
}

}  // namespace
}  // namespace kivo::yel2
