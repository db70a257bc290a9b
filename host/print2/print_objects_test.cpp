#include <gtest/gtest.h>

#include "print2/base_object.h"
#include "print2/data_field.h"
#include "print2/format_conditional_assignment_predicate.h"
#include "print2/format_state.h"
#include "print2/iterator_attendant.h"
#include "print2/object_allocator.h"
#include "print2/print_util.h"
#include "print2/simply_typed_map.h"

namespace kivo::print2 {
namespace {

class Gezaehlt : public BaseObject {
public:
    explicit Gezaehlt(int& lebend) : lebend(lebend) { ++lebend; }
    ~Gezaehlt() override { --lebend; }
    int& lebend;
};

TEST(BaseObjectTest, IsDeletedWhenTheLastPointerReleasesIt) {
    int lebend = 0;
    {
        BaseIntrusivePtr<Gezaehlt> erster(new Gezaehlt(lebend));
        BaseIntrusivePtr<BaseObject> zweiter = erster;
        EXPECT_EQ(2, erster->getRefCount());
        erster.reset();
        EXPECT_EQ(1, lebend);
    }
    EXPECT_EQ(0, lebend);
    Gezaehlt aufDemStapel(lebend);
    EXPECT_EQ(0, aufDemStapel.getRefCount());
}

class ZaehlAllocator : public ObjectAllocator {
public:
    ZaehlAllocator(int& allocatoren, int& objekte) : allocatoren(allocatoren), objekte(objekte) { ++allocatoren; }
    ~ZaehlAllocator() override { --allocatoren; }
    BaseObject* createInstance() override { return new Gezaehlt(objekte); }
    int& allocatoren;
    int& objekte;
};

TEST(AllocatorRegistryTest, OwnsItsAllocatorsAndReplacesANameRegisteredAgain) {
    int allocatoren = 0;
    int objekte = 0;
    {
        AllocatorRegistry registry;
        registry.registerAllocator("AllocatorA", new ZaehlAllocator(allocatoren, objekte));
        registry.registerAllocator("AllocatorA", new ZaehlAllocator(allocatoren, objekte));
        EXPECT_EQ(1, allocatoren);
        BaseIntrusivePtr<BaseObject> objekt = registry.createObject("AllocatorA");
        EXPECT_EQ(1, objekte);
        EXPECT_FALSE(registry.createObject("AllocatorB"));
    }
    EXPECT_EQ(0, allocatoren);
    EXPECT_EQ(0, objekte);
}

TEST(SimplyTypedMapTest, TypedGettersAnswerOnlyForTheirType) {
    SimplyTypedMap map;
    map.setStringVariable("t", "text");
    map.setIntVariable("i", -3);
    map.setUnsignedVariable("u", 4u);
    std::string text = "alt";
    int zahl = 7;
    EXPECT_FALSE(map.getStringVariable("i", text));
    EXPECT_FALSE(map.getIntVariable("u", zahl));
    EXPECT_FALSE(map.getStringVariable("fehlt", text));
    EXPECT_EQ("alt", text);
    EXPECT_EQ(7, zahl);
    EXPECT_TRUE(map.getIntVariable("i", zahl));
    EXPECT_EQ(-3, zahl);
    map.setStringVariable("i", "jetzt Text");
    EXPECT_TRUE(map.getStringVariable("i", text));
    EXPECT_EQ("jetzt Text", text);
    EXPECT_TRUE(map.getAsText("u", text));
    EXPECT_EQ("4", text);
}

TEST(FormatStateTest, HoldsAGlobalAndALocalStoreAndServicesByName) {
    FormatState state;
    BaseIntrusivePtr<FormatStateVariables> global;
    BaseIntrusivePtr<FormatStateVariables> lokal;
    ASSERT_TRUE(state.getVariables(global, GUELTIGKEIT_GLOBAL));
    ASSERT_TRUE(state.getVariables(lokal, GUELTIGKEIT_LOKAL));
    EXPECT_NE(global.get(), lokal.get());
    BaseIntrusivePtr<FormatStateVariables> gefunden;
    state.findVariables(GUELTIGKEIT_LOKAL, gefunden);
    EXPECT_EQ(lokal.get(), gefunden.get());

    state.setVariables(GUELTIGKEIT_GLOBAL, BaseIntrusivePtr<FormatStateVariables>());
    EXPECT_FALSE(state.getVariables(global, 1) && global.get() == nullptr);
    BaseIntrusivePtr<FormatStateVariables> ohne;
    EXPECT_FALSE(state.getVariables(ohne, GUELTIGKEIT_GLOBAL));
    EXPECT_FALSE(state.getVariables(ohne, 3));

    BaseIntrusivePtr<BaseObject> service;
    EXPECT_FALSE(state.getService(DATA_SET_SERVICE_KIVO_DATA, service));
    state.setService("S", BaseIntrusivePtr<BaseObject>(new BaseObject()));
    EXPECT_TRUE(state.getService("S", service));
}

TEST(PropertyInfoIteratorTest, StartsBeforeTheFirstPropertyAndWalksThemInNameOrder) {
    AbstractDataItem item("Feld");
    item.setProperty("b", 2);
    item.setProperty("a", std::string("eins"));
    std::unique_ptr<PropertyInfoIterator> iterator(item.createPropertyIterator());
    std::string name;
    PropertyWert wert;
    ASSERT_TRUE(iterator->weiter());
    iterator->getProperty(name, wert);
    EXPECT_EQ("a", name);
    EXPECT_EQ("eins", std::get<std::string>(wert));
    ASSERT_TRUE(iterator->weiter());
    iterator->getProperty(name, wert);
    EXPECT_EQ(2, std::get<int>(wert));
    EXPECT_FALSE(iterator->weiter());
    EXPECT_FALSE(iterator->weiter());
    std::string text;
    EXPECT_TRUE(item.getPropertyWert("b", text));
    EXPECT_EQ("2", text);
    EXPECT_FALSE(item.getPropertyWert("c", text));
}

TEST(PrintUtilTest, SplitsAtEverySeparatorKeepingEmptyPieces) {
    struct Fall {
        std::string text;
        std::vector<std::string> teile;
    };
    const Fall faelle[] = {
        {"", {}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {",a,,", {"", "a", "", ""}},
    };
    for (const Fall& fall : faelle) {
        std::vector<std::string> teile;
        PrintUtil_splitStringX(fall.text, ",", teile);
        EXPECT_EQ(fall.teile, teile) << fall.text;
    }
    EXPECT_EQ("WARN  [datei.cpp:12] Text", PrintUtil_getLogString("WARN ", "/a/b/datei.cpp", 12, "Text"));
}

class Immer : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    bool evaluate(FormatState*, void*) override { return true; }
};

TEST(ConfigComponentTest, ComponentsAndConditionsKeepACopyOfTheirTemplateVariables) {
    SimplyTypedMap variablen;
    variablen.setStringVariable("exportModus", "MAPPING");
    variablen.setIntVariable("zahl", 2);
    IteratorAttendant attendant;
    attendant.setParameters(variablen);
    Immer bedingung;
    bedingung.setParameters(variablen);
    variablen.setStringVariable("exportModus", "DURCHREICHEN");

    std::string wert;
    EXPECT_TRUE(attendant.getParameters().getStringVariable("exportModus", wert));
    EXPECT_EQ("MAPPING", wert);
    EXPECT_EQ(0, attendant.getParameters().getRefCount());
    EXPECT_TRUE(bedingung.getParameter("exportModus", wert));
    EXPECT_EQ("MAPPING", wert);
    EXPECT_FALSE(bedingung.getParameter("zahl", wert));
    EXPECT_FALSE(bedingung.getParameter("fehlt", wert));
}

}  // namespace
}  // namespace kivo::print2
