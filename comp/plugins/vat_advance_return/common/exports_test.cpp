/*
 * Exercises the plug-in library through its exported entry points and, where a case needs its own
 * validator, logger or null arguments, through registriere and directly built services. Recording
 * doubles take the place of the host and the logger, and the tests compare what they collected
 * with exact records, codes and log lines. The factories return raw pointers that belong to the
 * caller, so each result goes straight into a unique_ptr, and a counting handle shows that
 * deleting a service deletes its handle too. Result codes are written out as numbers, so a changed
 * constant in the library makes a test fail.
 */
#include "plugins/vat_advance_return/common/exports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <boost/any.hpp>

#include "kivoyel2/processing_info_service.h"
#include "kivoyel2/read_nutzdaten.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/einfacher_kontext.h"
#include "plugin2/iface/einstellungen.h"
#include "plugin2/iface/factory.h"
#include "plugins/vat_advance_return/common/druckvorlage_block.h"
#include "plugins/vat_advance_return/common/registrierung.h"
#include "plugins/vat_advance_return/common/ustva_data_processing_service.h"
#include "rules/engine/run/zr_validator.h"

namespace kivo::ustva {
namespace {

using kivo::yel2::testing::AufzeichnenderHostLogger;
using namespace kivo::plugin2::iface;

// One registerService call as the host received it. Equality covers all four values, so a whole
// list of calls can be compared in one expectation that also checks their order.
struct Registrierung {
    int typ;
    std::string factory;
    std::string plugin;
    std::string satz;
    bool operator==(const Registrierung& o) const {
        return typ == o.typ && factory == o.factory && plugin == o.plugin && satz == o.satz;
    }
};

// Stores the arguments of each call and answers false to both operations. The registration test
// still expects kivo_plugin2_initialize to return true, which pins down that the host's answers do
// not decide the outcome.
class AufzeichnenderHost : public IPluginHost {
public:
    bool registerVersion(const std::string& p, const std::string& d, const std::string& b) override {
        versionen.push_back({p, d, b});
        return false;
    }
    bool registerService(int typ, const std::string& f, const std::string& p, const std::string& s) override {
        dienste.push_back({typ, f, p, s});
        return false;
    }
    std::vector<std::vector<std::string>> versionen;
    std::vector<Registrierung> dienste;
};

// Builds one pair of a property record: 0x1D, key, 0x1D, value, 0x1D, 0x1C, so a pair is four
// characters longer than its key and value together. Joining at run time also keeps the escape
// apart from the key: in a single literal, \x1D directly before allowPrinting would take the a as
// a further hex digit.
std::string paar(const std::string& schluessel, const std::string& wert) {
    return "\x1D" + schluessel + "\x1D" + wert + "\x1D\x1C";
}

// Each test runs in a process of its own, so this factory call is the
// library's first use: it creates the validator itself.
TEST(ExportsTest, AFactoryWorksBeforeInitialisation) {
    std::unique_ptr<IPalvexDataProcessingService> dienst(kivo_plugin_get_dataprocessing_service_ustva(nullptr, nullptr));
    ASSERT_NE(dienst, nullptr);
    // The getters below are read through the concrete class; a null result here would mean that
    // the factory built some other service.
    auto* ustva = dynamic_cast<UStVADataProcessingService*>(dienst.get());
    ASSERT_NE(ustva, nullptr);
    EXPECT_NE(ustva->getValidator(), nullptr);
    EXPECT_EQ(ustva->getDruckvorlagenbeschreibung()->dateiname, "2014_UStVA.xml");
    EXPECT_EQ(ustva->getDruckvorlagenbeschreibung()->unkomprimierteGroesse, DRUCKVORLAGE_GROESSE);
    // Both sides are addresses, so this holds only if the service points at the embedded block
    // itself and not at a copy.
    EXPECT_EQ(ustva->getDruckvorlage(), DRUCKVORLAGE_BLOCK);
    EXPECT_EQ(ustva->getDruckvorlagenLaenge(), DRUCKVORLAGE_BLOCK_LAENGE);
}

TEST(RegistrierungTest, VersionsThenThreeServicesWithTheirRecords) {
    AufzeichnenderHost host;
    ASSERT_TRUE(kivo_plugin2_initialize(&host));
    const std::vector<std::vector<std::string>> versionen{{"21, 3, 4, 0", "2014, 12, 15, 0", "21.0.0.0"}};
    EXPECT_EQ(host.versionen, versionen);

    // A record opens with one 0x1C, and each pair closes with another.
    const std::string vier = "\x1C" + paar("Unterfallart", "UStVA") + paar("Veranlagungszeitraum", "2014") +
                             paar("Label-Information", "1.2.2.6.1") + paar("Branch-Information", "");
    // The fifth pair brings 24 characters of key, 24 of value and 4 separators, so the record
    // grows by 52, from 102 to 154.
    const std::string fuenf = vier + paar("Druckvorlage-Information", "2014_UStVA.xml*1.2.2.6.1");
    EXPECT_EQ(vier.size(), 102u);
    EXPECT_EQ(fuenf.size(), 154u);
    const std::vector<Registrierung> erwartet{
        {1, "kivo_plugin_get_selectlistservice_ustva", "UStVA_2014", vier},
        {4, "kivo_plugin_get_processinginformation_service_ustva", "UStVA_2014", vier},
        {2, "kivo_plugin_get_dataprocessing_service_ustva", "UStVA_2014", fuenf},
    };
    // The vector comparison fixes the order of the calls as well: type 1, then 4, then 2, with the
    // longer record only on the last.
    EXPECT_EQ(host.dienste, erwartet);

    // A second call registers the same again.
    ASSERT_TRUE(kivo_plugin2_initialize(&host));
    // The host only appends, so two runs of three services leave six entries; nothing remembers
    // that the first run took place.
    EXPECT_EQ(host.dienste.size(), 6u);
    // A null host is answered with false before anything could be registered with it.
    EXPECT_FALSE(kivo_plugin2_initialize(nullptr));
}

// Answers its version keys with a value that is no text.
class ZahlValidator : public palvexrules_21_0::IZRValidator {
public:
    explicit ZahlValidator(bool labelAlsText) : labelAlsText(labelAlsText) {}
    void checkAll(palvexrules_21_0::IDaten&, const palvexrules_21_0::Applikationsbedingungen&,
                  palvexrules_21_0::IErgebnis&, const palvexrules_21_0::ValidierungsModus&,
                  palvexrules_21_0::ILogger&) override {}
    void check(palvexrules_21_0::IDaten&, const std::set<const palvexrules_21_0::IIdentifier*>&,
               const palvexrules_21_0::Applikationsbedingungen&, palvexrules_21_0::IErgebnis&,
               const palvexrules_21_0::ValidierungsModus&, palvexrules_21_0::ILogger&) override {}
    palvexrules_21_0::IMetaDatenartVZApp* getMetaDaten() override { return nullptr; }
    bool setFlag(bool) override { return false; }
    // The any holds an int for every key, except that Version gives a real text when labelAlsText
    // is set. Code that expects a std::string in the any therefore meets the wrong type once or on
    // every key.
    boost::any getVersionsInfo(const std::string& schluessel) override {
        if (schluessel == "Version" && labelAlsText) return std::string("9.9");
        return 7;
    }
    bool labelAlsText;
};

TEST(RegistrierungTest, ANonTextVersionAnswerGivesBothFallbacks) {
    // With false no answer is a text; with true the Version answer is the text 9.9 and the other
    // still is not. Both rounds expect both fallback texts, so one unusable answer discards the
    // usable one as well.
    for (const bool labelAlsText : {false, true}) {
        AufzeichnenderHost host;
        ZahlValidator validator(labelAlsText);
        // Calling registriere directly lets the test pass its own validator, which the exported
        // initialisation has no parameter for.
        registriere(host, validator);
        ASSERT_EQ(host.dienste.size(), 3u);
        const std::string satz = host.dienste[0].satz;
        EXPECT_NE(satz.find(paar("Label-Information", "Keine Labelinformation vorhanden")), std::string::npos);
        EXPECT_NE(satz.find(paar("Branch-Information", "Keine Branchinformation vorhanden")), std::string::npos);
    }
}

TEST(ExportsTest, VersionTextsAndTypes) {
    char puffer[32];
    // The x filling makes every byte that the call did not write recognisable.
    std::memset(puffer, 'x', sizeof puffer);
    getKivoSharedLibFileversion(puffer);
    // The text has 15 characters and its zero is the 16th byte, which is exactly the minimum
    // buffer size that the header asks for. The explicit length keeps that zero in the comparison.
    EXPECT_EQ(std::string(puffer, 16), std::string("2014, 12, 15, 0\0", 16));
    // Index 16 is the first byte after the zero; it must still hold the filling, so the copy does
    // not pad or overrun.
    EXPECT_EQ(puffer[16], 'x');
    std::memset(puffer, 'x', sizeof puffer);
    getKivoSharedLibProductversion(puffer);
    EXPECT_EQ(std::string(puffer, 12), std::string("21, 3, 4, 0\0", 12));
    EXPECT_EQ(puffer[12], 'x');

    std::list<int> typen;
    kivo_plugin_get_types(&typen);
    EXPECT_EQ(typen, std::list<int>({2}));
    // The type is appended behind what the caller already had; the list is not cleared.
    std::list<int> mehr{7};
    kivo_plugin_get_types(&mehr);
    EXPECT_EQ(mehr, std::list<int>({7, 2}));
    // A null list is tolerated: the call simply has to return.
    kivo_plugin_get_types(nullptr);
}

// Counts its living instances in an int of the test. That int must outlive the handle, so the
// tests declare it before the service that owns the handle.
class ZaehlHandle : public IHandle {
public:
    explicit ZaehlHandle(int& lebende) : lebende(lebende) { ++lebende; }
    ~ZaehlHandle() override { --lebende; }
    int& lebende;
};

TEST(ProcessingInfoServiceTest, FactoryFillsTheSortedRecordAndOwnsTheHandle) {
    int lebende = 0;
    auto* handle = new ZaehlHandle(lebende);
    std::unique_ptr<IProcessingInfoService> dienst(kivo_plugin_get_processinginformation_service_ustva(nullptr, handle));
    ASSERT_NE(dienst, nullptr);
    EXPECT_TRUE(dienst->isValid());
    EXPECT_EQ(dienst->getContext(), handle);
    EXPECT_EQ(dienst->getContextConst(), handle);
    // The old text must be gone afterwards, since getInfo replaces the string and does not append
    // to it.
    std::string info = "alt";
    EXPECT_TRUE(dienst->getInfo(info));
    const std::string erwartet = "\x1C" + paar("allowAuthenticatedTransmission", "true") +
                                 paar("allowNonAuthenticatedTransmission", "false") + paar("allowPrinting", "true") +
                                 paar("datenArt", "UStVA") + paar("isBetaVersion", "false") +
                                 paar("printTransferProtocoll", "true") + paar("verfahren", "PalvexAnmeldung");
    EXPECT_EQ(info, erwartet);
    // One opening 0x1C and seven pairs of 38, 42, 21, 17, 22, 30 and 28 characters make 199.
    EXPECT_EQ(info.size(), 199u);
    // Deleting the service must bring the count back to 0, which shows that the handle went with
    // it.
    dienst.reset();
    EXPECT_EQ(lebende, 0);
}

TEST(ProcessingInfoServiceTest, PropertyRules) {
    kivo::yel2::ProcessingInfoService dienst(nullptr);
    std::string info;
    ASSERT_TRUE(dienst.getInfo(info));
    EXPECT_EQ(info, "\x1C" + paar("isBetaVersion", "false"));
    // This exact spelling is ignored and the value stays false, while the capitalised key in the
    // next line is an ordinary property of its own.
    dienst.setProperty("isBetaVersion", "true");
    dienst.setProperty("IsBetaVersion", "true");
    dienst.setProperty("a", "1");
    dienst.setProperty("a", "2");
    ASSERT_TRUE(dienst.getInfo(info));
    EXPECT_EQ(info, "\x1C" + paar("IsBetaVersion", "true") + paar("a", "2") + paar("isBetaVersion", "false"));
}

TEST(DataProcessingServiceTest, GenericOperations) {
    int lebende = 0;
    auto* handle = new ZaehlHandle(lebende);
    AufzeichnenderHostLogger logger;
    std::unique_ptr<IPalvexDataProcessingService> dienst(kivo_plugin_get_dataprocessing_service_ustva(&logger, handle));
    ASSERT_NE(dienst, nullptr);
    EXPECT_TRUE(dienst->isValid());
    EXPECT_EQ(dienst->getContext(), handle);
    EXPECT_EQ(dienst->getContextConst(), handle);
    EXPECT_EQ(dienst->optionalOperation1(nullptr, nullptr, nullptr), 610001018);
    // The second argument is a valid pointer here, and the answer is the same as with null: the
    // arguments are not used.
    EXPECT_EQ(dienst->optionalOperation2(nullptr, &lebende), 610001018);
    std::string ergebnis = "unberuehrt";
    // A null context is answered before any work starts, so the result text stays as passed and,
    // as the last expectation shows, no line is logged.
    EXPECT_EQ(dienst->bearbeiteVorgang(nullptr, nullptr, nullptr, nullptr, ergebnis), 610001017);
    EXPECT_EQ(ergebnis, "unberuehrt");
    dienst.reset();
    EXPECT_EQ(lebende, 0);
    EXPECT_TRUE(logger.aufrufe.empty());
}

TEST(DataProcessingServiceTest, SettingsAreAskedUntilTheHostGivesThem) {
    AufzeichnenderHostLogger logger;
    kivo::ustva::UStVADataProcessingService dienst(nullptr, nullptr, 0, nullptr, &logger, nullptr);
    setFactoryFuncById(FACTORY_EINSTELLUNGEN, nullptr);
    EXPECT_EQ(dienst.getEinstellungen(), nullptr);
    // A factory that exists but returns null must be treated like a missing one. Neither failure
    // is remembered, so each call asks again and logs its own line, two in total.
    setFactoryFuncById(FACTORY_EINSTELLUNGEN, [] { return static_cast<void*>(nullptr); });
    EXPECT_EQ(dienst.getEinstellungen(), nullptr);
    const std::vector<std::string> zweimal(2, "Interner Fehler: Zugriff auf Einstellungen fehlgeschlagen");
    EXPECT_EQ(logger.texte("error"), zweimal);

    struct Leer : IEinstellungen {
        int getString(const std::string&, std::string&) override { return 1; }
        int getInt(const std::string&, int&) override { return 1; }
    };
    // Being static, the counter can be used in the lambda without a capture.
    static int erzeugt = 0;
    setFactoryFuncById(FACTORY_EINSTELLUNGEN, [] {
        ++erzeugt;
        // The inner cast comes first so that the void pointer carries the address of the
        // IEinstellungen part, the one that is valid when it is cast back to that type.
        return static_cast<void*>(static_cast<IEinstellungen*>(new Leer));
    });
    IEinstellungen* einstellungen = dienst.getEinstellungen();
    ASSERT_NE(einstellungen, nullptr);
    // From the first success on, the service keeps the object: the same pointer comes back, the
    // factory has run once and no error line is added.
    EXPECT_EQ(dienst.getEinstellungen(), einstellungen);
    EXPECT_EQ(erzeugt, 1);
    EXPECT_EQ(logger.texte("error").size(), 2u);
    // The factory was set through a free function and not on the service, so it would otherwise
    // stay in place after the test.
    setFactoryFuncById(FACTORY_EINSTELLUNGEN, nullptr);
}

TEST(ExportsTest, SelectListFactoryGivesAServiceThatOwnsTheHandle) {
    int lebende = 0;
    auto* handle = new ZaehlHandle(lebende);
    std::unique_ptr<ISelectListService> dienst(kivo_plugin_get_selectlistservice_ustva(nullptr, handle));
    ASSERT_NE(dienst, nullptr);
    EXPECT_EQ(dienst->getContext(), handle);
    // No field of this form is an open enumeration.
    std::string ergebnis;
    EXPECT_EQ(dienst->getSelectList("", ergebnis), 610001008);
    EXPECT_EQ(ergebnis, "");
    dienst.reset();
    EXPECT_EQ(lebende, 0);
}

// ANFRAGE is built from this string during static initialisation, which runs from top to bottom
// within a file, so KOPF has to stay above it.
const std::string KOPF = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";
// A small request with one block: the ticket T1 in its header, then a UStVA declaration as its
// user data.
const std::string ANFRAGE = KOPF +
                            "<Palvex><DatenTeil><Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>T1"
                            "</NutzdatenTicket></NutzdatenHeader><Nutzdaten><Anmeldungssteuern art=\"UStVA\" "
                            "version=\"201401\"><Jahr>2014</Jahr></Anmeldungssteuern></Nutzdaten>"
                            "</Nutzdatenblock></DatenTeil></Palvex>";

// A logger whose report lines throw; the other operations record.
template <typename Ausnahme>
struct WerfenderLogger : AufzeichnenderHostLogger {
    // The exception is created without arguments, so the type needs a default constructor; for int
    // this throws 0.
    void report(const std::string&, int, const std::string&, int) override { throw Ausnahme(); }
};
// std::runtime_error has no default constructor, so this type supplies one with a fixed text that
// the test can look for in the log.
struct Laufzeitfehler : std::runtime_error {
    Laufzeitfehler() : std::runtime_error("Logger kaputt") {}
};

TEST(DataProcessingServiceTest, NoExceptionLeavesReadNutzdaten) {
    WerfenderLogger<Laufzeitfehler> laufzeitfehler;
    WerfenderLogger<int> ganzzahl;
    // One case is derived from std::exception, so its text can be logged; the other is a bare int,
    // for which only the general wording is left.
    const std::pair<AufzeichnenderHostLogger*, std::string> faelle[] = {
        {&laufzeitfehler, "FEHLER: Logger kaputt"},
        {&ganzzahl, "FEHLER: Unbekannte Ausnahme"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.second);
        // The inner reading lets the exception through.
        kivo::yel2::testing::EinfacherKontext kontext(ANFRAGE);
        EXPECT_ANY_THROW(kivo::yel2::readNutzdaten(&kontext, fall.first));
        // The service answers with the reading failure and one line.
        kivo::yel2::testing::EinfacherKontext kontext2(ANFRAGE);
        // The second context is fresh because the first one has already been through a reading
        // that broke off.
        UStVADataProcessingService dienst(nullptr, nullptr, 0, nullptr, fall.first, nullptr);
        // The same logger served the inner reading, so its records are dropped to let the next
        // expectation count only the service's lines.
        fall.first->aufrufe.clear();
        EXPECT_EQ(dienst.readNutzdaten(&kontext2, 0, 0), 610301006);
        EXPECT_EQ(fall.first->texte("error"), std::vector<std::string>({fall.second}));
        // A reading that failed must leave no user data in the context.
        EXPECT_EQ(kontext2.nutzdaten, nullptr);
    }

    // A host that hands over no context gets the reading failure too.
    AufzeichnenderHostLogger logger;
    UStVADataProcessingService ohneKontext(nullptr, nullptr, 0, nullptr, &logger, nullptr);
    EXPECT_EQ(ohneKontext.readNutzdaten(nullptr, 0, 0), 610301006);
    // The literal is split after \xFC because b and e are hex digits and would otherwise become
    // part of the escape.
    EXPECT_EQ(logger.texte("error"), std::vector<std::string>({"FEHLER: Kein Verarbeitungskontext \xFC" "bergeben"}));

    // A logger that throws on every call cannot even take the line.
    struct Kaputt : AufzeichnenderHostLogger {
        void report(const std::string&, int, const std::string&, int) override { throw 1; }
        bool isErrorEnabled() override { throw 2; }
    } kaputt;
    kivo::yel2::testing::EinfacherKontext kontext(ANFRAGE);
    UStVADataProcessingService dienst(nullptr, nullptr, 0, nullptr, &kaputt, nullptr);
    // The code must come back even though writing the error line throws in its turn.
    EXPECT_EQ(dienst.readNutzdaten(&kontext, 0, 0), 610301006);
}

TEST(DataProcessingServiceTest, ATicketWithAnInternalEntityLetsNothingOut) {
    // The entity t is declared in the document's own DOCTYPE and used as the whole content of the
    // ticket.
    const std::string anfrage = KOPF +
                                "<!DOCTYPE Palvex [<!ENTITY t \"Ticket\">]><Palvex><DatenTeil><Nutzdatenblock>"
                                "<NutzdatenHeader><NutzdatenTicket>&t;</NutzdatenTicket></NutzdatenHeader>"
                                "<Nutzdaten><Anmeldungssteuern art=\"UStVA\" version=\"201401\"><Jahr>2014</Jahr>"
                                "</Anmeldungssteuern></Nutzdaten></Nutzdatenblock></DatenTeil></Palvex>";
    AufzeichnenderHostLogger logger;
    kivo::yel2::testing::EinfacherKontext kontext(anfrage);
    UStVADataProcessingService dienst(nullptr, nullptr, 0, nullptr, &logger, nullptr);
    // Decoding the ticket apart from its document cannot know the entity;
    // whatever the decoder makes of it, the call answers a code.
    const int code = dienst.readNutzdaten(&kontext, 0, 0);
    EXPECT_TRUE(code == 0 || code == 610301006) << code;
    // Whichever code comes back, user data is present in the context exactly when the code is 0.
    EXPECT_EQ(kontext.nutzdaten != nullptr, code == 0);
}

}  // namespace
}  // namespace kivo::ustva
