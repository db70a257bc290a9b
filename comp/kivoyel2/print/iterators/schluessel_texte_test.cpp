// The legal-form and denomination lists, row by row, with the year rules of
// the denominations.

#include "kivoyel2/print/iterators/schluessel_texte.h"

#include <string>

#include <gtest/gtest.h>

namespace kivo::print2 {
namespace {

std::string oderNull(const char* text) { return text != nullptr ? text : "<null>"; }

TEST(RechtsformText, EveryKeyOfTheListAndNoOther) {
    const struct {
        int schluessel;
        const char* text;
    } faelle[] = {
        {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
        {12, "Sonstige(r) Einzelgewerbetreibende(r) (au\xDF" "er Hausgewerbetreibende oder gleichgestellte "
             "Person nach dem Heimarbeitergesetz)"},
        {13, "Land- oder Forstwirt"},
        {14, "Angeh\xF6rige(r) der freien Berufe"},
        {15, "Sonstige selbstst\xE4ndig t\xE4tige Person"},
        {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
        {19, "Sonstige nat\xFCrliche Person"},
        {20, "Atypische stille Gesellschaft"},
        {21, "Offene Handelsgesellschaft"},
        {22, "Kommanditgesellschaft"},
        {23, "GmbH u. Co. KG"},
        {24, "GmbH u. Co. OHG"},
        {25, "Aktiengesellschaft u. Co. KG"},
        {26, "Aktiengesellschaft u. Co. OHG"},
        {27, "Gesellschaft des b\xFCrgerlichen Rechts"},
        {28, "Europ\xE4ische wirtschaftliche Interessenvereinigung"},
        {29, "Sonstige Personengesellschaft (z.B. Grundst\xFC" "cksgemeinschaft o.\xC4.)"},
        {31, "Aktiengesellschaft"},
        {32, "Kommanditgesellschaft auf Aktien"},
        {33, "Kolonialgesellschaft"},
        {34, "Bergrechtliche Gewerkschaft"},
        {35, "Gesellschaft mit beschr\xE4nkter Haftung"},
        {36, "Europ\xE4ische Aktiengesellschaft"},
        {37, "Unternehmergesellschaft (haftungsbeschr\xE4nkt)"},
        {39, "Sonstige Kapitalgesellschaft"},
        {41, "Kreditgenossenschaft, die Kredite ausschlie\xDFlich an ihre Mitglieder gew\xE4hrt"},
        {42, "Zentralkasse, die Kredite ausschlie\xDFlich an ihre Mitglieder gew\xE4hrt und sich auf "
             "genossenschaftl. Aufgaben beschr\xE4nkt"},
        {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
        {44, "Realgemeinde"},
        {45, "SCE Europ\xE4ische Genossenschaft"},
        {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
        {51, "Versicherungsverein auf Gegenseitigkeit"},
        {59, "Sonstige juristische Person des privaten Rechts"},
        {61, "Nichtrechtsf\xE4higer Verein, Anstalt, Stiftung oder anderes Zweckverm\xF6gen"},
        {71, "Staatsbank"},
        {72, "\xD6" "ffentliche oder unter Staatsaufsicht stehende Sparkasse"},
        {73, "Sonstige Kreditanstalt des \xF6" "ffentlichen Rechts"},
        {74, "\xD6" "ffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
        {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des \xF6" "ffentlichen Rechts"},
        {81, "Gebietsk\xF6rperschaft"},
        {82, "\xD6" "ffentl.-rechtl. Religionsgemeinschaft"},
        {83, "Sonstige juristische Personen des \xF6" "ffentlichen Rechts"},
        {91, "Ausl\xE4ndische K\xF6rperschaft"},
        {92, "Ausl\xE4ndische Personengesellschaft"},
        {99, "Sonstige ausl\xE4ndische Rechtsform"},
    };
    ASSERT_EQ(std::size(faelle), 45u);
    int bekannt = 0;
    for (const auto& fall : faelle) {
        EXPECT_EQ(oderNull(rechtsformText(fall.schluessel)), fall.text) << fall.schluessel;
    }
    for (int schluessel = -1; schluessel <= 1000; ++schluessel) {
        bekannt += rechtsformText(schluessel) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(bekannt, 45);
}

TEST(ReligionText, EveryKeyWithItsYearRules) {
    const char* const keiner = nullptr;
    const struct {
        const char* schluessel;
        const char* ab2012;     // 2012 and 2014
        const char* in2011;     // 2011 and 2006
        const char* in2005;     // 2005 and 2000
        const char* in1999;
    } faelle[] = {
        {"01", "Evangelisch-lutherisch", "evangelisch-lutherisch", "evangelisch-lutherisch", "evangelisch-lutherisch"},
        {"02", "Evangelisch", "evangelisch", "evangelisch", "evangelisch"},
        {"03", "R\xF6misch-katholisch", "r\xF6misch-katholisch", "r\xF6misch-katholisch", "r\xF6misch-katholisch"},
        {"04", "Altkatholisch", "altkatholisch", "altkatholisch", "altkatholisch"},
        {"05", "Evangelisch-reformiert", "evangelisch-reformiert", "evangelisch-reformiert", "evangelisch-reformiert"},
        {"06", keiner, "evangelisch-uniert", "evangelisch-uniert", "evangelisch-uniert"},
        {"07", "Franz\xF6sisch-reformiert", "franz. reformiert", "franz. reformiert", "franz. reformiert"},
        {"08", keiner, "israelitisch", "israelitisch", "israelitisch"},
        {"09", keiner, "j\xFC" "disch", "j\xFC" "disch", "j\xFC" "disch"},
        {"10", keiner, keiner, keiner, keiner},
        {"11", "Keine Religion", "keine Religion", "keine Religion", "keine Religion"},
        {"12", "Israelitische Religionsgemeinschaft W\xFCrttemberg", "israelitisch-w\xFCrttembergisch",
         "israelitisch-w\xFCrttembergisch", "israelitisch-w\xFCrttembergisch"},
        {"13", "Freireligi\xF6se Landesgemeinde Baden", "freireligi\xF6s - badisch", "freireligi\xF6s - badisch",
         "freireligi\xF6s - badisch"},
        {"14", "Freireligi\xF6se Landesgemeinde Pfalz", "freireligi\xF6s - Pfalz", "freireligi\xF6s - Pfalz",
         "freireligi\xF6s - Pfalz"},
        {"15", "Freireligi\xF6se Gemeinde Mainz", "freireligi\xF6s - Mainz", "freireligi\xF6s - Mainz",
         "freireligi\xF6s - Mainz"},
        {"16", "Freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey",
         "freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey"},
        {"17", "Freireligi\xF6se Gemeinde Offenbach", "freireligi\xF6se Gemeinde Offenbach",
         "freireligi\xF6se Gemeinde Offenbach", "freireligi\xF6se Gemeinde Offenbach"},
        {"18", "J\xFC" "dische Gemeinde Frankfurt (Hessen)", "israelitische Kultussteuer Frankfurt",
         "israelitische Kultussteuer Frankfurt", "israelitische Kultussteuer Frankfurt"},
        {"19", "J\xFC" "dische Gemeinden im Landesverband Hessen", "israelitische Kultussteuer Land Hessen",
         "israelitische Kultussteuer Land Hessen", "israelitische Kultussteuer Land Hessen"},
        {"20", "Evangelisch-reformierte Kirche B\xFC" "ckeburg", "evangelisch-reformierte Kirche B\xFC" "ckeburg",
         "evangelisch-reformierte Kirche B\xFC" "ckeburg", keiner},
        {"21", "Evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen",
         "evangelisch-reformierte Kirche Stadthagen", keiner},
        {"22", "Evangelisch-reformierte Gemeinde G\xF6ttingen", "evangelisch-reformierte Gemeinde G\xF6ttingen",
         "evangelisch-reformierte Gemeinde G\xF6ttingen", keiner},
        {"23", "J\xFC" "dische Gemeinde Hannover", "j\xFC" "dische Gemeinde Hannover",
         "j\xFC" "dische Gemeinde Hannover", keiner},
        {"24", "J\xFC" "dische Gemeinde Hamburg", "j\xFC" "dische Gemeinde Hamburg", keiner, keiner},
        {"25", "Israelitische Religionsgemeinschaft Baden", keiner, keiner, keiner},
        {"26", "Landesverband der israelitischen Kultusgemeinden in Bayern", keiner, keiner, keiner},
        {"27", "J\xFC" "dische Kultusgemeinden Bad Kreuznach und Koblenz", keiner, keiner, keiner},
        {"28", "Israelitisch (Saarland)", keiner, keiner, keiner},
        {"29", "Nordrhein-Westfalen: Israelitisch (j\xFC" "disch)", keiner, keiner, keiner},
        {"30", keiner, keiner, keiner, keiner},
        {"1", keiner, keiner, keiner, keiner},
        {"001", keiner, keiner, keiner, keiner},
        {"", keiner, keiner, keiner, keiner},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.schluessel);
        EXPECT_EQ(oderNull(religionText(fall.schluessel, 2014)), oderNull(fall.ab2012));
        EXPECT_EQ(oderNull(religionText(fall.schluessel, 2012)), oderNull(fall.ab2012));
        EXPECT_EQ(oderNull(religionText(fall.schluessel, 2011)), oderNull(fall.in2011));
        EXPECT_EQ(oderNull(religionText(fall.schluessel, 2006)), oderNull(fall.in2011));
        EXPECT_EQ(oderNull(religionText(fall.schluessel, 2005)), oderNull(fall.in2005));
        EXPECT_EQ(oderNull(religionText(fall.schluessel, 2000)), oderNull(fall.in2005));
        EXPECT_EQ(oderNull(religionText(fall.schluessel, 1999)), oderNull(fall.in1999));
    }
}

}  // namespace
}  // namespace kivo::print2
