/*
 * Pins down how containers and form pages expose their data by key: which limits read as empty,
 * which keys are refused, and how child lists are published. The two classes differ on the last
 * point, and the tests hold both sides: a container publishes copies of its lists, a form page
 * publishes pointers to its live ones.
 */
#include "rules/meta/meta_container.h"

#include <gtest/gtest.h>

#include "rules/engine/exceptions.h"
#include "rules/meta/meta_vordruck.h"

namespace palvexrules_21_0 {
namespace {

TEST(MetaContainerTest, LimitsOfZeroAndMinusOneStoreNoValue) {
    MetaContainer ohne("Steuerfall", "/Anmeldungssteuern/Steuerfall", 0, -1);
    EXPECT_TRUE(ohne.getWert("MaxIndex").empty());
    EXPECT_TRUE(ohne.getWert("MaxUSB").empty());

    MetaContainer mit("Steuerfall", "/Anmeldungssteuern/Steuerfall", 1, 3);
    // The constructor parameter is a long, so the literal 1 is stored as long and a cast to int
    // would throw.
    EXPECT_EQ(boost::any_cast<long>(mit.getWert("MaxIndex")), 1);
    EXPECT_EQ(boost::any_cast<long>(mit.getWert("MaxUSB")), 3);
    EXPECT_EQ(mit.getName(), "Steuerfall");
    EXPECT_EQ(boost::any_cast<std::string>(mit.getWert("PfadName")), "/Anmeldungssteuern/Steuerfall");

    // A fresh container holds a null field pointer: a value, not an empty one.
    const boost::any& usbFeld = mit.getWert("USBIndexFeld");
    ASSERT_FALSE(usbFeld.empty());
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(usbFeld), nullptr);
    // Keys are case-sensitive: the container knows "MaxUSB", while the form page below uses
    // "MaxUsb".
    EXPECT_THROW(mit.getWert("MaxUsb"), SchluesselNichtDefiniertException);
}

TEST(MetaContainerTest, ListsArePublishedAsSnapshots) {
    MetaContainer oben("Anmeldungssteuern", "/Anmeldungssteuern", 1, -1);
    MetaContainer unten("Steuerfall", "/Anmeldungssteuern/Steuerfall", 1, -1);
    EXPECT_TRUE(oben.getWert("ContainerListe").empty());

    oben.addContainer(&unten);
    oben.setzeListen();
    // Added after publishing, so the member list holds two entries while the published copy must
    // still hold one.
    oben.addContainer(&unten);
    const auto& liste =
        boost::any_cast<const std::vector<const IMetaContainer*>&>(oben.getWert("ContainerListe"));
    EXPECT_EQ(liste, std::vector<const IMetaContainer*>{&unten});
    // Empty lists count as values once published; a key still without a value would make these
    // reference casts throw.
    EXPECT_TRUE(boost::any_cast<const std::vector<const IMetaFeld*>&>(oben.getWert("FelderListe")).empty());
    EXPECT_TRUE(boost::any_cast<const std::vector<const IMetaRegel*>&>(oben.getWert("RegelListe")).empty());
}

TEST(MetaVordruckTest, KeysAndListsOfAFormPage) {
    MetaVordruck seite("Anmeldungssteuern", 1, boost::any());
    EXPECT_EQ(seite.getName(), "Anmeldungssteuern");
    EXPECT_EQ(boost::any_cast<long>(seite.getWert("MaxAnzahl")), 1);
    EXPECT_TRUE(seite.getWert("MaxUsb").empty());
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(seite.getWert("USBIndexFeld")), nullptr);
    EXPECT_THROW(seite.getWert("MaxIndex"), SchluesselNichtDefiniertException);

    // The list keys point at the members and so follow later additions.
    seite.setzeListen();
    // Only the length of the list is checked, so a null field is enough.
    seite.addFeld(nullptr);
    const auto* felder = boost::any_cast<std::vector<const IMetaFeld*>*>(seite.getWert("Felder"));
    ASSERT_NE(felder, nullptr);
    EXPECT_EQ(felder->size(), 1u);
    EXPECT_EQ(&seite.getFelder(), felder);
    EXPECT_TRUE(seite.getRegeln().empty());

    // The suffix makes the stored value a long; an any holding the int 5 would fail the cast
    // below.
    MetaVordruck mitUsb("Anlage", 3, 5L);
    EXPECT_EQ(boost::any_cast<long>(mitUsb.getWert("MaxUsb")), 5);
}

}  // namespace
}  // namespace palvexrules_21_0
