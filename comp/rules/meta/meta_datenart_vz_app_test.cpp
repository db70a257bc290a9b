/*
 * Builds small form models from hand-written container, field and rule rows and checks which
 * tables the constructor refuses and what a finished model answers. Tables reach the constructor
 * as bare pointers without a length, so the tests close them with an end row or a null pointer.
 * Rows, tables and field-format data are set up before the model that reads them and outlive it.
 * Refusals are compared by their full text, so a reworded message fails here. Many answers are
 * compared by pointer, because the model has to hand out its own object and not a copy.
 */
#include "rules/meta/meta_datenart_vz_app.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "rules/engine/exceptions.h"
#include "rules/formats/iface/validator_feld_data.h"
#include "rules/meta/iface/meta_container.h"
#include "rules/meta/iface/meta_regel.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_vordruck.h"

namespace palvexrules_21_0 {
namespace {

// The values are positional, so a member added to or moved within DatenartDeskriptor shifts the
// ones behind it. A test that needs other values changes its own copy.
const DatenartDeskriptor testDeskriptor = {
    "UStVA", "UStVA", 2014, 2014, "", "kivo", "1.2.2.6.1", "", "21.1.0", false, true, '.', -1,
    "Servlet", "Host", false, false, false, false};

// Ends a field table. Its name and path are null, which no real field row here has.
const FeldTabellenZeile endZeile = {0, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, 9,
                                    nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr};

// The row carries no format record, so it suits only refusals. Even when its page and container
// exist, as for '/A/x' in a form with container '/A', it is refused for the missing format
// definition.
FeldTabellenZeile feldZeile(const char* name, const char* pfad) {
    return {0, name, pfad, 1, 0, "", "", ' ', 1, nullptr, nullptr, "", "", 0, "", ""};
}

// Builds a data kind from the given containers and field rows; returns the
// construction's error text, or "" when it succeeded.
std::string baue(const std::vector<ContainerZeile>& container, std::vector<FeldTabellenZeile> felder) {
    // The end rows go into local copies, so the caller's case stays as it was written.
    std::vector<ContainerZeile> tabelle = container;
    tabelle.push_back({nullptr, -1, -1, nullptr});
    felder.push_back(endZeile);
    // The pointer is taken only after the end row was appended, because push_back may move the
    // rows and would leave an earlier pointer dangling.
    const FeldTabellenZeile* const feldTabellen[] = {felder.data(), nullptr};
    const char* const leer[] = {nullptr};
    try {
        MetaDatenartVZApp art(testDeskriptor, nullptr, feldTabellen, nullptr, tabelle.data(), leer,
                              nullptr, leer, false, nullptr, false, false);
        return "";
    } catch (const std::runtime_error& e) {
        // The text is copied into the returned string here, before the exception that owns it is
        // gone.
        return e.what();
    }
}

TEST(MetaDatenartVZAppTest, RefusesTablesThatReferToMissingOrRepeatedRows) {
    // The columns are path, highest number of occurrences, sub-area limit and the path of the
    // sub-area index field. A limit of -1 sets none.
    const ContainerZeile a = {"/A", 1, -1, ""};
    const ContainerZeile ab = {"/A/B", 1, -1, ""};
    struct Fall {
        std::vector<ContainerZeile> container;
        std::vector<FeldTabellenZeile> felder;
        const char* text;
    };
    // The cases show the order of the checks. The row for '/Z/x' lacks a format too, yet it is the
    // missing page that gets reported, and for '/A/B/x' the missing container. A container needs
    // its direct parent: '/A/X/Y' is refused although '/A' exists, because '/A/X' does not.
    const Fall faelle[] = {
        {{a, {"/A/X/Y", 1, -1, ""}}, {},
         "Fehler bei der Erzeugung der Metadaten: Container '/A/X/Y' liegt in keinem definierten Container."},
        {{a, ab, ab}, {}, "Fehler bei der Erzeugung der Metadaten: Container '/A/B' ist mehrfach definiert."},
        {{a}, {feldZeile("x", "/Z/x")},
         "Fehler bei der Erzeugung der Metadaten: Feld '/Z/x' liegt auf keinem Vordruck."},
        {{a}, {feldZeile("x", "/A/B/x")},
         "Fehler bei der Erzeugung der Metadaten: Feld '/A/B/x' liegt in keinem definierten Container."},
        {{a}, {feldZeile("x", "/A/x")},
         "Fehler bei der Erzeugung der Metadaten: Feld '/A/x' hat keine Formatdefinition."},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(baue(fall.container, fall.felder), fall.text);
    }
}

TEST(MetaDatenartVZAppTest, NameAndAllowedKeysOfAnEmptyForm) {
    const ContainerZeile tabelle[] = {{"/A", 1, -1, ""}, {nullptr, -1, -1, nullptr}};
    // A data kind that is not bound to a year. The application version then takes part in the
    // name, which gives 'kivo_UStVA_7_21.1.0' for version 7.
    DatenartDeskriptor ohneJahr = testDeskriptor;
    ohneJahr.vzBasiert = false;
    ohneJahr.vz = 0;
    ohneJahr.appVersion = "7";
    ohneJahr.maxAnzahlUsb = 5;
    const char* const leer[] = {nullptr};
    struct Fall {
        bool quelle;
        bool ziel;
        std::size_t anzahl;
    };
    // The set of allowed keys depends on the role: 39 keys are common to all, a source has 6 more
    // (45) and a target 3 more (42). A key added to the model changes these numbers.
    for (const Fall& fall : {Fall{true, false, 45}, Fall{false, true, 42}, Fall{false, false, 39}}) {
        MetaDatenartVZApp art(ohneJahr, nullptr, nullptr, nullptr, tabelle, leer, nullptr, leer, false,
                              nullptr, fall.quelle, fall.ziel);
        EXPECT_EQ(art.getErlaubteSchluessel().size(), fall.anzahl);
        EXPECT_EQ(art.getName(), "kivo_UStVA_7_21.1.0");
        // Without a year the textual value is an empty any, while the numeric one is still present
        // and holds 0.
        EXPECT_TRUE(art.getWert("VZ").empty());
        EXPECT_EQ(boost::any_cast<int>(art.getWert("VZZahl")), 0);
        // any_cast needs the exact stored type, so the limit must be stored as long. An int 5
        // would throw here.
        EXPECT_EQ(boost::any_cast<long>(art.getWert("MaxAnzahlUSB")), 5);
        EXPECT_EQ(boost::any_cast<std::string>(art.getWert("AppVersion")), "7");
    }
}

}  // namespace
}  // namespace palvexrules_21_0

namespace palvexrules_21_0 {
namespace {

const FormatRecordString textFormat = {-1, 10, 1, 10, "", "", false};
// The entry points at the same record that the field rows name as their format. Both are
// file-level constants, so models and field-format data may keep pointers to them.
const FormatTabellenZeile formatTabelle[] = {{FormatArt::String, &textFormat}, {FormatArt::Ende, nullptr}};
const ContainerZeile zweiEbenen[] = {{"/A", 1, -1, ""}, {"/A/B", 3, -1, ""}, {nullptr, -1, -1, nullptr}};

// A page "A" with a field mandatory on the page occurrences 2 and 5, and one
// mandatory everywhere.
class KleinesFormularTest : public ::testing::Test {
protected:
    // Field x lies two containers deep and lists '2,5' only for its page. Field y has '0' in both
    // lists, the general one and the page one, so only y is mandatory apart from a page.
    KleinesFormularTest()
        : felder{{0, "x", "/A/B/x", 1, 0, "", "2,5", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""},
                 {1, "y", "/A/y", 1, 1, "0", "0", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""},
                 endZeile},
          feldTabellen{felder, nullptr},
          feldData(formatTabelle, feldTabellen),
          art(testDeskriptor, formatTabelle, feldTabellen, nullptr, zweiEbenen, leer, &feldData, leer, false,
              nullptr, false, false) {}

    // The order of these members matters. They are initialised from top to bottom, and each of the
    // later ones reads earlier ones: the table array points into the rows, and the model takes the
    // tables and the field-format data. Destruction runs the other way, so the model goes before
    // the data it does not own.
    FeldTabellenZeile felder[3];
    const FeldTabellenZeile* feldTabellen[2];
    const char* const leer[1] = {nullptr};
    ValidatorFeldData feldData;
    MetaDatenartVZApp art;
};

TEST_F(KleinesFormularTest, PageMandatoryOccurrencesFollowTheNumberLists) {
    struct Fall {
        unsigned long nummer;
        std::set<IdentifierImpl> erwartet;
    };
    // Number 0 asks for all listed occurrences, so x yields 2 and 5. A definite number keeps only
    // the matching entries: 5 keeps x, 4 drops it. A listed 0 matches any number, so y takes over
    // the number asked for. The index list has one place per level of the path, three for '/A/B/x'
    // and two for '/A/y', and the places after the first are 0.
    const Fall faelle[] = {
        {0, {IdentifierImpl("x", {2, 0, 0}, 1), IdentifierImpl("x", {5, 0, 0}, 1), IdentifierImpl("y", {0, 0}, 1)}},
        {5, {IdentifierImpl("x", {5, 0, 0}, 1), IdentifierImpl("y", {5, 0}, 1)}},
        {4, {IdentifierImpl("y", {4, 0}, 1)}},
    };
    for (const Fall& fall : faelle) {
        IdentifierMenge menge;
        EXPECT_EQ(art.sammleVordruckPflichtIdentifier("A", fall.nummer, 1, menge), fall.erwartet) << fall.nummer;
    }
    // An unknown page is no error and adds nothing: the set goes in with one occurrence and comes
    // back with one.
    IdentifierMenge unveraendert = {IdentifierImpl("z", {1}, 1)};
    EXPECT_EQ(art.sammleVordruckPflichtIdentifier("Nope", 0, 1, unveraendert).size(), 1u);
    // Only y appears, since x is mandatory just through its page. The sub-area is -2 because this
    // query is given none.
    EXPECT_EQ(art.sammlePflichtIdentifier(), (IdentifierMenge{IdentifierImpl("y", {0, 0}, -2)}));
}

TEST_F(KleinesFormularTest, OccurrencesAgreeOnASubAreaUnlessTheyNameTwo) {
    struct Fall {
        std::vector<int> usbs;
        bool erwartet;
    };
    // An occurrence with -2 fits any sub-area, so 1, -2, 1 agree, and so do two occurrences with
    // -2. Naming both 1 and 2 is a conflict. An empty set counts as not agreeing.
    const Fall faelle[] = {{{1, -2, 1}, true}, {{1, 2}, false}, {{}, false}, {{-2, -2}, true}};
    for (const Fall& fall : faelle) {
        IdentifierMenge menge;
        int index = 0;
        // The counting index keeps the occurrences distinct. With equal indices the two that share
        // a sub-area would collapse into one set element.
        for (int usb : fall.usbs) menge.insert(IdentifierImpl("x", {++index}, usb));
        EXPECT_EQ(MetaDatenartVZApp::habenGleichenIndex(menge), fall.erwartet);
    }
}

TEST_F(KleinesFormularTest, TheViewAllowsNoByteUntilItsSetIsGiven) {
    MetaDataValidierungIntern& sicht = *art.getMetaDataValidierung();
    EXPECT_EQ(sicht.getZeichensatz().size(), 256u);
    EXPECT_TRUE(sicht.getZeichensatz().none());
    // A set shorter than 256 is widened when it is given to the view, and the added places are not
    // allowed. Byte 200 lies beyond the 10 places given here and can still be asked for.
    Zeichensatz kurz(10);
    kurz.set(5);
    sicht.setZeichensatz(kurz);
    EXPECT_EQ(sicht.getZeichensatz().size(), 256u);
    EXPECT_TRUE(sicht.istErlaubtesZeichen(5));
    EXPECT_FALSE(sicht.istErlaubtesZeichen(200));

    // The list runs from the page down to the field. The limits 1 and 3 come from the container
    // rows.
    EXPECT_EQ(sicht.getPfadeUndMaxIndices("x"), (PfadeUndMaxIndices{{"/A", 1}, {"/A/B", 3}, {"/A/B/x", 1}}));
    // The identifier may name its field by path, and its index list need not have the field's full
    // depth: one index is enough here for a field three levels deep.
    EXPECT_EQ(art.getVordrucknameFuer(IdentifierImpl("/A/B/x", {1}, -2)), "A");
    EXPECT_THROW(art.getVordrucknameFuer(IdentifierImpl("Nope", {1}, -2)),
                 FeldInRegelMengeNichtDefiniertException);
}

TEST(MetaDatenartVZAppTest, SubAreaLimitAndIndexFieldOfATopLevelContainer) {
    const FeldTabellenZeile felder[] = {
        {0, "x", "/A/x", 1, 0, "", "", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""}, endZeile};
    const FeldTabellenZeile* const feldTabellen[] = {felder, nullptr};
    const char* const leer[] = {nullptr};
    ValidatorFeldData feldData(formatTabelle, feldTabellen);
    struct Fall {
        const char* usbIndexFeld;  // names a field by its path
        bool gefunden;
    };
    // The index field is looked up by path only. The unique name 'x' finds nothing although such a
    // field exists, and the model is still built, with a null index field.
    for (const Fall& fall : {Fall{"/A/x", true}, Fall{"x", false}, Fall{"", false}}) {
        const ContainerZeile tabelle[] = {{"/A", 2, 3, fall.usbIndexFeld}, {nullptr, -1, -1, nullptr}};
        MetaDatenartVZApp art(testDeskriptor, formatTabelle, feldTabellen, nullptr, tabelle, leer, &feldData,
                              leer, false, nullptr, false, false);
        const IMetaFeld* erwartet = fall.gefunden ? art.getMetaFeld("x") : nullptr;
        const auto* container =
            boost::any_cast<const IMetaContainer*>(art.getWertParams("MetaContainer", {std::string("/A")}));
        // A missing index field must be stored as a null pointer of this exact type. An empty any
        // would make the cast throw.
        EXPECT_EQ(boost::any_cast<const IMetaFeld*>(container->getWert("USBIndexFeld")), erwartet)
            << fall.usbIndexFeld;
        // The top-level container and the page built from the same row must answer alike: 2
        // becomes MaxAnzahl and 3 MaxUsb.
        const MetaVordruck& seite = *art.getVordrucke().at(0);
        EXPECT_EQ(boost::any_cast<const IMetaFeld*>(seite.getWert("USBIndexFeld")), erwartet) << fall.usbIndexFeld;
        EXPECT_EQ(boost::any_cast<long>(seite.getWert("MaxUsb")), 3);
        EXPECT_EQ(boost::any_cast<long>(seite.getWert("MaxAnzahl")), 2);
        // The field itself sets no sub-area limit. The view takes it from the field's page.
        EXPECT_EQ(art.getMetaDataValidierung()->getMaxUsb("x"), 3);
        EXPECT_TRUE(art.getMetaDataValidierung()->hatMaxUsb("x"));
    }
}

// The facts of a field, gathered once, are the answers of the questions
// asked one by one, for a sheet with and one without sub-areas, by path and
// by unique name; an unknown field fails as its unique-name question does.
TEST(MetaDatenartVZAppTest, FieldFactsAreTheAnswersOfTheSingleQuestions) {
    // The unique name y_1 differs from the last part of its path '/B/y', so a mix-up of name and
    // path cannot go unnoticed.
    const FeldTabellenZeile felder[] = {
        {0, "x", "/A/x", 1, 0, "", "", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""},
        {1, "y_1", "/B/y", 1, 0, "", "", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""},
        endZeile};
    const FeldTabellenZeile* const feldTabellen[] = {felder, nullptr};
    const ContainerZeile tabelle[] = {{"/A", 2, 3, ""}, {"/B", 1, -1, ""}, {nullptr, -1, -1, nullptr}};
    const char* const leer[] = {nullptr};
    ValidatorFeldData feldData(formatTabelle, feldTabellen);
    MetaDatenartVZApp art(testDeskriptor, formatTabelle, feldTabellen, nullptr, tabelle, leer, &feldData, leer,
                          false, nullptr, false, false);
    const MetaDataValidierungIntern& sicht = *art.getMetaDataValidierung();
    for (const std::string name : {"/A/x", "x", "/B/y", "y_1"}) {
        const FeldEckdaten eckdaten = sicht.getFeldEckdaten(name);
        const std::string& uniqueName = sicht.getUniqueName(name);
        // The facts hold pointers to the view's own strings and lists, not copies, so they are
        // valid only as long as the data kind lives.
        EXPECT_EQ(eckdaten.uniqueName, &uniqueName) << name;
        EXPECT_EQ(eckdaten.pfadeUndMaxIndices, &sicht.getPfadeUndMaxIndices(uniqueName)) << name;
        EXPECT_EQ(eckdaten.formatDefinition, sicht.getFormatDefinitionen().at(uniqueName)) << name;
        ASSERT_NE(eckdaten.maxUsb, nullptr) << name;
        EXPECT_EQ(*eckdaten.maxUsb, sicht.getMaxUsb(uniqueName)) << name;
        EXPECT_EQ(eckdaten.vordruckName, &sicht.getVordruckName(uniqueName)) << name;
    }
    EXPECT_EQ(*sicht.getFeldEckdaten("x").maxUsb, 3);
    // Page '/B' has no sub-areas: the -1 of its container row appears as -2 in the view. The
    // pointer is set even so and may be read.
    EXPECT_EQ(*sicht.getFeldEckdaten("/B/y").maxUsb, -2);
    EXPECT_EQ(*sicht.getFeldEckdaten("/B/y").vordruckName, "B");
    EXPECT_THROW(sicht.getFeldEckdaten("/A/z"), FeldInRegelMengeNichtDefiniertException);
    EXPECT_THROW(sicht.getFeldEckdaten("z"), FeldInRegelMengeNichtDefiniertException);
}

// The facts are gathered on a field's first use; threads that use a fresh
// data kind at the same time all get the same, complete facts.
TEST(MetaDatenartVZAppTest, ThreadsUsingFreshFieldsAtOnceGetTheSameFacts) {
    const FeldTabellenZeile felder[] = {
        {0, "x", "/A/x", 1, 0, "", "", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""},
        {1, "y", "/A/y", 1, 0, "", "", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""},
        endZeile};
    const FeldTabellenZeile* const feldTabellen[] = {felder, nullptr};
    const ContainerZeile tabelle[] = {{"/A", 2, 3, ""}, {nullptr, -1, -1, nullptr}};
    const char* const leer[] = {nullptr};
    ValidatorFeldData feldData(formatTabelle, feldTabellen);
    MetaDatenartVZApp art(testDeskriptor, formatTabelle, feldTabellen, nullptr, tabelle, leer, &feldData, leer,
                          false, nullptr, false, false);
    // The view is not asked anything before the threads start. An earlier question from this
    // thread would gather the facts in advance, and the threads would no longer meet on a first
    // use.
    const MetaDataValidierungIntern& sicht = *art.getMetaDataValidierung();
    constexpr int anzahlThreads = 4;
    // All slots exist before the first thread starts, so the vector never moves. Thread t writes
    // only slots 2t and 2t+1, for example 6 and 7 for t = 3, and needs no lock.
    std::vector<FeldEckdaten> gesehen(anzahlThreads * 2);
    std::vector<std::thread> threads;
    for (int t = 0; t < anzahlThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&, t] {
            gesehen[2 * t] = sicht.getFeldEckdaten("/A/x");
            gesehen[2 * t + 1] = sicht.getFeldEckdaten("y");
        });
    }
    // Joining makes the threads' writes visible to the checks below, and a std::thread destroyed
    // while still joinable would end the program.
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < anzahlThreads; ++t) {
        for (int f = 0; f < 2; ++f) {
            const FeldEckdaten& eckdaten = gesehen[2 * t + f];
            const std::string& uniqueName = sicht.getUniqueName(f == 0 ? "x" : "y");
            EXPECT_EQ(eckdaten.uniqueName, &uniqueName);
            EXPECT_EQ(eckdaten.pfadeUndMaxIndices, &sicht.getPfadeUndMaxIndices(uniqueName));
            EXPECT_EQ(eckdaten.formatDefinition, sicht.getFormatDefinitionen().at(uniqueName));
            ASSERT_NE(eckdaten.maxUsb, nullptr);
            EXPECT_EQ(*eckdaten.maxUsb, 3);
            EXPECT_EQ(eckdaten.vordruckName, &sicht.getVordruckName(uniqueName));
        }
    }
}

TEST(MetaDatenartVZAppTest, RefusesTwoFieldsOfOnePath) {
    // The rows differ in number and name and share only the path, so it is the path that must be
    // unique. Both carry a format, as the first row would otherwise be refused for lacking one.
    const FeldTabellenZeile felder[] = {
        {0, "x", "/A/x", 1, 0, "", "", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""},
        {1, "y", "/A/x", 1, 0, "", "", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""},
        endZeile};
    const FeldTabellenZeile* const feldTabellen[] = {felder, nullptr};
    const ContainerZeile tabelle[] = {{"/A", 1, -1, ""}, {nullptr, -1, -1, nullptr}};
    const char* const leer[] = {nullptr};
    ValidatorFeldData feldData(formatTabelle, feldTabellen);
    try {
        MetaDatenartVZApp art(testDeskriptor, formatTabelle, feldTabellen, nullptr, tabelle, leer, &feldData,
                              leer, false, nullptr, false, false);
        // Reached only if the constructor accepted the tables. FAIL leaves the test function at
        // once.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehler bei der Erzeugung der Metadaten: Feld '/A/x' ist mehrfach definiert.");
    }
}

}  // namespace
}  // namespace palvexrules_21_0

namespace palvexrules_21_0 {
namespace {

TEST(MetaDatenartVZAppTest, RuleRowsBecomeRulesOfTheirPageAndContainer) {
    const FeldTabellenZeile felder[] = {
        {0, "x", "/A/B/x", 1, 0, "", "", ' ', 1, &textFormat, nullptr, "", "", 0, "", ""}, endZeile};
    const FeldTabellenZeile* const feldTabellen[] = {felder, nullptr};
    // Field numbers end with -1, the groups with a pair of null pointers and the references with
    // field number -1. Number 0 is the row number of field x.
    const int gruppeNummern[] = {0, -1};
    const RegelFeldGruppe gruppen[] = {{"G", gruppeNummern}, {nullptr, nullptr}};
    const RegelIdentifier referenzen[] = {{0, "1,-1", -1}, {-1, nullptr, 0}};
    // No field row has the number 7, so the rule using this group must be refused.
    const int unbekannt[] = {7, -1};
    const RegelFeldGruppe falscheGruppen[] = {{"G", unbekannt}, {nullptr, nullptr}};
    const RegelTabellenZeile regeln[] = {
        {"R", "/A/B/R", nullptr, "110", "Text", "Fehler", gruppen, referenzen, "x"},
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
    const RegelTabellenZeile falsch[] = {
        {"F", "/A/B/F", nullptr, "111", "Text", "Fehler", falscheGruppen, nullptr, "x"},
        {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
    const RegelTabellenZeile* const regelTabellen[] = {regeln, nullptr};
    const RegelTabellenZeile* const falscheTabellen[] = {falsch, nullptr};
    const char* const leer[] = {nullptr};
    ValidatorFeldData feldData(formatTabelle, feldTabellen);

    MetaDatenartVZApp art(testDeskriptor, formatTabelle, feldTabellen, regelTabellen, zweiEbenen, leer,
                          &feldData, leer, false, nullptr, false, false);
    // The rule is found by name here and by path in the next query, and both must lead to the same
    // object.
    const IMetaRegel* regel = art.getMetaRegel("R");
    ASSERT_NE(regel, nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaRegel*>(art.getWertParams("MetaRegel", {std::string("/A/B/R")})), regel);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(regel->getWert("Fehlerfeld")), art.getMetaFeld("x"));
    EXPECT_EQ(regel->getReferenzierteFelder().at("G"), std::vector<const IMetaFeld*>{art.getMetaFeld("x")});
    // The rule lies in '/A/B' and is listed twice, by its page and by its direct container.
    EXPECT_EQ(art.getVordrucke()[0]->getRegeln(), std::vector<const IMetaRegel*>{regel});
    const auto* container =
        boost::any_cast<const IMetaContainer*>(art.getWertParams("MetaContainer", {std::string("/A/B")}));
    EXPECT_EQ(boost::any_cast<const std::vector<const IMetaRegel*>&>(container->getWert("RegelListe")),
              std::vector<const IMetaRegel*>{regel});

    IdentifierImpl parameter("/A/B/x", {1, 4}, 2);
    // The parameter is cast to the interface pointer because any keeps the static type it is
    // given, and an IdentifierImpl pointer would not match a cast to const IIdentifier*. In the
    // reference '1,-1' the second place is left open and comes out as the parameter's 4, giving 1,
    // 4.
    const auto ergebnis = boost::any_cast<std::set<const IIdentifier*>>(regel->getWertParams(
        "ReferenzierteFeldIdentifier", {static_cast<const IIdentifier*>(&parameter)}));
    ASSERT_EQ(ergebnis.size(), 1u);
    EXPECT_EQ((*ergebnis.begin())->getIndices(), (std::vector<int>{1, 4}));
    // The identifiers are created for this query and belong to the caller, who has to delete them.
    for (const IIdentifier* id : ergebnis) delete id;

    try {
        // A second model can use the same field-format data, as a model does not own it.
        MetaDatenartVZApp fehlerhaft(testDeskriptor, formatTabelle, feldTabellen, falscheTabellen, zweiEbenen,
                                     leer, &feldData, leer, false, nullptr, false, false);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Fehler bei der Erzeugung der Metadaten: Regel '/A/B/F' verweist auf die unbekannte "
                     "Feldnummer 7.");
    }
}

TEST(MetaDatenartVZAppTest, RefusesRuleRowsWithoutPageOrContainerAndRepeatedRulePaths) {
    const FeldTabellenZeile felder[] = {endZeile};
    const FeldTabellenZeile* const feldTabellen[] = {felder, nullptr};
    const RegelTabellenZeile ende = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    const char* const leer[] = {nullptr};
    struct Fall {
        std::vector<RegelTabellenZeile> regeln;
        const char* text;
    };
    // A rule path is checked like a field path: first the page, then the direct container, then
    // repetition. R and S have different names and numbers, so the shared path alone causes the
    // refusal. Null groups and references are accepted as none.
    const Fall faelle[] = {
        {{{"R", "/Z/R", nullptr, "1", "", "", nullptr, nullptr, ""}, ende},
         "Fehler bei der Erzeugung der Metadaten: Regel '/Z/R' liegt auf keinem Vordruck."},
        {{{"R", "/A/C/R", nullptr, "1", "", "", nullptr, nullptr, ""}, ende},
         "Fehler bei der Erzeugung der Metadaten: Regel '/A/C/R' liegt in keinem definierten Container."},
        {{{"R", "/A/B/R", nullptr, "1", "", "", nullptr, nullptr, ""},
          {"S", "/A/B/R", nullptr, "2", "", "", nullptr, nullptr, ""},
          ende},
         "Fehler bei der Erzeugung der Metadaten: Regel '/A/B/R' ist mehrfach definiert."},
    };
    for (const Fall& fall : faelle) {
        const RegelTabellenZeile* const regelTabellen[] = {fall.regeln.data(), nullptr};
        try {
            MetaDatenartVZApp art(testDeskriptor, formatTabelle, feldTabellen, regelTabellen, zweiEbenen, leer,
                                  nullptr, leer, false, nullptr, false, false);
            // Unlike FAIL, this records the failure and lets the remaining cases run.
            ADD_FAILURE() << "accepted: " << fall.text;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), fall.text);
        }
    }
}

}  // namespace
}  // namespace palvexrules_21_0
