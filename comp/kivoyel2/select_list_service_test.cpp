#include "kivoyel2/select_list_service.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/testing/auswahl_meta_daten.h"
#include "kivoyel2/testing/aufzeichnender_validator.h"
#include "kivoyel2/testing/protokoll_logger.h"
#include "plugin2/iface/handle.h"

namespace kivo::yel2 {
namespace {

using testing::AuswahlMetaDaten;

const std::string KOPF =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
    "<KivoGetAuswahlListen xmlns=\"http://www.kivo.invalid/KivoXML/1.0/KivoGetAuswahlListen\">";
const std::string FUSS = "\r\n</KivoGetAuswahlListen>";
const std::string KEINE_DATEN = "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.";

// One AuswahlListe as the document lays it out.
std::string liste(const std::string& name, const std::vector<std::string>& werte) {
    std::string text = "\r\n\t<AuswahlListe>\r\n\t\t<Feldkennung>" + name + "</Feldkennung>";
    for (const std::string& wert : werte) {
        text += wert.empty() ? "\r\n\t\t<ListenElement/>" : "\r\n\t\t<ListenElement>" + wert + "</ListenElement>";
    }
    return text + "\r\n\t</AuswahlListe>";
}

class MerkHandle : public plugin2::iface::IHandle {
public:
    explicit MerkHandle(bool& geloescht) : geloescht(geloescht) {}
    ~MerkHandle() override { geloescht = true; }

private:
    bool& geloescht;
};

struct Umgebung {
    AuswahlMetaDaten meta;
    testing::AufzeichnenderValidator validator{&meta};
    testing::ProtokollLogger logger;
    bool handleGeloescht = false;

    int frage(const std::string& feld, std::string& ergebnis) {
        SelectListService service(&validator, &logger, new MerkHandle(handleGeloescht));
        return service.getSelectList(feld, ergebnis);
    }
};

TEST(SelectListService, AllListsInByteOrderOfTheirNamesFirstListWinning) {
    Umgebung u;
    u.meta.offeneEnumeration("Zweig", {"b&1", "<2>"});
    u.meta.neuesFeld("Kz81", "/Pfad/Kz81").werte["Feldtyp"] = std::string("Zahl");
    u.meta.neuesFeld("Art", "/Pfad/Art").werte["Feldtyp"] = std::string("Enumeration");
    u.meta.neuerVordruck("Vordruck 2");
    u.meta.offeneEnumeration("Land", {"DE", ""});
    u.meta.offeneEnumeration("Zweig", {"spaeter"});
    u.meta.offeneEnumeration("Zweig2", {});

    std::string ergebnis;
    EXPECT_EQ(u.frage("", ergebnis), 0);
    EXPECT_EQ(ergebnis, KOPF + liste("Land", {"DE", ""}) + liste("Zweig", {"b&amp;1", "&lt;2&gt;"}) +
                            liste("Zweig2", {}) + FUSS);
}

TEST(SelectListService, PathNamesIdentifyTheFieldsWhenNamesAreNotUnique) {
    Umgebung u;
    u.meta.werte["Feldnamen_Eindeutig"] = false;
    u.meta.offeneEnumeration("Zeitraum", {"01"});

    std::string ergebnis;
    EXPECT_EQ(u.frage("", ergebnis), 0);
    EXPECT_EQ(ergebnis, KOPF + liste("/Pfad/Zeitraum", {"01"}) + FUSS);
}

TEST(SelectListService, ANamelessFieldEndsTheRequestAfterWritingTheEarlierLists) {
    Umgebung u;
    u.meta.offeneEnumeration("Zeitraum", {"01"});
    u.meta.neuesFeld("", "");
    u.meta.offeneEnumeration("Land", {"DE"});

    std::string ergebnis;
    EXPECT_EQ(u.frage("", ergebnis), 610001032);
    EXPECT_EQ(ergebnis, KOPF + liste("Zeitraum", {"01"}) + FUSS);
    EXPECT_EQ(u.logger.zeilenVon("error"), std::vector<std::string>{"Keine Informationen zu Feld Feldkennung gefunden."});
}

TEST(SelectListService, NamedFieldGetsItsListUnderTheNameAsGiven) {
    Umgebung u;
    u.meta.offeneEnumeration("Land", {"DE", "AT"});
    u.meta.offeneEnumeration("Leer", {});

    std::string ergebnis;
    EXPECT_EQ(u.frage("/Pfad/Land", ergebnis), 0);
    EXPECT_EQ(ergebnis, KOPF + liste("/Pfad/Land", {"DE", "AT"}) + FUSS);

    std::string leer;
    EXPECT_EQ(u.frage("Leer", leer), 0);
    EXPECT_EQ(leer, KOPF + liste("Leer", {}) + FUSS);
}

TEST(SelectListService, NothingToReturnGives610001008WithoutADocument) {
    struct Fall {
        const char* feld;
        const char* infoZeile;
    };
    const Fall faelle[] = {
        {"", KEINE_DATEN.c_str()},
        {"Art", KEINE_DATEN.c_str()},
        {"XYZ", "Keine Informationen zu Feld XYZ gefunden."},
    };
    for (const Fall& fall : faelle) {
        Umgebung u;
        u.meta.neuesFeld("Art", "/Pfad/Art").werte["Feldtyp"] = std::string("Enumeration");
        std::string ergebnis;
        EXPECT_EQ(u.frage(fall.feld, ergebnis), 610001008) << fall.feld;
        EXPECT_EQ(ergebnis, "") << fall.feld;
        EXPECT_EQ(u.logger.zeilenVon("info"), std::vector<std::string>{fall.infoZeile}) << fall.feld;
        EXPECT_TRUE(u.logger.zeilenVon("traceMethodLeave").empty()) << fall.feld;
    }
}

TEST(SelectListService, AMetaValueOfTheWrongTypeIsAnInternalErrorThatLeavesTheCallersText) {
    Umgebung u;
    u.meta.offeneEnumeration("Land", {"DE"});
    u.meta.neuesFeld("Kaputt", "/Pfad/Kaputt").werte["Feldtyp"] = 7;

    std::string ergebnis = "vorher";
    EXPECT_EQ(u.frage("", ergebnis), 610001032);
    EXPECT_EQ(ergebnis, "vorher");
    ASSERT_EQ(u.logger.zeilenVon("error").size(), 1u);
    EXPECT_EQ(u.logger.zeilenVon("error")[0].rfind("FEHLER: ", 0), 0u);
}

TEST(SelectListService, TracesItsLifeAndDeletesItsHandle) {
    Umgebung u;
    u.meta.offeneEnumeration("Land", {"DE"});
    bool geloescht = false;
    auto* handle = new MerkHandle(geloescht);
    {
        SelectListService service(&u.validator, &u.logger, handle);
        EXPECT_TRUE(service.isValid());
        EXPECT_EQ(service.getContext(), handle);
        EXPECT_EQ(service.getContextConst(), handle);
        std::string ergebnis;
        EXPECT_EQ(service.getSelectList("Land", ergebnis), 0);
    }
    EXPECT_TRUE(geloescht);
    EXPECT_EQ(u.logger.zeilen, (std::vector<std::string>{
                                   "traceConstructorEnter: kivo::yel2::SelectListService::SelectListService",
                                   "traceConstructorLeave: kivo::yel2::SelectListService::SelectListService",
                                   "traceMethodEnter: kivo::yel2::SelectListService::getSelectList",
                                   "traceMethodLeave: kivo::yel2::SelectListService::getSelectList",
                                   "traceDestructorEnter: kivo::yel2::SelectListService::~SelectListService",
                                   "traceDestructorLeave: kivo::yel2::SelectListService::~SelectListService",
                               }));
}

TEST(SelectListService, WorksWithoutALogger) {
    Umgebung u;
    u.meta.offeneEnumeration("Land", {"DE"});
    bool geloescht = false;
    SelectListService service(&u.validator, nullptr, new MerkHandle(geloescht));
    std::string ergebnis;
    EXPECT_EQ(service.getSelectList("", ergebnis), 0);
    EXPECT_EQ(ergebnis, KOPF + liste("Land", {"DE"}) + FUSS);
    std::string nichts;
    EXPECT_EQ(service.getSelectList("XYZ", nichts), 610001008);
}

}  // namespace
}  // namespace kivo::yel2
