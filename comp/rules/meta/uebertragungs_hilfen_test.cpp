/*
 * Pins down how occurrence lists are parsed, copied, compared and turned into maps. Failure cases
 * check the exception type, and partly the exact text, as well as what remains in the caller's
 * list. The identifiers are built by hand, so no data object or data kind is needed.
 */
#include "rules/meta/uebertragungs_hilfen.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "rules/meta/testing/zaehlender_identifier.h"

namespace palvexrules_21_0 {
namespace {

TEST(UebertragungsHilfen, OccurrenceListsReadNameAndIndices) {
    std::unique_ptr<IdentifierImpl> kz81(parseIdentifierKlammer("Kz81[1,1]"));
    EXPECT_EQ(kz81->getName(), "Kz81");
    EXPECT_EQ(kz81->getIndices(), (std::vector<int>{1, 1}));
    EXPECT_EQ(kz81->getUsb(), -2);
    EXPECT_EQ(kz81->getKontext(), "DEFAULT");

    std::vector<IdentifierImpl> werte;
    parseIdentifierKlammerWerte("A[1];B[2,-1]", werte);
    ASSERT_EQ(werte.size(), 2u);
    EXPECT_EQ(werte[1], IdentifierImpl("B", {2, -1}, -2));
    // An empty text means no elements, so the two read before remain.
    parseIdentifierKlammerWerte("", werte);
    EXPECT_EQ(werte.size(), 2u);

    // "x" is no number, "[]" leaves one empty index, and lexical_cast does not skip the leading
    // blank in " 1".
    for (const char* falsch : {"A[1,x]", "A[]", "A[ 1]"}) {
        std::vector<const IIdentifier*> liste;
        EXPECT_THROW(parseIdentifierKlammerListe(falsch, liste), boost::bad_lexical_cast) << falsch;
    }
    // The element read before the failure stays the caller's.
    std::vector<const IIdentifier*> liste;
    // The doubled semicolon yields an empty element without a bracket. That raises the form error,
    // not bad_lexical_cast, which is no runtime_error.
    EXPECT_THROW(parseIdentifierKlammerListe("A[1];;B[1]", liste), std::runtime_error);
    ASSERT_EQ(liste.size(), 1u);
    delete liste[0];
    try {
        std::unique_ptr<IdentifierImpl> ohne(parseIdentifierKlammer("Kz81"));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Das Feldvorkommen 'Kz81' hat nicht die Form Name[Indizes].");
    }
}

TEST(UebertragungsHilfen, CopiesWithOneIndexChangedAndHighestIndices) {
    const std::vector<IdentifierImpl> felder = {IdentifierImpl("A", {1, 1}, -2), IdentifierImpl("B", {2, 1}, -2)};
    IdentifierBesitz kopien;
    // Level 1 is the second index, so {1,1} turns into {1,5} and {2,1} into {2,5}.
    kopiereMitIndex(felder, 5, 1, kopien);
    ASSERT_EQ(kopien.liste().size(), 2u);
    EXPECT_EQ(kopien.liste()[0]->getIndices(), (std::vector<int>{1, 5}));
    EXPECT_EQ(kopien.liste()[1]->getIndices(), (std::vector<int>{2, 5}));
    // The source occurrences must stay unchanged, as only the copies are edited.
    EXPECT_EQ(felder[1].getIndices(), (std::vector<int>{2, 1}));
    // Both occurrences have two indices, so level 2 is the first one out of range.
    EXPECT_THROW(kopiereMitIndex(felder, 5, 2, kopien), std::runtime_error);

    EXPECT_EQ(hoechsterIndex(IdentifierImpl("A", {0, 0}, -2)), 1);
    EXPECT_EQ(hoechsterIndex(IdentifierImpl("A", {3, 7, 2}, -2)), 7);
    EXPECT_EQ(hoechsterIndex(IdentifierImpl("A", std::vector<int>{}, -2)), 1);
}

TEST(UebertragungsHilfen, EqualOccurrencesIgnoreTheirContext) {
    const ZaehlenderIdentifier a("A", {1, 2}, 1);
    // The set holds a pointer to another object of another class, so a hit can only come from
    // comparing content.
    const std::set<const IIdentifier*> menge = {&a};
    EXPECT_TRUE(enthaeltGleichenIdentifier(menge, IdentifierImpl("A", {1, 2}, 1)));
    EXPECT_FALSE(enthaeltGleichenIdentifier(menge, IdentifierImpl("A", {1, 2}, 2)));
    EXPECT_FALSE(enthaeltGleichenIdentifier(menge, IdentifierImpl("A", {1}, 1)));
}

TEST(UebertragungsHilfen, ValueParametersBecomeMapsByOccurrence) {
    const IdentifierImpl a1("A", {1}, 1);
    const IdentifierImpl a2("A", {1}, 1);
    const IdentifierImpl b("B", {1}, 1);
    // Three addresses but two distinct occurrences. Whether "x" or "y" survives depends on the
    // addresses of a1 and a2, so only the count and the key are tested.
    const IdentifierWerte gegeben = {{&a1, "x"}, {&a2, "y"}, {&b, "z"}};
    WerteMap werte;
    leseWerteParameter({boost::any(gegeben)}, 0, "Typ", werte);
    ASSERT_EQ(werte.size(), 2u);
    EXPECT_EQ(werte.count(IdentifierImpl("A", {1}, 1)), 1u);

    const IdentifierWerte mitNull = {{nullptr, "x"}};
    // Wrong type, null key and empty parameter must all end in the text handed in.
    for (const boost::any& falsch : {boost::any(std::string("x")), boost::any(mitNull), boost::any()}) {
        try {
            leseWerteParameter({falsch}, 0, "Typ", werte);
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Typ");
        }
    }
}

}  // namespace
}  // namespace palvexrules_21_0
