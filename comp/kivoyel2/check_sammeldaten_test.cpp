/*
 * Covers the pairing, the codes and the log of CheckSammeldaten. A recording comparison shows
 * which blocks meet and which one is current, a real header comparison shows how a difference
 * travels up through NutzdatenComparisons, and a fixed one serves where no run is expected. Since
 * comparisons take no result object, the recorder gets it by reference from the test.
 */
#include "kivoyel2/check_sammeldaten.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/compare_content.h"
#include "kivoyel2/nutzdaten_comparisons.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/feste_schritte.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_ergebnis.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::FesterVergleich;
using testing::ProcessingContextDouble;
using testing::Protokoll;

// Records the pair it sees and the collector's current block at that time.
class BlockMerker : public INutzdatenComparison {
public:
    // Both references point at locals of the test, which must outlive the comparison; the result
    // object has to be the one later passed to the step's process().
    BlockMerker(Protokoll& protokoll, const YelErgebnis& ergebnis) : protokoll_(protokoll), ergebnis_(ergebnis) {}
    int process(plugin2::iface::IDefinitionProvider*, YELDaten& erster, YELDaten& anderer) override {
        // Reads the current block during the call, so the entry proves that the step set it before
        // comparing and not afterwards.
        protokoll_.laeufe.push_back(erster.getNutzdatenticket() + "," + anderer.getNutzdatenticket() + " aktuell " +
                                    ergebnis_.getAktuelleNutzdaten()->getNutzdatenticket());
        return 0;
    }

private:
    Protokoll& protokoll_;
    const YelErgebnis& ergebnis_;
};

// Blocks A, B, C must give two runs, A with B and A with C; B never meets C.
TEST(CheckSammeldaten, ComparesTheFirstBlockWithEachLaterOneWithThatOneCurrent) {
    ProcessingContextDouble context;
    for (const char* ticket : {"A", "B", "C"}) {
        context.neuerBlock(ticket);
    }
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    Protokoll protokoll;
    CheckSammeldaten step(nullptr, std::make_shared<BlockMerker>(protokoll, ergebnis));
    EXPECT_EQ(step.process(&context, nullptr, nullptr, ergebnis), 0);
    EXPECT_EQ(protokoll.laeufe, (std::vector<std::string>{"A,B aktuell B", "A,C aktuell C"}));
}

// With versions 01, 01, 02 the first pair answers 0 and the second 610001866, which must become
// the step's answer. The version doubles as the ticket; the repeat does no harm, because
// uniqueness is the concern of CheckNutzdatenTickets.
TEST(CheckSammeldaten, AHeaderVersionThatDiffersStopsWithItsCode) {
    AufzeichnenderHostLogger logger;
    logger.debugAn = true;
    ProcessingContextDouble context;
    for (const char* version : {"01", "01", "02"}) {
        context.neuerBlock(version).setHeaderVersion(version);
    }
    auto vergleiche = NutzdatenComparisons::create("UStVA-Sammeldaten-Vergleich", &logger);
    vergleiche->add(CompareContent::create(&logger, "NutzdatenHeader/@version", &YELDaten::getHeaderVersion,
                                           610001866));
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(CheckSammeldaten(&logger, vergleiche).process(&context, nullptr, nullptr, ergebnis), 610001866);
    EXPECT_EQ(logger.texte("error"),
              std::vector<std::string>{"FEHLER: Die angegebenen Werte \"01\" und: \"02\" in NutzdatenHeader/@version "
                                       "sind nicht einheitlich"});
    // Debug lines nest: the step's pair encloses one pair for each comparison run, so two later
    // blocks give four inner lines.
    EXPECT_EQ(logger.texte("debug"), (std::vector<std::string>{
                                         "Beginne Sammeldaten-Checks",
                                         "Beginne UStVA-Sammeldaten-Vergleich",
                                         "Beende UStVA-Sammeldaten-Vergleich, Ergebnis: 0",
                                         "Beginne UStVA-Sammeldaten-Vergleich",
                                         "Beende UStVA-Sammeldaten-Vergleich, Ergebnis: 610001866",
                                         "Beende Sammeldaten-Checks, R\xFC" "ckgabe: 610001866",
                                     }));
}

TEST(CheckSammeldaten, OneBlockComparesNothing) {
    AufzeichnenderHostLogger logger;
    logger.debugAn = true;
    ProcessingContextDouble context;
    context.neuerBlock("A");
    Protokoll protokoll;
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    // The fixed comparison is loaded with a nonzero code; an answer of 0 and an empty protocol
    // together show that it was not run.
    CheckSammeldaten step(&logger, std::make_shared<FesterVergleich>(protokoll, "v", std::deque<int>{610001867}));
    EXPECT_EQ(step.process(&context, nullptr, nullptr, ergebnis), 0);
    EXPECT_TRUE(protokoll.laeufe.empty());
    EXPECT_EQ(logger.texte("debug"),
              (std::vector<std::string>{"Beginne Sammeldaten-Checks", "Beende Sammeldaten-Checks, R\xFC" "ckgabe: 0"}));
}

TEST(CheckSammeldaten, NeedsABlockListOfItsClassWithABlock) {
    AufzeichnenderHostLogger logger;
    Protokoll protokoll;
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, nullptr);
    CheckSammeldaten step(&logger, std::make_shared<FesterVergleich>(protokoll, "v", std::deque<int>{}));
    ProcessingContextDouble ohneListe;
    EXPECT_EQ(step.process(&ohneListe, nullptr, nullptr, ergebnis), 610001017);
    ProcessingContextDouble leer;
    leer.leereListe();
    EXPECT_EQ(step.process(&leer, nullptr, nullptr, ergebnis), 610001032);
    // Two failing runs but one line: an empty list is answered by its code without a log entry.
    EXPECT_EQ(logger.texte("error"),
              std::vector<std::string>{"Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"});
    // The constructor itself must refuse missing comparisons, before process() can be called.
    EXPECT_THROW(CheckSammeldaten(&logger, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace kivo::yel2
