#include "kivoyel2/print/fixations/base_fixation2.h"

#include <functional>

#include <boost/lexical_cast.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivoyel2/print/fixations/print_variablen.h"
#include "kivoyel2/print/testing/druck_testdaten.h"
#include "print2/print_exception.h"
#include "print2/print_util.h"
#include "print2/testing/recording_logger.h"
#include "util/clock.h"

namespace kivo::print2::businesslogic {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the setup calls, and claims every case signed, to show which
// operations go through the slots.
class ZaehlFixation : public BaseFixation2 {
public:
    void setupClientMode(Globals& globals) override {
        ++client;
        BaseFixation2::setupClientMode(globals);
    }
    void setupServerMode(Globals& globals) override {
        ++server;
        BaseFixation2::setupServerMode(globals);
    }
    bool istSteuerfallSigniert(IPrintDaten*) override { return true; }
    int client = 0;
    int server = 0;
};

class BaseFixation2Test : public ::testing::Test {
protected:
    BaseFixation2Test() {
        state->setService(DATA_SET_SERVICE_KIVO_DATA, BaseIntrusivePtr<BaseObject>(service.get()));
        state->getVariables(globals, GUELTIGKEIT_GLOBAL);
        daten.provider = &provider;
    }

    std::string exportWert(const std::string& name) const {
        std::string wert = "<unset>";
        exports->getStringVariable(name, wert);
        return wert;
    }
    std::string globalWert(const std::string& name) const {
        std::string wert = "<unset>";
        globals->getStringVariable(name, wert);
        return wert;
    }
    void setzeParameter(const std::string& name, const std::string& wert) { params->setStringVariable(name, wert); }
    std::vector<std::string> exportNamen() const {
        std::vector<std::string> namen;
        for (const auto& eintrag : exports->getEintraege()) {
            namen.push_back(eintrag.first);
        }
        return namen;
    }

    testing::RecordingLogger logger;
    ScopedPrintLogger scopedLogger{&logger};
    testing::TestPrintDaten daten;
    testing::TestDefinitionProvider provider;
    BaseIntrusivePtr<FormatState> state{new FormatState()};
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> service{new DataSetServiceKivoDataImpl(&daten)};
    BaseIntrusivePtr<FormatStateVariables> globals;
    BaseIntrusivePtr<SimplyTypedMap> params{new SimplyTypedMap()};
    BaseIntrusivePtr<SimplyTypedMap> exports{new SimplyTypedMap()};
    ZaehlFixation fixation;
};

TEST_F(BaseFixation2Test, KnowsTwelveMonthsAndFinalizeChangesNothing) {
    const BaseFixation2 basis;
    ASSERT_EQ(12u, basis.getMonatsnamen().size());
    EXPECT_EQ("Januar", basis.getMonatsnamen().at(1));
    EXPECT_EQ("M\xE4rz", basis.getMonatsnamen().at(3));
    EXPECT_EQ("Dezember", basis.getMonatsnamen().at(12));

    exports->setStringVariable("a", "1");
    fixation.finalize(state.get());
    EXPECT_THAT(exportNamen(), ElementsAre("a"));
    EXPECT_EQ(12u, fixation.getMonatsnamen().size());
}

TEST_F(BaseFixation2Test, EvaluateAbortsWithoutServicePrintDataOrGlobalStore) {
    struct Fall {
        const char* situation;
        std::function<void(FormatState&)> vorbereitung;
        std::string text;
    };
    const Fall faelle[] = {
        {"kein Service", [](FormatState& s) { s.setService(DATA_SET_SERVICE_KIVO_DATA, {}); },
         "DataSetService nicht vorhanden - BaseFixation wird abgebrochen"},
        {"Service einer anderen Klasse",
         [](FormatState& s) {
             s.setService(DATA_SET_SERVICE_KIVO_DATA, BaseIntrusivePtr<BaseObject>(new BaseObject()));
         },
         "DataSetService nicht vorhanden - BaseFixation wird abgebrochen"},
        {"keine Druckdaten",
         [](FormatState& s) {
             s.setService(DATA_SET_SERVICE_KIVO_DATA,
                                 BaseIntrusivePtr<BaseObject>(new DataSetServiceKivoDataImpl(nullptr)));
         },
         "Keine Steuerfalldaten vorhanden. Besteht eine KivoData Anbindung? Klasse nicht funktionsfaehig - "
         "BaseFixation wird abgebrochen"},
        {"keine globalen Variablen",
         [](FormatState& s) { s.setVariables(GUELTIGKEIT_GLOBAL, {}); },
         "Keine globalen Variablen gefunden - BaseFixation wird abgebrochen"},
    };
    for (const Fall& fall : faelle) {
        state = BaseIntrusivePtr<FormatState>(new FormatState());
        state->setService(DATA_SET_SERVICE_KIVO_DATA, BaseIntrusivePtr<BaseObject>(service.get()));
        fall.vorbereitung(*state);
        try {
            fixation.evaluate(state.get(), {}, params.get(), exports.get());
            ADD_FAILURE() << fall.situation;
        } catch (const PrintException& e) {
            EXPECT_EQ(fall.text, e.what()) << fall.situation;
        }
        EXPECT_THAT(exportNamen(), IsEmpty()) << fall.situation;
    }
}

TEST_F(BaseFixation2Test, OperatingModeFollowsTheHostsNumberUnlessAlreadySet) {
    struct Fall {
        const char* hostModus;  // null: absent
        const char* vorher;     // null: not set before
        std::string modus;
        int client;
        int server;
        std::vector<std::string> fehler;
        std::vector<std::string> info;
    };
    const Fall faelle[] = {
        {nullptr, nullptr, "client", 1, 0,
         {"Betriebsmodus per Variable kivo.betriebsmodus NICHT angegeben - Annahme: Client-Betrieb"}, {}},
        {"1", nullptr, "server", 0, 1, {}, {"KivoPrint Betriebsmodus: server"}},
        {"2", nullptr, "client", 1, 0, {}, {"KivoPrint Betriebsmodus: client"}},
        {"7", nullptr, "unbekannt", 0, 0, {"Unbekannter Betriebsmodus von kivoprint: 7"},
         {"KivoPrint Betriebsmodus: unbekannt"}},
        {"zwei", nullptr, "unbekannt", 0, 0, {"Unbekannter Betriebsmodus von kivoprint: 0"},
         {"KivoPrint Betriebsmodus: unbekannt"}},
        {" 1", nullptr, "unbekannt", 0, 0, {"Unbekannter Betriebsmodus von kivoprint: 0"},
         {"KivoPrint Betriebsmodus: unbekannt"}},
        {"2", "server", "server", 0, 0, {}, {}},
    };
    for (const Fall& fall : faelle) {
        BaseIntrusivePtr<FormatStateVariables> store(new FormatStateVariables(1));
        if (fall.hostModus != nullptr) {
            store->setStringVariable("kivo.betriebsmodus", fall.hostModus);
        }
        if (fall.vorher != nullptr) {
            store->setStringVariable("export.kivoprint.betriebsmodus", fall.vorher);
        }
        ZaehlFixation f;
        logger.zeilen.clear();
        f.exportOperatingMode(state.get(), store);
        std::string modus;
        store->getStringVariable("export.kivoprint.betriebsmodus", modus);
        const std::string name = fall.hostModus == nullptr ? "-" : fall.hostModus;
        EXPECT_EQ(fall.modus, modus) << name;
        EXPECT_EQ(fall.client, f.client) << name;
        EXPECT_EQ(fall.server, f.server) << name;
        EXPECT_EQ(fall.fehler, logger.nachrichten("error")) << name;
        EXPECT_EQ(fall.info, logger.nachrichten("info")) << name;
    }
    state->setService(DATA_SET_SERVICE_KIVO_DATA, {});
    EXPECT_THROW(fixation.exportOperatingMode(state.get(), globals), PrintException);
}

TEST_F(BaseFixation2Test, EvaluateCallsThroughTheSlotsButSignatureAlwaysUsesTheBase) {
    globals->setStringVariable("kivo.betriebsmodus", "2");
    globals->setIntVariable(KIVOPRINT2_CONTEXT_PRINT_MODE, 1);
    daten.kopf.signiert = false;
    fixation.evaluate(state.get(), {}, params.get(), exports.get());
    EXPECT_EQ(1, fixation.client);
    EXPECT_EQ("nein", globalWert("export.steuerfall.istSigniert"));
    EXPECT_EQ("client", globalWert("export.kivoprint.betriebsmodus"));
    EXPECT_EQ("0", exportWert("export.ist_erste_seite_druck"));
    EXPECT_EQ("", exportWert("export.meta.copyright"));
    EXPECT_EQ("PREVIEW", exportWert("export.druckmodus"));
}

TEST_F(BaseFixation2Test, SignatureFlagIsSetOnceFromTheTransferHeader) {
    daten.kopf.signiert = true;
    daten.kopf.versandart = "Versandart-A";
    fixation.exportIstSigniert(globals, &daten);
    EXPECT_EQ("ja", globalWert("export.steuerfall.istSigniert"));
    EXPECT_THAT(logger.nachrichten("info"), ElementsAre("Steuerfall Versandart: Versandart-A", "Ausdruck gilt als signiert"));

    globals->setStringVariable("export.steuerfall.istSigniert", "nein");
    logger.zeilen.clear();
    fixation.exportIstSigniert(globals, &daten);
    EXPECT_EQ("nein", globalWert("export.steuerfall.istSigniert"));
    EXPECT_THAT(logger.nachrichten("info"), ElementsAre("Ausdruck gilt bereits als signiert: nein"));

    logger.zeilen.clear();
    try {
        fixation.exportIstSigniert(globals, nullptr);
        ADD_FAILURE() << "keine Ausnahme";
    } catch (const PrintException& e) {
        EXPECT_STREQ("Kein Steuerfall \xFC" "bergeben! - Abbruch.", e.what());
    }
    EXPECT_THAT(logger.nachrichten("fatal"), ElementsAre("Kein Steuerfall \xFC" "bergeben!"));
}

TEST_F(BaseFixation2Test, TransmissionTimeBecomesDateAndTime) {
    kivo::util::ScopedClock fest(kivo::util::FixedClock(2014, 3, 5));
    struct Fall {
        std::string zeitpunkt;
        std::string datum;
        std::string zeit;
    };
    const Fall faelle[] = {
        {"20141215093000", "15.12.2014", "09:30:00"},
        {"", "<unset>", "<unset>"},
    };
    for (const Fall& fall : faelle) {
        exports->removeVariable("export.meta.datenuebermittlung.datum");
        exports->removeVariable("export.meta.datenuebermittlung.zeit");
        daten.kopf.uebermittlungszeitpunkt = fall.zeitpunkt;
        fixation.exportUebermittlungszeitpunkt(&daten, exports.get());
        EXPECT_EQ(fall.datum, exportWert("export.meta.datenuebermittlung.datum")) << fall.zeitpunkt;
        EXPECT_EQ(fall.zeit, exportWert("export.meta.datenuebermittlung.zeit")) << fall.zeitpunkt;
    }
    EXPECT_THAT(logger.nachrichten("debug"), ElementsAre("Uebermittlungszeitpunkt nicht gesetzt!"));
    fixation.exportUebermittlungszeitpunkt(nullptr, exports.get());
    EXPECT_THAT(logger.nachrichten("error"), ElementsAre("Steuerfall ist nicht gesetzt!"));
}

TEST_F(BaseFixation2Test, PrintModeTable) {
    struct Fall {
        int modus;
        std::string name;
        std::string hinweis;
        std::vector<std::string> fehler;
    };
    const Fall faelle[] = {
        {0, "UNKNOWN", "Unbekannter Druckmodus", {"Unbekannter Druckmodus"}},
        {1, "PREVIEW", "*** Entwurf ***", {}},
        {2, "LIVE", " ", {}},
        {3, "DEBUG", "*** Debugversion ***", {}},
        {4, "UNGUELTIG", "Ungueltiger Druckmodus", {"Ungueltiger Druckmodus"}},
    };
    for (const Fall& fall : faelle) {
        logger.zeilen.clear();
        fixation.exportDruckmodus(fall.modus, exports.get());
        EXPECT_EQ(fall.name, exportWert("export.druckmodus")) << fall.modus;
        EXPECT_EQ(fall.hinweis, exportWert("export.druckmodus.hinweis")) << fall.modus;
        EXPECT_EQ(fall.fehler, logger.nachrichten("error")) << fall.modus;
    }
}

TEST_F(BaseFixation2Test, TransferHeaderTextsBecomeExportsOnlyWhenGiven) {
    setzeParameter("prefix.programmversion", "Version ");
    daten.kopf.testmerker = "";
    daten.kopf.herstellerId = "74931";
    fixation.exportFusszeile(&daten, globals, params.get(), exports.get());
    fixation.exportHashcode("", exports.get());
    fixation.exportTestfall(service, exports.get());
    EXPECT_EQ("Version 21.3.4.0", exportWert("export.meta.programmversion"));
    EXPECT_EQ("<unset>", exportWert("export.meta.fusstext"));
    EXPECT_EQ("<unset>", exportWert("export.hashcode"));
    EXPECT_EQ("", exportWert("datensatz.testmerker"));
    EXPECT_EQ("nein", exportWert("export.steuerfall.istTestfall"));
    EXPECT_THAT(logger.nachrichten("debug"),
                ElementsAre("Testmerker: ", "Hersteller: 74931", "Steuerfall ist kein Testfall"));

    daten.kopf.fusstext = "Fuss";
    daten.kopf.testfall = true;
    daten.kopf.testmerker = "700000004";
    fixation.exportFusszeile(&daten, globals, params.get(), exports.get());
    fixation.exportHashcode("ABC", exports.get());
    fixation.exportTestfall(service, exports.get());
    EXPECT_EQ("Fuss", exportWert("export.meta.fusstext"));
    EXPECT_EQ("ABC", exportWert("export.hashcode"));
    EXPECT_EQ("700000004", exportWert("datensatz.testmerker"));
    EXPECT_EQ("ja", exportWert("export.steuerfall.istTestfall"));
}

TEST_F(BaseFixation2Test, FormatsNumbersWithPointsAndNoBlanks) {
    EXPECT_EQ("21.3.4.0", fixation.formatiereZahl("21, 3, 4, 0"));
    EXPECT_EQ("1234.5", fixation.formatiereZahl("1 234,5"));
}

TEST_F(BaseFixation2Test, FieldVariablesOfTheListsWithTheirPrefix) {
    daten.werte["/A/Kz10"] = "10,00";
    setzeParameter("prefix.feldvariablen", "export.feld.");
    setzeParameter("feldvariablen.feldids.optional", "/A/Kz10,/A/Kz22");
    fixation.exportFeldVariablen(state.get(), params.get(), exports.get(), "feldvariablen.feldids", false);
    EXPECT_THAT(exportNamen(), IsEmpty());
    fixation.exportFeldVariablen(state.get(), params.get(), exports.get(), "feldvariablen.feldids.optional", true);
    EXPECT_THAT(exportNamen(), ElementsAre("export.feld./A/Kz10"));
    EXPECT_EQ("10,00", exportWert("export.feld./A/Kz10"));
    EXPECT_THAT(logger.nachrichten("error"), IsEmpty());
}

BaseIntrusivePtr<DataField> debugFeld(const std::string& id, const std::string& wert, const std::string& ziel) {
    BaseIntrusivePtr<AbstractDataItem> item(new AbstractDataItem(id));
    if (!ziel.empty()) {
        item->setProperty("KivoPrintDebugVariable", ziel);
    }
    return BaseIntrusivePtr<DataField>(new DataItemDataField(id, wert, item));
}

TEST_F(BaseFixation2Test, DebugVariablesOnlyInDebugModeAndOnlyFromTheFirstNumberOn) {
    service->addFeld("KivoPrintDebugVariable.1", debugFeld("KivoPrintDebugVariable.1", "eins", "a"));
    service->addFeld("KivoPrintDebugVariable.2", debugFeld("KivoPrintDebugVariable.2", "zwei", "b"));
    service->addFeld("KivoPrintDebugVariable.3", debugFeld("KivoPrintDebugVariable.3", "drei", ""));
    service->addFeld("KivoPrintDebugVariable.4",
                     BaseIntrusivePtr<DataField>(new DataField("KivoPrintDebugVariable.4", "vier")));
    service->addFeld("KivoPrintDebugVariable.5", debugFeld("KivoPrintDebugVariable.5", "fuenf", "e"));

    globals->setIntVariable(KIVOPRINT2_CONTEXT_PRINT_MODE, 1);
    fixation.createDebugVariables(state.get(), exports.get(), "KivoPrintDebugVariable");
    EXPECT_THAT(exportNamen(), IsEmpty());

    globals->setIntVariable(KIVOPRINT2_CONTEXT_PRINT_MODE, 3);
    fixation.createDebugVariables(state.get(), exports.get(), "KivoPrintDebugVariable");
    EXPECT_THAT(exportNamen(), ElementsAre("a", "b", "e"));
    EXPECT_EQ("zwei", exportWert("b"));
    EXPECT_THAT(logger.nachrichten("error"),
                ElementsAre("Bei Feld mit ID >KivoPrintDebugVariable< ist die Eigenschaft >KivoPrintDebugVariable.3< "
                            "nicht gesetzt. Konnte Wert nicht laden - Feld wird ignoriert",
                            "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
                            "neuen Data API benutzt werden!"));

    BaseIntrusivePtr<SimplyTypedMap> ohneErstes(new SimplyTypedMap());
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> nurZweites(new DataSetServiceKivoDataImpl(&daten));
    nurZweites->addFeld("KivoPrintDebugVariable.2", debugFeld("KivoPrintDebugVariable.2", "zwei", "b"));
    state->setService(DATA_SET_SERVICE_KIVO_DATA, BaseIntrusivePtr<BaseObject>(nurZweites.get()));
    fixation.createDebugVariables(state.get(), ohneErstes.get(), "KivoPrintDebugVariable");
    EXPECT_TRUE(ohneErstes->getEintraege().empty());
}

TEST_F(BaseFixation2Test, TracedOperationsWriteEntryAndExitOnlyAtDebugLevel) {
    provider.steuernummern["1"] = "1";
    fixation.exportSteuernummer(&provider, "1", params.get(), exports.get(), "v");
    fixation.exportHashcode("h", exports.get());
    std::vector<std::string> traces;
    for (const auto& zeile : logger.zeilen) {
        traces.push_back(zeile.operation + " " + zeile.text);
    }
    EXPECT_THAT(traces, ElementsAre("enter BaseFixation2::exportSteuernummer", "leave BaseFixation2::exportSteuernummer"));

    testing::RecordingLogger ohneDebug(false);
    ScopedPrintLogger leise(&ohneDebug);
    fixation.exportSteuernummer(&provider, "1", params.get(), exports.get(), "v");
    EXPECT_TRUE(ohneDebug.zeilen.empty());
}

}  // namespace
}  // namespace kivo::print2::businesslogic
