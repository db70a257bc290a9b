/*
 * Checks how a block stores and finds values, keeps its header texts and hands out its iterators,
 * and how the list shares and prints blocks. The tests fill a YELDaten through its setters and
 * read it back through the lookups, an iterator or a recording logger. Identifiers are passed by
 * address and stay with the test, while iterators arrive as raw pointers that the tests put into a
 * unique_ptr. An iterator refers to the block's map, so it has to be gone before the block is.
 */
#include "kivoyel2/yel_daten.h"

#include <gtest/gtest.h>

#include <memory>

#include <boost/weak_ptr.hpp>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/yel_daten_iterator.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "plugin2/iface/print_daten_iterator.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using Aufruf = AufzeichnenderHostLogger::Aufruf;
using Indizes = std::vector<int>;

const std::string BLOCK2 = "/Palvex[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]";

// The names and indices of a block in iteration order.
std::vector<std::pair<std::string, Indizes>> folge(YELDaten& daten) {
    // Usb and context are left out, so two entries that differ only there look the same in the
    // result.
    std::vector<std::pair<std::string, Indizes>> ergebnis;
    std::unique_ptr<palvexrules_21_0::IDatenIterator> it(daten.createIterator());
    for (; it->isGueltig(); it->weiter()) {
        ergebnis.emplace_back(it->getIdentifier().getName(), it->getIdentifier().getIndices());
    }
    return ergebnis;
}

TEST(YELDatenTest, LookupIsExact) {
    YELDaten daten(BLOCK2);
    const YELIdentifier kz81("/A/Kz81", {1, 1});
    daten.setWert(&kz81, "100");
    // The second call replaces the first text, so this key still has a single entry.
    daten.setWert(&kz81, "200");
    const YELIdentifier leer("/A/Kz09", {1, 1});
    daten.setWert(&leer, "");

    EXPECT_EQ(daten.getWert(&kz81), "200");
    EXPECT_EQ(daten.getWert(nullptr), "");
    // The lookup treats -2 as a plain index: {1, -2} is a different key from {1, 1}, so nothing is
    // found until addWert stores a value under it.
    const YELIdentifier joker("/A/Kz81", {1, -2});
    EXPECT_EQ(daten.getWert(&joker), "");
    const YELIdentifier andererKontext("/A/Kz81", {1, 1}, -2, "X");
    EXPECT_EQ(daten.getWert(&andererKontext), "");
    // getWert returns an empty text both for a stored empty value and for an absent key; enthaelt
    // tells the two apart.
    EXPECT_TRUE(daten.enthaelt(leer));
    EXPECT_FALSE(daten.enthaelt(joker));

    EXPECT_FALSE(daten.addWert(kz81, "300"));
    EXPECT_EQ(daten.getWert(&kz81), "200");
    EXPECT_TRUE(daten.addWert(joker, "300"));
    EXPECT_EQ(daten.getWert(&joker), "300");
}

TEST(YELDatenTest, KeysWithTooFewIndicesAreRefusedAndChangeNothing) {
    struct EinIndex : palvexrules_21_0::IIdentifier {
        const std::string& getName() const override { return name; }
        const std::vector<int>& getIndices() const override { return indices; }
        int getUsb() const override { return -2; }
        const std::string& getKontext() const override { return name; }
        IIdentifier* clone() const override { return new EinIndex(*this); }
        std::string name = "/A";
        Indizes indices{1};
    } kurz;
    YELDaten daten("");
    EXPECT_THROW(daten.getWert(&kurz), std::invalid_argument);
    EXPECT_THROW(daten.setWert(&kurz, "1"), std::invalid_argument);
    // A null id is refused on writing, although getWert(nullptr) simply returns an empty text.
    EXPECT_THROW(daten.setWert(nullptr, "1"), std::invalid_argument);
    EXPECT_THROW(daten.enthaelt(kurz), std::invalid_argument);
    EXPECT_THROW(daten.addWert(kurz, "1"), std::invalid_argument);
    // The check comes before the map is touched, so a refused call leaves no entry behind, not
    // even an empty one.
    EXPECT_TRUE(daten.getWerte().empty());
}

TEST(YELDatenTest, IteratesInKeyOrder) {
    YELDaten daten("");
    // Keys sort by name, then Usb, then indices as numbers. /A/B therefore yields {1, 9} and {1,
    // 10} with Usb -2, then {1, 9} with Usb 1 and with Usb 2, and /A/B/C follows its shorter
    // prefix.
    const YELIdentifier ids[] = {
        YELIdentifier("/A/B", {1, 10}), YELIdentifier("/A/B/C", {1, 1}), YELIdentifier("/A/B", {1, 9}),
        YELIdentifier("/A/A", {1, 1}),  YELIdentifier("/A/B", {1, 9}, 2), YELIdentifier("/A/B", {1, 9}, 1),
    };
    for (const YELIdentifier& id : ids) {
        daten.setWert(&id, id.getName());
    }
    using Eintrag = std::pair<std::string, Indizes>;
    const std::vector<Eintrag> erwartet{{"/A/A", {1, 1}}, {"/A/B", {1, 9}}, {"/A/B", {1, 10}},
                                        {"/A/B", {1, 9}}, {"/A/B", {1, 9}}, {"/A/B/C", {1, 1}}};
    EXPECT_EQ(folge(daten), erwartet);

    // The print iterator walks the same entries through the print base.
    std::unique_ptr<kivo::plugin2::iface::IPrintDatenIterator> druck(daten.createPrintIterator());
    // Names and indices cannot tell the three {1, 9} entries apart; their Usb values -2, 1 and 2
    // can.
    std::vector<int> usbs;
    for (; druck->isGueltig(); druck->weiter()) {
        usbs.push_back(druck->getIdentifier()->getUsb());
        EXPECT_EQ(druck->getWert(), druck->getIdentifier()->getName());
    }
    EXPECT_EQ(usbs, std::vector<int>({-2, -2, -2, 1, 2, -2}));
}

TEST(YELDatenTest, AdditionalDataTextIsTheFullPathWithoutLookup) {
    YELDaten daten(BLOCK2);
    const YELIdentifier id("/A/B", {1, 3});
    // Each path step takes the index at its own position: A gets 1 and B gets 3. The block holds
    // no values, so the text comes from the block path and the id alone.
    EXPECT_EQ(daten.getZusatzdatenWert(&id), BLOCK2 + "/A[1]/B[3]");
    EXPECT_EQ(daten.getZusatzdatenWert(nullptr), "");
}

TEST(YELDatenTest, EqualityComparesValuesAndTexts) {
    YELDaten a("/P"), b("/P");
    const YELIdentifier id("/A/B", {1, 1});
    a.setWert(&id, "1");
    b.setWert(&id, "1");
    a.setEmpfaenger("9198");
    b.setEmpfaenger("9198");
    EXPECT_TRUE(a == b);
    b.setDatenLieferant("x");
    EXPECT_FALSE(a == b);
    // This restores the unset text, so the next comparison differs in the stored value alone.
    b.setDatenLieferant("");
    b.setWert(&id, "2");
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a == YELDaten("/Q"));
}

TEST(YELDatenTest, RootElementTest) {
    YELDaten daten("");
    const YELIdentifier a("/Anmeldungssteuern/Steuerfall/Kz81", {1, 1});
    const YELIdentifier b("/Anmeldungssteuern/Kz09", {1, 1});
    daten.setWert(&a, "1");
    daten.setWert(&b, "2");
    EXPECT_TRUE(hatWurzelelement(daten, "Anmeldungssteuern"));
    // The first step is compared as a whole; a name that is merely a prefix of it does not match.
    EXPECT_FALSE(hatWurzelelement(daten, "Anmeldungssteuer"));
    EXPECT_FALSE(hatWurzelelement(daten, ""));
}

TEST(YELDatenTest, TextFormOfBlocksAndList) {
    auto erster = boost::shared_ptr<YELDaten>(new YELDaten("/1"));
    auto zweiter = boost::shared_ptr<YELDaten>(new YELDaten("/2"));
    const YELIdentifier kz81("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81", {1, 1, 1, 1});
    const YELIdentifier kz83("/Kz83", {2, -1}, 5, "K");
    zweiter->setWert(&kz81, "geheim");
    zweiter->setWert(&kz83, "geheim");
    YELNutzdatenListe liste;
    liste.add(erster);
    liste.add(zweiter);

    AufzeichnenderHostLogger logger;
    liste.toString(&logger);
    // The list writes a numbered line, counted from 1, before each block writes its own, so the
    // two sources alternate. Fields follow key order, and a context that was not given is printed
    // as DEFAULT.
    const std::vector<Aufruf> erwartet{
        {"report", "YELNutzdatenListe", "Nutzdatenliste mit 2 Nutzdatensaetzen:", 99, 99},
        {"report", "YELNutzdatenListe", " - 1. Nutzdatensatz:", 99, 99},
        {"report", "YELDaten", "Nutzdaten mit 0 Feldern:", 99, 99},
        {"report", "YELNutzdatenListe", " - 2. Nutzdatensatz:", 99, 99},
        {"report", "YELDaten", "Nutzdaten mit 2 Feldern:", 99, 99},
        {"report", "YELDaten",
         "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81 (1, 1, 1, 1), Usb: -2, Index Lieferung: "
         "DEFAULT",
         99, 99},
        {"report", "YELDaten", "/Kz83 (2, -1), Usb: 5, Index Lieferung: K", 99, 99},
    };
    EXPECT_EQ(logger.aufrufe, erwartet);
    // A null logger is accepted; the call just has to return.
    liste.toString(nullptr);
}

TEST(YELDatenTest, ListPositions) {
    YELNutzdatenListe liste;
    EXPECT_EQ(liste.size(), 0);
    EXPECT_THROW(liste.at(0), std::out_of_range);
    auto block = boost::shared_ptr<YELDaten>(new YELDaten("/1"));
    liste.add(block);
    EXPECT_EQ(liste.size(), 1);
    EXPECT_EQ(liste.at(0), block.get());
    // Positions start at 0, so with one block the size itself is already out of range.
    EXPECT_THROW(liste.at(1), std::out_of_range);
    // The list shares its blocks: they live on with another holder.
    const boost::weak_ptr<YELDaten> beobachter = block;
    block.reset();
    EXPECT_FALSE(beobachter.expired());
}

TEST(YELDatenTest, HeaderTextsAreKeptApart) {
    YELDaten daten("/P");
    using Setter = void (YELDaten::*)(const std::string&);
    using Getter = const std::string& (YELDaten::*)() const;
    const std::pair<Setter, Getter> felder[] = {
        {&YELDaten::setNutzdatenticket, &YELDaten::getNutzdatenticket},
        {&YELDaten::setHeaderVersion, &YELDaten::getHeaderVersion},
        {&YELDaten::setAnmeldungsVersion, &YELDaten::getAnmeldungsVersion},
        {&YELDaten::setAnmeldungsArt, &YELDaten::getAnmeldungsArt},
        {&YELDaten::setEmpfaengerId, &YELDaten::getEmpfaengerId},
        {&YELDaten::setEmpfaenger, &YELDaten::getEmpfaenger},
        {&YELDaten::setProduktName, &YELDaten::getProduktName},
        {&YELDaten::setProduktVersion, &YELDaten::getProduktVersion},
        {&YELDaten::setDatenLieferant, &YELDaten::getDatenLieferant},
    };
    int n = 0;
    // The texts T0 to T8 are all written before the first is read. If two setters shared a field,
    // the later text would replace the earlier one and the comparison below would fail.
    for (const auto& feld : felder) {
        (daten.*feld.first)("T" + std::to_string(n++));
    }
    n = 0;
    for (const auto& feld : felder) {
        // n moves on inside this comparison, so the check after the self-assignment uses n - 1:
        // the first field is compared with T0 both times.
        EXPECT_EQ((daten.*feld.second)(), "T" + std::to_string(n++));
        // Setting a field from its own text keeps it.
        (daten.*feld.first)((daten.*feld.second)());
        EXPECT_EQ((daten.*feld.second)(), "T" + std::to_string(n - 1));
    }
    EXPECT_EQ(daten.getNutzdatenPfad(), "/P");
}

}  // namespace
}  // namespace kivo::yel2
