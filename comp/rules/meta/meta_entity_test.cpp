/*
 * Checks the key tables of the meta classes and the store built on them. The store tests compare
 * addresses as well as values, because callers keep references from getWert and key pointers from
 * schluesselImSatz. They cover refused keys, the shared empty value, setting by text or by
 * pointer, and values that must not move while a store fills up.
 */
#include "rules/meta/meta_entity.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/engine/exceptions.h"
#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {
namespace {

TEST(MetaSchluesselTest, EachClassAllowsItsKeyTable) {
    // One meta class with its key set and the number of distinct keys expected in it; klasse only
    // labels a failure.
    struct Fall {
        const char* klasse;
        const std::set<std::string>& schluessel;
        std::size_t anzahl;
    };
    const Fall faelle[] = {
        {"MetaContainer", erlaubteSchluesselContainer(), 8},
        {"MetaRegel", erlaubteSchluesselRegel(), 11},
        {"MetaVordruck", erlaubteSchluesselVordruck(), 6},
        {"MetaZuordnung", erlaubteSchluesselZuordnung(), 4},
        {"MetaDatenartVZApp", erlaubteSchluesselDatenart(), 45},
        {"MetaFeld", erlaubteSchluesselFeld(), 40},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fall.schluessel.size(), fall.anzahl) << fall.klasse;
    }
    // A std::set iterates in sorted order, so the expected list is alphabetical, whatever the
    // order of registration.
    const std::vector<std::string> container(erlaubteSchluesselContainer().begin(),
                                             erlaubteSchluesselContainer().end());
    EXPECT_EQ(container, (std::vector<std::string>{"ContainerListe", "FelderListe", "MaxIndex", "MaxUSB",
                                                   "Name", "PfadName", "RegelListe", "USBIndexFeld"}));
    // Class-specific spellings.
    EXPECT_EQ(erlaubteSchluesselDatenart().count("Dezimaltrenner"), 1u);
    EXPECT_EQ(erlaubteSchluesselFeld().count("DezimalTrenner"), 1u);
    // Keys are case-sensitive: the container spells it "MaxUSB", the Vordruck set "MaxUsb".
    EXPECT_EQ(erlaubteSchluesselContainer().count("MaxUsb"), 0u);
    EXPECT_EQ(erlaubteSchluesselVordruck().count("MaxUsb"), 1u);
}

TEST(MetaSchluesselTest, RegisterCollapsesDuplicatesAndStopsAtNull) {
    // The second "b" must vanish in the set, and "c" lies behind the null that ends the table, so
    // only "a" and "b" remain.
    const char* const tabelle[] = {"b", "a", "b", nullptr, "c"};
    std::set<std::string> schluessel;
    registerSchluessel(schluessel, tabelle);
    EXPECT_EQ(schluessel, (std::set<std::string>{"a", "b"}));
}

TEST(MetaEntityTest, RefusesKeysOutsideItsClassOnReadAndWrite) {
    MetaEntity werte(&erlaubteSchluesselContainer());
    try {
        werte.getWert("");
        FAIL() << "empty key accepted";
    } catch (const SchluesselNichtDefiniertException& e) {
        EXPECT_STREQ(e.what(), "Unbekannter Schluessel '' beim Zugriff auf die Metadatenschnittstelle.");
        EXPECT_EQ(e.getSchluessel(), "");
        EXPECT_EQ(e.getEntity(), &werte);
    }
    // The Vordruck spelling is refused here, while the container's own spelling is allowed and
    // merely unset, which reads as empty instead of throwing.
    EXPECT_THROW(werte.setWert("MaxUsb", 1L), SchluesselNichtDefiniertException);
    EXPECT_TRUE(werte.getWert("MaxUSB").empty());

    // A key set of its own, not one of the meta classes', answers the same way.
    const std::set<std::string> eigene{"a"};
    MetaEntity eigenerSatz(&eigene);
    eigenerSatz.setWert("a", 1L);
    EXPECT_EQ(boost::any_cast<long>(eigenerSatz.getWert("a")), 1L);
    EXPECT_THROW(eigenerSatz.getWert("Name"), SchluesselNichtDefiniertException);
    // A store without a key set can be built, but it refuses each key on access.
    MetaEntity ohneSatz(nullptr);
    EXPECT_THROW(ohneSatz.getWert("a"), SchluesselNichtDefiniertException);
}

TEST(MetaEntityTest, UnsetKeysShareOneEmptyValueAndSetKeysKeepTheLast) {
    MetaEntity container(&erlaubteSchluesselContainer());
    MetaEntity vordruck(&erlaubteSchluesselVordruck());
    // Equal addresses prove that both stores answer with the same object, even though their key
    // sets differ.
    EXPECT_EQ(&container.getWert("Name"), &vordruck.getWert("Name"));

    container.setWert("Name", std::string("erst"));
    container.setWert("Name", std::string("zweit"));
    EXPECT_EQ(boost::any_cast<std::string>(container.getWert("Name")), "zweit");

    // Setting an empty value still creates a slot of its own: it reads as empty like an unset key,
    // but its address is no longer the shared one.
    container.setWert("PfadName", boost::any());
    EXPECT_TRUE(container.getWert("PfadName").empty());
    EXPECT_NE(&container.getWert("PfadName"), &vordruck.getWert("Name"));
    EXPECT_EQ(container.getName(), "MetaEntity");
}

TEST(MetaEntityTest, AKeyLookedUpInOneStoreSetsTheSameValueInAnotherOfItsClass) {
    const MetaEntity erster(&erlaubteSchluesselFeld());
    const std::string* name = erster.schluesselImSatz("Name");
    // The second text is put together at run time, so equal pointers show that the result depends
    // on the text and not on the string object passed in.
    EXPECT_EQ(name, erster.schluesselImSatz(std::string("Na") + "me"));
    EXPECT_THROW(erster.schluesselImSatz("MaxUSB"), SchluesselNichtDefiniertException);

    MetaEntity feld(&erlaubteSchluesselFeld());
    feld.setWert(name, std::string("Kz81"));
    // Setting by text and by pointer must reach the same slot, so each write replaces the one
    // before.
    feld.setWert("Name", std::string("Kz83"));
    EXPECT_EQ(boost::any_cast<std::string>(feld.getWert("Name")), "Kz83");
    feld.setWert(name, std::string("Kz86"));
    EXPECT_EQ(boost::any_cast<std::string>(feld.getWert("Name")), "Kz86");
    EXPECT_TRUE(feld.getWert("PfadName").empty());
}

TEST(MetaEntityTest, AValueStaysInPlaceWhileEveryOtherKeyIsSetAndInACopy) {
    MetaEntity feld(&erlaubteSchluesselFeld());
    feld.setWert("Name", std::string("Kz81"));
    const boost::any& name = feld.getWert("Name");
    // Fills the other 39 of the 40 places. If the vector had to grow on the way, the reference
    // name would dangle.
    for (const std::string& schluessel : erlaubteSchluesselFeld()) {
        if (schluessel != "Name") feld.setWert(schluessel, 1L);
    }
    EXPECT_EQ(&feld.getWert("Name"), &name);
    EXPECT_EQ(boost::any_cast<std::string>(name), "Kz81");

    MetaEntity einzeln(&erlaubteSchluesselFeld());
    einzeln.setWert("Name", std::string("Kz83"));
    // The source holds one value, but its copy needs room for all 40 keys, or kopierterName would
    // not survive the loop below.
    MetaEntity kopie(einzeln);
    const boost::any& kopierterName = kopie.getWert("Name");
    for (const std::string& schluessel : erlaubteSchluesselFeld()) {
        if (schluessel != "Name") kopie.setWert(schluessel, 2L);
    }
    EXPECT_EQ(&kopie.getWert("Name"), &kopierterName);
    EXPECT_EQ(boost::any_cast<std::string>(kopierterName), "Kz83");
    // Values set in the copy must not show up in its source.
    EXPECT_TRUE(einzeln.getWert("MaxZeile").empty());
}

}  // namespace
}  // namespace palvexrules_21_0
