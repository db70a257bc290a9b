// The transfer queries of the meta model, asked as a holder of the meta
// model does: on the 2014 data kind, and on a small source data kind built
// from a description whose target is the 2014 data kind.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"
#include "plugins/vat_advance_return/generated/testing/pruef_lauf.h"
#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"
#include "rules/engine/datenart_beschreibung.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/iface/daten.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/run/zr_validator.h"
#include "rules/engine/validierungs_modus.h"
#include "rules/formats/iface/format_records.h"
#include "rules/formats/iface/validator_feld_data.h"
#include "rules/meta/iface/meta_zuordnung.h"
#include "rules/meta/iface/uebertragungs_definition.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/uebertragungs_hilfen.h"
#include "rules/meta/uebertragungs_register.h"
#include "rules/meta/zuordnungsdefinition.h"

namespace kivo_ustva_2014 {
namespace {

using namespace palvexrules_21_0;
using Gruppen = std::vector<std::vector<const IMetaZuordnung*>>;

// Path prefix of the return's own fields. Payload values and error texts carry the full path,
// while the definitions below mostly use the short name, such as Kz83.
const std::string ustva = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/";

// Turns the outcome of a call into text, so that failing and succeeding rows can share one table:
// the exception's message, or the fixed text "(kein Fehler)" when nothing is thrown. Exceptions
// not derived from std::exception pass through to the test.
std::string fehlertext(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

// The groups of a query, deleted with the holder.
struct Antwort {
    // The cast copies the vectors but not the mappings they point to, so this object becomes the
    // one that frees them. An answer of another type, or an empty one, makes the cast throw
    // boost::bad_any_cast.
    explicit Antwort(const boost::any& wert) : gruppen(boost::any_cast<Gruppen>(wert)) {}
    ~Antwort() { loescheZuordnungen(gruppen); }
    // A copy would hold the same raw pointers and both destructors would delete them, so copying
    // is ruled out.
    Antwort(const Antwort&) = delete;
    Antwort& operator=(const Antwort&) = delete;
    Gruppen gruppen;
};

// Plain-text copy of one mapping. The comparison needs no pointers or identifier objects, and
// expected values can be written as nested braces.
struct Abbild {
    std::vector<std::string> quelle;
    std::vector<std::string> ziel;
    std::string wert;
    // The number the mapping itself carries, not its position in the outer list: one inner list
    // can hold mappings with the numbers 1 and 2, as for repetition kind 1 below.
    long gruppe;
    // Needed by EXPECT_EQ, which compares the nested vectors element by element.
    bool operator==(const Abbild& o) const {
        return quelle == o.quelle && ziel == o.ziel && wert == o.wert && gruppe == o.gruppe;
    }
};
// GoogleTest finds this by its name and argument type and uses it when a comparison fails. A
// mapping then reads like {/Q/A@1@1 -> Kz83@1@1@1@3 '5.00' g1} instead of a byte dump.
void PrintTo(const Abbild& a, std::ostream* os) {
    *os << "{";
    for (const auto& q : a.quelle) *os << q << " ";
    *os << "-> ";
    for (const auto& z : a.ziel) *os << z << " ";
    *os << "'" << a.wert << "' g" << a.gruppe << "}";
}

// Writes the name followed by one "@" part per index: Kz83 with the indices 1, 1, 1, 3 becomes
// Kz83@1@1@1@3. The usb value is left out, so a test that depends on it has to add it.
std::string text(const IIdentifier& id) {
    std::string t = id.getName();
    for (int i : id.getIndices()) t += "@" + std::to_string(i);
    return t;
}

// Each mapping with one target pair as text; one inner list per group.
std::vector<std::vector<Abbild>> abbild(const Gruppen& gruppen) {
    std::vector<std::vector<Abbild>> ergebnis;
    for (const auto& gruppe : gruppen) {
        // Opened before the mappings are read, so a group without mappings would appear as an
        // empty list and not vanish from the comparison.
        ergebnis.emplace_back();
        for (const IMetaZuordnung* z : gruppe) {
            Abbild a;
            for (const IIdentifier* id : getQuelleinheit(*z)) a.quelle.push_back(text(*id));
            const Zieleinheit& ziel = getZieleinheit(*z);
            // front() must not be called on an empty target unit; such a mapping keeps an empty
            // target list and an empty value. Of several target pairs only the first is read.
            if (!ziel.empty()) {
                for (const IIdentifier* id : ziel.front().first) a.ziel.push_back(text(*id));
                a.wert = ziel.front().second;
            }
            // any_cast wants the exact stored type, so this works only while the number is stored
            // as long; an int would throw.
            a.gruppe = boost::any_cast<long>(z->getWert("GruppenIDFuerNaechsteFreie"));
            ergebnis.back().push_back(a);
        }
    }
    return ergebnis;
}

const MetaDatenartVZApp& ziel2014() { return getMetaInstanz()->getDatenart(); }

// A source data kind "Quelle" of 2014 with two amount fields and a text
// field, named by path, whose target is the 2014 return.
const FormatRecordZahl betrag = {true, true, false, 13, 0, 2, -1, 1, 16, 16, false, "", ""};
const FormatRecordString freitext = {-1, 20, 1, 20, "", "", false};
// The rows stand in the order the field table counts them: 0 is the amount format, 1 the text
// format. The row with Ende closes the table.
const FormatTabellenZeile quellFormate[] = {
    {FormatArt::Zahl, &betrag}, {FormatArt::String, &freitext}, {FormatArt::Ende, nullptr}};
// In each field row the number before the format pointer is the position of that format in
// quellFormate, 0 for A and B and 1 for T. The two have to be changed together. The row with null
// names closes the table.
const FeldTabellenZeile quellFelder[] = {
    {0, "/Q/A", "/Q/A", 9, 0, "", "", ' ', 0, &betrag, nullptr, "", "", 0, "", ""},
    {1, "/Q/B", "/Q/B", 9, 0, "", "", ' ', 0, &betrag, nullptr, "", "", 0, "", ""},
    {2, "/Q/T", "/Q/T", 9, 0, "", "", ' ', 1, &freitext, nullptr, "", "", 0, "", ""},
    {0, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, 9, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
// A list of field tables, closed by a null pointer; here there is a single one.
const FeldTabellenZeile* const quellTabellen[] = {quellFelder, nullptr};

struct Quelle {
    // art is built from feldData and beschreibung, so both have to be declared before it. The
    // target is passed as a pointer to the shared 2014 data kind, which this object does not own.
    Quelle()
        : feldData(quellFormate, quellTabellen),
          beschreibung("Quelle", "Quelldatenart", 2014, "", "1", "", true, ',', "/Q/A[1,1]", "/Q/B[1,1]"),
          art(beschreibung, &ziel2014(), quellFormate, quellTabellen, &feldData, nullptr, true, false) {}
    ValidatorFeldData feldData;
    DatenartBeschreibung beschreibung;
    MetaDatenartVZApp art;
};

// A transfer definition whose target indices and variants the test sets.
class TestUebertragung : public IUebertragungsDefinition {
public:
    explicit TestUebertragung(const IMetaDatenartVZApp* quelle) : quelle(quelle) {}
    // Ignores the year and both value maps and hands back the scripted answer, so a test fixes the
    // target index and the groups of each variant without any real calculation.
    ZielIndizes berechneZielIndizes(std::int32_t, const std::map<IdentifierImpl, std::string>&,
                                    const std::map<IdentifierImpl, std::string>&) const override {
        return antwort;
    }
    // Hands out raw pointers while definitionen keeps the ownership. They end with the next
    // clear() of that vector, so a query has to be finished before a test defines its next case.
    std::vector<Zuordnungsdefinition*> getZuordnungsdefinitionen() const override {
        std::vector<Zuordnungsdefinition*> liste;
        for (const auto& d : definitionen) liste.push_back(d.get());
        return liste;
    }
    // Has to equal the register name of the source data kind, its Datenart and year joined by a
    // hyphen. A query on Quelle finds this transfer through that name.
    std::string getName() const override { return "Quelle-2014"; }
    const IMetaDatenartVZApp* getQuellDatenart() const override { return quelle; }

    // One definition over the units; every unit has the target entries of
    // its variant.
    void definiere(const std::vector<std::string>& einheiten,
                   const std::vector<std::vector<ZieleinheitDefinition>>& varianten,
                   const std::vector<int>& arten, const std::vector<int>& stufen,
                   bool werteFuerAlleGruppen = false, const std::string& benoetigt = "") {
        // The constructor below takes plain pointer arrays: the unit texts end with a null
        // pointer, and zeiger has one entry per variant. Both arrays exist only until this call
        // returns, and their pointers lead into the caller's arguments.
        std::vector<const char*> texte;
        for (const std::string& einheit : einheiten) texte.push_back(einheit.c_str());
        texte.push_back(nullptr);
        std::vector<const ZieleinheitDefinition*> zeiger;
        // Each entry points to the first target side of a variant. A variant therefore needs one
        // target side per unit, since the length passed on is the number of units and not the size
        // of the inner vector.
        for (const auto& v : varianten) zeiger.push_back(v.data());
        // The id is the current size, so definitions are numbered 0, 1 and so on, and start at 0
        // again after a clear().
        definitionen.push_back(std::make_unique<Zuordnungsdefinition>(
            static_cast<std::int32_t>(definitionen.size()), texte.data(), zeiger.data(), benoetigt,
            static_cast<int>(varianten.size()), static_cast<int>(einheiten.size()), &ziel2014(),
            werteFuerAlleGruppen, arten, stufen));
        definitionen.back()->setQuellDatenart(quelle);
    }

    const IMetaDatenartVZApp* quelle;
    // What berechneZielIndizes returns: the index that fills an open target index, and for each
    // variant number the list of groups it may fill.
    ZielIndizes antwort;
    std::vector<std::unique_ptr<Zuordnungsdefinition>> definitionen;
};

// A target side of one entry; entries hold their own end entry.
ZieleinheitDefinition ziel(const char* felder, Konvertierungsart art, bool leerBeiFehler = false) {
    // The default-constructed second entry ends the list. With leerBeiFehler a failed conversion
    // leaves the value empty where it would otherwise throw.
    const ZuordnungsWert werte[] = {ZuordnungsWert(felder, Konvertierung(art), false, leerBeiFehler),
                                    ZuordnungsWert()};
    return ZieleinheitDefinition(werte, false);
}

class UebertragungTest : public ::testing::Test {
protected:
    // Takes the address of quelle.art, so quelle has to stay declared before uebertragung.
    UebertragungTest() : uebertragung(&quelle.art) {}

    // Registers the definition and asks "ZuordnungEinfuelldaten" with the values.
    boost::any einfuelldaten(const std::map<std::string, std::string>& werte) {
        // Done again for each query, because every test has its own transfer object and the
        // register has to point to the living one. A later registration under the same name
        // replaces the earlier one.
        registriereUebertragung(&uebertragung, &testing::validator());
        // Owns the identifiers that quellWerte only points to, so it has to live until the query
        // returns. The answer is read after they are gone and must not depend on them.
        std::vector<std::unique_ptr<IdentifierImpl>> ids;
        IdentifierWerte quellWerte;
        for (const auto& eintrag : werte) {
            // The bracket form gives name and indices: "/Q/A[1,2]" becomes the field /Q/A with the
            // indices 1 and 2.
            ids.push_back(std::unique_ptr<IdentifierImpl>(parseIdentifierKlammer(eintrag.first)));
            quellWerte.emplace(ids.back().get(), eintrag.second);
        }
        // The first map holds the source values; the second, for values already in the target,
        // stays empty here.
        return quelle.art.getWertParams("ZuordnungEinfuelldaten", {quellWerte, IdentifierWerte()});
    }

    Quelle quelle;
    TestUebertragung uebertragung;
};

TEST(Uebertragung2014, TheReturnIsNoSourceDataKind) {
    const std::string guard = "' darf nur f\xFCr Quelldatenarten aufgerufen werden.";
    for (const char* schluessel : {"ZuordnungEinfuelldaten", "ZuordnungBenoetigteZielFelder"}) {
        // An empty list and two ints are both wrong parameters for these keys, yet the refusal
        // stays the same. The check for a source data kind thus comes before the check of the
        // parameters.
        for (const std::vector<boost::any>& parameter :
             {std::vector<boost::any>{}, std::vector<boost::any>{1, 2}}) {
            EXPECT_EQ(fehlertext([&] { getMetaInstanz()->getWertParams(schluessel, parameter); }),
                      "Der Schl\xFCssel '" + std::string(schluessel) + guard);
        }
    }
}

TEST(Uebertragung2014, LastYearsValuesThatFitBecomeOneMappingEach) {
    // One payload for all outcomes: an unknown field, a Kz81 with a plus sign, a second
    // Steuerfall, and three values that fit. Repeated elements raise the index, so the Kz83 of the
    // second Steuerfall becomes 1,2,1,1.
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern(
        std::string(testing::kErstellungsdatum) +
        "<Unbekannt>1</Unbekannt>"
        "<Steuerfall><Umsatzsteuervoranmeldung><Jahr>2013</Jahr><Kz81>+5</Kz81><Kz83>12.00</Kz83>"
        "</Umsatzsteuervoranmeldung></Steuerfall>"
        "<Steuerfall><Umsatzsteuervoranmeldung><Kz83>1.00</Kz83></Umsatzsteuervoranmeldung></Steuerfall>"));
    // The same field as the 12.00 in the payload, but under its short name and with usb 1 where
    // the payload values have -2. It is a separate entry and is turned away on its own.
    const IdentifierImpl mitUsb("Kz83", {1, 1, 1, 1}, 1);
    daten->setWert(&mitUsb, "3.00");
    // boost::any remembers the static type of what is put in, and the query asks for IDaten*. The
    // conversion has to happen here, before the pointer goes into the parameter list.
    IDaten* vorjahr = daten.get();
    IdentifierWerte ungelesen;
    IdentifierWerte abgelehnt;
    IDefdatenSteuernummer* defdaten = nullptr;
    const Antwort antwort(getMetaInstanz()->getWertParams(
        "EinfuelldatenAusVorjahr", {vorjahr, &ungelesen, defdaten, &abgelehnt}));

    std::set<std::string> abgelehnteFelder;
    for (const auto& eintrag : abgelehnt) {
        // The usb value is added by hand because text() omits it; without it the entry set above
        // could not be told apart from a payload value.
        abgelehnteFelder.insert(text(*eintrag.first) + " usb " + std::to_string(eintrag.first->getUsb()) +
                                " = " + eintrag.second);
    }
    EXPECT_EQ(abgelehnteFelder, (std::set<std::string>{
                                    "/Anmeldungssteuern/Unbekannt@1@1 usb -2 = 1",
                                    ustva + "Kz81@1@1@1@1 usb -2 = +5",
                                    ustva + "Kz83@1@2@1@1 usb -2 = 1.00",
                                    "Kz83@1@1@1@1 usb 1 = 3.00",
                                }));
    // Each accepted value forms a group of its own with one mapping from the field to itself, and
    // the value arrives unchanged. All three carry the number 1, since numbering starts afresh in
    // each group.
    const std::vector<std::vector<Abbild>> erwartet = {
        {{{"/Anmeldungssteuern/Erstellungsdatum@1@1"}, {"/Anmeldungssteuern/Erstellungsdatum@1@1"}, "20140210", 1}},
        {{{ustva + "Jahr@1@1@1@1"}, {ustva + "Jahr@1@1@1@1"}, "2013", 1}},
        {{{ustva + "Kz83@1@1@1@1"}, {ustva + "Kz83@1@1@1@1"}, "12.00", 1}},
    };
    EXPECT_EQ(abbild(antwort.gruppen), erwartet);
    // No value ends up in the second parameter's map: each is either mapped or listed as rejected.
    EXPECT_TRUE(ungelesen.empty());
}

// Field data whose value lookup fails at the given field.
class AbbrechendeDaten : public IDaten {
public:
    // Keeps only a reference, so the wrapped data have to outlive this object. fehlerBei counts
    // from 1.
    explicit AbbrechendeDaten(DatenImpl& daten, std::size_t fehlerBei) : daten(daten), fehlerBei(fehlerBei) {}
    std::string getWert(const IIdentifier* id) override {
        // The counter goes up before the comparison, so with 3 the first two reads succeed and the
        // third throws. Reads after that one would succeed again.
        if (++gelesen == fehlerBei) throw std::runtime_error("Lesefehler");
        return daten.getWert(id);
    }
    std::string getZusatzdatenWert(const IIdentifier* id) override { return daten.getZusatzdatenWert(id); }
    IDatenIterator* createIterator() override { return daten.createIterator(); }

private:
    DatenImpl& daten;
    std::size_t fehlerBei;
    std::size_t gelesen = 0;
};

TEST(Uebertragung2014, LastYearsQueryLeavesNothingBehindWhenTheDataFail) {
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern(
        std::string(testing::kErstellungsdatum) + testing::kDatenLieferant));
    // Failing at the third read rather than the first lets the query get through two values before
    // it is interrupted.
    AbbrechendeDaten abbrechend(*daten, 3);
    IDaten* vorjahr = &abbrechend;
    IdentifierWerte abgelehnt;
    IDefdatenSteuernummer* defdaten = nullptr;
    // The error of the data source has to reach the caller with its own message, neither swallowed
    // nor replaced.
    EXPECT_EQ(fehlertext([&] {
                  getMetaInstanz()->getWertParams("EinfuelldatenAusVorjahr",
                                                  {vorjahr, &abgelehnt, defdaten, &abgelehnt});
              }),
              "Lesefehler");
}

TEST(Uebertragung2014, LastYearsQueryRefusesMissingOrWrongParameters) {
    auto daten = testing::leseNutzdaten(testing::anmeldungssteuern(""));
    IDaten* vorjahr = daten.get();
    IDaten* keineDaten = nullptr;
    IdentifierWerte werte;
    IdentifierWerte* keineWerte = nullptr;
    // A typed null pointer is allowed for this third parameter, as the successful query above
    // shows. An empty any in the same place is refused as null.
    IDefdatenSteuernummer* defdaten = nullptr;
    const IDefdatenSteuernummer* konstanteDefdaten = nullptr;
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and the "b" of "bergebenen" is one. Escapes followed by a letter such as "s" or "r" need no
    // split.
    const std::string nichtNull = "Die zum Schl\xFCssel \xFC" "bergebenen Parameter d\xFCrfen nicht null sein.";
    const std::string parameter = " zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebene Parameter muss vom Typ ";
    struct Fall {
        std::vector<boost::any> parameter;
        std::string text;
    };
    // The first row fails on the count alone, the next three on null, the last four on the type of
    // one parameter each. Types must match exactly: a map in place of a pointer to it is refused,
    // and so is a pointer to const.
    const Fall faelle[] = {
        {{vorjahr, &werte, defdaten}, "Anzahl der zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebenen Parameter muss 4 sein"},
        {{vorjahr, &werte, boost::any(), &werte}, nichtNull},
        {{keineDaten, &werte, defdaten, &werte}, nichtNull},
        {{vorjahr, &werte, defdaten, keineWerte}, nichtNull},
        {{std::string("x"), &werte, defdaten, &werte}, "Der erste" + parameter + "IDaten* sein."},
        {{vorjahr, werte, defdaten, &werte},
         "Der zweite" + parameter + "std::map<PIIdentifier, std::string>* sein."},
        {{vorjahr, &werte, konstanteDefdaten, &werte}, "Der dritte" + parameter + "IDefdatenSteuernummer* sein."},
        {{vorjahr, &werte, defdaten, 4}, "Der vierte" + parameter + "std::map<PIIdentifier, std::string>* sein."},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fehlertext([&] { getMetaInstanz()->getWertParams("EinfuelldatenAusVorjahr", fall.parameter); }),
                  fall.text);
    }
}


TEST_F(UebertragungTest, TheSourceKindKeepsTheDescriptionAndItsTarget) {
    const MetaDatenartVZApp& art = quelle.art;
    // The name of the data kind is empty; "Quelle" is reached only through the key "Datenart"
    // below.
    EXPECT_EQ(art.getName(), "");
    EXPECT_EQ(boost::any_cast<std::string>(art.getWert("Datenart")), "Quelle");
    // The description takes the year as the number 2014, but the key returns it as text.
    EXPECT_EQ(boost::any_cast<std::string>(art.getWert("VZ")), "2014");
    EXPECT_TRUE(art.getWert("AppVersion").empty());
    EXPECT_EQ(boost::any_cast<char>(art.getWert("Dezimaltrenner")), ',');
    EXPECT_EQ(boost::any_cast<std::string>(art.getWert("Anwendung")), "kivo");
    // The cast succeeds only because the pointer is stored under the interface type; a stored
    // const MetaDatenartVZApp* would throw.
    EXPECT_EQ(boost::any_cast<const IMetaDatenartVZApp*>(art.getWert("ZielDatenart")), &ziel2014());
    const auto& quellfelder = boost::any_cast<const std::set<const IIdentifier*>&>(art.getWert("ZuordnungQuellfelder"));
    ASSERT_EQ(quellfelder.size(), 1u);
    EXPECT_EQ((*quellfelder.begin())->getName(), "/Q/A");
    // A fixed count, so adding or removing an allowed key has to be followed here.
    EXPECT_EQ(art.getErlaubteSchluessel().size(), 45u);
    EXPECT_NE(boost::any_cast<const IMetaFeld*>(art.getWertParams("MetaFeld", {std::string("/Q/B")})), nullptr);
    EXPECT_TRUE(art.getVordrucke().empty());
    // The same text as TestUebertragung::getName(); if the two drift apart, the queries in this
    // fixture no longer find their transfer.
    EXPECT_EQ(registerName(*art.getMetaDataValidierung()), "Quelle-2014");

    // Own field data for the failing object, so that the fixture's objects stay out of the
    // attempt. The constructor itself throws when a source data kind is given no target.
    ValidatorFeldData feldData(quellFormate, quellTabellen);
    EXPECT_EQ(fehlertext([&] {
                  MetaDatenartVZApp ohneZiel(quelle.beschreibung, nullptr, quellFormate, quellTabellen, &feldData,
                                             nullptr, true, false);
              }),
              "Die Quelldatenart 'Quelle' braucht eine Zieldatenart.");
}

TEST_F(UebertragungTest, RepetitionKindsDecideWhichMappingsAreMade) {
    // Fills the open last index of the target: Kz83[1,1,1,-1] becomes Kz83@1@1@1@3.
    uebertragung.antwort.zielIndex = 3;
    // Variant 0 may fill the groups 1 and 2, one for each of the two values below.
    uebertragung.antwort.varianten = {{0, {1, 2}}};
    const std::map<std::string, std::string> werte = {{"/Q/A[1,1]", "5"}, {"/Q/A[1,2]", "7"}};
    const std::string kz83 = "Kz83@1@1@1@3";
    struct Fall {
        int art;
        std::vector<std::vector<Abbild>> erwartet;
    };
    // Kind 0 takes only the first repetition, kind 1 makes one mapping per repetition and gives
    // them the groups 1 and 2, and kind 4 adds the repetitions: 5 + 7 = 12.00, with both source
    // fields listed.
    const Fall faelle[] = {
        {0, {{{{"/Q/A@1@1"}, {kz83}, "5.00", 1}}}},
        {1, {{{{"/Q/A@1@1"}, {kz83}, "5.00", 1}, {{"/Q/A@1@2"}, {kz83}, "7.00", 2}}}},
        {4, {{{{"/Q/A@1@1", "/Q/A@1@2"}, {kz83}, "12.00", 1}}}},
    };
    for (const Fall& fall : faelle) {
        // Definitions add up, so without this the mappings of the earlier kinds would appear again
        // in the next row.
        uebertragung.definitionen.clear();
        // The -1 in the source unit stands for any second index, so both /Q/A[1,1] and /Q/A[1,2]
        // match.
        uebertragung.definiere({"/Q/A[1,-1]"}, {{ziel("Kz83[1,1,1,-1]", NONE)}}, {fall.art}, {1});
        const Antwort antwort(einfuelldaten(werte));
        EXPECT_EQ(abbild(antwort.gruppen), fall.erwartet) << "Art " << fall.art;
    }
}

TEST_F(UebertragungTest, UnitsAsDefinedFillTheFirstGroupOnly) {
    // The unit below names /Q/B[1,1] without an open index, so the 8 at index 2 appears in none of
    // the results.
    const std::map<std::string, std::string> werte = {{"/Q/B[1,1]", "9"}, {"/Q/B[1,2]", "8"}};
    const std::string z = "Kz83@1@1@1@1";
    struct Fall {
        int art;
        bool werteFuerAlle;
        // The candidate groups of each variant. Their order matters, because the first one decides
        // whether the variant is the one that receives the value.
        std::map<int, std::vector<long>> varianten;
        std::vector<std::vector<Abbild>> erwartet;
    };
    // With one variant the lowest first index is 1; with two whose first
    // candidates are 2 and 1, the record of 2 fills nothing (its group 2
    // keeps no value and is dropped).
    const Fall faelle[] = {
        {2, false, {{0, {1, 2}}}, {{{{"/Q/B@1@1"}, {z}, "9.00", 1}}}},
        {2, true, {{0, {1, 2}}}, {{{{"/Q/B@1@1"}, {z}, "9.00", 1}, {{"/Q/B@1@1"}, {z}, "9.00", 2}}}},
        {3, false, {{0, {1, 2}}}, {{{{"/Q/B@1@1"}, {z}, "9.00", 1}}}},
        {2, false, {{0, {2, 1}}, {1, {1, 2}}}, {{{{"/Q/B@1@1"}, {z}, "", 1}, {{"/Q/B@1@1"}, {z}, "9.00", 1}}}},
        {3, false, {{0, {2, 1}}, {1, {1, 2}}}, {{{{"/Q/B@1@1"}, {z}, "9.00", 1}}}},
    };
    for (const Fall& fall : faelle) {
        uebertragung.definitionen.clear();
        uebertragung.antwort.varianten = fall.varianten;
        const std::vector<ZieleinheitDefinition> ziele = {ziel("Kz83[1,1,1,1]", NONE)};
        // Two variants are defined in each row, also where the scripted answer lists only variant
        // 0; the second one then yields nothing.
        uebertragung.definiere({"/Q/B[1,1]"}, {ziele, ziele}, {fall.art}, {1}, fall.werteFuerAlle);
        const Antwort antwort(einfuelldaten(werte));
        // For kind 2 the variant that fills nothing leaves a mapping with an empty value beside
        // the 9.00 in group 1. Kind 3 gives only the filled mapping for the same variants. With
        // werteFuerAlle the value is repeated for group 2.
        EXPECT_EQ(abbild(antwort.gruppen), fall.erwartet)
            << "Art " << fall.art << " " << fall.werteFuerAlle << " " << fall.varianten.size();
    }
}

TEST_F(UebertragungTest, JoinedValuesAreCutToTheTargetsLength) {
    uebertragung.antwort.varianten = {{0, {1}}};
    // A semicolon joins two source fields into one unit, and their values are put together with a
    // space between them.
    uebertragung.definiere({"/Q/T[1,1];/Q/A[1,1]"}, {{ziel("PLZ_2[1,1]", NONE)}}, {3}, {1});
    const Antwort antwort(einfuelldaten({{"/Q/T[1,1]", "abcdefghij"}, {"/Q/A[1,1]", "1,00"}}));
    ASSERT_EQ(abbild(antwort.gruppen).size(), 1u);
    // The text has 10 characters, so after the space only one is left of the 12 that fit. The cut
    // falls before the decimal separator of the amount.
    EXPECT_EQ(abbild(antwort.gruppen)[0][0].wert, "abcdefghij 1");
}

TEST_F(UebertragungTest, SumsOfOneSourceFieldMergeForEachTargetOnItsOwn) {
    // Two variants put the sums of A into groups 1 and 2, once for Kz81 and
    // once for Kz83; each target keeps its own merged sum in group 1.
    uebertragung.antwort.varianten = {{0, {1}}, {1, {2}}};
    // One target side per unit: the first unit goes to Kz81 and the second to Kz83, although both
    // read the same source fields.
    const std::vector<ZieleinheitDefinition> ziele = {ziel("Kz81[1,1,1,1]", RUNDEN), ziel("Kz83[1,1,1,1]", NONE)};
    uebertragung.definiere({"/Q/A[1,-1]", "/Q/A[1,-1]"}, {ziele, ziele}, {4, 4}, {1, 1});
    // The comma is the decimal separator from the source description. 5 + 7.5 gives 12.5, which
    // becomes 13 for Kz81 through RUNDEN and 12.50 for Kz83. The second variant does not add the
    // sum again.
    const Antwort antwort(einfuelldaten({{"/Q/A[1,1]", "5"}, {"/Q/A[1,2]", "7,5"}}));
    const std::vector<std::vector<Abbild>> erwartet = {{
        {{"/Q/A@1@1", "/Q/A@1@2"}, {"Kz81@1@1@1@1"}, "13", 1},
        {{"/Q/A@1@1", "/Q/A@1@2"}, {"Kz83@1@1@1@1"}, "12.50", 1},
    }};
    EXPECT_EQ(abbild(antwort.gruppen), erwartet);
}

TEST_F(UebertragungTest, TwoSumsInOneGroupMergeIntoOne) {
    // Both units sum A into Kz83 within group 1; the merged sum replaces both.
    uebertragung.antwort.varianten = {{0, {1, 2}}};
    const std::vector<ZieleinheitDefinition> ziele = {ziel("Kz83[1,1,1,1]", NONE), ziel("Kz83[1,1,1,1]", NONE)};
    // Here both units belong to a single variant and share one target, unlike in the test above.
    uebertragung.definiere({"/Q/A[1,-1]", "/Q/A[1,-1]"}, {ziele}, {4, 4}, {1, 1});
    const Antwort antwort(einfuelldaten({{"/Q/A[1,1]", "5"}, {"/Q/A[1,2]", "7,5"}}));
    // Each unit sums to 12.5 and the merged value is 25.00. The source fields are listed once,
    // although each was read by both units.
    const std::vector<std::vector<Abbild>> erwartet = {{{{"/Q/A@1@1", "/Q/A@1@2"}, {"Kz83@1@1@1@1"}, "25.00", 1}}};
    EXPECT_EQ(abbild(antwort.gruppen), erwartet);
}

TEST_F(UebertragungTest, FailuresFreeEveryMappingMadeSoFar) {
    // With two variants some mappings can already exist when a later step fails.
    uebertragung.antwort.varianten = {{0, {1}}, {1, {2}}};
    struct Fall {
        std::vector<std::string> einheiten;
        std::vector<ZieleinheitDefinition> ziele;
        std::vector<int> arten;
        std::map<std::string, std::string> werte;
        std::string text;
    };
    // The definitions say Kz81, but the messages give the full path of the target field.
    const std::string z = ustva + "Kz81";
    // In the first row kind 1 handles the amounts before kind 4 reaches the text field. In the
    // second, two values of 13 digits add up to one of 14. The last row leaves a gap between index
    // 1 and index 3, which is no error.
    const Fall faelle[] = {
        // A sum over a text field has no number format.
        {{"/Q/A[1,-1]", "/Q/T[1,-1]"}, {ziel("Kz83[1,1,1,1]", NONE), ziel("Kz83[1,1,1,1]", NONE)}, {1, 4},
         {{"/Q/A[1,1]", "5"}, {"/Q/T[1,1]", "x"}}, "boost::bad_any_cast: failed conversion using boost::any_cast"},
        // The merged sum is too long for the target.
        {{"/Q/A[1,-1]"}, {ziel("Kz81[1,1,1,1]", RUNDEN)}, {4},
         {{"/Q/A[1,1]", "9999999999999"}, {"/Q/A[1,2]", "9999999999999"}},
         "Der Wert '19999999999998' ist f\xFCr das Feld '" + z + "' nicht g\xFCltig."},
        {{"/Q/A[1,-1]"}, {ziel("Kz39[1,1,1,1]", VORZEICHEN_WECHSEL)}, {1}, {{"/Q/A[1,1]", "5"}},
         "Der Wert '-5.00' ist f\xFCr das Zielfeld '" + ustva + "Kz39' nicht g\xFCltig."},
        {{"/Q/A[1,-1]"}, {ziel("Kz81[1,1,1,1]", RUNDEN)}, {5}, {{"/Q/A[1,1]", "5"}}, "Unbekannte Wiederholungsart 5"},
        {{"/Q/A[1,-1]"}, {ziel("Nope[1]", RUNDEN)}, {1}, {{"/Q/A[1,1]", "5"}},
         "Das Feld Nope ist in der Zieldatenart unbekannt."},
        {{"/Q/A[1,-1]"}, {ziel("Kz81[1,1,1,1]", RUNDEN)}, {1}, {{"/Q/A[1,1]", "5"}, {"/Q/A[1,3]", "5"}},
         "(kein Fehler)"},
    };
    for (const Fall& fall : faelle) {
        uebertragung.definitionen.clear();
        std::vector<int> stufen(fall.einheiten.size(), 1);
        uebertragung.definiere(fall.einheiten, {fall.ziele, fall.ziele}, fall.arten, stufen);
        // The holder lives inside the lambda, so a row that succeeds frees its mappings as well.
        EXPECT_EQ(fehlertext([&] { Antwort antwort(einfuelldaten(fall.werte)); }), fall.text);
    }
}

TEST_F(UebertragungTest, AFailedConversionGivesAnEmptyValueWhenTheEntrySaysSo) {
    uebertragung.antwort.varianten = {{0, {1}}};
    // The same sign change to -5.00 that is refused for Kz39 in the test above; the last argument
    // of ziel() turns the error into an empty value.
    uebertragung.definiere({"/Q/A[1,-1]"}, {{ziel("Kz39[1,1,1,1]", VORZEICHEN_WECHSEL, true)}}, {1}, {1});
    // /Q/B belongs to no unit, so its value is simply left out.
    const Antwort antwort(einfuelldaten({{"/Q/A[1,1]", "5"}, {"/Q/B[1,1]", "1"}}));
    // The only mapping carries no value, so its group is dropped.
    EXPECT_TRUE(antwort.gruppen.empty());
}

TEST_F(UebertragungTest, FillInQueryChecksItsParametersAndValues) {
    // No definitions are added, so a query with valid parameters has nothing to map and the rows
    // depend on the parameter checks alone.
    registriereUebertragung(&uebertragung, &testing::validator());
    // The maps below are keyed by pointers to these identifiers, so they have to live as long as
    // the table.
    const IdentifierImpl a("/Q/A", {1, 1}, -2);
    // One index where the field has two.
    const IdentifierImpl kurz("/Q/A", {1}, -2);
    const IdentifierImpl kz81(ustva + "Kz81", {1, 1, 1, 1}, -2);
    const std::string anzahl = "Anzahl der zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebenen Parameter muss 2 sein";
    const std::string typ = "Die zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebenen Parameter m\xFCssen vom Typ "
                            "std::map<PIIdentifier, std::string> sein.";
    const IdentifierWerte leer;
    struct Fall {
        std::vector<boost::any> parameter;
        std::string text;
    };
    // The rows run from the outer form to the content: count, empty parameters, map type, then the
    // single entries. A null key is reported like a wrong type. Values of the first map are
    // checked against the source data kind, those of the second against the 2014 return.
    const Fall faelle[] = {
        {{leer}, anzahl},
        {{boost::any(), leer}, "Der erste zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebene Parameter muss die "
                               "Quellfelder enthalten und darf nicht empty sein."},
        {{leer, boost::any()}, "Der zweite zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebene Parameter muss die "
                               "Zielfelder enthalten und darf nicht empty sein."},
        {{leer, std::string("x")}, typ},
        {{IdentifierWerte{{nullptr, "1"}}, leer}, typ},
        {{IdentifierWerte{{&a, "   "}}, leer},
         "F\xFCr das Feld /Q/A wurde ein ung\xFCltiger Wert \xFC" "bergeben. Der Leerstring und nur aus "
         "Leerzeichen bestehende Werte sind nicht erlaubt."},
        {{IdentifierWerte{{&kurz, "1"}}, leer}, "Anzahl der Indizes f\xFCr Feld /Q/A muss 2 sein."},
        {{IdentifierWerte{{&a, "x"}}, leer}, "Der Wert 'x' ist f\xFCr das Feld '/Q/A' nicht g\xFCltig."},
        {{leer, IdentifierWerte{{&kz81, "+5"}}},
         "Der Wert '+5' ist f\xFCr das Feld '" + ustva + "Kz81' nicht g\xFCltig."},
        {{leer, leer}, "(kein Fehler)"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fehlertext([&] { Antwort antwort(quelle.art.getWertParams("ZuordnungEinfuelldaten", fall.parameter)); }),
                  fall.text);
    }
}

// A validator that reports what the test scripts, or throws.
class SkriptValidator : public IZRValidator {
public:
    void checkAll(IDaten&, const Applikationsbedingungen&, IErgebnis& ergebnis, const ValidierungsModus&,
                  ILogger&) override {
        // Thrown before the scripted findings are reported, so an aborted check leaves nothing in
        // the result.
        if (werfen) throw std::runtime_error("Pr\xFC" "fung abgebrochen");
        for (const auto& meldung : meldungen) {
            ergebnis.addFehler("r", meldung.first, new IdentifierImpl("x", {1}, 1), nullptr, "t", meldung.second);
        }
    }
    // Stays empty because the scripted findings come from checkAll, which is what the query uses.
    void check(IDaten&, const std::set<const IIdentifier*>&, const Applikationsbedingungen&, IErgebnis&,
               const ValidierungsModus&, ILogger&) override {}
    IMetaDatenartVZApp* getMetaDaten() override { return nullptr; }
    bool setFlag(bool) override { return false; }
    boost::any getVersionsInfo(const std::string&) override { return boost::any(); }

    // Pairs of error id and the number passed as the last argument of addFehler; they are reported
    // in this order.
    std::vector<std::pair<std::string, int>> meldungen;
    bool werfen = false;
};

// The cast needs an answer that holds a set, even an empty one. For an answer that is itself empty
// it would throw, so a test for that case asks the any directly.
std::set<std::string> texte(const boost::any& antwort) {
    std::set<std::string> ergebnis;
    for (const IIdentifier* id : boost::any_cast<std::set<const IIdentifier*>>(antwort)) ergebnis.insert(text(*id));
    return ergebnis;
}

TEST_F(UebertragungTest, NeededTargetFieldsFollowTheCheckOfTheSourceValues) {
    // No variants are given: this query needs only the source unit and the list of needed fields,
    // which is separated by semicolons.
    uebertragung.definiere({"/Anmeldungssteuern/Erstellungsdatum[1,1]"}, {}, {1}, {1}, false,
                           "Kz81[1,1,1,1];Kz83[1,1,1,1]");
    uebertragung.definiere({ustva + "Kz81[1,1,1,1]"}, {}, {1}, {1}, false, "Kz83[1,1,1,1];Kz39[1,1,1,1]");
    // The payloads below have no /Q/T, so Kz10 must not appear in the result.
    uebertragung.definiere({"/Q/T[1,1]"}, {}, {1}, {1}, false, "Kz10[1,1,1,1]");
    auto gueltig = testing::leseNutzdaten(testing::anmeldungssteuern(
        std::string(testing::kErstellungsdatum) +
        "<Steuerfall><Umsatzsteuervoranmeldung><Kz81>5</Kz81></Umsatzsteuervoranmeldung></Steuerfall>"));
    IDaten* daten = gueltig.get();
    // The query is given only a pointer to this collector, so the caller can read the findings
    // afterwards.
    ErgebnisFacade ergebnis;
    IErgebnis* sammler = &ergebnis;

    // The 2014 check finds the value error of Kz81: an empty set, and the
    // finding stays with the caller.
    auto mitPlus = testing::leseNutzdaten(testing::anmeldungssteuern(
        "<Steuerfall><Umsatzsteuervoranmeldung><Kz81>+5</Kz81></Umsatzsteuervoranmeldung></Steuerfall>"));
    IDaten* plusDaten = mitPlus.get();
    // First with the real validator, so that the plus sign is found by the actual rules.
    registriereUebertragung(&uebertragung, &testing::validator());
    EXPECT_TRUE(texte(quelle.art.getWertParams("ZuordnungBenoetigteZielFelder", {plusDaten, sammler})).empty());
    bool zahlMitPlus = false;
    // Other findings may be there too, so the loop only asks whether the expected one is among
    // them.
    for (const auto& eintrag : ergebnis.getErgebnisse()) zahlMitPlus |= eintrag.getFehlerId() == "zahlMitPlus";
    EXPECT_TRUE(zahlMitPlus);

    // Omissions and test identification numbers are no value errors: the
    // first two definitions apply, and the target field both need counts once.
    SkriptValidator skript;
    // Registering under the same name again swaps the validator for the scripted one; the
    // definitions stay the same.
    registriereUebertragung(&uebertragung, &skript);
    // A new collector, because the first one still holds the findings of the real check.
    ErgebnisFacade frisch;
    IErgebnis* frischerSammler = &frisch;
    skript.meldungen = {{"auslassung", 0}, {"testIDNummer", 1}};
    // A null logger of the right type is accepted as the optional third parameter.
    ILogger* logger = nullptr;
    // The first definition needs Kz81 and Kz83, the second Kz83 and Kz39. Together that makes
    // three fields.
    EXPECT_EQ(texte(quelle.art.getWertParams("ZuordnungBenoetigteZielFelder", {daten, frischerSammler, logger})),
              (std::set<std::string>{"Kz81@1@1@1@1", "Kz83@1@1@1@1", "Kz39@1@1@1@1"}));
    // Two findings were scripted, but only the omission is passed on; testIDNummer does not reach
    // the caller.
    ASSERT_EQ(frisch.getErgebnisse().size(), 1u);
    EXPECT_EQ(frisch.getErgebnisse()[0].getFehlerId(), "auslassung");
    DatenImpl leer;
    IDaten* ohneWerte = &leer;
    // Without any values the answer is an empty any and not an empty set, unlike after a value
    // error.
    EXPECT_TRUE(quelle.art.getWertParams("ZuordnungBenoetigteZielFelder", {ohneWerte, frischerSammler}).empty());
    // Set last, since from here on each check by this validator throws. The exception passes
    // through the query unchanged.
    skript.werfen = true;
    EXPECT_EQ(fehlertext([&] { quelle.art.getWertParams("ZuordnungBenoetigteZielFelder", {daten, frischerSammler}); }),
              "Pr\xFC" "fung abgebrochen");
}

TEST_F(UebertragungTest, NeededTargetFieldsQueryChecksItsParameters) {
    SkriptValidator skript;
    registriereUebertragung(&uebertragung, &skript);
    DatenImpl leer;
    IDaten* daten = &leer;
    IDaten* keineDaten = nullptr;
    ErgebnisFacade ergebnis;
    IErgebnis* sammler = &ergebnis;
    IErgebnis* keinSammler = nullptr;
    // Derived from the logger interface but of another static type, which any_cast does not
    // convert. An ILogger*, as in the test above, is accepted.
    const LoggerImpl* konstanterLogger = nullptr;
    const std::string parameter = " zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebene Parameter muss ";
    struct Fall {
        std::vector<boost::any> parameter;
        std::string text;
    };
    // A typed null pointer for the source data gives the same message as an empty any. &leer and
    // &ergebnis point to the right objects, but under their concrete types, so they are refused
    // until converted to the interface pointer.
    const Fall faelle[] = {
        {{daten}, "Anzahl der zus\xE4tzlich zum Schl\xFCssel \xFC" "bergebenen Parameter muss zwei oder drei sein."},
        {{boost::any(), sammler}, "Der erste" + parameter + "die Quellfelder enthalten und darf nicht empty sein."},
        {{keineDaten, sammler}, "Der erste" + parameter + "die Quellfelder enthalten und darf nicht empty sein."},
        {{daten, keinSammler}, "Der zweite" + parameter + "eine Instanz von IErgebnis enthalten und darf nicht null sein."},
        {{&leer, sammler}, "Der erste" + parameter + "vom Typ IDaten* sein."},
        {{daten, &ergebnis}, "Der zweite" + parameter + "vom Typ IErgebnis* sein."},
        {{daten, sammler, konstanterLogger}, "Der dritte" + parameter + "vom Typ const ILogger* sein."},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fehlertext([&] { quelle.art.getWertParams("ZuordnungBenoetigteZielFelder", fall.parameter); }),
                  fall.text);
    }
}

TEST(Uebertragung2014, AQueryWithoutRegisteredTransferIsRefused) {
    ValidatorFeldData feldData(quellFormate, quellTabellen);
    // Another name and year, so the register key becomes "Andere-2015", under which no test here
    // registers a transfer.
    const DatenartBeschreibung andere("Andere", "", 2015, "", "1", "", true, ',', "", "");
    const MetaDatenartVZApp art(andere, &ziel2014(), quellFormate, quellTabellen, &feldData, nullptr, true, false);
    // Both parameters are valid empty maps, so the missing registration is the only reason left
    // for the refusal.
    EXPECT_EQ(fehlertext([&] { art.getWertParams("ZuordnungEinfuelldaten", {IdentifierWerte(), IdentifierWerte()}); }),
              "F\xFCr die Datenart 'Andere-2015' ist keine \xDC" "bertragung registriert.");
}

}  // namespace
}  // namespace kivo_ustva_2014
