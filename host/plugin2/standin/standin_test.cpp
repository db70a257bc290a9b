#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "plugin2/iface/factory.h"
#include "plugin2/iface/finanzamtsdaten.h"
#include "plugin2/standin/definition_provider.h"
#include "plugin2/standin/einstellungen.h"
#include "plugin2/standin/einstellungsdatei.h"
#include "plugin2/standin/host_konfiguration.h"
#include "plugin2/standin/logger.h"
#include "plugin2/standin/processing_context.h"

namespace kivo::plugin2::standin {
namespace {

HostKonfiguration konfiguration(const std::string& text) {
    HostKonfiguration k;
    k.anwenden(leseEinstellungstext(text, "test.conf"));
    return k;
}

std::string fehlerVon(const std::string& text) {
    try {
        konfiguration(text);
    } catch (const Einstellungsfehler& e) {
        return e.what();
    }
    return "kein Fehler";
}

TEST(EinstellungsdateiTest, LinesCommentsAndQuotes) {
    const auto eintraege = leseEinstellungstext(
        "# Kommentar\n"
        "\n"
        "  a = wert mit  Leerzeichen  \r\n"
        "b=\"\"\n"
        "c = \"  \"\n"
        "d = \"M\\xE4rz \\\"x\\\" \\\\\"\n"
        "e = a=b\n"
        "\n"
        "f = ohne Zeilenende",
        "f.conf");
    ASSERT_EQ(eintraege.size(), 6u);
    EXPECT_EQ(eintraege[0].schluessel, "a");
    EXPECT_EQ(eintraege[0].wert, "wert mit  Leerzeichen");
    EXPECT_EQ(eintraege[0].herkunft, "f.conf:3");
    EXPECT_EQ(eintraege[1].wert, "");
    EXPECT_EQ(eintraege[2].wert, "  ");
    EXPECT_EQ(eintraege[3].wert, "M\xE4rz \"x\" \\");
    EXPECT_EQ(eintraege[4].schluessel, "e");
    EXPECT_EQ(eintraege[4].wert, "a=b");
    EXPECT_EQ(eintraege[5].wert, "ohne Zeilenende");
    EXPECT_EQ(eintraege[5].herkunft, "f.conf:9");
}

TEST(EinstellungsdateiTest, BadLinesNameFileAndLine) {
    struct Fall {
        std::string text;
        std::string anfang;
    };
    const Fall faelle[] = {
        {"a = 1\nohne Gleichheitszeichen\n", "test.conf:2: Zeile ohne \"=\""},
        {"= 1\n", "test.conf:1: Schl\xFCssel fehlt"},
        {"a =\n", "test.conf:1: Wert fehlt"},
        {"a = \"offen\n", "test.conf:1: Anf\xFChrungszeichen nicht geschlossen"},
        {"a = \"\\q\"\n", "test.conf:1: unbekannte Escape-Folge"},
        {"a = \"\\x4\"\n", "test.conf:1: unbekannte Escape-Folge"},
        {"un bekannt = 1\n", "test.conf:1: Schl\xFCssel mit Leerzeichen"},
        {"gibtsnicht = 1\n", "test.conf:1: gibtsnicht: unbekannter Schl\xFCssel"},
        {"transferheader.signiert = vielleicht\n", "test.conf:1: transferheader.signiert: erwartet true"},
        {"transferheader.farbe = rot\n", "test.conf:1: transferheader.farbe: unbekanntes Feld"},
        {"steuernummer.28.faktoren = 1,2,3\n", "test.conf:1: steuernummer.28.faktoren: erwartet 12 Zahlen"},
        {"steuernummer.2.verfahren = x\n", "test.conf:1: steuernummer.2.verfahren: erwartet eine 2-stellige"},
        {"steuernummer.28.stellenGruppe1 = drei\n", "test.conf:1: steuernummer.28.stellenGruppe1: keine ganze"},
        {"steuernummer.28.stellenGruppe1 = 2147483648\n",
         "test.conf:1: steuernummer.28.stellenGruppe1: keine ganze Zahl: 2147483648"},
        {"steuernummer.28.stellenGruppe1 = -\n", "test.conf:1: steuernummer.28.stellenGruppe1: keine ganze Zahl: -"},
        {"steuernummer.28.faktoren = 1, 2,3,4,5,6,7,8,9,10,11,99999999999\n",
         "test.conf:1: steuernummer.28.faktoren: keine ganze Zahl: 99999999999"},
        {"finanzamt.bekannt = 9200-9100\n", "test.conf:1: finanzamt.bekannt: kein Bereich"},
        {"finanzamt.91980.name = x\n", "test.conf:1: finanzamt.91980.name: erwartet eine 4-stellige"},
        {"log.stufe = laut\n", "test.conf:1: log.stufe: erwartet debug"},
        {"steuernummer.11.faktoren.111 = 0,0,0,0,0,7,6,5,8,4,3,2\n",
         "test.conf:1: steuernummer.11.faktoren.111: erwartet eine 4-stellige"},
        {"steuernummer.11.faktoren.1113.693-201 = 0,0,0,0,0,7,6,5,8,4,3,2\n",
         "test.conf:1: steuernummer.11.faktoren.1113.693-201: kein Bereich von Bezirken"},
        {"steuernummer.11.summanden.1113.x = 0,0,0,0,0,0,0,0,0,0,0,0\n",
         "test.conf:1: steuernummer.11.summanden.1113.x: keine ganze Zahl"},
    };
    for (const Fall& fall : faelle) {
        const std::string text = fehlerVon(fall.text);
        EXPECT_EQ(text.compare(0, fall.anfang.size(), fall.anfang), 0) << text;
    }
}

TEST(HostKonfigurationTest, NumbersSpanTheRangeOfIntWithASign) {
    const HostKonfiguration k = konfiguration(
        "steuernummer.28.stellenGruppe1 = -2147483648\n"
        "steuernummer.28.stellenFinanzamt = +2147483647\n"
        "steuernummer.28.faktoren = 0, 0,0,0,0,7,6,5,8,4,3, 2\n");
    EXPECT_EQ(k.steuernummerdaten(28).stellenGruppe1, INT_MIN);
    EXPECT_EQ(k.steuernummerdaten(28).stellenFinanzamt, INT_MAX);
    EXPECT_EQ(k.steuernummerdaten(28).faktoren, (std::vector<int>{0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}));
}

TEST(HostKonfigurationTest, DrivesTheStandinObjects) {
    const HostKonfiguration k = konfiguration(
        "transferheader.herstellerId = 74931\n"
        "transferheader.detailErfolg2 = true\n"
        "optionen.ignoriereTestIDNummer = true\n"
        "einstellung.validieren.fehler_max = 5\n"
        "finanzamt.bekannt = 2800-2899, 9198\n"
        "finanzamt.2166.name = Finanzamt Beispielhafen\n"
        "finanzamt.2166.adresszeile1 = \"Ahornstra\\xDF" "e\"\n"
        "finanzamt.2166.text30 = letzter\n"
        "land.28 = \"Baden-W\\xFCrttemberg\"\n"
        "fehlertext.170 = Version falsch\n"
        "laenderkuerzel = DE, AT\n"
        "steuernummer.28.stellenGruppe1 = 3\n"
        "steuernummer.28.stellenFinanzamt = 2\n"
        "steuernummer.28.stellenGruppe2 = 4\n"
        "steuernummer.28.trennerNachGruppe1 = /\n"
        "steuernummer.28.ausschluss.2 = [0-9]{5}99[89][0-9]{5} | Bezirk 998/999\n"
        "steuernummer.28.verfahren = 2er-Verfahren\n"
        "steuernummer.28.faktoren = 0,0,512,256,0,128,64,32,16,8,4,2\n"
        "steuernummer.92.gleich = 28\n");
    EXPECT_EQ(k.transfer.herstellerId, "74931");
    EXPECT_TRUE(k.transfer.detailErfolg2);
    EXPECT_FALSE(k.transfer.detailErfolg1);
    EXPECT_TRUE(k.ignoriereTestIDNummer);

    DefinitionProvider provider(k);
    EXPECT_TRUE(provider.istFinanzamtBekannt(2800));
    EXPECT_TRUE(provider.istFinanzamtBekannt(2899));
    EXPECT_TRUE(provider.istFinanzamtBekannt(9198));
    EXPECT_TRUE(provider.istFinanzamtBekannt(2166));
    EXPECT_FALSE(provider.istFinanzamtBekannt(2900));
    EXPECT_EQ(provider.getLand(28), "Baden-W\xFCrttemberg");
    EXPECT_EQ(provider.getLand(27), "");
    EXPECT_TRUE(provider.istLaenderkuerzelBekannt("AT"));
    EXPECT_FALSE(provider.istLaenderkuerzelBekannt("FR"));

    std::unique_ptr<iface::IFormatierungsdaten> format(provider.getFormatierung(92));
    EXPECT_EQ(format->getStellenGruppe1(), 3);
    EXPECT_EQ(format->getStellenFinanzamt(), 2);
    EXPECT_EQ(format->getStellenGruppe2(), 4);
    EXPECT_EQ(format->getTrennerNachGruppe1(), "/");
    const std::vector<std::pair<std::string, std::string>> liste{{"[0-9]{5}99[89][0-9]{5}", "Bezirk 998/999"}};
    EXPECT_EQ(provider.getFinanzamtListe(28), liste);
    std::unique_ptr<iface::IPruefziffernverfahrensdaten> verfahren(provider.getPruefziffernverfahren(28, 2893, 81));
    EXPECT_EQ(verfahren->getName(), "2er-Verfahren");
    EXPECT_EQ(verfahren->getFaktoren().at(2), 512);
    EXPECT_EQ(verfahren->getSummanden(), std::vector<int>(12, 0));

    // A state without data answers zeros, empty texts, no method, 12 zeros.
    std::unique_ptr<iface::IPruefziffernverfahrensdaten> leer(provider.getPruefziffernverfahren(99, 0, 0));
    EXPECT_EQ(leer->getName(), "");
    EXPECT_EQ(leer->getFaktoren(), std::vector<int>(12, 0));
    std::unique_ptr<iface::IFormatierungsdaten> leeresFormat(provider.getFormatierung(99));
    EXPECT_EQ(leeresFormat->getStellenGruppe1(), 0);
    EXPECT_TRUE(provider.getFinanzamtListe(99).empty());

    std::string anzeige;
    EXPECT_EQ(provider.konvertiereSteuernummer("2893081508155", anzeige), 0);
    EXPECT_EQ(anzeige, "93815/08155");
    EXPECT_EQ(provider.konvertiereSteuernummer("9993081508155", anzeige), 1);
    EXPECT_EQ(provider.konvertiereSteuernummer("28930815", anzeige), 1);

    struct Record : iface::IFinanzamtsdaten {
        // Only the texts the test reads are kept.
        std::string t0, t1, t3, t30;
        bool a = false, b = true;
        const std::string& getFinanzamtsnummer() const override { return t0; }
        void setFinanzamtsnummer(const std::string& t) override { t0 = t; }
        bool getKennzeichenA() const override { return a; }
        void setKennzeichenA(bool w) override { a = w; }
        bool getKennzeichenB() const override { return b; }
        void setKennzeichenB(bool w) override { b = w; }
        const std::string& getFinanzamtName() const override { return t1; }
        void setFinanzamtName(const std::string& t) override { t1 = t; }
#define KIVO_TEXT(name, feld)                                          \
    const std::string& get##name() const override { return feld; }    \
    void set##name(const std::string& t) override { feld = t; }
        std::string leer;
        KIVO_TEXT(FinanzamtNameZusatz, leer) KIVO_TEXT(Adresszeile1, t3) KIVO_TEXT(Adresszeile2, leer)
        KIVO_TEXT(Adresszeile3, leer) KIVO_TEXT(Text6, leer) KIVO_TEXT(Text7, leer) KIVO_TEXT(Text8, leer)
        KIVO_TEXT(Text9, leer) KIVO_TEXT(Text10, leer) KIVO_TEXT(Text11, leer) KIVO_TEXT(Text12, leer)
        KIVO_TEXT(Text13, leer) KIVO_TEXT(Text14, leer) KIVO_TEXT(Text15, leer) KIVO_TEXT(Text16, leer)
        KIVO_TEXT(Text17, leer) KIVO_TEXT(Text18, leer) KIVO_TEXT(Text19, leer) KIVO_TEXT(Text20, leer)
        KIVO_TEXT(Text21, leer) KIVO_TEXT(Text22, leer) KIVO_TEXT(Text23, leer) KIVO_TEXT(Text24, leer)
        KIVO_TEXT(Text25, leer) KIVO_TEXT(Text26, leer) KIVO_TEXT(Text27, leer) KIVO_TEXT(Text28, leer)
        KIVO_TEXT(Text29, leer) KIVO_TEXT(Text30, t30)
#undef KIVO_TEXT
    } record;
    EXPECT_EQ(provider.getFinanzamtsdaten("2166", &record, 0), 0);
    EXPECT_EQ(record.t0, "2166");
    EXPECT_EQ(record.t1, "Finanzamt Beispielhafen");
    EXPECT_EQ(record.t3, "Ahornstra\xDF" "e");
    EXPECT_EQ(record.t30, "letzter");
    EXPECT_TRUE(record.a);
    EXPECT_FALSE(record.b);
    EXPECT_EQ(provider.getFinanzamtsdaten("9198", &record, 0), 1);

    ProcessingContext kontext("<Palvex/>", k);
    EXPECT_EQ(kontext.getTransferHeader()->getHerstellerId(), "74931");
    EXPECT_TRUE(kontext.getOptionen()->ignoriereTestIDNummer());
    kontext.getTransferHeader()->setEmpfaenger("x");
    EXPECT_EQ(kontext.getStandinTransferHeader().gesetzteEmpfaenger.size(), 1u);
}

TEST(EinstellungsdateiTest, AFolderIsNoSettingsFile) {
    try {
        leseEinstellungsdatei(::testing::TempDir());
        ADD_FAILURE() << "a folder was read";
    } catch (const Einstellungsfehler& e) {
        EXPECT_NE(std::string(e.what()).find(": ist ein Ordner, keine Einstellungsdatei"), std::string::npos)
            << e.what();
    }
}

TEST(HostKonfigurationTest, AFileLayerReplacesWholeStatesAndListsOnly) {
    HostKonfiguration k = konfiguration(
        "steuernummer.11.stellenFinanzamt = 2\n"
        "steuernummer.11.verfahren = 11er-Verfahren\n"
        "steuernummer.11.faktoren.1127 = 0,0,0,0,0,7,6,5,8,4,3,2\n"
        "steuernummer.28.stellenFinanzamt = 2\n"
        "steuernummer.92.gleich = 28\n"
        "finanzamt.bekannt = 1100-1199, 2800-2899\n"
        "laenderkuerzel = DE, AT\n"
        "finanzamt.1127.name = Amt A\n");
    k.anwendenSchicht(leseEinstellungstext(
        "steuernummer.11.verfahren = 2er-Verfahren\n"
        "steuernummer.92.stellenGruppe1 = 4\n"
        "finanzamt.bekannt = 2800\n"
        "laenderkuerzel = FR\n",
        "nutzer.conf"));
    // State 11 is the layer's alone: no digits, no office method any more.
    EXPECT_EQ(k.steuernummerdaten(11).stellenFinanzamt, 0);
    EXPECT_EQ(k.pruefverfahren(11, 1127, 100).name, "2er-Verfahren");
    EXPECT_EQ(k.pruefverfahren(11, 1127, 100).faktoren, std::vector<int>(12, 0));
    // State 92 no longer takes 28's data; 28 itself is untouched.
    EXPECT_EQ(k.steuernummerdaten(92).stellenGruppe1, 4);
    EXPECT_EQ(k.steuernummerdaten(92).stellenFinanzamt, 0);
    EXPECT_EQ(k.steuernummerdaten(28).stellenFinanzamt, 2);
    EXPECT_TRUE(k.istFinanzamtBekannt(2800));
    EXPECT_FALSE(k.istFinanzamtBekannt(2801));
    EXPECT_EQ(k.laenderkuerzel, std::set<std::string>{"FR"});
    EXPECT_EQ(k.finanzaemter.at(1127).texte[1], "Amt A");
}

TEST(HostKonfigurationTest, TheMethodGoesByDistrictRangeThenOfficeThenState) {
    const HostKonfiguration k = konfiguration(
        "steuernummer.11.verfahren = B\n"
        "steuernummer.11.faktoren = 1,1,1,1,1,1,1,1,1,1,1,1\n"
        "steuernummer.11.summanden = 3,3,3,3,3,3,3,3,3,3,3,3\n"
        "steuernummer.11.faktoren.1119.680 = 2,2,2,2,2,2,2,2,2,2,2,2\n"
        "steuernummer.11.verfahren.1119 = A\n"
        "steuernummer.11.faktoren.1119 = 4,4,4,4,4,4,4,4,4,4,4,4\n"
        "steuernummer.11.faktoren.1119.201-639 = 2,2,2,2,2,2,2,2,2,2,2,2\n"
        "steuernummer.12.gleich = 11\n");
    struct Fall {
        int land;
        int finanzamt;
        int bezirk;
        std::string name;
        int faktor;
    };
    const Fall faelle[] = {
        {11, 1119, 680, "A", 2},  // the range's factors, the office's name
        {11, 1119, 201, "A", 2},
        {11, 1119, 639, "A", 2},
        {11, 1119, 640, "A", 4},
        {11, 1119, 681, "A", 4},
        {11, 1119, 200, "A", 4},
        {11, 1115, 680, "B", 1},
        {12, 1119, 680, "A", 2},  // a state given "gleich" takes the choice too
    };
    for (const Fall& fall : faelle) {
        const Pruefverfahren v = k.pruefverfahren(fall.land, fall.finanzamt, fall.bezirk);
        EXPECT_EQ(v.name, fall.name) << fall.finanzamt << "/" << fall.bezirk;
        EXPECT_EQ(v.faktoren, std::vector<int>(12, fall.faktor)) << fall.finanzamt << "/" << fall.bezirk;
        EXPECT_EQ(v.summanden, std::vector<int>(12, 3)) << fall.finanzamt << "/" << fall.bezirk;
    }
}

TEST(EinstellungenTest, WholeDecimalNumbersOnly) {
    Einstellungen einstellungen({{"a", "42"}, {"b", "-7"}, {"c", "4x"}, {"d", ""}, {"e", "99999999999"},
                                 {"f", " 1"}, {"g", "+3"}, {"t", "Text"}});
    struct Fall {
        const char* schluessel;
        int code;
        int wert;
    };
    const Fall faelle[] = {{"a", 0, 42}, {"b", 0, -7}, {"c", 2, -1}, {"d", 2, -1},    {"e", 2, -1},
                           {"f", 2, -1}, {"g", 0, 3},  {"t", 2, -1}, {"fehlt", 1, -1}};
    for (const Fall& fall : faelle) {
        int wert = -1;
        EXPECT_EQ(einstellungen.getInt(fall.schluessel, wert), fall.code) << fall.schluessel;
        EXPECT_EQ(wert, fall.wert) << fall.schluessel;
    }
    std::string text = "alt";
    EXPECT_EQ(einstellungen.getString("fehlt", text), 1);
    EXPECT_EQ(text, "alt");
    EXPECT_EQ(einstellungen.getString("t", text), 0);
    EXPECT_EQ(text, "Text");
}

TEST(EinstellungenTest, FactoriesByIdAndTheFileObject) {
    installiereFabriken({{"validieren.fehler_max", "3"}});
    const iface::FactoryFunc fabrik = iface::getFactoryFuncById(iface::FACTORY_EINSTELLUNGEN);
    ASSERT_NE(fabrik, nullptr);
    std::unique_ptr<iface::IEinstellungen> einstellungen(static_cast<iface::IEinstellungen*>(fabrik()));
    int wert = 0;
    EXPECT_EQ(einstellungen->getInt("validieren.fehler_max", wert), 0);
    EXPECT_EQ(wert, 3);
    EXPECT_EQ(iface::getFactoryFuncById(2), nullptr);

    std::string ordner = ::testing::TempDir() + "standin_XXXXXX";
    ASSERT_NE(::mkdtemp(ordner.data()), nullptr) << ordner;
    const std::string pfad = ordner + "/datei.txt";
    std::ofstream(pfad, std::ios::binary) << "Inhalt\n";
    std::unique_ptr<iface::IFileSystemObject> datei(static_cast<iface::IFileSystemObject*>(
        iface::getFactoryFuncById(iface::FACTORY_FILE_SYSTEM_OBJECT)()));
    datei->setPfad(pfad);
    EXPECT_EQ(datei->getTyp(), iface::IFileSystemObject::TYP_DATEI);
    std::string inhalt;
    EXPECT_TRUE(datei->readInhalt(inhalt));
    EXPECT_EQ(inhalt, "Inhalt\n");
    datei->setPfad(ordner);
    EXPECT_EQ(datei->getTyp(), iface::IFileSystemObject::TYP_UNBEKANNT);
    EXPECT_FALSE(datei->readInhalt(inhalt));
    EXPECT_EQ(inhalt, "");
    datei->setPfad("/dev/null");
    EXPECT_EQ(datei->getTyp(), iface::IFileSystemObject::TYP_UNBEKANNT);
    std::remove(pfad.c_str());
    ::rmdir(ordner.c_str());

    entferneFabriken();
    EXPECT_EQ(iface::getFactoryFuncById(iface::FACTORY_EINSTELLUNGEN), nullptr);
}

// An unbuffered stream buffer that counts the pieces it is handed, as
// std::cerr hands each piece to the system in a call of its own.
class StueckZaehler : public std::streambuf {
public:
    std::string text;
    int stuecke = 0;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        ++stuecke;
        text.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        ++stuecke;
        if (!traits_type::eq_int_type(c, traits_type::eof())) text.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
};

TEST(StreamLoggerTest, WritesEnabledLevelsEachLineInOnePiece) {
    StueckZaehler puffer;
    std::ostream ausgabe(&puffer);
    StreamLogger logger(ausgabe, LogStufe::INFO);
    logger.debug("nicht zu sehen");
    logger.info("i");
    logger.error("e");
    logger.report("Lese DatenTeil...", 99, "", 99);
    logger.reportText("YELDaten", 99, "Nutzdaten mit 0 Feldern:", 99);
    logger.reportText(nullptr, 99, nullptr, 99);
    logger.traceMethodEnter("f");
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_TRUE(logger.isInfoEnabled());
    EXPECT_TRUE(logger.isErrorEnabled());
    EXPECT_EQ(puffer.text, "INFO: i\nERROR: e\nINFO: Lese DatenTeil...\nINFO: YELDaten: Nutzdaten mit 0 Feldern:\nINFO: \n");
    EXPECT_EQ(puffer.stuecke, 5);

    std::ostringstream spuren;
    StreamLogger debug(spuren, LogStufe::DEBUG);
    debug.traceMethodEnter("f");
    debug.traceMethodLeave("f");
    debug.traceConstructorEnter("K");
    debug.traceConstructorLeave("K");
    debug.traceDestructorEnter("K");
    debug.traceDestructorLeave("K");
    debug.warn("w");
    EXPECT_TRUE(debug.isDebugEnabled());
    EXPECT_EQ(spuren.str(),
              "DEBUG: Methode >> f\nDEBUG: Methode << f\nDEBUG: Konstruktor >> K\nDEBUG: Konstruktor << K\n"
              "DEBUG: Destruktor >> K\nDEBUG: Destruktor << K\nWARN: w\n");

    std::ostringstream still;
    StreamLogger aus(still, LogStufe::AUS);
    aus.fatal("x");
    aus.report("y", 99, "", 99);
    EXPECT_FALSE(aus.isFatalEnabled());
    EXPECT_EQ(still.str(), "");
}

TEST(StandardeinstellungenTest, TheDefaultFileLoads) {
    HostKonfiguration k;
    k.anwenden(leseEinstellungsdatei(KIVO_STANDARD_EINSTELLUNGEN));
    DefinitionProvider provider(k);
    // Every state of the table has its method, and office numbers of the
    // table's state numbers are known.
    for (const int land : {10, 11, 21, 22, 23, 24, 26, 27, 28, 30, 31, 32, 40, 41, 51, 52, 53, 91, 92}) {
        std::unique_ptr<iface::IPruefziffernverfahrensdaten> v(provider.getPruefziffernverfahren(land, 0, 0));
        EXPECT_FALSE(v->getName().empty()) << land;
        EXPECT_TRUE(provider.istFinanzamtBekannt(land * 100 + 1)) << land;
        EXPECT_FALSE(provider.getLand(land).empty()) << land;
    }
    EXPECT_FALSE(provider.istFinanzamtBekannt(2500));
    std::string anzeige;
    EXPECT_EQ(provider.konvertiereSteuernummer("2893081508155", anzeige), 0);
    EXPECT_EQ(anzeige, "93815/08155");
    EXPECT_EQ(provider.konvertiereSteuernummer("9181081508155", anzeige), 0);
    EXPECT_EQ(anzeige, "181/815/08155");
}

}  // namespace
}  // namespace kivo::plugin2::standin
