/*
 * Sends small payloads through the validator and compares the findings with expected lists, mostly
 * as whole vectors, so that order, ids, texts and the absence of further findings are pinned
 * together. The first group covers the form's rules through full and partial checks, the later
 * ones cover debug recording, failing collectors and the lazy set-up. Payloads are assembled from
 * small text helpers, where steuerfall supplies the top-level fields and kUStVAPflichtfelder the
 * mandatory boxes, so a test sees only what its own fields provoke. Failures are injected through
 * a collector that throws on its first report and through replaceable sources of the meta data.
 */
#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"

#include <new>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>

#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"
#include "plugins/vat_advance_return/generated/testing/pruef_lauf.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/testing/aufzeichnender_logger.h"

namespace kivo_ustva_2014 {
namespace {

using palvexrules_21_0::AufzeichnenderLogger;
using palvexrules_21_0::ErgebnisFacade;
using palvexrules_21_0::IdentifierImpl;
using palvexrules_21_0::IIdentifier;
using palvexrules_21_0::ValidierungsModus;
using testing::Befund;
using testing::kDatenLieferant;
using testing::kErstellungsdatum;
using testing::pruefeAlles;

const std::string kSteuerfall = "/Anmeldungssteuern/Steuerfall";
const std::string kUStVA = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";
const std::string kDf = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung";
const std::string kSvz = "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung";
// One index per path level: a box such as
// /Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz35 has four levels and so four ones.
// Shorter paths need shorter lists, as in {1, 1} for Erstellungsdatum and {1, 1, 1} for
// DatenLieferant/Name below.
const std::vector<int> kBereichsIndices = {1, 1, 1, 1};

// The text a message gives a section field of the payload.
std::string platzhalter(const std::string& pfad) { return "$" + pfad + "/1.1$"; }

// A monthly return whose own mandatory fields are all given.
const std::string kUStVAPflichtfelder =
    "<Jahr>2014</Jahr><Zeitraum>01</Zeitraum><Steuernummer>9198011310010</Steuernummer>"
    "<Kz09>74931</Kz09><Kz83>0.00</Kz83>";

// Puts creation date and supplier in front of the case, which keeps the five top-level mandatory
// rules silent. Tests that want those rules to fire write the Steuerfall element themselves.
std::string steuerfall(const std::string& inhalt) {
    return kErstellungsdatum + std::string(kDatenLieferant) + "<Steuerfall>" + inhalt + "</Steuerfall>";
}

std::string ustva(const std::string& felder) {
    return "<Umsatzsteuervoranmeldung>" + felder + "</Umsatzsteuervoranmeldung>";
}

// A party detail has two effects here: it switches on the length rules for Kz09, and it does not
// count as a filed section, so on its own it leaves the section count at zero.
const std::string kUnternehmer = "<Unternehmer><Name>Muster KG</Name></Unternehmer>";

// The texts that start with the prefix, in order.
std::vector<std::string> mitAnfang(const std::vector<std::string>& texte, const std::string& anfang) {
    // compare clips the count to the length of the text, so a text shorter than the prefix is
    // simply unequal and does not throw.
    std::vector<std::string> treffer;
    for (const std::string& text : texte) {
        if (text.compare(0, anfang.size(), anfang) == 0) {
            treffer.push_back(text);
        }
    }
    return treffer;
}

// Compares the full rule name including its path, so a rule of the same short name in another
// section does not match.
bool enthaeltRegel(const std::vector<Befund>& befunde, const std::string& regel) {
    for (const Befund& befund : befunde) {
        if (befund.regel == regel) {
            return true;
        }
    }
    return false;
}

// Creation date and the four supplier fields are missing, which gives five findings. The sixth
// comes from the section rule, because a party is no section and the count is 0. Since whole
// vectors are compared, a change in the order of the rules fails the test as well.
TEST(ZRValidatorCheckAll, SteuerfallWithOnlyAPartyFieldReportsTheSixTopLevelRulesInOrder) {
    const std::vector<Befund> befunde = pruefeAlles("<Steuerfall>" + kUnternehmer + "</Steuerfall>");

    const std::vector<Befund> erwartet = {
        {"/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld", "110085074", "/Anmeldungssteuern/Erstellungsdatum",
         {1, 1}, -2, "Das Erstellungsdatum ist ein Pflichtfeld."},
        {"/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld", "110085075", "/Anmeldungssteuern/DatenLieferant/Name",
         {1, 1, 1}, -2, "Bitte machen sie Angaben im Feld '$/Anmeldungssteuern/DatenLieferant/Name/1.1$'."},
        {"/Anmeldungssteuern/DatenLieferant/Strasse_Pflichtfeld", "110085076",
         "/Anmeldungssteuern/DatenLieferant/Strasse", {1, 1, 1}, -2,
         "Bitte machen sie Angaben im Feld '$/Anmeldungssteuern/DatenLieferant/Strasse/1.1$'."},
        {"/Anmeldungssteuern/DatenLieferant/PLZ_Pflichtfeld", "110085077", "/Anmeldungssteuern/DatenLieferant/PLZ",
         {1, 1, 1}, -2, "Bitte machen sie Angaben im Feld '$/Anmeldungssteuern/DatenLieferant/PLZ/1.1$'."},
        {"/Anmeldungssteuern/DatenLieferant/Ort_Pflichtfeld", "110085078", "/Anmeldungssteuern/DatenLieferant/Ort",
         {1, 1, 1}, -2, "Bitte machen sie Angaben im Feld '$/Anmeldungssteuern/DatenLieferant/Ort/1.1$'."},
        {kSteuerfall + "/UStVA_Df_oder_Svz", "110085099", kDf + "/Steuernummer", kBereichsIndices, -2,
         "Es darf nur entweder Umsatzsteuervoranmeldung, Dauerfristverl\xE4ngerung oder "
         "Umsatzsteuersondervorauszahlung angegeben sein."},
    };
    EXPECT_EQ(befunde, erwartet);
}

// A root without children ends in an exception from checkAll, not in a list of missing mandatory
// fields. Callers have to be ready for that on an empty payload.
TEST(ZRValidatorCheckAll, EmptyRootIsAFieldTheFormDoesNotKnow) {
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern(""));
    ErgebnisFacade ergebnis;
    AufzeichnenderLogger logger;
    EXPECT_THROW(testing::validator().checkAll(*daten, {}, ergebnis, ValidierungsModus(), logger),
                 palvexrules_21_0::FeldInRegelMengeNichtDefiniertException);
}

// A monthly return plus a deadline extension makes two sections, yet only one finding may come
// out. It sits on the extension's tax number even though the payload does not contain that field.
// Filtering by id leaves aside other findings about the incomplete extension.
TEST(ZRValidatorCheckAll, TwoSectionsAreReportedOnceOnTheDeadlineExtensionTaxNumber) {
    const std::vector<Befund> befunde = pruefeAlles(
        steuerfall(ustva(kUStVAPflichtfelder) + "<Dauerfristverlaengerung><Jahr>2014</Jahr></Dauerfristverlaengerung>"));

    const std::vector<Befund> einBereich = testing::befundeMitId(befunde, "110085099");
    ASSERT_EQ(einBereich.size(), 1u);
    EXPECT_EQ(einBereich[0].regel, kSteuerfall + "/UStVA_Df_oder_Svz");
    EXPECT_EQ(einBereich[0].feld, kDf + "/Steuernummer");
}

// The rule compares the count of filed sections twice (more than one, fewer
// than one). A section field with a formal error makes the count unusable,
// and then neither comparison may report.
TEST(ZRValidatorCheckAll, ExactlyOneSectionIsFiledUnlessTheCountIsUnusable) {
    struct Fall {
        std::string steuerfall;
        bool gemeldet;
    };
    // A party alone counts 0 and is reported, one section counts 1 and is not, two sections count
    // 2 and are reported. The rows with 20x4 hold a year that fails the formal pass: alone it must
    // not be taken for 0 sections, and next to a monthly return the two filed sections must not be
    // reported either.
    const Fall faelle[] = {
        {kUnternehmer, true},
        {ustva(kUStVAPflichtfelder), false},
        {"<Dauerfristverlaengerung><Jahr>2014</Jahr></Dauerfristverlaengerung>", false},
        {"<Dauerfristverlaengerung><Jahr>20x4</Jahr></Dauerfristverlaengerung>", false},
        {ustva(kUStVAPflichtfelder) + "<Dauerfristverlaengerung><Jahr>20x4</Jahr></Dauerfristverlaengerung>", false},
        {ustva(kUStVAPflichtfelder) + "<Dauerfristverlaengerung><Jahr>2014</Jahr></Dauerfristverlaengerung>", true},
    };
    for (const Fall& fall : faelle) {
        const std::vector<Befund> befunde = pruefeAlles(steuerfall(fall.steuerfall));
        // Only the section rule is counted, since the short extensions in the table lack other
        // mandatory fields and draw findings of their own.
        EXPECT_EQ(testing::befundeMitId(befunde, "110085099").size(), fall.gemeldet ? 1u : 0u) << fall.steuerfall;
    }
}

// A pair rule fires when exactly one of its two boxes is filled. Both filled, or both absent as in
// the row with Kz81, gives no finding.
TEST(ZRValidatorCheckAll, BoxesThatBelongTogetherMustBeEnteredTogether) {
    struct Fall {
        std::string felder;
        bool gemeldet;
    };
    const Fall faelle[] = {
        {"<Kz35>1000</Kz35>", true},
        // The tax alone: reported all the same, on the base box.
        {"<Kz36>160.00</Kz36>", true},
        {"<Kz35>1000</Kz35><Kz36>160.00</Kz36>", false},
        {"<Kz81>1000</Kz81>", false},
    };
    // One expectation serves both reported rows, because the finding names Kz35 and lists both
    // boxes in the same order whichever of the two was entered.
    const Befund erwartet = {
        kUStVA + "/UStVA_Kz35_36_Gemeinsam", "110085065", kUStVA + "/Kz35", kBereichsIndices, -2,
        "Die Felder '" + platzhalter(kUStVA + "/Kz35") + "' und '" + platzhalter(kUStVA + "/Kz36") +
            "' sind gemeinsam einzugeben."};
    for (const Fall& fall : faelle) {
        const std::vector<Befund> befunde = pruefeAlles(steuerfall(ustva(kUStVAPflichtfelder + fall.felder)));
        if (fall.gemeldet) {
            // Comparing with a one-element vector also proves that no other rule answered to the
            // extra box.
            EXPECT_EQ(befunde, std::vector<Befund>{erwartet}) << fall.felder;
        } else {
            EXPECT_TRUE(befunde.empty()) << fall.felder;
        }
    }

    // A partner that fails the formal pass is left out; Kz35 alone decides nothing.
    const std::vector<Befund> formal =
        pruefeAlles(steuerfall(ustva(kUStVAPflichtfelder + "<Kz35>1000</Kz35><Kz36>zehn</Kz36>")));
    // Stops the test on any other count, so the access to element 0 below stays in range. The
    // single finding also shows that the pair rule kept quiet.
    ASSERT_EQ(formal.size(), 1u);
    EXPECT_EQ(formal[0].regel, "formalePruefung");
    EXPECT_EQ(formal[0].feld, kUStVA + "/Kz36");
}

// Fills only the first box of each pair. For the second row the payload gains <Kz46>1000</Kz46>,
// and the one expected finding is UStVA_Kz46_47_Gemeinsam with id 110085066 on Kz46, its text
// naming Kz46 and Kz47. A new pair rule needs only a new row.
TEST(ZRValidatorCheckAll, EveryPairOfBoxesIsReportedOnItsFirstBoxWithItsOwnId) {
    struct Paar {
        const char* regel;
        const char* id;
        const char* a;
        const char* b;
    };
    const Paar paare[] = {
        {"UStVA_Kz35_36_Gemeinsam", "110085065", "Kz35", "Kz36"},
        {"UStVA_Kz46_47_Gemeinsam", "110085066", "Kz46", "Kz47"},
        {"UStVA_Kz52_53_Gemeinsam", "110085067", "Kz52", "Kz53"},
        {"UStVA_Kz73_74_Gemeinsam", "110085068", "Kz73", "Kz74"},
        {"UStVA_Kz76_80_Gemeinsam", "110085069", "Kz76", "Kz80"},
        {"UStVA_Kz95_98_Gemeinsam", "110085070", "Kz95", "Kz98"},
        {"UStVA_Kz94_96_Gemeinsam", "110085071", "Kz94", "Kz96"},
        {"UStVA_Kz84_85_Gemeinsam", "110085072", "Kz84", "Kz85"},
        {"UStVA_Kz78_79_Gemeinsam", "110085073", "Kz78", "Kz79"},
    };
    for (const Paar& paar : paare) {
        // Copied into strings because the expressions below start with a literal, and two
        // character pointers cannot be added.
        const std::string a = paar.a;
        const std::string b = paar.b;
        const std::vector<Befund> befunde =
            pruefeAlles(steuerfall(ustva(kUStVAPflichtfelder + "<" + a + ">1000</" + a + ">")));
        const Befund erwartet = {kUStVA + "/" + paar.regel, paar.id, kUStVA + "/" + a, kBereichsIndices, -2,
                                 "Die Felder '" + platzhalter(kUStVA + "/" + a) + "' und '" +
                                     platzhalter(kUStVA + "/" + b) + "' sind gemeinsam einzugeben."};
        EXPECT_EQ(befunde, std::vector<Befund>{erwartet}) << paar.regel;
    }
}

// Starts from a return with all mandatory boxes and cuts out one at a time, so each run must give
// exactly the finding that belongs to the missing element.
TEST(ZRValidatorCheckAll, EachMandatoryBoxOfTheMonthlyReturnIsReportedWithItsOwnIdAndText) {
    struct Fall {
        const char* weggelassen;  // the element left out of the return
        const char* regel;
        const char* id;
        std::string text;
    };
    const Fall faelle[] = {
        {"Jahr", "UStVA_Jahr_Pflichtfeld", "110085048",
         "Bitte machen Sie Angaben im Feld '" + platzhalter(kUStVA + "/Jahr") + "'."},
        {"Zeitraum", "UStVA_Zeitraum_Pflichtfeld", "110085037", "Bitte machen Sie Angaben zum Anmeldungszeitraum."},
        {"Steuernummer", "UStVA_Steuernummer_Pflichtfeld", "110085044",
         "Bitte machen Sie Angaben im Feld '" + platzhalter(kUStVA + "/Steuernummer") + "'."},
        {"Kz09", "UStVA_Kz09_Pflichtfeld", "110085045", "Die Kennziffer 09 ist Pflichtfeld."},
        {"Kz83", "UStVA_Kz83_Gesamtsaldo_Pflichtfeld", "110085064",
         "Bitte machen Sie Angaben im Feld '" + platzhalter(kUStVA + "/Kz83") + "'."},
    };
    for (const Fall& fall : faelle) {
        std::string felder = kUStVAPflichtfelder;
        const std::string anfang = std::string("<") + fall.weggelassen + ">";
        const std::string ende = std::string("</") + fall.weggelassen + ">";
        // Cuts from the opening tag through the end of the closing tag. For Zeitraum the opening
        // tag is found at 17, after <Jahr>2014</Jahr>, and the closing tag at 29 with length 11,
        // so 29 + 11 - 17 = 23 characters go. Both tags must occur in kUStVAPflichtfelder: a
        // failed find would yield npos and make erase throw.
        felder.erase(felder.find(anfang), felder.find(ende) + ende.size() - felder.find(anfang));
        // Kz81 is neither mandatory nor part of a pair in these tests, so it adds no finding of
        // its own.
        const std::vector<Befund> befunde = pruefeAlles(steuerfall(ustva(felder + "<Kz81>1000</Kz81>")));
        const Befund erwartet = {kUStVA + "/" + fall.regel, fall.id, kUStVA + "/" + fall.weggelassen,
                                 kBereichsIndices, -2, fall.text};
        EXPECT_EQ(befunde, std::vector<Befund>{erwartet}) << fall.weggelassen;
    }
}

// With a party given, a missing Kz09 breaks two rules, and the length rule of the Steuerfall level
// is reported before the mandatory rule of the section. Five characters satisfy both. Without a
// party only the mandatory rule remains.
TEST(ZRValidatorCheckAll, Box09HoldsOnlyTheMakerIdWhenPartyDetailsAreGiven) {
    const std::string laenge = kSteuerfall + "/UStVA_Laenge_Kz09";
    const std::string pflicht = kUStVA + "/UStVA_Kz09_Pflichtfeld";
    struct Fall {
        std::string parteien;
        std::string kz09;
        std::vector<std::string> regeln;
    };
    const Fall faelle[] = {
        {kUnternehmer, "", {laenge, pflicht}},
        {kUnternehmer, "<Kz09>12345</Kz09>", {}},
        // Without party details the length is not asked.
        {"", "", {pflicht}},
    };
    const std::string ohneKz09 =
        "<Jahr>2014</Jahr><Zeitraum>01</Zeitraum><Steuernummer>9198011310010</Steuernummer><Kz83>0.00</Kz83>";
    for (const Fall& fall : faelle) {
        const std::vector<Befund> befunde = pruefeAlles(steuerfall(fall.parteien + ustva(ohneKz09 + fall.kz09)));
        EXPECT_EQ(testing::regeln(befunde), fall.regeln) << fall.parteien << fall.kz09;
    }

    // The longer value with parts separated by asterisks gets through the formal pass, so the
    // length rule has to refuse it. Because the box is filled, the mandatory rule does not join
    // in.
    const std::vector<Befund> lang =
        pruefeAlles(steuerfall(kUnternehmer + ustva(ohneKz09 + "<Kz09>12345*a*b*c*d*e</Kz09>")));
    const std::vector<Befund> erwartet = {
        {laenge, "110085046", kUStVA + "/Kz09", kBereichsIndices, -2,
         "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '" +
             platzhalter(kUStVA + "/Kz09") + "'  ausschlie\xDFlich die 5stellige HerstellerID beinhalten."}};
    EXPECT_EQ(lang, erwartet);
}

// Four and six digits lie on either side of the accepted five. Although a party is given, the
// length rule must not add a second finding for a value the formal pass has already refused.
TEST(ZRValidatorCheckAll, Box09OfTheWrongLengthIsRefusedByTheFormalPassAlone) {
    const std::string ohneKz09 =
        "<Jahr>2014</Jahr><Zeitraum>01</Zeitraum><Steuernummer>9198011310010</Steuernummer><Kz83>0.00</Kz83>";
    for (const std::string wert : {"1234", "123456"}) {
        const std::vector<Befund> befunde =
            pruefeAlles(steuerfall(kUnternehmer + ustva(ohneKz09 + "<Kz09>" + wert + "</Kz09>")));
        // Fixes the count before element 0 is read; the value is streamed so that a failure tells
        // which of the two lengths caused it.
        ASSERT_EQ(befunde.size(), 1u) << wert;
        EXPECT_EQ(befunde[0].feld, kUStVA + "/Kz09") << wert;
        EXPECT_FALSE(enthaeltRegel(befunde, kSteuerfall + "/UStVA_Laenge_Kz09")) << wert;
        // The box's pattern refuses the value; the rules, Kz09_Pflichtfeld among them, stay silent.
        EXPECT_EQ(befunde[0].regel, "formalePruefung") << wert;
        EXPECT_EQ(befunde[0].fehlerId, "stringFalschesMuster") << wert;
    }
}

// Separates two rules on the same box: a wrong year, 2013 instead of 2014, triggers only the
// comparison, and an absent year triggers only the mandatory rule. An empty year must therefore
// not be compared as if it were a wrong one.
TEST(ZRValidatorCheckAll, TheYearMustBeTheAssessmentPeriod) {
    const std::string ohneJahr =
        "<Zeitraum>01</Zeitraum><Steuernummer>9198011310010</Steuernummer><Kz09>74931</Kz09><Kz83>0.00</Kz83>";

    const std::vector<Befund> falsch = pruefeAlles(steuerfall(ustva("<Jahr>2013</Jahr>" + ohneJahr)));
    const std::vector<Befund> erwartet = {{kUStVA + "/UStVA_Jahr_gleich_VZ", "110085047", kUStVA + "/Jahr",
                                           kBereichsIndices, -2, "Das Jahr muss dem Veranlagungszeitraum entsprechen."}};
    EXPECT_EQ(falsch, erwartet);

    const std::vector<Befund> fehlt = pruefeAlles(steuerfall(ustva(ohneJahr)));
    EXPECT_EQ(testing::regeln(fehlt), std::vector<std::string>{kUStVA + "/UStVA_Jahr_Pflichtfeld"});
    ASSERT_EQ(fehlt.size(), 1u);
    EXPECT_EQ(fehlt[0].text, "Bitte machen Sie Angaben im Feld '" + platzhalter(kUStVA + "/Jahr") + "'.");
}

// A party is present, so the length rules would have a reason to run. They and the section rules
// must stay silent for a monthly return whose only box is unusable and for an extension that is
// not there at all. The special prepayment is filled in to have one usable section beside them.
TEST(ZRValidatorCheckAll, ASectionWithoutUsableFieldsFiresNoneOfItsRules) {
    // The monthly return holds only a box that fails the formal pass; the
    // deadline extension is absent.
    const std::vector<Befund> befunde =
        pruefeAlles(steuerfall(kUnternehmer + ustva("<Kz81>zehn</Kz81>") +
                               "<Umsatzsteuersondervorauszahlung><Jahr>2014</Jahr><Steuernummer>9198011310010"
                               "</Steuernummer><Kz09>12345</Kz09><Kz38>1200</Kz38></Umsatzsteuersondervorauszahlung>"));
    // Without this guard the loop would pass on an empty list and prove nothing.
    ASSERT_FALSE(befunde.empty());
    for (const Befund& befund : befunde) {
        // The trailing slash limits the search to rules that belong to the section itself. The
        // length rules are named under Steuerfall and would slip through, hence the two separate
        // comparisons below.
        EXPECT_EQ(befund.regel.find(kUStVA + "/"), std::string::npos) << befund.regel;
        EXPECT_EQ(befund.regel.find(kDf + "/"), std::string::npos) << befund.regel;
        EXPECT_NE(befund.regel, kSteuerfall + "/UStVA_Laenge_Kz09");
        EXPECT_NE(befund.regel, kSteuerfall + "/Df_Kz09_Laenge");
    }
}

// The first payload names only Kz09, enough to make the section present, so tax number and year
// are reported and Kz09 is not. No party is given, so its length is not asked.
TEST(ZRValidatorCheckAll, MandatoryFieldsOfTheDeadlineExtension) {
    const std::vector<Befund> befunde =
        pruefeAlles(steuerfall("<Dauerfristverlaengerung><Kz09>12345</Kz09></Dauerfristverlaengerung>"));
    const std::vector<Befund> erwartet = {
        {kDf + "/Steuernummer_Pflichtfeld", "110085044", kDf + "/Steuernummer", kBereichsIndices, -2,
         "Bitte machen Sie Angaben im Feld'" + platzhalter(kDf + "/Steuernummer") + "'."},
        {kDf + "/Df_Jahr_Pflichtfeld", "110085048", kDf + "/Jahr", kBereichsIndices, -2,
         "Bitte machen Sie Angaben im Feld '" + platzhalter(kDf + "/Jahr") + "'."},
    };
    EXPECT_EQ(befunde, erwartet);

    // Now a party is given and only Kz09 is missing, which gives the length finding of the
    // Steuerfall level first and the section's mandatory finding second, as for the monthly
    // return.
    const std::vector<Befund> ohneKz09 = pruefeAlles(steuerfall(
        kUnternehmer +
        "<Dauerfristverlaengerung><Jahr>2014</Jahr><Steuernummer>9198011310010</Steuernummer></Dauerfristverlaengerung>"));
    const std::vector<Befund> erwartetOhneKz09 = {
        {kSteuerfall + "/Df_Kz09_Laenge", "110085046", kDf + "/Kz09", kBereichsIndices, -2,
         "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '" +
             platzhalter(kDf + "/Kz09") + "'  ausschlie\xDFlich die 5-stellige HerstellerID beinhalten."},
        {kDf + "/Df_Kz09_Pflichtfeld", "110085045", kDf + "/Kz09", kBereichsIndices, -2,
         "Die Kennziffer 09 ist Pflichtfeld."},
    };
    EXPECT_EQ(ohneKz09, erwartetOhneKz09);
}

// An adviser alone is enough to switch on the length rule, just as Unternehmer is elsewhere. Kz10
// makes the section present without meeting any of its mandatory fields, so all four of them are
// reported after the length finding.
TEST(ZRValidatorCheckAll, MandatoryFieldsOfTheSpecialPrepayment) {
    const std::vector<Befund> befunde = pruefeAlles(steuerfall(
        "<Berater><Name>Steuerkanzlei</Name></Berater>"
        "<Umsatzsteuersondervorauszahlung><Kz10>1</Kz10></Umsatzsteuersondervorauszahlung>"));
    // The id 110085044 stands on both the tax number and the Kz38 finding, so an id does not
    // identify a rule by itself; the rule name does.
    const std::vector<Befund> erwartet = {
        {kSteuerfall + "/Svz_Kz09_Laenge", "110085046", kSvz + "/Kz09", kBereichsIndices, -2,
         "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das Feld '" +
             platzhalter(kSvz + "/Kz09") + "' ausschlie\xDFlich die 5-stellige HerstellerID beinhalten"},
        {kSvz + "/Steuernummer_Pflichtfeld", "110085044", kSvz + "/Steuernummer", kBereichsIndices, -2,
         "Bitte machen Sie Angaben im Feld'" + platzhalter(kSvz + "/Steuernummer") + "'."},
        {kSvz + "/Svz_Kz09_Pflichtfeld", "110085045", kSvz + "/Kz09", kBereichsIndices, -2,
         "Die Kennziffer 09 ist Pflichtfeld."},
        {kSvz + "/Svz_Kz38_Pflichtfeld", "110085044", kSvz + "/Kz38", kBereichsIndices, -2,
         "Bitte machen Sie Angaben im Feld '" + platzhalter(kSvz + "/Kz38") + "' (ggf. 0,-)."},
        {kSvz + "/Svz_Jahr_Pflichtfeld", "110085048", kSvz + "/Jahr", kBereichsIndices, -2,
         "Bitte machen Sie Angaben im Feld '" + platzhalter(kSvz + "/Jahr") + "'."},
    };
    EXPECT_EQ(befunde, erwartet);
}

// The counterpart to the failing cases: a party is given and Kz09 has five characters, Kz35 comes
// with Kz36, the year is 2014 and just one section is filed. The umlaut is a single Latin-1 byte,
// as in the expected texts of the other tests.
TEST(ZRValidatorCheckAll, ACompleteMonthlyReturnForJanuaryPasses) {
    const std::string januar =
        "<Erstellungsdatum>20140210</Erstellungsdatum>"
        "<DatenLieferant><Name>Softwarehaus Beispiel GmbH</Name><Strasse>Musterstr. 1</Strasse>"
        "<PLZ>00115</PLZ><Ort>Musterdorf</Ort><Telefon>030 23125123</Telefon><Email>info@beispiel.invalid</Email>"
        "</DatenLieferant>"
        "<Steuerfall>"
        "<Unternehmer><Bezeichnung>M\xFCller Elektro GmbH</Bezeichnung><Str>Beispielweg</Str>"
        "<Hausnummer>12</Hausnummer><Ort>Beispielfeld</Ort><PLZ>00467</PLZ><Telefon>069 90009877</Telefon></Unternehmer>"
        "<Umsatzsteuervoranmeldung>"
        "<Jahr>2014</Jahr><Zeitraum>01</Zeitraum><Steuernummer>3048081508153</Steuernummer><Kz09>74931</Kz09>"
        "<Kz81>25000</Kz81><Kz86>4000</Kz86><Kz35>1000</Kz35><Kz36>160.00</Kz36>"
        "<Kz66>3100.50</Kz66><Kz83>2089.50</Kz83>"
        "</Umsatzsteuervoranmeldung>"
        "</Steuerfall>";
    EXPECT_EQ(pruefeAlles(januar), std::vector<Befund>{});
}

// The payload breaks six rules. Asking for errors or for all kinds yields the same six, and asking
// for hints yields none, so no rule that fires here is a hint.
TEST(ZRValidatorCheckAll, EveryRuleOfTheFormIsAnErrorRule) {
    struct Fall {
        int regelart;
        std::size_t befunde;
    };
    const Fall faelle[] = {{palvexrules_21_0::FEHLER, 6}, {palvexrules_21_0::ALLE, 6}, {palvexrules_21_0::HINWEIS, 0}};
    for (const Fall& fall : faelle) {
        ValidierungsModus modus;
        modus.regelart = fall.regelart;
        AufzeichnenderLogger logger;
        EXPECT_EQ(pruefeAlles("<Steuerfall>" + kUnternehmer + "</Steuerfall>", modus, logger).size(), fall.befunde)
            << fall.regelart;
    }
}

// The rule kind is examined before evaluation starts, in the full and in the partial check alike,
// so the collector stays empty although the payload would give six findings.
TEST(ZRValidatorCheckAll, AnUnsupportedRuleKindIsRefusedBeforeAnyRuleRuns) {
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern("<Steuerfall>" + kUnternehmer + "</Steuerfall>"));
    ValidierungsModus modus;
    modus.regelart = 3;
    // One logger serves both passes of the loop, which lets the final comparison check that each
    // pass wrote exactly one error line and named its own operation.
    AufzeichnenderLogger logger;

    for (const bool alles : {true, false}) {
        ErgebnisFacade ergebnis;
        // The set holds only addresses, so the identifier is declared before it in the same scope
        // and lives until the call has returned.
        const IdentifierImpl name("/Anmeldungssteuern/Steuerfall/Unternehmer/Name", kBereichsIndices, -2);
        const std::set<const IIdentifier*> felder = {&name};
        try {
            if (alles) {
                testing::validator().checkAll(*daten, {}, ergebnis, modus, logger);
            } else {
                testing::validator().check(*daten, felder, {}, ergebnis, modus, logger);
            }
            // Reached only if the call did not throw; it records the failure without throwing, so
            // the handler below is not involved.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& fehler) {
            EXPECT_STREQ(fehler.what(), "Regelart 3 wird nicht unterstuetzt.");
        }
        EXPECT_TRUE(testing::befunde(ergebnis).empty());
    }
    EXPECT_EQ(logger.texte("error"),
              (std::vector<std::string>{
                  "Unerwarteter Fehler in Validator_kivo_ustva_2014::checkAll(): Regelart 3 wird nicht unterstuetzt.",
                  "Unerwarteter Fehler in Validator_kivo_ustva_2014::check(): Regelart 3 wird nicht unterstuetzt."}));
}

// The same payload gives six findings without a limit. With a limit of 1 the run ends after the
// first rule, keeps that finding and returns normally, so a caller cannot tell from an exception
// that the list was cut short.
TEST(ZRValidatorCheckAll, TheErrorLimitEndsTheRunQuietlyAfterTheFirstError) {
    ValidierungsModus modus;
    modus.maxAnzahlWerteFehler = 1;
    AufzeichnenderLogger logger;
    // Declared outside the macro, whose statement has a scope of its own, so that the result can
    // be examined afterwards.
    std::vector<Befund> befunde;
    ASSERT_NO_THROW(befunde = pruefeAlles("<Steuerfall>" + kUnternehmer + "</Steuerfall>", modus, logger));
    EXPECT_EQ(testing::regeln(befunde), std::vector<std::string>{"/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld"});
    // Reaching the limit is the normal end of such a run, not an unexpected failure.
    EXPECT_TRUE(logger.texte("error").empty());
}

// Both boxes of the pair are named but only Kz35 is in the payload, so the pair rule is the one
// that reports.
TEST(ZRValidatorCheckAll, PartialCheckRunsOnlyTheRulesOfTheNamedFields) {
    // The parentheses make the right-hand side a std::string before the supplier text is put in
    // front of it.
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern(
        kDatenLieferant + ("<Steuerfall>" + ustva(kUStVAPflichtfelder + "<Kz35>1000</Kz35>") + "</Steuerfall>")));
    const IdentifierImpl kz35(kUStVA + "/Kz35", kBereichsIndices, -2);
    const IdentifierImpl kz36(kUStVA + "/Kz36", kBereichsIndices, -2);
    ErgebnisFacade ergebnis;
    AufzeichnenderLogger logger;
    // The set stores pointers to the two local identifiers, which must outlive the call.
    testing::validator().check(*daten, {&kz35, &kz36}, {}, ergebnis, ValidierungsModus(), logger);

    // Erstellungsdatum is missing, but it is not among the named fields.
    EXPECT_EQ(testing::regeln(testing::befunde(ergebnis)),
              std::vector<std::string>{kUStVA + "/UStVA_Kz35_36_Gemeinsam"});
}

// The rules read their field lists once for the whole process; validators
// that alternate over different returns must each still see their own data.
TEST(ZRValidatorCheckAll, ValidatorsTakingTurnsOverDifferentReturnsShareTheFieldListsCleanly) {
    // The four returns differ on purpose: one without findings, one with two sections, one lacking
    // the top-level fields, and one with a party and half a pair. Field data left over from one of
    // them would show up as wrong findings in the next.
    const std::vector<std::string> inhalte = {
        steuerfall(ustva(kUStVAPflichtfelder)),
        steuerfall(ustva(kUStVAPflichtfelder) + "<Dauerfristverlaengerung><Jahr>2014</Jahr></Dauerfristverlaengerung>"),
        "<Steuerfall>" + kUnternehmer + "</Steuerfall>",
        steuerfall(kUnternehmer + ustva(kUStVAPflichtfelder + "<Kz35>1000</Kz35>")),
    };
    std::vector<std::vector<Befund>> erwartet;
    for (const std::string& inhalt : inhalte) {
        erwartet.push_back(pruefeAlles(inhalt));
    }
    // If the first two lists were equal, a mix-up between these returns would go unnoticed.
    ASSERT_NE(erwartet[0], erwartet[1]);

    ZRValidator_kivo_ustva_2014 erster;
    ZRValidator_kivo_ustva_2014 zweiter;
    for (int runde = 0; runde < 2; ++runde) {
        for (std::size_t i = 0; i < inhalte.size(); ++i) {
            // The parity of index plus round picks the validator: in round 0 erster takes returns
            // 0 and 2 and zweiter 1 and 3, in round 1 they swap. After two rounds both have seen
            // all four returns.
            ZRValidator_kivo_ustva_2014& validator = (i + static_cast<std::size_t>(runde)) % 2 == 0 ? erster : zweiter;
            const auto daten = testing::leseNutzdaten(testing::anmeldungssteuern(inhalte[i]));
            ErgebnisFacade ergebnis;
            palvexrules_21_0::LoggerImpl logger;
            validator.checkAll(*daten, {}, ergebnis, ValidierungsModus(), logger);
            EXPECT_EQ(testing::befunde(ergebnis), erwartet[i]) << "Inhalt " << i << ", Runde " << runde;
        }
    }
}

// Covers full and partial checks, each with and without an exception. In all four, the recorder
// must write exactly one test case when pruefe is left.
TEST(ZRValidatorDebug, EveryCallIsRecordedAsOneTestCase) {
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern("<Steuerfall>" + kUnternehmer + "</Steuerfall>"));
    const IdentifierImpl name("/Anmeldungssteuern/Steuerfall/Unternehmer/Name", kBereichsIndices, -2);
    ValidierungsModus falscheRegelart;
    falscheRegelart.regelart = 3;

    struct Fall {
        const char* name;
        bool alles;
        const ValidierungsModus modus;
        std::size_t befunde;
    };
    // The partial check names only the Name of the party, on which no rule reports, hence 0. The
    // rows with rule kind 3 end before any rule runs, so they give 0 as well.
    const Fall faelle[] = {
        {"checkAll", true, ValidierungsModus(), 6},
        {"check", false, ValidierungsModus(), 0},
        {"checkAll with exception", true, falscheRegelart, 0},
        {"check with exception", false, falscheRegelart, 0},
    };
    for (const Fall& fall : faelle) {
        AufzeichnenderLogger logger;
        // Must be set before the call, because the validator asks for the debug level once at the
        // start of the run and only then creates the wrappers.
        logger.debugAn = true;
        ErgebnisFacade ergebnis;
        try {
            if (fall.alles) {
                testing::validator().checkAll(*daten, {}, ergebnis, fall.modus, logger);
            } else {
                testing::validator().check(*daten, {&name}, {}, ergebnis, fall.modus, logger);
            }
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(mitAnfang(logger.texte("debug"), "Validierungsergebnis (").size(), 1u) << fall.name;
        // A run that throws has its error line written before the test case.
        std::size_t fehlerZeile = logger.zeilen.size();
        // The number of lines stands for not found. In a run without an error, fehlerZeile keeps
        // that value and is never smaller than testfallZeile, so the comparison below gives false,
        // as wanted for the rows without an exception.
        std::size_t testfallZeile = logger.zeilen.size();
        for (std::size_t i = 0; i < logger.zeilen.size(); ++i) {
            // Keeps the first error line only, since the second condition fails once an index has
            // been stored.
            if (logger.zeilen[i].stufe == "error" && fehlerZeile == logger.zeilen.size()) {
                fehlerZeile = i;
            }
            if (!mitAnfang({logger.zeilen[i].text}, "Validierungsergebnis (").empty()) {
                testfallZeile = i;
            }
        }
        EXPECT_EQ(fehlerZeile < testfallZeile, fall.modus.regelart == 3) << fall.name;
        // The reports reach the caller's collector through the recording wrapper.
        EXPECT_EQ(testing::befunde(ergebnis).size(), fall.befunde) << fall.name;
    }
}

// A collector whose first report fails with the given exception.
template <typename Fehler>
class ScheiterndesErgebnis : public ErgebnisFacade {
public:
    // The override frees both identifiers before it throws, because it stores neither of them.
    // Later calls hand the pointers on to the base class untouched.
    void addFehler(const std::string& regel, const std::string& fehlerId, IIdentifier* feld, IIdentifier* zweites,
                   const std::string& text, int fehlerArt) override {
        if (!gescheitert) {
            // Set before the throw, so the next report already goes through. The rule frame
            // depends on this when it reports the failure to the same collector.
            gescheitert = true;
            delete feld;
            delete zweites;
            throw Fehler();
        }
        ErgebnisFacade::addFehler(regel, fehlerId, feld, zweites, text, fehlerArt);
    }

private:
    bool gescheitert = false;
};

// Needs a default constructor because the collector creates its exception with Fehler().
struct AblageVoll : std::runtime_error {
    AblageVoll() : std::runtime_error("Ablage voll") {}
};

// The first rule's report throws, and the failure is then reported under the same rule, id and
// field with a text that quotes the exception. The remaining five rules still run, so the total
// stays at six, and the second entry is the ordinary finding on the supplier's name.
TEST(ZRValidatorRuleFrame, AFailingEvaluationBecomesAReportAndTheRunGoesOn) {
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern("<Steuerfall>" + kUnternehmer + "</Steuerfall>"));
    ScheiterndesErgebnis<AblageVoll> ergebnis;
    AufzeichnenderLogger logger;
    testing::validator().checkAll(*daten, {}, ergebnis, ValidierungsModus(), logger);

    const std::vector<Befund> befunde = testing::befunde(ergebnis);
    ASSERT_EQ(befunde.size(), 6u);
    // The message literal is split after \xFC because the following f is a hexadecimal digit and
    // would otherwise be read as part of the escape.
    const Befund erwartet = {"/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld", "110085074",
                             "/Anmeldungssteuern/Erstellungsdatum", {1, 1}, -2,
                             "Es trat ein Fehler beim Auswerten der Datenpr\xFC" "fung auf: Ablage voll"};
    EXPECT_EQ(befunde[0], erwartet);
    EXPECT_EQ(befunde[1].regel, "/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld");
}

// std::bad_alloc also derives from std::exception, yet it must not be turned into a finding like
// AblageVoll above. It leaves checkAll with its own type, and the rules after the first add
// nothing.
TEST(ZRValidatorRuleFrame, ExhaustedMemoryIsNoFindingAboutTheData) {
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern("<Steuerfall>" + kUnternehmer + "</Steuerfall>"));
    ScheiterndesErgebnis<std::bad_alloc> ergebnis;
    AufzeichnenderLogger logger;
    EXPECT_THROW(testing::validator().checkAll(*daten, {}, ergebnis, ValidierungsModus(), logger), std::bad_alloc);
    EXPECT_TRUE(testing::befunde(ergebnis).empty());
}

// An int is not a std::exception, so it passes the rule frame and lands in the catch-all branch of
// fuehreAus, which has no message to quote and logs only the operation.
TEST(ZRValidatorFailures, AnExceptionOfAnotherKindIsLoggedAsUnknownAndPassedOn) {
    // Kz35 without Kz36: both runs report, and the collector's first report fails.
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern(
        kDatenLieferant + ("<Steuerfall>" + ustva(kUStVAPflichtfelder + "<Kz35>1000</Kz35>") + "</Steuerfall>")));
    const IdentifierImpl kz35(kUStVA + "/Kz35", kBereichsIndices, -2);
    const IdentifierImpl kz36(kUStVA + "/Kz36", kBereichsIndices, -2);
    AufzeichnenderLogger logger;
    for (const bool alles : {true, false}) {
        // A fresh collector per pass is needed, because each one fails only on its first report.
        ScheiterndesErgebnis<int> ergebnis;
        if (alles) {
            EXPECT_THROW(testing::validator().checkAll(*daten, {}, ergebnis, ValidierungsModus(), logger), int);
        } else {
            EXPECT_THROW(testing::validator().check(*daten, {&kz35, &kz36}, {}, ergebnis, ValidierungsModus(), logger),
                         int);
        }
    }
    // Exactly two lines in this order: one failure is logged once and under the operation that was
    // called.
    EXPECT_EQ(logger.texte("error"),
              (std::vector<std::string>{"Unbekannte exception in Validator_kivo_ustva_2014::checkAll().",
                                        "Unbekannte exception in Validator_kivo_ustva_2014::check()."}));
}

// A source of the meta data whose first call fails.
int metaAbrufe = 0;
// MetaQuelle is a plain function pointer and cannot carry state, so the count lives in a variable
// at namespace scope. The increment comes before the throw, so the failed call is counted too.
Meta_kivo_ustva_2014* scheitertBeimErstenAbruf() {
    if (metaAbrufe++ == 0) {
        throw std::runtime_error("Metadaten nicht gebaut");
    }
    return getMetaInstanz();
}

TEST(ZRValidatorLifecycle, AFailedSetUpIsTriedAgainOnTheNextCall) {
    // The counter outlives the test, so it is reset to make the first call fail again when the
    // tests are repeated in one process.
    metaAbrufe = 0;
    ZRValidator_kivo_ustva_2014 validator(scheitertBeimErstenAbruf);
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern("<Steuerfall>" + kUnternehmer + "</Steuerfall>"));
    AufzeichnenderLogger logger;

    ErgebnisFacade erstes;
    // The exception arises in initialisiere, before the run begins, and therefore reaches the
    // caller directly. The flag must still be false, or the next call would use a dispatcher that
    // was never built.
    EXPECT_THROW(validator.checkAll(*daten, {}, erstes, ValidierungsModus(), logger), std::runtime_error);
    EXPECT_FALSE(validator.isInitialisiert());
    // A failed set-up leaves unlogged.
    EXPECT_TRUE(logger.zeilen.empty());

    ErgebnisFacade zweites;
    validator.checkAll(*daten, {}, zweites, ValidierungsModus(), logger);
    EXPECT_TRUE(validator.isInitialisiert());
    EXPECT_EQ(testing::befunde(zweites).size(), 6u);
    EXPECT_EQ(validator.getMetaDaten(), getMetaInstanz());
    // One failed and one successful call make 2. getMetaDaten ran in between and did not fetch
    // again, because the validator was already set up.
    EXPECT_EQ(metaAbrufe, 2);
}

// A source of the meta data that counts its calls from any thread.
std::atomic<int> gezaehlteAbrufe{0};
// The counter is atomic so that calls from several threads at once, which this test is meant to
// expose, would be counted correctly and without a data race.
Meta_kivo_ustva_2014* zaehltAbrufe() {
    ++gezaehlteAbrufe;
    return getMetaInstanz();
}

// Lets eight threads meet on a validator that has not been set up. One fetch of the meta data and
// six findings in each thread show that the waiting threads got a finished dispatcher.
TEST(ZRValidatorLifecycle, ThreadsCheckingAFreshValidatorAtOnceSetItUpOnce) {
    gezaehlteAbrufe = 0;
    ZRValidator_kivo_ustva_2014 validator(zaehltAbrufe);
    constexpr int anzahlThreads = 8;
    // Sized in advance, so each thread writes to its own element and needs no lock, and the vector
    // never moves its storage meanwhile.
    std::vector<std::size_t> befunde(anzahlThreads);
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < anzahlThreads; ++t) {
        // The loop variable is captured by value, since it changes while the threads run. The
        // references to the other locals stay valid because all threads are joined before the test
        // ends.
        threads.emplace_back([&, t] {
            // Each thread reads its payload before the meeting point, so differing parse times do
            // not pull the first checks apart.
            auto daten =
                testing::leseNutzdaten(testing::anmeldungssteuern("<Steuerfall>" + kUnternehmer + "</Steuerfall>"));
            AufzeichnenderLogger logger;
            ErgebnisFacade ergebnis;
            // All threads reach the first check together.
            ++bereit;
            while (bereit < anzahlThreads) std::this_thread::yield();
            validator.checkAll(*daten, {}, ergebnis, ValidierungsModus(), logger);
            befunde[t] = testing::befunde(ergebnis).size();
        });
    }
    // The results may be read only after the joins, which order the writes of the threads before
    // the comparisons below.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(gezaehlteAbrufe, 1);
    EXPECT_EQ(befunde, std::vector<std::size_t>(anzahlThreads, 6u));
}

TEST(ZRValidatorLifecycle, VersionInformationNeedsNoMetaDataButTheMetaDataQueryBuildsIt) {
    ZRValidator_kivo_ustva_2014 frisch;
    // any_cast demands the exact type, so this also pins that the version is held as a
    // std::string; another type would throw.
    EXPECT_EQ(boost::any_cast<std::string>(frisch.getVersionsInfo("Version")), "1.2.2.6.1");
    EXPECT_FALSE(frisch.isInitialisiert());

    // The query must run the set-up itself, as no check has been made on this validator before.
    EXPECT_NE(frisch.getMetaDaten(), nullptr);
    EXPECT_TRUE(frisch.isInitialisiert());
    EXPECT_TRUE(frisch.setFlag(true));
}

}  // namespace
}  // namespace kivo_ustva_2014
