/*
 * Tests the ownership of identifiers in a finished mapping, the end-entry rule of target arrays,
 * and the parsing of a definition's texts including malformed ones. Deletions are observed through
 * a counter shared by the counting identifiers, and parse failures through the type of exception.
 */
#include "rules/meta/zuordnungsdefinition.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "rules/engine/exceptions.h"
#include "rules/meta/meta_zuordnung.h"
#include "rules/meta/testing/zaehlender_identifier.h"
#include "rules/meta/uebertragungs_hilfen.h"

namespace palvexrules_21_0 {
namespace {

TEST(MetaZuordnung, HoldsItsFourKeysAndDeletesItsIdentifiers) {
    // The counter is static state shared by all counting identifiers, so it is reset before the
    // first one is made.
    ZaehlenderIdentifier::geloescht() = 0;
    {
        IdentifierBesitz quelle;
        quelle.add(new ZaehlenderIdentifier("A", {1}, -2));
        quelle.add(new ZaehlenderIdentifier("B", {1}, -2));
        IdentifierBesitz ziele;
        ziele.add(new ZaehlenderIdentifier("T", {1}, -2));
        ZieleinheitBesitz ziel;
        ziel.add(ziele, "5");
        std::unique_ptr<const IMetaZuordnung> zuordnung(erzeugeZuordnung(quelle, ziel, true, 3));
        EXPECT_EQ(zuordnung->getName(), "MetaEntity");
        EXPECT_EQ(zuordnung->getErlaubteSchluessel(),
                  (std::set<std::string>{"Quelleinheit", "Zieleinheit", "BenutzerEntscheidet",
                                         "GruppenIDFuerNaechsteFreie"}));
        EXPECT_EQ(getQuelleinheit(*zuordnung).size(), 2u);
        EXPECT_EQ(getZieleinheit(*zuordnung).front().second, "5");
        EXPECT_TRUE(boost::any_cast<bool>(zuordnung->getWert("BenutzerEntscheidet")));
        EXPECT_EQ(boost::any_cast<long>(zuordnung->getWert("GruppenIDFuerNaechsteFreie")), 3);
        // "Name" is not among the four allowed keys, so asking for it must throw rather than give
        // an empty value.
        EXPECT_THROW(zuordnung->getWert("Name"), SchluesselNichtDefiniertException);
        // Nothing may be deleted while the mapping still lives.
        EXPECT_EQ(ZaehlenderIdentifier::geloescht(), 0);
    }
    // Two source identifiers and one target make three. A higher count would mean a double delete,
    // a lower one a leak.
    EXPECT_EQ(ZaehlenderIdentifier::geloescht(), 3);
}

TEST(Zuordnungsdefinition, TargetEntriesAndSidesStopAtTheEndEntry) {
    const ZuordnungsWert wert("Kz81[1,-1];Kz83[1,-1]", Konvertierung(RUNDEN), true, false);
    ASSERT_EQ(wert.zielfelder.size(), 2u);
    // Parsing keeps the -1 as an ordinary index value; the query's target index is not filled in
    // at this stage.
    EXPECT_EQ(wert.zielfelder[1], IdentifierImpl("Kz83", {1, -1}, -2));
    EXPECT_TRUE(wert.gueltig);
    const ZuordnungsWert ende;
    EXPECT_FALSE(ende.gueltig);
    EXPECT_EQ(ende.konvertierung.getArt(), NONE);

    const ZuordnungsWert nurEnde[] = {ZuordnungsWert()};
    EXPECT_TRUE(ZieleinheitDefinition(nurEnde, false).zuordnungsWerte.empty());
    EXPECT_TRUE(ZieleinheitDefinition(nullptr, true).zuordnungsWerte.empty());
    // The fourth entry is valid but lies behind the end entry, so only the first two may be
    // copied.
    const ZuordnungsWert zwei[] = {wert, wert, ZuordnungsWert(), wert};
    EXPECT_EQ(ZieleinheitDefinition(zwei, true).zuordnungsWerte.size(), 2u);
}

TEST(Zuordnungsdefinition, ParsesItsUnitsAndFreesThemAlsoWhenATextIsMalformed) {
    const char* const einheiten[] = {"A[1,1];B[1,1]", "C[2]", nullptr};
    // The null variant array is allowed here because the variant count is 0, although the unit
    // count is 2.
    const Zuordnungsdefinition ohneVarianten(7, einheiten, nullptr, "T[1,1]", 0, 2, nullptr, false,
                                             {0, 1}, {1, 0});
    EXPECT_TRUE(ohneVarianten.getZielvarianten().empty());
    ASSERT_EQ(ohneVarianten.getQuelleinheiten().size(), 2u);
    EXPECT_EQ(ohneVarianten.getQuelleinheiten()[0][1]->getName(), "B");
    EXPECT_EQ(ohneVarianten.getBenoetigteZielfelder().size(), 1u);

    // The first unit parses before the second fails, so the constructor has an identifier to free
    // when it throws.
    const char* const kaputt[] = {"A[1,1]", "C[x]", nullptr};
    const std::vector<int> nullen = {0, 0};
    auto baue = [&](const char* const* texte, const char* benoetigt) {
        Zuordnungsdefinition(7, texte, nullptr, benoetigt, 0, 2, nullptr, false, nullen, nullen);
    };
    EXPECT_THROW(baue(kaputt, ""), boost::bad_lexical_cast);
    // Here both units parse and the failure comes from the required target fields, which are
    // parsed last. The missing brackets are reported by another exception type than the
    // non-numeric index above.
    EXPECT_THROW(baue(einheiten, "T"), std::runtime_error);
}

}  // namespace
}  // namespace palvexrules_21_0
