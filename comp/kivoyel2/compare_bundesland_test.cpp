/*
 * Tests CompareBundesland and, next to it, the plain field comparison CompareContent. Recipients
 * come from one helper, and a provider double records the state numbers it is asked for. That
 * record is checked beside code and log, so a needless or missing lookup fails a test even if the
 * answer is right.
 */
#include "kivoyel2/compare_bundesland.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/compare_content.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_daten.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::DefinitionProviderDouble;

YELDaten empfaengerBlock(const std::string& empfaenger, const std::string& id) {
    YELDaten block("pfad");
    block.setEmpfaenger(empfaenger);
    block.setEmpfaengerId(id);
    return block;
}

// One trailing blank makes "01" and "01 " differ, unlike recipients, which are trimmed before use.
// The run without a logger must answer the same code, and the log then holds a single line from
// the one logged miss.
TEST(CompareContent, ComparesTheUntrimmedValuesOfBothBlocks) {
    AufzeichnenderHostLogger logger;
    const CompareContent::Getter version = &YELDaten::getHeaderVersion;
    YELDaten a("1");
    YELDaten b("2");
    a.setHeaderVersion("01");
    b.setHeaderVersion("01");
    EXPECT_EQ(CompareContent(&logger, "NutzdatenHeader/@version", version, 610001866).process(nullptr, a, b), 0);
    b.setHeaderVersion("01 ");
    EXPECT_EQ(CompareContent(&logger, "NutzdatenHeader/@version", version, 610001866).process(nullptr, a, b),
              610001866);
    EXPECT_EQ(CompareContent(nullptr, "x", version, 610001866).process(nullptr, a, b), 610001866);
    EXPECT_EQ(logger.texte("error"),
              std::vector<std::string>{"FEHLER: Die angegebenen Werte \"01\" und: \"01 \" in "
                                       "NutzdatenHeader/@version sind nicht einheitlich"});
}

// 9198 and 9201 ask for 91 and 92 and agree, so different state numbers can stand for one state.
// "Bayern" with id "L" is compared as text with the answer for 91, and 1234 with id "L" stays text
// without a lookup. If one office is not numeric, neither side is looked up: x198 against 9198
// leaves gefragt empty.
TEST(CompareBundesland, RecipientsMustLieInOneFederalState) {
    const std::string nichtNumerisch = "FEHLER: Ein angegebender Empfaenger ist nicht numerisch (";
    struct Fall {
        const char* e1;
        const char* id1;
        const char* e2;
        const char* id2;
        int code;
        std::vector<int> gefragt;
        std::vector<std::string> fehler;
    } faelle[] = {
        {"9198", "F", "9201", "F", 0, {91, 92}, {}},
        {"9198", "F", "2801", "F", 610001867, {91, 28},
         {"FEHLER: Die angegebenen Werte \"9198\" und: \"2801\" im Empfaenger gehoeren nicht zum selben Bundesland"}},
        {"Bayern", "L", "9198", "F", 0, {91}, {}},
        {"1234", "L", "1234", "L", 0, {}, {}},
        {"1234", "L", "1235", "L", 610001867, {},
         {"FEHLER: Die angegebenen Werte \"1234\" und: \"1235\" im Empfaenger gehoeren nicht zum selben Bundesland"}},
        {"x198", "F", "9198", "F", 0, {}, {nichtNumerisch + "x198\" oder: \"9198)"}},
        {"", "F", "9198", "F", 0, {}, {nichtNumerisch + "\" oder: \"9198)"}},
        // Text and id are trimmed before the number is read.
        {" 9198", "F", "9201\n", " F", 0, {91, 92}, {}},
        {"\t28 01", "F", "9201", "F", 610001867, {28, 92},
         {"FEHLER: Die angegebenen Werte \"28 01\" und: \"9201\" im Empfaenger gehoeren nicht zum selben Bundesland"}},
    };
    for (const Fall& fall : faelle) {
        AufzeichnenderHostLogger logger;
        DefinitionProviderDouble definitionen;
        YELDaten a = empfaengerBlock(fall.e1, fall.id1);
        YELDaten b = empfaengerBlock(fall.e2, fall.id2);
        EXPECT_EQ(CompareBundesland(&logger, 610001867).process(&definitionen, a, b), fall.code) << fall.e1;
        // The order counts: the first recipient is looked up before the second.
        EXPECT_EQ(definitionen.getLandFragen, fall.gefragt) << fall.e1;
        EXPECT_EQ(logger.texte("error"), fall.fehler) << fall.e1;
    }
}

// One office in the pair is enough to need the provider, here the second one; two recipients with
// id "L" get by without it.
TEST(CompareBundesland, ATaxOfficeRecipientWithoutDefinitionDataIsAnInternalError) {
    AufzeichnenderHostLogger logger;
    YELDaten f = empfaengerBlock("9198", "F");
    YELDaten l = empfaengerBlock("Bayern", "L");
    EXPECT_EQ(CompareBundesland(&logger, 610001867).process(nullptr, l, f), 610001032);
    EXPECT_EQ(CompareBundesland(&logger, 610001867).process(nullptr, l, l), 0);
    EXPECT_EQ(logger.texte("error"),
              std::vector<std::string>{"FEHLER: Interner Fehler: Keine Definitionsdaten vorhanden"});
}

}  // namespace
}  // namespace kivo::yel2
