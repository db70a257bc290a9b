/*
 * Checks the 2014 meta data against fixed expectations: names, counts, limits, error texts and
 * object identity. The tests share the process-wide instance from getMetaInstanz(), so the one
 * that runs first triggers the build and none may change what the others read. Questions go in
 * either through the key-based interface, whose answers arrive as boost::any and must be cast to
 * the exact stored type, or through the validator's view with its typed getters. Several tests ask
 * both ways and compare, so that the fields, the containers, the form page and the validator's
 * view cannot drift apart.
 */
#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "rules/engine/exceptions.h"
#include "rules/engine/feld_schluessel.h"
#include "rules/formats/iface/validator_feld_data.h"
#include "rules/meta/iface/meta_container.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_feld.h"
#include "rules/meta/meta_vordruck.h"

namespace kivo_ustva_2014 {
namespace {

using namespace palvexrules_21_0;

// Full paths of two fields. The unique name of the first is its last path part, Kz81, while the
// second is found as Kz09_0, because its plain name Kz09 does not identify a field.
const std::string kz81Pfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81";
const std::string kz09Pfad = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz09";

// Returns the interface type on purpose, so the calls run through the virtual functions that a
// user of the data kind sees.
const IMetaDatenartVZApp& meta() { return *getMetaInstanz(); }
// The view is owned by the data kind inside the process-wide instance, so references taken from it
// stay usable across tests.
const MetaDataValidierungIntern& sicht() { return *getMetaInstanz()->getMetaDataValidierung(); }

// Turns a throwing call into a comparable text. A call that does not throw yields the marker
// "(kein Fehler)", which then fails the comparison with the expected message. Exceptions not
// derived from std::exception pass through.
std::string fehlertext(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

// Keeps the order of the list, so comparing the result checks the sequence of the containers as
// well as their names.
std::vector<std::string> namenDer(const std::vector<const IMetaContainer*>& container) {
    std::vector<std::string> namen;
    for (const IMetaContainer* c : container) namen.push_back(c->getName());
    return namen;
}

// Looks a field up by unique name or path. An unknown name gives a null pointer inside a filled
// any, so the cast succeeds and callers that dereference the result must pass a known name.
const IMetaFeld* feld(const std::string& name) {
    return boost::any_cast<const IMetaFeld*>(meta().getWertParams("MetaFeld", {name}));
}

TEST(MetaKivoUstva2014Test, BuildsTheDataKindWithItsNameAndKeys) {
    EXPECT_EQ(meta().getName(), "kivo_UStVA_2014_21.1.0_r30698_20141010-1757");
    EXPECT_EQ(meta().getErlaubteSchluessel().size(), 39u);
    // The key is left out of the reported set although getWertParams recognises it: the query is
    // refused with a message of its own, as QueriesRefuseMissingOrWrongParameters shows.
    EXPECT_EQ(meta().getErlaubteSchluessel().count("ZuordnungEinfuelldaten"), 0u);
    EXPECT_EQ(boost::any_cast<std::string>(meta().getWert("Datenart")), "UStVA");
    EXPECT_EQ(boost::any_cast<std::string>(meta().getWert("VZ")), "2014");
    // The year is kept twice, as the text "2014" under VZ and as an int here. boost::any_cast
    // converts nothing, so asking for the other type would throw bad_any_cast.
    EXPECT_EQ(boost::any_cast<int>(meta().getWert("VZZahl")), 2014);
    EXPECT_EQ(boost::any_cast<char>(meta().getWert("Dezimaltrenner")), '.');
    // An empty any means that the key is known but has no value. An unknown key throws instead, so
    // callers have to test empty() before they cast.
    EXPECT_TRUE(meta().getWert("AppVersion").empty());
    EXPECT_TRUE(meta().getWert("MaxAnzahlUSB").empty());
    // Outside the reduced set but inside the data kind's 45 keys.
    EXPECT_TRUE(meta().getWert("QuellDatenarten").empty());
    EXPECT_FALSE(meta().isZusatzDatenart());
    EXPECT_EQ(fehlertext([] { meta().getWert(""); }),
              "Unbekannter Schluessel '' beim Zugriff auf die Metadatenschnittstelle.");
}

TEST(MetaKivoUstva2014Test, ContainersNestAlongTheirPaths) {
    // The cast to a const reference avoids copying the list. It relies on getWert returning a
    // reference to an any that lives in the meta data; the same cast on the temporary from
    // getWertParams would dangle.
    const auto& oben = boost::any_cast<const std::vector<const IMetaContainer*>&>(meta().getWert("ContainerListe"));
    EXPECT_EQ(namenDer(oben), std::vector<std::string>{"Anmeldungssteuern"});
    EXPECT_EQ(namenDer(boost::any_cast<const std::vector<const IMetaContainer*>&>(oben[0]->getWert("ContainerListe"))),
              (std::vector<std::string>{"DatenLieferant", "Steuerfall"}));

    // The path is wrapped in std::string because the parameter is stored in a boost::any, which
    // would otherwise keep the literal as a character pointer or array and not as the expected
    // std::string.
    const auto* steuerfall = boost::any_cast<const IMetaContainer*>(
        meta().getWertParams("MetaContainer", {std::string("/Anmeldungssteuern/Steuerfall")}));
    ASSERT_NE(steuerfall, nullptr);
    EXPECT_EQ(namenDer(boost::any_cast<const std::vector<const IMetaContainer*>&>(
                  steuerfall->getWert("ContainerListe"))),
              (std::vector<std::string>{"Berater", "Mandant", "Unternehmer", "Umsatzsteuervoranmeldung",
                                        "Dauerfristverlaengerung", "Umsatzsteuersondervorauszahlung"}));
    // Container limits are stored as long, unlike the int of VZZahl, and the cast has to name that
    // type.
    EXPECT_EQ(boost::any_cast<long>(steuerfall->getWert("MaxIndex")), 1);
    EXPECT_TRUE(steuerfall->getWert("MaxUSB").empty());

    const auto* voranmeldung = boost::any_cast<const IMetaContainer*>(meta().getWertParams(
        "MetaContainer", {std::string("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung")}));
    ASSERT_NE(voranmeldung, nullptr);
    EXPECT_EQ(boost::any_cast<const std::vector<const IMetaFeld*>&>(voranmeldung->getWert("FelderListe")).size(),
              53u);
}

TEST(MetaKivoUstva2014Test, TheFormPageHoldsAll112FieldsInTableOrder) {
    // An assertion that ends the test, because the next line takes element 0 of the list.
    ASSERT_EQ(meta().getVordrucke().size(), 1u);
    const MetaVordruck& seite = *meta().getVordrucke()[0];
    EXPECT_EQ(seite.getName(), "Anmeldungssteuern");
    EXPECT_EQ(boost::any_cast<long>(seite.getWert("MaxAnzahl")), 1);
    EXPECT_TRUE(seite.getWert("MaxUsb").empty());
    ASSERT_EQ(seite.getFelder().size(), 112u);
    // The position of a field on the page equals its "Validierung" number, from 0 to 111. The
    // partial check in R_kivo_ustva_2014 passes this number to its checker, so moving a table row
    // would renumber the fields behind it.
    for (std::size_t i = 0; i < seite.getFelder().size(); ++i) {
        EXPECT_EQ(boost::any_cast<int>(seite.getFelder()[i]->getWert("Validierung")), static_cast<int>(i));
    }
    EXPECT_EQ(boost::any_cast<std::string>(seite.getFelder()[1]->getWert("UniqueName")), "Name_2");
    // The page lists no rules; the checks of this form are run from the tables of
    // R_kivo_ustva_2014.
    EXPECT_TRUE(seite.getRegeln().empty());
}

TEST(MetaKivoUstva2014Test, QueriesRefuseMissingOrWrongParameters) {
    // Each query is wrapped in a function so that it runs inside fehlertext and not while the
    // table is being built.
    struct Fall {
        std::function<void()> aufruf;
        std::string text;
    };
    // The texts hold single Latin-1 bytes, with \xFC for the u umlaut. A hex escape swallows as
    // many hex digits as follow it; here an "r" or "s" comes next, so it ends in the right place.
    // MetaFeld wants exactly one parameter, while Felder accepts none or one.
    const Fall faelle[] = {
        {[] { meta().getWert("MetaFeld"); },
         "F\xFCr den Schl\xFCssel 'KEY_MetaFeld' muss ein Parameter angegeben werden. Dies erfolgt mit "
         "getWertParams()."},
        {[] { meta().getWert("MetaFeldEindeutig"); },
         "F\xFCr den Schl\xFCssel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit "
         "getWertParams()."},
        {[] { meta().getWertParams("MetaFeld", {}); }, "Anzahl der Parameter muss 1 sein"},
        {[] { meta().getWertParams("MetaFeld", {std::string("a"), std::string("b")}); },
         "Anzahl der Parameter muss 1 sein"},
        {[] { meta().getWertParams("MetaFeld", {5}); },
         "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."},
        {[] { meta().getWertParams("Felder", {std::string("a"), std::string("b")}); },
         "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein"},
        {[] { meta().getWert("ZuordnungQuellfelder"); },
         "Der Schl\xFCssel 'ZuordnungQuellfelder' darf nur f\xFCr Quelldatenarten aufgerufen werden."},
        {[] { meta().getWertParams("ZuordnungEinfuelldaten", {5}); },
         "Der Schl\xFCssel 'ZuordnungEinfuelldaten' darf nur f\xFCr Quelldatenarten aufgerufen werden."},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(fehlertext(fall.aufruf), fall.text);
}

TEST(MetaKivoUstva2014Test, FieldsAreFoundByUniqueNameOrPath) {
    ASSERT_NE(feld("Kz09_0"), nullptr);
    // Equal pointers, not just equal contents: name and path lead to the same field object.
    EXPECT_EQ(feld("Kz09_0"), feld(kz09Pfad));
    // The plain name is not enough where a field name occurs more than once; the suffixed unique
    // name is needed.
    EXPECT_EQ(feld("Kz09"), nullptr);
    EXPECT_EQ(getMetaInstanz()->getMetaFeld(kz81Pfad), feld("Kz81"));
    const boost::any eindeutig = meta().getWertParams("MetaFeldEindeutig", {std::string("Kz81")});
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(eindeutig), feld("Kz81"));
    using FeldMap = std::map<std::string, const IMetaFeld*>;
    // Without a parameter the key answers the whole map, with as many entries as the page has
    // fields. With one parameter, as in the next check, it answers a single field.
    EXPECT_EQ(boost::any_cast<const FeldMap&>(meta().getWert("Felder")).size(), 112u);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(meta().getWertParams("Felder", {std::string("Kz81")})),
              feld("Kz81"));
    // An unknown rule is answered by an any that holds a null pointer. That differs from an empty
    // any, on which this cast would throw.
    EXPECT_EQ(boost::any_cast<const IMetaRegel*>(meta().getWertParams("MetaRegel", {std::string("x")})),
              nullptr);
    // Surplus parameters are ignored for a key that needs none.
    EXPECT_EQ(boost::any_cast<std::string>(meta().getWertParams("Version", {1, 2})), "1.2.2.6.1");
}

TEST(MetaKivoUstva2014Test, FieldMetaAnswersItsOwnKeys) {
    const IMetaFeld& name2 = *feld("Name_2");
    EXPECT_EQ(boost::any_cast<std::string>(name2.getWert("Name")), "Name");
    EXPECT_EQ(boost::any_cast<std::string>(name2.getWert("PfadName")), "/Anmeldungssteuern/DatenLieferant/Name");
    // Spelled with a capital T at the field but as "Dezimaltrenner" at the data kind; the two keys
    // are not interchangeable.
    EXPECT_EQ(boost::any_cast<char>(name2.getWert("DezimalTrenner")), '.');
    EXPECT_EQ(boost::any_cast<int>(name2.getWert("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(name2.getWert("MaxLaenge")), 45);
    EXPECT_TRUE(boost::any_cast<bool>(name2.getWert("Pflichtfeld")));
    EXPECT_FALSE(boost::any_cast<bool>(feld("Kz81")->getWert("Pflichtfeld")));

    const IMetaFeld& kz09 = *feld("Kz09_0");
    EXPECT_EQ(kz09.getKZ(1, 1), "9");
    EXPECT_EQ(kz09.getSB(1, 1), "11");
    EXPECT_EQ(kz09.getKZ(1, 2), "");
    EXPECT_EQ(kz09.getXPath(1, 1), "");
    EXPECT_EQ(boost::any_cast<std::string>(feld("Kz10_0")->getWert("EingefuegtKennzeichen")), "S");

    // The levels run from the outermost container down to the field itself, each with its highest
    // index. Kz81 lies under three containers, which makes four entries.
    const auto& ebenen = boost::any_cast<const PfadeUndMaxIndices&>(feld("Kz81")->getWert("PfadeUndMaxIndices"));
    EXPECT_EQ(ebenen, (PfadeUndMaxIndices{{"/Anmeldungssteuern", 1},
                                          {"/Anmeldungssteuern/Steuerfall", 1},
                                          {"/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung", 1},
                                          {kz81Pfad, 1}}));
    EXPECT_EQ(boost::any_cast<int>(feld("Zeitraum")->getWert("MaxLaenge")), 2);
}

// Walks the complete container tree. The field counts add up to the page: 1 + 6 + 0 + 19 + 4 + 19
// + 53 + 3 + 7 = 112. The child counts add up to 8, which is the nine containers less the root. A
// field added to the form therefore changes a row here as well as the totals in the other tests.
TEST(MetaKivoUstva2014Test, EveryContainerHoldsItsChildrenAndFields) {
    struct Fall {
        std::string pfad;
        std::size_t unterContainer;
        std::size_t felder;
    };
    const std::string steuerfall = "/Anmeldungssteuern/Steuerfall";
    const Fall faelle[] = {
        {"/Anmeldungssteuern", 2, 1},
        {"/Anmeldungssteuern/DatenLieferant", 0, 6},
        {steuerfall, 6, 0},
        {steuerfall + "/Berater", 0, 19},
        {steuerfall + "/Mandant", 0, 4},
        {steuerfall + "/Unternehmer", 0, 19},
        {steuerfall + "/Umsatzsteuervoranmeldung", 0, 53},
        {steuerfall + "/Dauerfristverlaengerung", 0, 3},
        {steuerfall + "/Umsatzsteuersondervorauszahlung", 0, 7},
    };
    for (const Fall& fall : faelle) {
        const auto* container =
            boost::any_cast<const IMetaContainer*>(meta().getWertParams("MetaContainer", {fall.pfad}));
        ASSERT_NE(container, nullptr) << fall.pfad;
        EXPECT_EQ(boost::any_cast<std::string>(container->getWert("PfadName")), fall.pfad);
        // The name is the part after the last slash, so "/Anmeldungssteuern/Steuerfall" must
        // answer "Steuerfall".
        EXPECT_EQ(container->getName(), fall.pfad.substr(fall.pfad.rfind('/') + 1));
        EXPECT_EQ(boost::any_cast<long>(container->getWert("MaxIndex")), 1) << fall.pfad;
        EXPECT_TRUE(container->getWert("MaxUSB").empty()) << fall.pfad;
        // No index field is expressed as a typed null pointer, whereas the absent MaxUSB above is
        // an empty any.
        EXPECT_EQ(boost::any_cast<const IMetaFeld*>(container->getWert("USBIndexFeld")), nullptr);
        EXPECT_EQ(boost::any_cast<const std::vector<const IMetaContainer*>&>(container->getWert("ContainerListe")).size(),
                  fall.unterContainer)
            << fall.pfad;
        const auto& felder = boost::any_cast<const std::vector<const IMetaFeld*>&>(container->getWert("FelderListe"));
        EXPECT_EQ(felder.size(), fall.felder) << fall.pfad;
        for (const IMetaFeld* f : felder) {
            // Built from the plain name and not the unique one: Kz09_0 has the path part Kz09.
            EXPECT_EQ(boost::any_cast<std::string>(f->getWert("PfadName")), fall.pfad + "/" + f->getName());
        }
    }
}

TEST(MetaKivoUstva2014Test, FieldsAnswerTheirFormatRowsAttributes) {
    struct Fall {
        std::string feld;
        std::string feldtyp;
        int minLaenge;
        int maxLaenge;
    };
    // The suffix picks one of several fields with the same plain name, and their limits may
    // differ, as the two postal codes show. The amounts that accept a minus sign allow one
    // character more than those that refuse it: 14 against 13 without cents, 15 against 14 with
    // cents.
    const Fall faelle[] = {
        {"PLZ_2", "String", 1, 12},  // the data supplier's postal code: any text
        {"PLZ_0", "String", 1, 5},
        {"Name_2", "String", 1, 45},
        {"Kz09_0", "String", 5, 95},
        {"Kz09_2", "String", 5, 95},
        {"Kz38", "GeldBetragOhneCent", 1, 13},
        {"Kz81", "GeldBetragOhneCent", 1, 14},
        {"Kz39", "GeldBetragMitCent", 4, 14},
        {"Kz83", "GeldBetragMitCent", 4, 15},
        {"Zeitraum", "Enumeration", 2, 2},
        {"Steuernummer_1", "Steuernummer", 13, 13},  // a predefined type answers its type name
    };
    for (const Fall& fall : faelle) {
        const IMetaFeld& f = *feld(fall.feld);
        EXPECT_EQ(boost::any_cast<std::string>(f.getWert("Feldtyp")), fall.feldtyp) << fall.feld;
        EXPECT_EQ(boost::any_cast<int>(f.getWert("MinLaenge")), fall.minLaenge) << fall.feld;
        EXPECT_EQ(boost::any_cast<int>(f.getWert("MaxLaenge")), fall.maxLaenge) << fall.feld;
    }
    // Only the two amounts of the special prepayment and its deduction refuse a minus sign.
    for (const char* ohneVorzeichen : {"Kz38", "Kz39"}) {
        EXPECT_FALSE(boost::any_cast<bool>(feld(ohneVorzeichen)->getWert("Vorzeichen"))) << ohneVorzeichen;
    }
    for (const char* mitVorzeichen : {"Kz81", "Kz83", "Kz21", "Kz98"}) {
        EXPECT_TRUE(boost::any_cast<bool>(feld(mitVorzeichen)->getWert("Vorzeichen"))) << mitVorzeichen;
    }
    // The pattern restricts the characters only; the length comes from MinLaenge and MaxLaenge,
    // here 1 to 5.
    EXPECT_EQ(boost::any_cast<std::string>(feld("PLZ_0")->getWert("Muster")), "[0-9]+");
    // A field without a pattern answers an empty any, so the value must be tested before it is
    // cast to a string.
    EXPECT_TRUE(feld("PLZ_2")->getWert("Muster").empty());
    EXPECT_EQ(boost::any_cast<std::string>(feld("Hausnummer_1")->getWert("Muster")), "\\d+");
    // This text ends in a blank while that of Kz09_1 does not. The comparison is exact, so the
    // difference has to stay.
    EXPECT_EQ(boost::any_cast<std::string>(feld("Kz09_0")->getWert("Fehlertext")),
              "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben. ");
    EXPECT_EQ(boost::any_cast<std::string>(feld("Kz09_1")->getWert("Fehlertext")),
              "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.");
    EXPECT_EQ(boost::any_cast<std::string>(feld("Kz10_1")->getWert("WertWahr")), "1");
}

// Drops the indices, so occurrences of the same field collapse into one name. Tests that care
// about occurrences must look at the key set itself.
std::set<std::string> namenDer(const std::set<FeldSchluessel>& schluessel) {
    std::set<std::string> namen;
    for (const FeldSchluessel& s : schluessel) namen.insert(s.getName());
    return namen;
}

TEST(MetaKivoUstva2014Test, MandatoryFieldsOfAnOccurrenceSet) {
    // The same five fields have a mandatory-field rule in the first table of R_kivo_ustva_2014, so
    // a change to one list concerns the other.
    const std::set<std::string> pflicht = {"Erstellungsdatum", "Name_2", "Strasse", "PLZ_2", "Ort_2"};
    // No parameter, an empty set and a parameter of the wrong type all give an empty answer; this
    // key does not throw for them, unlike MetaFeld.
    EXPECT_TRUE(meta().getWertParams("Pflichtfeld", {}).empty());
    EXPECT_TRUE(meta().getWertParams("Pflichtfeld", {std::set<FeldSchluessel>{}}).empty());
    EXPECT_TRUE(meta().getWertParams("Pflichtfeld", {std::string("falscher Typ")}).empty());

    // Copied out by value because getWertParams returns a temporary.
    const auto antwort = boost::any_cast<std::set<FeldSchluessel>>(
        meta().getWertParams("Pflichtfeld", {std::set<FeldSchluessel>{FeldSchluessel("Kz81", 1, 1)}}));
    EXPECT_EQ(namenDer(antwort), pflicht);
    // The page's occurrences at the set's first index and the data kind's at 0.
    EXPECT_EQ(antwort.size(), 10u);
    // Five fields at two occurrences each make the 10 keys, for instance Name_2 once with first
    // index 1 and once with 0.
    EXPECT_EQ(antwort.count(FeldSchluessel("Name_2", 1, 0)), 1u);
    EXPECT_EQ(antwort.count(FeldSchluessel("Name_2", 0, 0)), 1u);

    // The two keys differ in their last index, 1 against 2, and such a mixed set gets no answer.
    const std::set<FeldSchluessel> zweiUsb = {FeldSchluessel("Kz81", 1, 1, 1), FeldSchluessel("Kz83", 1, 1, 2)};
    EXPECT_TRUE(meta().getWertParams("Pflichtfeld", {zweiUsb}).empty());

    IdentifierImpl kz81(kz81Pfad, {1, 1, 1, 1}, -2);
    // The variant for identifier pointers. The answer consists of new objects that the caller has
    // to delete; it must not hand back the address of kz81, which lives on the stack.
    const auto zeiger = boost::any_cast<std::set<const IIdentifier*>>(
        meta().getWertParams("PflichtFelder", {std::set<const IIdentifier*>{&kz81}}));
    std::set<std::string> pfade;
    for (const IIdentifier* id : zeiger) {
        // The name goes into the set before the object is deleted. These identifiers carry full
        // paths and not unique names.
        pfade.insert(id->getName());
        delete id;
    }
    EXPECT_EQ(pfade.count("/Anmeldungssteuern/DatenLieferant/Name"), 1u);
    EXPECT_EQ(pfade.size(), 5u);
}

TEST(MetaKivoUstva2014Test, MandatorySetDecisions) {
    using Menge = std::set<FeldSchluessel>;
    const FeldSchluessel kz81("Kz81", 1, 1);
    const FeldSchluessel kz83("Kz83", 1, 1);
    // One of the mandatory fields from the test above, in its occurrence at index 0.
    const FeldSchluessel datum("Erstellungsdatum", 0, 0);
    struct Fall {
        Menge a;
        Menge b;
        int erwartet;  // -1 empty answer, else the bool
    };
    // Containment alone does not decide the answer. In the second and the fourth row b is a part
    // of a, yet {kz83} gives false and {datum} gives true. Sets without a common key, as in the
    // third row, get no answer at all.
    const Fall faelle[] = {
        {{kz81}, {kz81}, 1},
        {{kz81, kz83}, {kz83}, 0},
        {{kz81}, {kz83}, -1},
        {{kz81, datum}, {datum}, 1},
        {{}, {}, -1},  // an empty set names no sub-area
    };
    for (const Fall& fall : faelle) {
        const boost::any antwort = meta().getWertParams("Pflichtmenge", {fall.a, fall.b});
        if (fall.erwartet < 0) {
            EXPECT_TRUE(antwort.empty());
        } else {
            // Ends the test before the cast, which would throw on an empty any.
            ASSERT_FALSE(antwort.empty());
            EXPECT_EQ(boost::any_cast<bool>(antwort), fall.erwartet == 1);
        }
    }
    // With a single parameter this key answers empty, while PflichtmengenPruefung throws both for
    // a wrong count and for wrong types. The two messages differ by one word.
    EXPECT_TRUE(meta().getWertParams("Pflichtmenge", {Menge{kz81}}).empty());
    EXPECT_EQ(fehlertext([] { meta().getWertParams("PflichtmengenPruefung", {Menge{}}); }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    EXPECT_EQ(fehlertext([] { meta().getWertParams("PflichtmengenPruefung", {1, 2}); }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen muss 2 sein");
}

TEST(MetaKivoUstva2014Test, ValidatorViewAnswersByUniqueName) {
    // The number is the field's position on the page, so it has to agree with the check in
    // TheFormPageHoldsAll112FieldsInTableOrder.
    EXPECT_EQ(sicht().getValidierung("Kz09_0"), 52);
    EXPECT_EQ(sicht().getValidierung("Erstellungsdatum"), 0);
    EXPECT_EQ(sicht().getUniqueName(kz81Pfad), "Kz81");
    EXPECT_EQ(sicht().getPfadName("Kz81"), kz81Pfad);
    EXPECT_EQ(sicht().getVordruckName("Kz81"), "Anmeldungssteuern");
    EXPECT_EQ(sicht().getMaxZeile("Jahr_1"), 1);
    // -2 is what getMaxUsb returns when hatMaxUsb is false, so it must not be used as a limit.
    EXPECT_EQ(sicht().getMaxUsb("Jahr_1"), -2);
    EXPECT_FALSE(sicht().hatMaxUsb("Jahr_1"));
    EXPECT_EQ(sicht().getVZZahl(), 2014);
    EXPECT_EQ(sicht().getVZ(), "2014");
    EXPECT_EQ(sicht().getAnwendung(), "kivo");
    EXPECT_EQ(sicht().getDezimaltrenner(), '.');
    EXPECT_FALSE(sicht().isQuelldatenart());
    EXPECT_FALSE(sicht().isUnbekannteFelderErlaubt());
    EXPECT_EQ(*sicht().getDatumVeranlagungszeitraum(), boost::gregorian::date(2014, 1, 1));
    EXPECT_EQ(sicht().getFormatDefinitionen().size(), 112u);
    // A field directly below the root has two levels, the root container and itself.
    EXPECT_EQ(sicht().getPfadeUndMaxIndices("Erstellungsdatum").size(), 2u);

    struct Fall {
        std::string name;
        std::function<void(const std::string&)> aufruf;
    };
    const Fall faelle[] = {
        {"Nope", [](const std::string& n) { sicht().getMaxZeile(n); }},
        {"Nope", [](const std::string& n) { sicht().getValidierung(n); }},
        {"Nope", [](const std::string& n) { sicht().hatMaxUsb(n); }},
        {"Nope", [](const std::string& n) { sicht().getVordruckName(n); }},
        {"/Nope", [](const std::string& n) { sicht().getUniqueName(n); }},
    };
    // Only the dedicated exception type is caught; another type would leave the loop and fail the
    // test. ADD_FAILURE does not end it, so the remaining lookups still run.
    for (const Fall& fall : faelle) {
        try {
            fall.aufruf(fall.name);
            ADD_FAILURE() << "unknown field accepted";
        } catch (const FeldInRegelMengeNichtDefiniertException& e) {
            EXPECT_EQ(std::string(e.what()), "Feld <" + fall.name + "> in Regelmenge nicht definiert");
            EXPECT_EQ(e.getFeldName(), fall.name);
            // The exception carries data kind and year as separate values, so a handler need not
            // take the message apart.
            EXPECT_EQ(e.getDatenart(), "UStVA");
            EXPECT_EQ(e.getVeranlagungsjahr(), "2014");
        }
    }
}

// The formal pass reads a field's facts in one lookup; for every field of
// the form they must be what the single questions answer.
TEST(MetaKivoUstva2014Test, FieldFactsAgreeWithTheSingleQuestionsForEveryField) {
    const MetaVordruck& seite = *meta().getVordrucke().at(0);
    for (const IMetaFeld* feld : seite.getFelder()) {
        const std::string& pfad = boost::any_cast<const std::string&>(feld->getWert("PfadName"));
        const FeldEckdaten eckdaten = sicht().getFeldEckdaten(pfad);
        const std::string& uniqueName = sicht().getUniqueName(pfad);
        // Compares addresses: the combined lookup must point at the strings and lists stored in
        // the view and not at copies of them.
        EXPECT_EQ(eckdaten.uniqueName, &uniqueName) << pfad;
        EXPECT_EQ(eckdaten.pfadeUndMaxIndices, &sicht().getPfadeUndMaxIndices(uniqueName)) << pfad;
        EXPECT_EQ(eckdaten.formatDefinition, sicht().getFormatDefinitionen().at(uniqueName)) << pfad;
        // The pointer is dereferenced in the next line, so a null has to stop the test here.
        ASSERT_NE(eckdaten.maxUsb, nullptr) << pfad;
        EXPECT_EQ(*eckdaten.maxUsb, sicht().getMaxUsb(uniqueName)) << pfad;
        EXPECT_EQ(eckdaten.vordruckName, &sicht().getVordruckName(uniqueName)) << pfad;
        // The combined lookup accepts the unique name as well as the path and reaches the same
        // entry.
        EXPECT_EQ(sicht().getFeldEckdaten(uniqueName).uniqueName, &uniqueName) << pfad;
    }
}

// While it builds itself, the data kind hands each field its containers by
// path; the levels stored that way must be the ones the interface's
// container query gives.
TEST(MetaKivoUstva2014Test, StoredPathLevelsAreThoseOfTheContainerQuery) {
    const MetaVordruck& seite = *meta().getVordrucke().at(0);
    // Counts the fields with at least one container above them. Without the final check the test
    // would also pass if both ways of finding the levels returned nothing but the field itself.
    std::size_t mitEbenen = 0;
    for (const IMetaFeld* feld : seite.getFelder()) {
        // The calculation is called on the concrete class, so the interface pointer from the page
        // has to be converted first.
        const auto* metaFeld = dynamic_cast<const MetaFeld*>(feld);
        ASSERT_NE(metaFeld, nullptr);
        const auto& gespeichert = boost::any_cast<const PfadeUndMaxIndices&>(feld->getWert("PfadeUndMaxIndices"));
        EXPECT_EQ(gespeichert, metaFeld->berechnePfadeUndMaxIndices(meta()))
            << boost::any_cast<const std::string&>(feld->getWert("PfadName"));
        if (gespeichert.size() > 1) ++mitEbenen;
    }
    EXPECT_GT(mitEbenen, 0u);
}

TEST(MetaKivoUstva2014Test, AllowedCharactersAre192Bytes) {
    const Zeichensatz& zeichen = sicht().getZeichensatz();
    // One bit per byte value. The checks below index up to 0xFF and need the full size.
    ASSERT_EQ(zeichen.size(), 256u);
    // 2 line-break bytes, 95 from 0x20 to 0x7E and 95 from 0xA1 to 0xFF make 192.
    EXPECT_EQ(zeichen.count(), 192u);
    // Mostly the neighbours of the allowed ranges, where an off-by-one error would show: 0x7F
    // follows 0x7E and 0xA0 precedes 0xA1. The tab, 0x09, is refused too.
    for (unsigned c : {0x09u, 0x7Fu, 0xA0u, 0x00u, 0x0Bu}) EXPECT_FALSE(zeichen.test(c)) << c;
    for (unsigned c = 0x80; c <= 0x9F; ++c) EXPECT_FALSE(zeichen.test(c)) << c;
    for (unsigned c : {0x0Au, 0x0Du, 0x20u, 0x7Eu, 0xA1u, 0xA4u, 0xDFu, 0xFFu}) EXPECT_TRUE(zeichen.test(c)) << c;
    EXPECT_TRUE(sicht().istErlaubtesZeichen(0xA4));
    EXPECT_FALSE(sicht().istErlaubtesZeichen(0x09));
}

TEST(MetaKivoUstva2014Test, VersionInformationAnswersDescriptorKeys) {
    EXPECT_EQ(boost::any_cast<std::string>(getVersionsInfo("Version")), "1.2.2.6.1");
    EXPECT_EQ(boost::any_cast<std::string>(getVersionsInfo("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<int>(getVersionsInfo("VZZahl")), 2014);
    EXPECT_EQ(boost::any_cast<std::string>(getVersionsInfo("VZ")), "2014");
    EXPECT_EQ(boost::any_cast<char>(getVersionsInfo("Dezimaltrenner")), '.');
    EXPECT_TRUE(boost::any_cast<bool>(getVersionsInfo("VZbasiert")));
    EXPECT_TRUE(getVersionsInfo("AppVersion").empty());
    EXPECT_TRUE(getVersionsInfo("MaxAnzahlUSB").empty());
    // The same text is the tail of the data kind's name checked in the first test, so the two
    // change together.
    EXPECT_EQ(boost::any_cast<std::string>(getVersionsInfo("ZRVersion")), "21.1.0_r30698_20141010-1757");
    // The text differs from the one that getWert of the meta data gives for an unknown key.
    EXPECT_EQ(fehlertext([] { getVersionsInfo("VZFuerDatumsErgaenzung"); }),
              "Der Schl\xFCssel wird nicht unterst\xFCtzt!");
}

TEST(MetaKivoUstva2014Test, FieldDataKeepsTheTwoLabels) {
    // The first result is dropped so that the checks below run after a second call, which sets the
    // labels again and must leave them unchanged.
    getFeldData();
    ValidatorFeldData* feldData = getFeldData();
    EXPECT_EQ(feldData->ersetzeLabel("%", "AnlageNBez", 1, "%"),
              "steuerpflichtige Person/Ehemann/Lebenspartner(in) A");
    EXPECT_EQ(feldData->ersetzeLabel("%", "AnlageNBez", 2, "%"), "Ehefrau/Lebenspartner(in) B");
    // Only indices 1 and 2 have a label. For another index the placeholder stays in the text as it
    // was.
    EXPECT_EQ(feldData->ersetzeLabel("%", "AnlageNBez", 3, "%"), "%");
}

}  // namespace
}  // namespace kivo_ustva_2014
