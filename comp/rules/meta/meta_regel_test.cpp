/*
 * Checks how a rule fills its open identifier levels, which parameters it refuses with which text,
 * and what its keys return. Rules are built without a data kind, so no error field is looked up,
 * and answers are turned into values before they are compared.
 */
#include "rules/meta/meta_regel.h"

#include <gtest/gtest.h>

#include <memory>

#include "rules/engine/exceptions.h"
#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {
namespace {

// The rule takes over the identifiers passed in and deletes them in its destructor, so callers may
// create them with new inside the braces.
std::unique_ptr<MetaRegel> regelMit(std::set<const IIdentifier*> referenziert) {
    return std::make_unique<MetaRegel>(nullptr, "Kz81_Regel", "/Anmeldungssteuern/Kz81_Regel", nullptr,
                                       "110085037", "Text", "Fehler", boost::any(), referenziert, "");
}

// Comparing the pointers themselves would compare addresses, so each identifier is copied into a
// value set. The originals belong to the receiver of the answer and are deleted here.
std::set<IdentifierImpl> alsWerte(const boost::any& antwort) {
    std::set<IdentifierImpl> werte;
    for (const IIdentifier* id : boost::any_cast<std::set<const IIdentifier*>>(antwort)) {
        werte.insert(IdentifierImpl(id->getName(), id->getIndices(), id->getUsb()));
        delete id;
    }
    return werte;
}

TEST(MetaRegelTest, OpenLevelsAreFilledFromTheParameter) {
    auto regel = regelMit({new IdentifierImpl("Kz81", {1, -1}, -1), new IdentifierImpl("Kz83", {1, 2}, 0)});
    IdentifierImpl parameter("Kz81", {1, 3}, 2);
    // The cast is needed because the any must hold a const IIdentifier*; an IdentifierImpl* would
    // be refused as a wrong type.
    const auto ergebnis = alsWerte(regel->getWertParams(
        "ReferenzierteFeldIdentifier", {static_cast<const IIdentifier*>(&parameter)}));
    EXPECT_EQ(ergebnis, (std::set<IdentifierImpl>{IdentifierImpl("Kz81", {1, 3}, 2),
                                                   IdentifierImpl("Kz83", {1, 2}, 0)}));
}

TEST(MetaRegelTest, ReferencedIdentifiersRefuseBadParameters) {
    auto regel = regelMit({new IdentifierImpl("Kz81", {1, -1}, -1)});
    IdentifierImpl kurz("Kz81", {1}, 2);
    IdentifierImpl ohneUsb("Kz81", {1, 3}, -2);
    // With another field name the level count check is skipped, so the error arises only at the
    // second level, which is open and has no index here.
    IdentifierImpl anderesFeld("Kz83", {}, 2);
    struct Fall {
        std::vector<boost::any> parameter;
        const char* text;
    };
    const Fall faelle[] = {
        {{static_cast<const IIdentifier*>(&kurz)}, "Index des Parameter passt nicht zu den referenzierten Feldern."},
        {{static_cast<const IIdentifier*>(&ohneUsb)}, "USB des Parameter passt nicht zu den referenzierten Feldern."},
        // An open level the parameter of another field cannot fill.
        {{static_cast<const IIdentifier*>(&anderesFeld)}, "Index des Parameter passt nicht zu den referenzierten Feldern."},
        {{}, "Anzahl der Parameter muss 1 sein"},
        {{boost::any(), boost::any()}, "Anzahl der Parameter muss 1 sein"},
        {{std::string("Kz81")}, "Falscher Datentyp fuer Parameter (erwartet: IIdentifer.)"},
    };
    for (const Fall& fall : faelle) {
        try {
            regel->getWertParams("ReferenzierteFeldIdentifier", fall.parameter);
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << fall.text;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), fall.text);
        }
    }
}

TEST(MetaRegelTest, KeysOfARule) {
    auto regel = regelMit({});
    EXPECT_EQ(regel->getName(), "Kz81_Regel");
    EXPECT_EQ(boost::any_cast<std::string>(regel->getWertParams("Fehlercode", {})), "110085037");
    // An allowed key without a stored value gives an empty any; the constructor keeps the
    // identifiers in a member, not under this key.
    EXPECT_TRUE(regel->getWert("RefIdentifier").empty());
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(regel->getWert("Fehlerfeld")), nullptr);
    EXPECT_THROW(regel->getReferenzierteFelder(), boost::bad_any_cast);
    // MaxIndex is a container key and missing from the rule table, so it is refused instead of
    // answered with an empty any.
    EXPECT_THROW(regel->getWert("MaxIndex"), SchluesselNichtDefiniertException);
}

}  // namespace
}  // namespace palvexrules_21_0
