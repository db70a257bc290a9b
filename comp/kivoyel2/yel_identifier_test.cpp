/*
 * Tests how YELIdentifier is built, assigned, ordered, compared and cloned, how free functions
 * turn an identifier into path texts, and how getPfadName reads a field's path from the meta data.
 * The path functions take the engine's identifier interface, so they are fed a small
 * implementation of it that accepts index lists of any length. getPfadName is driven by fake meta
 * data whose boost::any answers lead it to success or to one of its error texts. The tests share
 * no state and may run in any order.
 */
#include "kivoyel2/yel_identifier.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>

#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_vordruck.h"

namespace kivo::yel2 {
namespace {

using Indizes = std::vector<int>;

TEST(YELIdentifierTest, DefaultsAndTheNullCopyAgree) {
    const YELIdentifier standard;
    // The cast gives the null its pointer type, so the constructor from an identifier pointer is
    // chosen; a null source yields the defaults instead of an error.
    const YELIdentifier ausNull(static_cast<const palvexrules_21_0::IIdentifier*>(nullptr));
    for (const YELIdentifier* id : {&standard, &ausNull}) {
        EXPECT_EQ(id->getName(), "");
        EXPECT_EQ(id->getIndices(), Indizes({1, 1}));
        EXPECT_EQ(id->getUsb(), -2);
        EXPECT_EQ(id->getKontext(), "DEFAULT");
    }
    EXPECT_EQ(YELIdentifier("/A/B").getIndices(), Indizes({1, 1}));
}

TEST(YELIdentifierTest, FewerThanTwoIndicesAreRefusedEverywhere) {
    const std::string text = "Es sind immer mindestens zwei Indizes anzugeben";
    // Empty and one entry are all the lengths below the minimum of two.
    for (const Indizes& indizes : {Indizes{}, Indizes{1}}) {
        try {
            YELIdentifier id("/A", indizes);
            // FAIL returns from the whole test, so after a missing exception the remaining checks
            // do not run.
            FAIL() << "keine Ausnahme";
        } catch (const std::invalid_argument& e) {
            // One side is a std::string, so the characters are compared, not the pointers.
            EXPECT_EQ(e.what(), text);
        }
        EXPECT_THROW(pruefeIndizes(indizes), std::invalid_argument);
        EXPECT_THROW(YELIdentifier("/A", indizes, 3, "K"), std::invalid_argument);
    }
    // A refused assignment leaves the target as it was.
    YELIdentifier ziel("/Z", {4, 5}, 6, "K");
    // The constructors refuse a single index, so the override supplies it. The base part still
    // holds the default {1, 1}; a throw therefore shows that the source is read through the
    // virtual getIndices().
    struct EinIndex : YELIdentifier {
        const std::vector<int>& getIndices() const override { return eins; }
        std::vector<int> eins{1};
    } kurz;
    // The cast selects the assignment from the interface; without it the copy assignment of
    // YELIdentifier, the nearer base, would be the better match.
    EXPECT_THROW(ziel = static_cast<const palvexrules_21_0::IIdentifier&>(kurz), std::invalid_argument);
    EXPECT_EQ(ziel, YELIdentifier("/Z", {4, 5}, 6, "K"));
    EXPECT_THROW(YELIdentifier{static_cast<const palvexrules_21_0::IIdentifier&>(kurz)}, std::invalid_argument);
}

TEST(YELIdentifierTest, OrdersByNameThenUsbThenIndicesThenContext) {
    struct Fall {
        YELIdentifier kleiner;
        YELIdentifier groesser;
    };
    // Most rows let a lower-ranked part point the other way. {1, 10} with usb 2 comes before {1,
    // 9} with usb 3, so usb outranks the indices. {1, 2} comes before {1, 2, 0}, as a prefix is
    // smaller, and before {1, 10}, as indices compare as numbers; as text "10" would come before
    // "2".
    const Fall faelle[] = {
        {YELIdentifier("/A/B", {9, 9}), YELIdentifier("/A/C", {1, 1})},
        {YELIdentifier("/A/B", {1, 10}, 2), YELIdentifier("/A/B", {1, 9}, 3)},
        {YELIdentifier("/A/B", {1, 2}), YELIdentifier("/A/B", {1, 2, 0})},
        {YELIdentifier("/A/B", {1, 2}), YELIdentifier("/A/B", {1, 10})},
        {YELIdentifier("/A/B", {1, 2}, -2, "A"), YELIdentifier("/A/B", {1, 2}, -2, "B")},
        {YELIdentifier("/A/B"), YELIdentifier("/A/B/C")},
    };
    for (const Fall& fall : faelle) {
        EXPECT_TRUE(fall.kleiner < fall.groesser) << fall.kleiner.getName();
        // The reverse must be false too: a comparison that is true both ways is no strict order
        // and would break sorted containers.
        EXPECT_FALSE(fall.groesser < fall.kleiner) << fall.kleiner.getName();
    }
    const YELIdentifier gleich("/A", {1, 2}, 3, "K");
    // Equal values must not be less than each other, or a std::set would not recognise duplicates.
    EXPECT_FALSE(gleich < YELIdentifier("/A", {1, 2}, 3, "K"));
}

TEST(YELIdentifierTest, EqualityComparesAllFourParts) {
    // Spells out the defaults, so the first comparison also shows that the constructor taking just
    // a name fills in the other three parts. The comparisons after it change one part at a time.
    const YELIdentifier basis("/A", {1, 1}, -2, "DEFAULT");
    EXPECT_EQ(basis, YELIdentifier("/A"));
    EXPECT_NE(basis, YELIdentifier("/A", {1, 1, 1}));
    EXPECT_NE(basis, YELIdentifier("/A", {1, 1}, 0));
    EXPECT_NE(basis, YELIdentifier("/A", {1, 1}, -2, "X"));
    EXPECT_NE(basis, YELIdentifier("/B"));
}

TEST(YELIdentifierTest, CloneIsEqualAndIndependent) {
    auto original = std::make_unique<YELIdentifier>("/A/Kz81", Indizes{1, 2, 3}, 4, "K");
    // clone() returns a raw pointer that the caller owns, so it goes straight into a unique_ptr.
    std::unique_ptr<palvexrules_21_0::IIdentifier> kopie(original->clone());
    EXPECT_EQ(*original, *kopie);
    *original = YELIdentifier("/B");
    // The source has been overwritten and is now destroyed. A clone sharing its name or index
    // vector would show "/B" or read freed memory below.
    original.reset();
    EXPECT_EQ(kopie->getName(), "/A/Kz81");
    EXPECT_EQ(kopie->getIndices(), Indizes({1, 2, 3}));
    // The copy is held through the interface but must still be a full YELIdentifier, not just its
    // base part.
    ASSERT_NE(dynamic_cast<YELIdentifier*>(kopie.get()), nullptr);
}

TEST(YELIdentifierTest, PrintBaseAnswersLikeTheEngineBase) {
    const YELIdentifier id("/A/B", {3, 4}, 5, "K");
    const kivo::plugin2::iface::IPrintIdentifier& druck = id;
    // Compares addresses: both bases must hand out the same string object, not equal copies.
    EXPECT_EQ(&druck.getName(), &id.getName());
    EXPECT_EQ(druck.getIndices(), Indizes({3, 4}));
    EXPECT_EQ(druck.getUsb(), 5);
    EXPECT_EQ(druck.getKontext(), "K");
    // Goes from the print base to the engine base of the same object; &id is converted to the
    // engine base for the comparison.
    EXPECT_EQ(dynamic_cast<const palvexrules_21_0::IIdentifier*>(&druck), &id);
}

// An identifier of any implementation, so the text forms can be given index
// lists a YELIdentifier refuses.
struct Roh : palvexrules_21_0::IIdentifier {
    // Stores the list unchecked. The default usb of -2 is the value for which the short key gets
    // no "@" part.
    Roh(std::string n, Indizes i, int u = -2) : name(std::move(n)), indices(std::move(i)), usb(u) {}
    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndices() const override { return indices; }
    int getUsb() const override { return usb; }
    const std::string& getKontext() const override { return kontext; }
    IIdentifier* clone() const override { return new Roh(*this); }
    std::string name;
    Indizes indices;
    int usb;
    std::string kontext = "DEFAULT";
};

TEST(YELIdentifierTest, PathTexts) {
    struct Fall {
        Roh id;
        std::string letzter, erster, indiziert, kurz;
    };
    // In the indexed path the last step takes the last index and an earlier step the index at its
    // own position, or "*" if that position is missing or holds the last index. Four steps with
    // {1, 1, 3} give [1], [1], [*], [3]; three steps with {1, 2, 3, 4} give [1], [2], [4]. The
    // short key joins last step, first index and last index, so {4} gives "4.4". The first step is
    // empty unless the path starts with a slash and has a second one.
    const Fall faelle[] = {
        {{"/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81", {1, 1, 3}},
         "Kz81", "Anmeldungssteuern",
         "/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[*]/Kz81[3]", "Kz81/1.3"},
        {{"/A/B/C", {1, 2, 3}}, "C", "A", "/A[1]/B[2]/C[3]", "C/1.3"},
        {{"/A/B/C/D", {5, 6}}, "D", "A", "/A[5]/B[*]/C[*]/D[6]", "D/5.6"},
        {{"/A/B/C", {1, 2, 3, 4}}, "C", "A", "/A[1]/B[2]/C[4]", "C/1.4"},
        {{"Kz81", {1, 1}}, "Kz81", "", "", "Kz81/1.1"},
        {{"/Anmeldungssteuern", {1, 1}}, "Anmeldungssteuern", "", "/Anmeldungssteuern[1]", "Anmeldungssteuern/1.1"},
        {{"/A/", {1, 2}}, "", "A", "/A[1]/[2]", "/1.2"},
        {{"x/A/B", {7, 8}}, "B", "", "/A[7]/B[8]", "B/7.8"},
        // Index lists that are too short are written with "*", never read past.
        {{"/A/B", {}}, "B", "A", "/A[*]/B[*]", "B/*.*"},
        {{"/A/B/C", {4}}, "C", "A", "/A[*]/B[*]/C[4]", "C/4.4"},
        {{"/A/Kz81", {1, 1, 3}, 7}, "Kz81", "A", "/A[1]/Kz81[3]", "Kz81/1.3@7"},
        {{"/A/Kz81", {1, 3}, INT_MIN}, "Kz81", "A", "/A[1]/Kz81[3]", "Kz81/1.3@-2"},
        {{"/A/Kz81", {-1, 3}, 0}, "Kz81", "A", "/A[-1]/Kz81[3]", "Kz81/-1.3@0"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.id.getName());
        EXPECT_EQ(letzterPfadschritt(fall.id), fall.letzter);
        EXPECT_EQ(ersterPfadschritt(fall.id), fall.erster);
        EXPECT_EQ(indizierterPfad(fall.id), fall.indiziert);
        EXPECT_EQ(kurzerFeldschluessel(fall.id), fall.kurz);
    }
}

// Meta data of a few fields: "MetaFeld" answers a field, null, or a value of
// the wrong type; every other question throws.
class FeldMeta : public palvexrules_21_0::IMetaFeld {
public:
    explicit FeldMeta(boost::any pfadName) : pfadName(std::move(pfadName)) {}
    const std::set<std::string>& getErlaubteSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return leer; }
    const boost::any& getWert(const std::string& key) const override {
        // Asking for a key other than the path name ends in an exception, so getPfadName cannot
        // come to depend on one unnoticed.
        if (key != "PfadName") throw std::runtime_error("Schluessel " + key);
        return pfadName;
    }
    const std::string& getKZ(unsigned long, unsigned long) const override { return leer; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSB(unsigned long, unsigned long) const override { return leer; }
    std::string getXPath(unsigned long, unsigned long) const override { return {}; }
    std::string konvertiereSteuernummer(const std::string& w, const palvexrules_21_0::DarstellungsInformation*, bool,
                                        const palvexrules_21_0::IDefdatenSteuernummer*) const override {
        return w;
    }

private:
    boost::any pfadName;
    std::set<std::string> schluessel;
    std::string leer;
};

// Answers by field name: "Kz81" has a proper path, "Zahl" a path of the wrong type, "Typ" is no
// field at all, and other names give a null field.
class DatenartMeta : public palvexrules_21_0::IMetaDatenartVZApp {
public:
    const std::set<std::string>& getErlaubteSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string&) const override { return leer; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override {
        // A wrong question is recorded as a failure of the running test, while the answer is still
        // given.
        EXPECT_EQ(key, "MetaFeld");
        EXPECT_EQ(parameter.size(), 1u);
        const std::string feld = boost::any_cast<std::string>(parameter.at(0));
        // boost::any keeps the exact static type. Without the cast it would hold a FeldMeta
        // pointer, and an any_cast to the interface pointer would fail.
        if (feld == "Kz81") return static_cast<const palvexrules_21_0::IMetaFeld*>(&kz81);
        if (feld == "Zahl") return static_cast<const palvexrules_21_0::IMetaFeld*>(&zahl);
        if (feld == "Typ") return 7;
        // This any is not empty: it holds a null pointer, a different case from an any without a
        // value.
        return static_cast<const palvexrules_21_0::IMetaFeld*>(nullptr);
    }
    const std::vector<palvexrules_21_0::MetaVordruck*>& getVordrucke() const override { return vordrucke; }
    const palvexrules_21_0::IMetaFeld* getMetaFeld(const std::string&) const override { return nullptr; }
    const palvexrules_21_0::IMetaRegel* getMetaRegel(const std::string&) const override { return nullptr; }

    FeldMeta kz81{std::string("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81")};
    // The field itself is found, and the type error shows when its path name, an int, is read as
    // text.
    FeldMeta zahl{42};

private:
    std::set<std::string> schluessel;
    std::string name;
    boost::any leer;
    std::vector<palvexrules_21_0::MetaVordruck*> vordrucke;
};

TEST(YELIdentifierTest, PathNameFromTheMetaData) {
    DatenartMeta meta;
    EXPECT_EQ(getPfadName("Kz81", &meta), "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81");
    struct Fall {
        std::string feld;
        std::string text;
    };
    const std::string keine = "Es liegen keine entsprechenden Meta-Informationen zum Feld ";
    // An unknown field gives an outer message with the cause appended. The format errors take
    // their ending from boost at run time, so its wording is not fixed here.
    const Fall faelle[] = {
        {"Kz99", keine + "\"Kz99\" vor: Meta-Informationen zum Feld \"Kz99\" koennen nicht geladen werden"},
        {"Zahl", "Meta-Informationen zum Feld \"Zahl\" liegen nicht im richtigen Format vor: " +
                     std::string(boost::bad_any_cast().what())},
        {"Typ", "Meta-Informationen zum Feld \"Typ\" liegen nicht im richtigen Format vor: " +
                    std::string(boost::bad_any_cast().what())},
    };
    for (const Fall& fall : faelle) {
        try {
            getPfadName(fall.feld, &meta);
            // Unlike FAIL this does not return, so the remaining rows are still tried.
            ADD_FAILURE() << fall.feld;
        } catch (const std::runtime_error& e) {
            // boost::bad_any_cast is no std::runtime_error, so reaching this line shows that
            // getPfadName has translated it.
            EXPECT_EQ(e.what(), fall.text);
        }
    }
}

}  // namespace
}  // namespace kivo::yel2
