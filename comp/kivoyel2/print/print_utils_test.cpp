// Obtaining the page template: the setting "test.druckvorlage" as XML text,
// as a file path or as anything else, and the embedded block.

#include "kivoyel2/print/print_utils.h"

#include <zlib.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/print/testing/aufzeichnende_engine.h"
#include "kivoyel2/print/testing/host_objekte_fuer_druck.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/host_doubles.h"

namespace kivo::yel2 {
namespace {

using testing::AufzeichnenderHostLogger;
using testing::MapEinstellungen;
using testing::ScopedTestDateisystem;
using Aufruf = AufzeichnenderHostLogger::Aufruf;

const std::string EINGEBETTET = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><kivoprint template=\"M\xE4rz\"/>";

// A block as the build makes it: stream, identification text, zero byte.
std::vector<unsigned char> block(const std::string& text) {
    uLongf laenge = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> bytes(laenge);
    compress2(bytes.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()), text.size(), 9);
    bytes.resize(laenge);
    const std::string kennung =
        "@(#)DruckVorlage|" + std::to_string(laenge) + "|" + std::to_string(text.size()) + "|test.xml";
    bytes.insert(bytes.end(), kennung.begin(), kennung.end());
    bytes.push_back(0);
    return bytes;
}

const Aufruf FEHLER_EINSTELLUNG{"error", "Die Einstellung \"test.druckvorlage\" konnte nicht ausgelesen werden", "", 0, 0};
const Aufruf FEHLER_DATEI{"error", "Die Datei aus der Einstellung \"test.druckvorlage\" konnte nicht gelesen werden", "", 0, 0};
const Aufruf FEHLER_OBJEKT{"error",
                           "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden", "", 0, 0};
const Aufruf HINWEIS_DATEIPFAD{"reportText",
                               "Die Einstellung \"test.druckvorlage\" enthaelt keine XML-Praeambel. "
                               "Interpretiere sie als Dateipfad.",
                               "", 99, 99};
const Aufruf HINWEIS_EXTERN{"reportText", "kivo::yel2::PrintUtils::getPageDescription",
                            "Externe Druckvorlage aus Einstellung \"test.druckvorlage\" verwendet", 99, 99};

TEST(PrintUtilsGetPageDescription, ChoosesTheTemplateByTheSetting) {
    const std::string extern_ = "Kopf\n<?xml version=\"1.0\"?><kivoprint/>";
    const struct Fall {
        const char* name;
        std::optional<std::string> einstellung;  // none: the key is absent
        bool fabrik;
        bool errorAn;
        std::string text;
        std::vector<Aufruf> zeilen;
        std::vector<std::string> pfade;  // paths handed to file-system objects
    } faelle[] = {
        {"XML text anywhere in the setting", extern_, true, true, extern_, {HINWEIS_EXTERN}, {}},
        {"setting absent", std::nullopt, true, true, EINGEBETTET, {FEHLER_EINSTELLUNG}, {""}},
        {"setting absent, error level off", std::nullopt, true, false, EINGEBETTET, {}, {""}},
        {"existing file", std::string("/vorlagen/a.xml"), true, true, "<?xml?><datei/>",
         {HINWEIS_DATEIPFAD, HINWEIS_EXTERN}, {"/vorlagen/a.xml"}},
        {"file that cannot be read", std::string("/vorlagen/kaputt.xml"), true, true, "<?xml?><halb",
         {HINWEIS_DATEIPFAD, FEHLER_DATEI, HINWEIS_EXTERN}, {"/vorlagen/kaputt.xml"}},
        {"file that cannot be read and leaves nothing", std::string("/vorlagen/leer.xml"), true, true, EINGEBETTET,
         {HINWEIS_DATEIPFAD, FEHLER_DATEI}, {"/vorlagen/leer.xml"}},
        {"neither XML nor a file: handed on", std::string("/gibt/es/nicht"), true, true, "/gibt/es/nicht",
         {HINWEIS_EXTERN}, {"/gibt/es/nicht"}},
        {"no file-system object", std::string("/vorlagen/a.xml"), false, true, "/vorlagen/a.xml",
         {FEHLER_OBJEKT, HINWEIS_EXTERN}, {}},
        {"no file-system object, setting absent", std::nullopt, false, true, EINGEBETTET,
         {FEHLER_EINSTELLUNG, FEHLER_OBJEKT}, {}},
    };
    const std::vector<unsigned char> eingebettet = block(EINGEBETTET);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ScopedTestDateisystem dateisystem(fall.fabrik);
        dateisystem->dateien["/vorlagen/a.xml"] = "<?xml?><datei/>";
        dateisystem->unlesbar["/vorlagen/kaputt.xml"] = "<?xml?><halb";
        dateisystem->unlesbar["/vorlagen/leer.xml"] = "";
        MapEinstellungen einstellungen;
        if (fall.einstellung) {
            einstellungen = MapEinstellungen({{"test.druckvorlage", *fall.einstellung}});
        }
        AufzeichnenderHostLogger logger;
        logger.errorAn = fall.errorAn;
        std::string text = "alter Inhalt";

        EXPECT_TRUE(PrintUtils::getPageDescription(eingebettet.data(), eingebettet.size(), EINGEBETTET.size(), text,
                                                   &einstellungen, &logger));
        EXPECT_EQ(text, fall.text);
        EXPECT_EQ(logger.ohneFragen(), fall.zeilen);
        EXPECT_EQ(dateisystem->pfade, fall.pfade);
        EXPECT_EQ(dateisystem->geloescht, dateisystem->erzeugt);
    }
}

TEST(PrintUtilsGetPageDescription, WithoutSettingsInflatesTheBlockSilently) {
    ScopedTestDateisystem dateisystem;
    const std::vector<unsigned char> eingebettet = block(EINGEBETTET);
    AufzeichnenderHostLogger logger;
    std::string text = "alter Inhalt";
    EXPECT_TRUE(PrintUtils::getPageDescription(eingebettet.data(), eingebettet.size(), EINGEBETTET.size(), text,
                                               nullptr, &logger));
    EXPECT_EQ(text, EINGEBETTET);
    EXPECT_TRUE(logger.aufrufe.empty());
    EXPECT_EQ(dateisystem->erzeugt, 0);

    // Without a logger either.
    EXPECT_TRUE(PrintUtils::getPageDescription(eingebettet.data(), eingebettet.size(), EINGEBETTET.size(), text,
                                               nullptr, nullptr));
    EXPECT_EQ(text, EINGEBETTET);
}

TEST(PrintUtilsGetPageDescription, ACorruptBlockAnswersFalseAndKeepsTheSize) {
    std::vector<unsigned char> kaputt = block(EINGEBETTET);
    kaputt[kaputt.size() / 3] ^= 0xFF;
    const std::vector<unsigned char> kurz(kaputt.begin(), kaputt.begin() + 6);
    const std::vector<unsigned char> heil = block(EINGEBETTET);
    const struct {
        const char* name;
        const std::vector<unsigned char>& bytes;
        std::uint32_t groesse;
    } faelle[] = {
        {"damaged stream", kaputt, static_cast<std::uint32_t>(EINGEBETTET.size())},
        {"cut stream", kurz, static_cast<std::uint32_t>(EINGEBETTET.size())},
        {"size too small", heil, static_cast<std::uint32_t>(EINGEBETTET.size() - 1)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        AufzeichnenderHostLogger logger;
        std::string text;
        EXPECT_FALSE(PrintUtils::getPageDescription(fall.bytes.data(), fall.bytes.size(), fall.groesse, text,
                                                    nullptr, &logger));
        EXPECT_EQ(text.size(), fall.groesse);
        EXPECT_TRUE(logger.aufrufe.empty());
    }
}

using testing::AufzeichnendeEngine;

const Aufruf BEGINN{"reportText", "kivo::yel2::PrintUtils::doPrinting", "Beginn PDF-Erstellung", 99, 99};
const Aufruf ENDE{"reportText", "kivo::yel2::PrintUtils::doPrinting", "Ende PDF-Erstellung: Kein Fehler", 99, 99};

TEST(PrintUtilsDoPrinting, OneCreationPerBlockUntilTheFirstFailure) {
    const std::string vorlage = "<?xml?><kivoprint/>";
    const struct Fall {
        const char* name;
        int bloecke;
        std::vector<int> codes;
        int ergebnis;
        std::size_t aufrufe;
        std::vector<Aufruf> zeilen;
    } faelle[] = {
        {"one block", 1, {}, 0, 1, {BEGINN, ENDE}},
        {"three blocks", 3, {}, 0, 3, {BEGINN, ENDE, BEGINN, ENDE, BEGINN, ENDE}},
        {"the second of three fails", 3, {0, 42}, 42, 2,
         {BEGINN, ENDE, BEGINN, {"error", "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 42", "", 0, 0}}},
        {"a creation throws", 2, {AufzeichnendeEngine::WIRFT_STD}, 610001001, 1,
         {BEGINN,
          {"error", "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Vorlage kaputt", "", 0, 0}}},
        {"empty block list", 0, {}, 0, 0, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        testing::ProcessingContextDouble kontext;
        kontext.leereListe();
        for (int i = 0; i < fall.bloecke; ++i) {
            kontext.neuerBlock("T" + std::to_string(i));
        }
        testing::DefinitionProviderDouble definitionen;
        AufzeichnenderHostLogger logger;
        AufzeichnendeEngine engine(fall.codes);

        EXPECT_EQ(PrintUtils::doPrinting(&kontext, &engine, &definitionen, -7, &vorlage, nullptr, &logger),
                  fall.ergebnis);
        ASSERT_EQ(engine.aufrufe.size(), fall.aufrufe);
        for (const auto& aufruf : engine.aufrufe) {
            EXPECT_TRUE(aufruf.mitPrintDaten);
            EXPECT_EQ(aufruf.vorlage, vorlage);
            EXPECT_EQ(aufruf.mehrereBloecke, fall.bloecke > 1);
            EXPECT_EQ(aufruf.weitergabe, -7);
        }
        EXPECT_EQ(logger.ohneFragen(), fall.zeilen);
    }
}

TEST(PrintUtilsDoPrinting, RefusesWhatItCannotPrint) {
    const std::string vorlage = "<?xml?><kivoprint/>";
    const struct Fall {
        const char* name;
        void (*vorbereiten)(testing::ProcessingContextDouble&);
        bool mitDefinitionen;
        int ergebnis;
        const char* zeile;
    } faelle[] = {
        {"no block list", [](testing::ProcessingContextDouble&) {}, true, 610001001, "Keine Nutzdaten vorhanden"},
        {"a list of another class", [](testing::ProcessingContextDouble& k) { k.fremdeNutzdaten(); }, true,
         610001001, "Keine Nutzdaten vorhanden"},
        {"no definition data", [](testing::ProcessingContextDouble& k) { k.neuerBlock("T"); }, false, 610001032,
         "FEHLER: Interner Fehler: Keine Definitionsdaten vorhanden"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const bool errorAn : {true, false}) {
            testing::ProcessingContextDouble kontext;
            fall.vorbereiten(kontext);
            testing::DefinitionProviderDouble definitionen;
            AufzeichnenderHostLogger logger;
            logger.errorAn = errorAn;
            AufzeichnendeEngine engine;
            EXPECT_EQ(PrintUtils::doPrinting(&kontext, &engine, fall.mitDefinitionen ? &definitionen : nullptr, 0,
                                             &vorlage, nullptr, &logger),
                      fall.ergebnis);
            EXPECT_TRUE(engine.aufrufe.empty());
            EXPECT_EQ(logger.texte("error"), errorAn ? std::vector<std::string>{fall.zeile} : std::vector<std::string>{});
            EXPECT_EQ(PrintUtils::doPrinting(&kontext, &engine, fall.mitDefinitionen ? &definitionen : nullptr, 0,
                                             &vorlage, nullptr, nullptr),
                      fall.ergebnis);
        }
    }
}

TEST(PrintUtilsDoPrinting, AnExceptionOfAnotherKindLeaves) {
    testing::ProcessingContextDouble kontext;
    kontext.neuerBlock("T");
    testing::DefinitionProviderDouble definitionen;
    AufzeichnendeEngine engine({AufzeichnendeEngine::WIRFT_INT});
    const std::string vorlage;
    EXPECT_THROW(PrintUtils::doPrinting(&kontext, &engine, &definitionen, 0, &vorlage, nullptr, nullptr), int);
}

TEST(PrintUtilsGetDruckvorlageInformation, JoinsFileNameAndLabel) {
    const Druckvorlagenbeschreibung beschreibung{"1.2.2.6.1", "UStVA", "2014", "2014_UStVA.xml", 80459};
    EXPECT_EQ(PrintUtils::getDruckvorlageInformation(beschreibung), "2014_UStVA.xml*1.2.2.6.1");
}

}  // namespace
}  // namespace kivo::yel2
