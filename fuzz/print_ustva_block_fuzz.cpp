// Prints one UStVA block into memory, read from fuzz input. The input is the
// block's payload as a submission carries it (the N-XML text of
// Anmeldungssteuern), optionally followed by a NUL byte and the print's other
// inputs, which a FuzzedDataProvider takes apart: recipient, transfer header,
// office, tax-number conversion, print mode and operating mode. Without them
// the block prints as a preview for a known office, so a complete block
// reaches every page of the print.
//
// First the UStVA fixation prints the block with a small page template
// straight through the engine: it may answer 0 or one of the engine's codes,
// or throw an exception of the std::exception family (a period that is no
// number, a missing case); anything else is a fault. Then the service prints
// the same block with the embedded page template: there no exception may
// leave, and the code is 0, the engine's, or 610001001.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include <boost/shared_ptr.hpp>

#include "kivoyel2/print/testing/druck_testdaten.h"
#include "kivoyel2/print_daten.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "kivoyel2/yel_steuerungs_information.h"
#include "plugins/vat_advance_return/common/druckvorlage_block.h"
#include "plugins/vat_advance_return/common/plugin_identitaet.h"
#include "plugins/vat_advance_return/common/testing/ustva_druck_block.h"
#include "plugins/vat_advance_return/common/ustva_data_processing_service.h"
#include "plugins/vat_advance_return/common/ustva_vorbereitung.h"
#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"
#include "print2/print_engine.h"
#include "print2/testing/recording_logger.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/reader/nxml_reader.h"

namespace {

// What the print reads besides the block.
struct Druckeingaben {
    std::string empfaengerId = "F";
    std::string empfaenger = "9198";
    std::string uebermittlungszeitpunkt = "20140210120000";
    std::string dateinamenteil;
    std::string hashcode;
    std::string fusstext;
    bool vorschau = true;
    bool signiert = false;
    std::string amtName = "Musterstadt";
    std::string amtZusatz;
    // Without a table entry the tax number converts to itself.
    std::string steuernummer;
    std::string steuernummerUmgewandelt;
    bool umwandeln = true;
    int druckmodus = 1;
    std::string betriebsmodus = "2";
};

Druckeingaben liesEingaben(const std::uint8_t* daten, std::size_t groesse) {
    Druckeingaben e;
    if (groesse == 0) {
        return e;
    }
    FuzzedDataProvider eingabe(daten, groesse);
    if (eingabe.ConsumeBool()) e.empfaengerId = eingabe.ConsumeRandomLengthString(4);
    if (eingabe.ConsumeBool()) e.empfaenger = eingabe.ConsumeRandomLengthString(40);
    e.uebermittlungszeitpunkt = eingabe.ConsumeRandomLengthString(20);
    e.dateinamenteil = eingabe.ConsumeRandomLengthString(40);
    e.hashcode = eingabe.ConsumeRandomLengthString(40);
    e.fusstext = eingabe.ConsumeRandomLengthString(80);
    e.vorschau = eingabe.ConsumeBool();
    e.signiert = eingabe.ConsumeBool();
    e.amtName = eingabe.ConsumeRandomLengthString(80);
    e.amtZusatz = eingabe.ConsumeRandomLengthString(40);
    e.umwandeln = eingabe.ConsumeBool();
    e.steuernummer = eingabe.ConsumeRandomLengthString(20);
    e.steuernummerUmgewandelt = eingabe.ConsumeRandomLengthString(40);
    e.druckmodus = eingabe.ConsumeIntegralInRange(0, 4);
    e.betriebsmodus = eingabe.ConsumeRandomLengthString(3);
    return e;
}

// The office and tax-number tables of the inputs; a tax number outside the
// table converts to itself when the inputs say so, else fails.
class Definitionen : public kivo::print2::testing::TestDefinitionProvider {
public:
    explicit Definitionen(const Druckeingaben& e) : umwandeln(e.umwandeln) {
        aemter[e.empfaenger] = {e.amtName, e.amtZusatz};
        steuernummern[e.steuernummer] = e.steuernummerUmgewandelt;
    }
    int konvertiereSteuernummer(const std::string& steuernummer, std::string& ergebnis) override {
        if (TestDefinitionProvider::konvertiereSteuernummer(steuernummer, ergebnis) == 0) {
            return 0;
        }
        ergebnis = steuernummer;
        return umwandeln ? 0 : 1;
    }

private:
    bool umwandeln;
};

template <typename Kopf>
void setzeKopf(Kopf& kopf, const Druckeingaben& e) {
    kopf.uebermittlungszeitpunkt = e.uebermittlungszeitpunkt;
    kopf.dateinamenteil = e.dateinamenteil;
    kopf.hashcode = e.hashcode;
    kopf.fusstext = e.fusstext;
    kopf.vorschau = e.vorschau;
    kopf.signiert = e.signiert;
}

// The block as the reader leaves it; a text it cannot parse keeps the values
// before the fault.
boost::shared_ptr<kivo::yel2::YELDaten> liesBlock(const std::string& nxml, const Druckeingaben& e) {
    // One reader for every run keeps the XML library initialised between runs.
    static palvexrules_21_0::NXMLReader reader;
    boost::shared_ptr<kivo::yel2::YELDaten> block(
        new kivo::yel2::YELDaten("/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]"));
    block->setEmpfaengerId(e.empfaengerId);
    block->setEmpfaenger(e.empfaenger);
    kivo::yel2::YelSteuerungsInformation information;
    std::map<std::string, std::string> zusatzdaten;
    palvexrules_21_0::NXMLReaderKontext kontext{&information, block.get(), &zusatzdaten};
    palvexrules_21_0::LoggerImpl logger;
    std::vector<palvexrules_21_0::Einlesefehler> fehler;
    try {
        reader.read(nxml, kontext, {}, &logger, fehler);
    } catch (const std::exception&) {
    }
    return block;
}

bool istEngineCode(int code) {
    return code >= kivo::print2::DRUCK_VORLAGE_UNLESBAR && code <= kivo::print2::DRUCK_AUSGABE_FEHLER;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static kivo_ustva_2014::ZRValidator_kivo_ustva_2014 validator;
    static const std::string kopfVorlage = kivo::ustva::testing::kopfVorlage();

    const auto* trenner = static_cast<const std::uint8_t*>(std::memchr(daten, 0, groesse));
    const std::size_t nxmlLaenge = trenner == nullptr ? groesse : static_cast<std::size_t>(trenner - daten);
    const Druckeingaben e = trenner == nullptr ? Druckeingaben()
                                               : liesEingaben(trenner + 1, groesse - nxmlLaenge - 1);
    const std::string nxml(reinterpret_cast<const char*>(daten), nxmlLaenge);

    // Printing reads the block and never changes it, so both prints share it.
    const boost::shared_ptr<kivo::yel2::YELDaten> block = liesBlock(nxml, e);
    Definitionen definitionen(e);
    kivo::print2::testing::RecordingLogger logger;

    kivo::print2::testing::TestTransferHeader kopf;
    setzeKopf(kopf, e);
    kivo::print2::PrintEngine engine(&logger, e.druckmodus, e.betriebsmodus,
                                     kivo::print2::PrintEngine::Ausgabe::Speicher);
    engine.getAllocatorRegistry()->registerAllocator("AllocatorUStVAVorbereitung",
                                                     new kivo::ustva::AllocatorUStVAVorbereitung());
    kivo::yel2::PrintDaten printDaten(block.get(), &validator, &kopf, &definitionen, nullptr);
    try {
        const int code = engine.createPdf(nullptr, &printDaten, kopfVorlage, false, 0);
        if (code != 0 && !istEngineCode(code)) {
            std::abort();
        }
    } catch (const std::exception&) {
    }

    kivo::yel2::testing::ProcessingContextDouble kontext;
    setzeKopf(kontext.header, e);
    kontext.liste().add(block);
    kivo::print2::PrintEngine druckausgabe(&logger, e.druckmodus, e.betriebsmodus,
                                           kivo::print2::PrintEngine::Ausgabe::Speicher);
    kivo::ustva::UStVADataProcessingService dienst(&validator, kivo::ustva::DRUCKVORLAGE_BLOCK,
                                                   kivo::ustva::DRUCKVORLAGE_BLOCK_LAENGE,
                                                   &kivo::ustva::druckvorlagenbeschreibung(), nullptr, nullptr);
    const int code = dienst.drucke(&kontext, &definitionen, &druckausgabe, 0);
    if (code != 0 && code != 610001001 && !istEngineCode(code)) {
        std::abort();
    }
    return 0;
}
