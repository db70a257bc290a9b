#include "kivoyel2/print/iterators/schluessel_texte.h"

#include <cstring>

namespace kivo::print2 {
namespace {

struct Rechtsform {
    int schluessel;
    const char* text;
};

const Rechtsform RECHTSFORMEN[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12, "Sonstige(r) Einzelgewerbetreibende(r) (au\xDF" "er Hausgewerbetreibende oder gleichgestellte Person "
         "nach dem Heimarbeitergesetz)"},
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

// One key of the denominations: its text from 2012 on, and before 2012 the
// older text from the year bisAb on (0: in every earlier year). Null: no text.
struct Religion {
    const char* schluessel;
    const char* ab2012;
    const char* vor2012;
    int vor2012Ab;
};

const Religion RELIGIONEN[] = {
    {"01", "Evangelisch-lutherisch", "evangelisch-lutherisch", 0},
    {"02", "Evangelisch", "evangelisch", 0},
    {"03", "R\xF6misch-katholisch", "r\xF6misch-katholisch", 0},
    {"04", "Altkatholisch", "altkatholisch", 0},
    {"05", "Evangelisch-reformiert", "evangelisch-reformiert", 0},
    {"06", nullptr, "evangelisch-uniert", 0},
    {"07", "Franz\xF6sisch-reformiert", "franz. reformiert", 0},
    {"08", nullptr, "israelitisch", 0},
    {"09", nullptr, "j\xFC" "disch", 0},
    {"11", "Keine Religion", "keine Religion", 0},
    {"12", "Israelitische Religionsgemeinschaft W\xFCrttemberg", "israelitisch-w\xFCrttembergisch", 0},
    {"13", "Freireligi\xF6se Landesgemeinde Baden", "freireligi\xF6s - badisch", 0},
    {"14", "Freireligi\xF6se Landesgemeinde Pfalz", "freireligi\xF6s - Pfalz", 0},
    {"15", "Freireligi\xF6se Gemeinde Mainz", "freireligi\xF6s - Mainz", 0},
    {"16", "Freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey", 0},
    {"17", "Freireligi\xF6se Gemeinde Offenbach", "freireligi\xF6se Gemeinde Offenbach", 0},
    {"18", "J\xFC" "dische Gemeinde Frankfurt (Hessen)", "israelitische Kultussteuer Frankfurt", 0},
    {"19", "J\xFC" "dische Gemeinden im Landesverband Hessen", "israelitische Kultussteuer Land Hessen", 0},
    {"20", "Evangelisch-reformierte Kirche B\xFC" "ckeburg", "evangelisch-reformierte Kirche B\xFC" "ckeburg", 2000},
    {"21", "Evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "Evangelisch-reformierte Gemeinde G\xF6ttingen", "evangelisch-reformierte Gemeinde G\xF6ttingen", 2000},
    {"23", "J\xFC" "dische Gemeinde Hannover", "j\xFC" "dische Gemeinde Hannover", 2000},
    {"24", "J\xFC" "dische Gemeinde Hamburg", "j\xFC" "dische Gemeinde Hamburg", 2006},
    {"25", "Israelitische Religionsgemeinschaft Baden", nullptr, 0},
    {"26", "Landesverband der israelitischen Kultusgemeinden in Bayern", nullptr, 0},
    {"27", "J\xFC" "dische Kultusgemeinden Bad Kreuznach und Koblenz", nullptr, 0},
    {"28", "Israelitisch (Saarland)", nullptr, 0},
    {"29", "Nordrhein-Westfalen: Israelitisch (j\xFC" "disch)", nullptr, 0},
};

}  // namespace

const char* rechtsformText(int schluessel) {
    for (const Rechtsform& r : RECHTSFORMEN) {
        if (r.schluessel == schluessel) {
            return r.text;
        }
    }
    return nullptr;
}

const char* religionText(const std::string& schluessel, int jahr) {
    for (const Religion& r : RELIGIONEN) {
        if (schluessel == r.schluessel) {
            if (jahr >= 2012) {
                return r.ab2012;
            }
            return jahr >= r.vor2012Ab ? r.vor2012 : nullptr;
        }
    }
    return nullptr;
}

}  // namespace kivo::print2
