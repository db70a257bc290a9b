/*
 * Holds the rules of the 2014 return as constant rows and supplies the field lists their section
 * guards test. Bare field names are kept per section; they get their index suffixes and are joined
 * into one text per list, and that text is parsed once into the form the context's built-ins take.
 * A row refers to its section only by a Feldliste value, which the rule frame turns into the
 * parsed list when it evaluates the rule. Texts and parsed lists are built on first use and only
 * read afterwards, so references to them may be kept until the program ends.
 */
#include "plugins/vat_advance_return/generated/regeln_kivo_ustva_2014.h"

#include <stdexcept>

namespace kivo_ustva_2014 {

namespace {

// Every field of the three sections and of the parties sits at USB -2 and at
// index 1 on each of its four levels.
const char* const kBereichsIndices = "@-2@1@1@1@1";
// A section itself has one level less.
const char* const kBereichsPfadIndices = "@-2@1@1@1";

// These names decide when the section counts as given: a field left out here would not trigger the
// section's guarded rules if it were the only one filled. The numeric suffix separates equal names
// of different sections and must be copied exactly.
const char* const kUmsatzsteuervoranmeldungFelder[] = {
    "Jahr_0", "Zeitraum", "Steuernummer_0", "Kz09_0", "Kz10_0", "Kz21", "Kz22", "Kz26_0",
    "Kz29_0", "Kz35", "Kz36", "Kz39", "Kz41", "Kz42", "Kz43", "Kz44", "Kz45", "Kz46",
    "Kz47", "Kz48", "Kz49", "Kz52", "Kz53", "Kz59", "Kz60", "Kz61", "Kz62", "Kz63",
    "Kz64", "Kz65", "Kz66", "Kz67", "Kz68", "Kz69", "Kz73", "Kz74", "Kz76", "Kz77",
    "Kz78", "Kz79", "Kz80", "Kz81", "Kz83", "Kz84", "Kz85", "Kz86", "Kz89", "Kz91",
    "Kz93", "Kz94", "Kz95", "Kz96", "Kz98",
};

// Each of these three fields also has its own required-field row below. Filling only Kz09_2
// therefore makes the rows of Steuernummer_1 and Jahr_1 report a violation.
const char* const kDauerfristverlaengerungFelder[] = {
    "Jahr_1", "Steuernummer_1", "Kz09_2",
};

// Suffixes do not run in parallel: this section has Jahr_2 and Steuernummer_2 but Kz09_1, while
// Dauerfristverlaengerung has Jahr_1 and Steuernummer_1 but Kz09_2. Kz10_1, Kz26_1 and Kz29_1 have
// no row of their own, yet filling one of them makes the section count as given.
const char* const kUmsatzsteuersondervorauszahlungFelder[] = {
    "Jahr_2", "Steuernummer_2", "Kz09_1", "Kz10_1", "Kz26_1", "Kz29_1", "Kz38",
};

// First guard of the three length rules: unless one of these fields is given, the length of Kz09
// is not looked at. Name_2, PLZ_2 and Ort_2 belong to DatenLieferant and are not listed, so the
// data supplier alone does not switch those rules on.
const char* const kBeteiligteFelder[] = {
    // Berater
    "Bezeichnung_1", "Name_1", "Vorname_2", "Namensvorsatz_0", "Namenszusatz_0", "Str_1",
    "Hausnummer_0", "HNrZusatz_0", "AnschriftenZusatz_0", "Ort_0", "PLZ_0", "AuslandsPLZ_0",
    "Land_0", "PostfachOrt_0", "Postfach_1", "PostfachPLZ_0", "GKPLZ_1", "Telefon_0", "Email_1",
    // Mandant
    "Name_3", "Vorname_1", "MandantenNr", "Bearbeiterkennzeichen",
    // Unternehmer
    "Bezeichnung_0", "Name_0", "Vorname_0", "Namensvorsatz_1", "Namenszusatz_1", "Str_0",
    "Hausnummer_1", "HNrZusatz_1", "AnschriftenZusatz_1", "Ort_1", "PLZ_1", "AuslandsPLZ_1",
    "Land_1", "PostfachOrt_1", "Postfach_0", "PostfachPLZ_1", "GKPLZ_0", "Telefon_2", "Email_2",
};

// Takes the array by reference so that its length is deduced and a new name needs no count
// changed. The three names of Dauerfristverlaengerung become
// "Jahr_1@-2@1@1@1@1,Steuernummer_1@-2@1@1@1@1,Kz09_2@-2@1@1@1@1".
template <std::size_t N>
std::string liste(const char* const (&felder)[N]) {
    std::string text;
    for (const char* feld : felder) {
        // Text is empty only before the first name, so commas stand between entries and neither
        // lead nor trail.
        if (!text.empty()) {
            text += ',';
        }
        text += feld;
        text += kBereichsIndices;
    }
    return text;
}

// Puts the section's own path before its fields, for example
// "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung@-2@1@1@1,Jahr_1@-2@1@1@1@1,...". The path
// has three segments and so three indices; its fields lie one level deeper and have four.
template <std::size_t N>
std::string gruppe(const char* bereichsPfad, const char* const (&felder)[N]) {
    return std::string(bereichsPfad) + kBereichsPfadIndices + "," + liste(felder);
}

// Paths of the payload levels the rules belong to; constant expressions, so the
// rule rows below are constant-initialised.
constexpr const char* kAnmeldungssteuern = "/Anmeldungssteuern";
// No trailing slash: the rule frame adds "/" and the rule name, giving
// "/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld".
constexpr const char* kDatenLieferant = "/Anmeldungssteuern/DatenLieferant";
// Level of the rules that look beyond a single section. Their tested fields still lie inside a
// section and keep four indices.
constexpr const char* kSteuerfall = "/Anmeldungssteuern/Steuerfall";
// This path and the next two serve twice, as prefix of the rule paths and as head of the groups in
// the one-section rule. A change here alters both.
constexpr const char* kUStVA = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";
constexpr const char* kDf = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung";
constexpr const char* kSvz = "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung";

}  // namespace

// The first call builds every text, whichever one is asked for. Initialisation of the local
// statics is thread-safe, and one that throws is tried again on the next call.
const std::string& feldlisteText(Feldliste welche) {
    static const std::string keine;
    static const std::string ustva = liste(kUmsatzsteuervoranmeldungFelder);
    static const std::string df = liste(kDauerfristverlaengerungFelder);
    static const std::string svz = liste(kUmsatzsteuersondervorauszahlungFelder);
    static const std::string beteiligte = liste(kBeteiligteFelder);
    // Semicolons separate the groups, commas the entries inside one. Joining them with a comma
    // would merge the sections and spoil the count of given sections.
    static const std::string gruppen = gruppe(kUStVA, kUmsatzsteuervoranmeldungFelder) + ";" +
                                       gruppe(kDf, kDauerfristverlaengerungFelder) + ";" +
                                       gruppe(kSvz, kUmsatzsteuersondervorauszahlungFelder);
    switch (welche) {
        case Feldliste::Keine: return keine;
        case Feldliste::Umsatzsteuervoranmeldung: return ustva;
        case Feldliste::Dauerfristverlaengerung: return df;
        case Feldliste::Umsatzsteuersondervorauszahlung: return svz;
        case Feldliste::Beteiligte: return beteiligte;
        case Feldliste::Bereichsgruppen: return gruppen;
    }
    // Reached only by a value outside the enumerators; a new enumerator needs its own case above.
    throw std::logic_error("Unbekannte Feldliste");
}

// Called by the rule frame at each guard test, hence the single parse. The first call parses all
// four lists, so a fault in one text also hits rules that use another. Such a std::exception
// arises inside the frame's try block and is reported as an evaluation failure of the running
// rule.
const palvexrules_21_0::FeldMusterListe& feldliste(Feldliste welche) {
    using palvexrules_21_0::leseFeldMusterListe;
    static const palvexrules_21_0::FeldMusterListe keine;
    static const auto ustva = leseFeldMusterListe(feldlisteText(Feldliste::Umsatzsteuervoranmeldung));
    static const auto df = leseFeldMusterListe(feldlisteText(Feldliste::Dauerfristverlaengerung));
    static const auto svz = leseFeldMusterListe(feldlisteText(Feldliste::Umsatzsteuersondervorauszahlung));
    static const auto beteiligte = leseFeldMusterListe(feldlisteText(Feldliste::Beteiligte));
    switch (welche) {
        case Feldliste::Keine: return keine;
        case Feldliste::Umsatzsteuervoranmeldung: return ustva;
        case Feldliste::Dauerfristverlaengerung: return df;
        case Feldliste::Umsatzsteuersondervorauszahlung: return svz;
        case Feldliste::Beteiligte: return beteiligte;
        // The groups contain semicolons and section paths and have a type of their own, so they
        // are refused here and served by bereichsgruppen() instead.
        case Feldliste::Bereichsgruppen: break;
    }
    throw std::logic_error("Die Feldliste ist keine Liste von Feldern");
}

// Keeps the groups apart so that the context can count how many sections are given, rather than
// whether some field is.
const palvexrules_21_0::BereichsGruppen& bereichsgruppen() {
    static const auto gruppen = palvexrules_21_0::leseBereichsGruppen(feldlisteText(Feldliste::Bereichsgruppen));
    return gruppen;
}

namespace regeln {

using F = Regelform;
using L = Feldliste;

// operation, level path, rule name, rule id, form, tested field, second field, section, message
const RegelDefinition Erstellungsdatum_Pflichtfeld = {"Erstellungsdatum_Pflichtfeld", kAnmeldungssteuern, "Erstellungsdatum_Pflichtfeld", "110085074", F::Pflichtfeld, "Erstellungsdatum@-2@1@1", nullptr, L::Keine, "Das Erstellungsdatum ist ein Pflichtfeld."};
// Rows of the form Pflichtfeld have no section guard: the field is reported as absent even when
// nothing else of its level is given. GeleseneRegel keeps a reference to its row, so a row must
// live as long as the rules are run.
const RegelDefinition Name_Pflichtfeld = {"Name_Pflichtfeld", kDatenLieferant, "Name_Pflichtfeld", "110085075", F::Pflichtfeld, "Name_2@-2@1@1@1", nullptr, L::Keine, "Bitte machen sie Angaben im Feld '$Name_2@-2@1@1@1$'."};
// The placeholder between the dollar signs repeats the occurrence text of the tested field. If the
// field changes, both must change together.
const RegelDefinition Strasse_Pflichtfeld = {"Strasse_Pflichtfeld", kDatenLieferant, "Strasse_Pflichtfeld", "110085076", F::Pflichtfeld, "Strasse@-2@1@1@1", nullptr, L::Keine, "Bitte machen sie Angaben im Feld '$Strasse@-2@1@1@1$'."};
const RegelDefinition PLZ_Pflichtfeld = {"PLZ_Pflichtfeld", kDatenLieferant, "PLZ_Pflichtfeld", "110085077", F::Pflichtfeld, "PLZ_2@-2@1@1@1", nullptr, L::Keine, "Bitte machen sie Angaben im Feld '$PLZ_2@-2@1@1@1$'."};
const RegelDefinition Ort_Pflichtfeld = {"Ort_Pflichtfeld", kDatenLieferant, "Ort_Pflichtfeld", "110085078", F::Pflichtfeld, "Ort_2@-2@1@1@1", nullptr, L::Keine, "Bitte machen sie Angaben im Feld '$Ort_2@-2@1@1@1$'."};

// The field is tested first and the section guard second. With only Kz81 filled, this row and the
// next four each report their field; with the whole section empty, none of them does.
const RegelDefinition UStVA_Zeitraum_Pflichtfeld = {"UStVA_Zeitraum_Pflichtfeld", kUStVA, "UStVA_Zeitraum_Pflichtfeld", "110085037", F::PflichtfeldMitBereich, "Zeitraum@-2@1@1@1@1", nullptr, L::Umsatzsteuervoranmeldung, "Bitte machen Sie Angaben zum Anmeldungszeitraum."};
// Rule ids are not unique: 110085044 returns in rows of the other two sections. Only the rule path
// tells such rules apart.
const RegelDefinition UStVA_Steuernummer_Pflichtfeld = {"UStVA_Steuernummer_Pflichtfeld", kUStVA, "UStVA_Steuernummer_Pflichtfeld", "110085044", F::PflichtfeldMitBereich, "Steuernummer_0@-2@1@1@1@1", nullptr, L::Umsatzsteuervoranmeldung, "Bitte machen Sie Angaben im Feld '$Steuernummer_0@-2@1@1@1@1$'."};
const RegelDefinition UStVA_Kz09_Pflichtfeld = {"UStVA_Kz09_Pflichtfeld", kUStVA, "UStVA_Kz09_Pflichtfeld", "110085045", F::PflichtfeldMitBereich, "Kz09_0@-2@1@1@1@1", nullptr, L::Umsatzsteuervoranmeldung, "Die Kennziffer 09 ist Pflichtfeld."};
const RegelDefinition UStVA_Jahr_Pflichtfeld = {"UStVA_Jahr_Pflichtfeld", kUStVA, "UStVA_Jahr_Pflichtfeld", "110085048", F::PflichtfeldMitBereich, "Jahr_0@-2@1@1@1@1", nullptr, L::Umsatzsteuervoranmeldung, "Bitte machen Sie Angaben im Feld '$Jahr_0@-2@1@1@1@1$'."};
const RegelDefinition UStVA_Kz83_Gesamtsaldo_Pflichtfeld = {"UStVA_Kz83_Gesamtsaldo_Pflichtfeld", kUStVA, "UStVA_Kz83_Gesamtsaldo_Pflichtfeld", "110085064", F::PflichtfeldMitBereich, "Kz83@-2@1@1@1@1", nullptr, L::Umsatzsteuervoranmeldung, "Bitte machen Sie Angaben im Feld '$Kz83@-2@1@1@1@1$'."};
// Shares its reported name with Steuernummer_Pflichtfeld_0; the level path separates the two in
// reports, the operation name in the log.
const RegelDefinition Steuernummer_Pflichtfeld_1 = {"Steuernummer_Pflichtfeld_1", kDf, "Steuernummer_Pflichtfeld", "110085044", F::PflichtfeldMitBereich, "Steuernummer_1@-2@1@1@1@1", nullptr, L::Dauerfristverlaengerung, "Bitte machen Sie Angaben im Feld'$Steuernummer_1@-2@1@1@1@1$'."};
const RegelDefinition Df_Kz09_Pflichtfeld = {"Df_Kz09_Pflichtfeld", kDf, "Df_Kz09_Pflichtfeld", "110085045", F::PflichtfeldMitBereich, "Kz09_2@-2@1@1@1@1", nullptr, L::Dauerfristverlaengerung, "Die Kennziffer 09 ist Pflichtfeld."};
const RegelDefinition Df_Jahr_Pflichtfeld = {"Df_Jahr_Pflichtfeld", kDf, "Df_Jahr_Pflichtfeld", "110085048", F::PflichtfeldMitBereich, "Jahr_1@-2@1@1@1@1", nullptr, L::Dauerfristverlaengerung, "Bitte machen Sie Angaben im Feld '$Jahr_1@-2@1@1@1@1$'."};
// The suffix of the operation is not that of the field: operation _0 tests Steuernummer_2.
const RegelDefinition Steuernummer_Pflichtfeld_0 = {"Steuernummer_Pflichtfeld_0", kSvz, "Steuernummer_Pflichtfeld", "110085044", F::PflichtfeldMitBereich, "Steuernummer_2@-2@1@1@1@1", nullptr, L::Umsatzsteuersondervorauszahlung, "Bitte machen Sie Angaben im Feld'$Steuernummer_2@-2@1@1@1@1$'."};
const RegelDefinition Svz_Kz09_Pflichtfeld = {"Svz_Kz09_Pflichtfeld", kSvz, "Svz_Kz09_Pflichtfeld", "110085045", F::PflichtfeldMitBereich, "Kz09_1@-2@1@1@1@1", nullptr, L::Umsatzsteuersondervorauszahlung, "Die Kennziffer 09 ist Pflichtfeld."};
const RegelDefinition Svz_Jahr_Pflichtfeld = {"Svz_Jahr_Pflichtfeld", kSvz, "Svz_Jahr_Pflichtfeld", "110085048", F::PflichtfeldMitBereich, "Jahr_2@-2@1@1@1@1", nullptr, L::Umsatzsteuersondervorauszahlung, "Bitte machen Sie Angaben im Feld '$Jahr_2@-2@1@1@1@1$'."};
const RegelDefinition Svz_Kz38_Pflichtfeld = {"Svz_Kz38_Pflichtfeld", kSvz, "Svz_Kz38_Pflichtfeld", "110085044", F::PflichtfeldMitBereich, "Kz38@-2@1@1@1@1", nullptr, L::Umsatzsteuersondervorauszahlung, "Bitte machen Sie Angaben im Feld '$Kz38@-2@1@1@1@1$' (ggf. 0,-)."};

// Violated when exactly one of the pair is given; both or neither pass. Either field also
// satisfies the section guard, as both are in its list. The violation is attached to the first
// field, so with Kz35 filled and Kz36 absent it is still reported at Kz35.
const RegelDefinition UStVA_Kz35_36_Gemeinsam = {"UStVA_Kz35_36_Gemeinsam", kUStVA, "UStVA_Kz35_36_Gemeinsam", "110085065", F::GemeinsamEinzugeben, "Kz35@-2@1@1@1@1", "Kz36@-2@1@1@1@1", L::Umsatzsteuervoranmeldung, "Die Felder '$Kz35@-2@1@1@1@1$' und '$Kz36@-2@1@1@1@1$' sind gemeinsam einzugeben."};
const RegelDefinition UStVA_Kz46_47_Gemeinsam = {"UStVA_Kz46_47_Gemeinsam", kUStVA, "UStVA_Kz46_47_Gemeinsam", "110085066", F::GemeinsamEinzugeben, "Kz46@-2@1@1@1@1", "Kz47@-2@1@1@1@1", L::Umsatzsteuervoranmeldung, "Die Felder '$Kz46@-2@1@1@1@1$' und '$Kz47@-2@1@1@1@1$' sind gemeinsam einzugeben."};
const RegelDefinition UStVA_Kz52_53_Gemeinsam = {"UStVA_Kz52_53_Gemeinsam", kUStVA, "UStVA_Kz52_53_Gemeinsam", "110085067", F::GemeinsamEinzugeben, "Kz52@-2@1@1@1@1", "Kz53@-2@1@1@1@1", L::Umsatzsteuervoranmeldung, "Die Felder '$Kz52@-2@1@1@1@1$' und '$Kz53@-2@1@1@1@1$' sind gemeinsam einzugeben."};
const RegelDefinition UStVA_Kz73_74_Gemeinsam = {"UStVA_Kz73_74_Gemeinsam", kUStVA, "UStVA_Kz73_74_Gemeinsam", "110085068", F::GemeinsamEinzugeben, "Kz73@-2@1@1@1@1", "Kz74@-2@1@1@1@1", L::Umsatzsteuervoranmeldung, "Die Felder '$Kz73@-2@1@1@1@1$' und '$Kz74@-2@1@1@1@1$' sind gemeinsam einzugeben."};
// Partners are not always neighbouring numbers: Kz76 goes with Kz80, while Kz77 has no joint-entry
// row.
const RegelDefinition UStVA_Kz76_80_Gemeinsam = {"UStVA_Kz76_80_Gemeinsam", kUStVA, "UStVA_Kz76_80_Gemeinsam", "110085069", F::GemeinsamEinzugeben, "Kz76@-2@1@1@1@1", "Kz80@-2@1@1@1@1", L::Umsatzsteuervoranmeldung, "Die Felder '$Kz76@-2@1@1@1@1$' und '$Kz80@-2@1@1@1@1$' sind gemeinsam einzugeben."};
const RegelDefinition UStVA_Kz95_98_Gemeinsam = {"UStVA_Kz95_98_Gemeinsam", kUStVA, "UStVA_Kz95_98_Gemeinsam", "110085070", F::GemeinsamEinzugeben, "Kz95@-2@1@1@1@1", "Kz98@-2@1@1@1@1", L::Umsatzsteuervoranmeldung, "Die Felder '$Kz95@-2@1@1@1@1$' und '$Kz98@-2@1@1@1@1$' sind gemeinsam einzugeben."};
const RegelDefinition UStVA_Kz94_96_Gemeinsam = {"UStVA_Kz94_96_Gemeinsam", kUStVA, "UStVA_Kz94_96_Gemeinsam", "110085071", F::GemeinsamEinzugeben, "Kz94@-2@1@1@1@1", "Kz96@-2@1@1@1@1", L::Umsatzsteuervoranmeldung, "Die Felder '$Kz94@-2@1@1@1@1$' und '$Kz96@-2@1@1@1@1$' sind gemeinsam einzugeben."};
const RegelDefinition UStVA_Kz84_85_Gemeinsam = {"UStVA_Kz84_85_Gemeinsam", kUStVA, "UStVA_Kz84_85_Gemeinsam", "110085072", F::GemeinsamEinzugeben, "Kz84@-2@1@1@1@1", "Kz85@-2@1@1@1@1", L::Umsatzsteuervoranmeldung, "Die Felder '$Kz84@-2@1@1@1@1$' und '$Kz85@-2@1@1@1@1$' sind gemeinsam einzugeben."};
const RegelDefinition UStVA_Kz78_79_Gemeinsam = {"UStVA_Kz78_79_Gemeinsam", kUStVA, "UStVA_Kz78_79_Gemeinsam", "110085073", F::GemeinsamEinzugeben, "Kz78@-2@1@1@1@1", "Kz79@-2@1@1@1@1", L::Umsatzsteuervoranmeldung, "Die Felder '$Kz78@-2@1@1@1@1$' und '$Kz79@-2@1@1@1@1$' sind gemeinsam einzugeben."};

// The first two messages have two blanks before "ausschlie\xDFlich"; the third has
// one and no full stop.
const RegelDefinition UStVA_Laenge_Kz09 = {"UStVA_Laenge_Kz09", kSteuerfall, "UStVA_Laenge_Kz09", "110085046", F::Laenge, "Kz09_0@-2@1@1@1@1", nullptr, L::Umsatzsteuervoranmeldung, "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '$Kz09_0@-2@1@1@1@1$'  ausschlie\xDFlich die 5stellige HerstellerID beinhalten."};
// Only the length is compared, not the characters. With Name_1 filled, a Kz09_2 of "1234" has
// length 4 and is reported, while "12345" passes.
const RegelDefinition Df_Kz09_Laenge = {"Df_Kz09_Laenge", kSteuerfall, "Df_Kz09_Laenge", "110085046", F::Laenge, "Kz09_2@-2@1@1@1@1", nullptr, L::Dauerfristverlaengerung, "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld '$Kz09_2@-2@1@1@1@1$'  ausschlie\xDFlich die 5-stellige HerstellerID beinhalten."};
// The \xDF is one byte, whatever the encoding of the source. A hex escape runs on as long as hex
// digits follow; here the "l" ends it, but a letter from a to f would be swallowed.
const RegelDefinition Svz_Kz09_Laenge = {"Svz_Kz09_Laenge", kSteuerfall, "Svz_Kz09_Laenge", "110085046", F::Laenge, "Kz09_1@-2@1@1@1@1", nullptr, L::Umsatzsteuersondervorauszahlung, "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandant gemacht wurden, darf das Feld '$Kz09_1@-2@1@1@1@1$' ausschlie\xDFlich die 5-stellige HerstellerID beinhalten"};

// An absent year stops the chain at its first test, so it is reported only by
// UStVA_Jahr_Pflichtfeld. A given year is read as "yyyy" and compared with the context's
// assessment period, not with a fixed 2014: 2013 against a period of 2014 is a violation.
const RegelDefinition UStVA_Jahr_gleich_VZ = {"UStVA_Jahr_gleich_VZ", kUStVA, "UStVA_Jahr_gleich_VZ", "110085047", F::JahrGleichVeranlagungszeitraum, "Jahr_0@-2@1@1@1@1", nullptr, L::Umsatzsteuervoranmeldung, "Das Jahr muss dem Veranlagungszeitraum entsprechen."};
// Steuernummer_1 is not tested here. It supplies the rule's one combination and the field the
// violation is attached to, even if Dauerfristverlaengerung is not among the given sections. The
// count comes from bereichsgruppen(): 1 passes, 2 or 3 are too many, and 0 is a violation as well,
// with the same message.
const RegelDefinition UStVA_Df_oder_Svz = {"UStVA_Df_oder_Svz", kSteuerfall, "UStVA_Df_oder_Svz", "110085099", F::GenauEinBereich, "Steuernummer_1@-2@1@1@1@1", nullptr, L::Bereichsgruppen, "Es darf nur entweder Umsatzsteuervoranmeldung, Dauerfristverl\xE4ngerung oder Umsatzsteuersondervorauszahlung angegeben sein."};

}  // namespace regeln
}  // namespace kivo_ustva_2014
