// Obtaining the page template: the setting "test.druckvorlage" as XML text,
// as a file path or as anything else, and the embedded block.

#include "kivoyel2/print/print_utils.h"

#include <zlib.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/print/testing/host_objekte_fuer_druck.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"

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

}  // namespace
}  // namespace kivo::yel2
