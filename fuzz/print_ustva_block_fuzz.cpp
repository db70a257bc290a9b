// Prints a block built from fuzz input through the UStVA fixation into
// memory: every field the fixation reads, the recipient and the transfer
// header come from the input. The print may answer 0 or one of the engine's
// codes, or throw an exception of the std::exception family (a period that
// is no number, a missing case); anything else is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "kivoyel2/print/testing/druck_testdaten.h"
#include "kivoyel2/print_daten.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_identifier.h"
#include "plugins/vat_advance_return/common/testing/ustva_druck_block.h"
#include "plugins/vat_advance_return/common/ustva_vorbereitung.h"
#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"
#include "print2/print_engine.h"
#include "print2/testing/recording_logger.h"

namespace {

const char* const FELDER[] = {
    "/Anmeldungssteuern/DatenLieferant/Name",
    "/Anmeldungssteuern/DatenLieferant/Strasse",
    "/Anmeldungssteuern/DatenLieferant/PLZ",
    "/Anmeldungssteuern/DatenLieferant/Ort",
    "/Anmeldungssteuern/DatenLieferant/Telefon",
    "/Anmeldungssteuern/DatenLieferant/Email",
    "/Anmeldungssteuern/Steuerfall/Mandant/Name",
    "/Anmeldungssteuern/Steuerfall/Mandant/Vorname",
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Jahr",
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Zeitraum",
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Steuernummer",
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz10",
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz22",
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81",
    "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Jahr",
    "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Zeitraum",
    "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/Steuernummer",
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Jahr",
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Zeitraum",
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Steuernummer",
    "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz38",
};

const char* const ADRESSFELDER[] = {
    "Bezeichnung", "Vorname",  "Name",        "Str",         "Hausnummer", "HNrZusatz", "PLZ",     "Ort",
    "Land",        "AuslandsPLZ", "Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ",    "Telefon", "Email",
};

std::vector<int> indizes(const std::string& pfad) {
    std::size_t ebenen = 0;
    for (char c : pfad) {
        ebenen += c == '/' ? 1 : 0;
    }
    return std::vector<int>(ebenen, 1);
}

void setze(kivo::yel2::YELDaten& block, FuzzedDataProvider& eingabe, const std::string& pfad) {
    if (eingabe.ConsumeBool()) {
        block.addWert(kivo::yel2::YELIdentifier(pfad, indizes(pfad)), eingabe.ConsumeRandomLengthString(300));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static kivo_ustva_2014::ZRValidator_kivo_ustva_2014 validator;
    FuzzedDataProvider eingabe(daten, groesse);

    kivo::yel2::YELDaten block("/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    block.setEmpfaengerId(eingabe.ConsumeBool() ? "F" : eingabe.ConsumeRandomLengthString(4));
    block.setEmpfaenger(eingabe.ConsumeRandomLengthString(40));
    for (const char* feld : FELDER) {
        setze(block, eingabe, feld);
    }
    for (const char* person : {"/Anmeldungssteuern/Steuerfall/Unternehmer/", "/Anmeldungssteuern/Steuerfall/Berater/"}) {
        for (const char* feld : ADRESSFELDER) {
            setze(block, eingabe, std::string(person) + feld);
        }
    }

    kivo::print2::testing::TestTransferHeader kopf;
    kopf.uebermittlungszeitpunkt = eingabe.ConsumeRandomLengthString(20);
    kopf.dateinamenteil = eingabe.ConsumeRandomLengthString(40);
    kopf.hashcode = eingabe.ConsumeRandomLengthString(40);
    kopf.fusstext = eingabe.ConsumeRandomLengthString(80);
    kopf.vorschau = eingabe.ConsumeBool();
    kopf.signiert = eingabe.ConsumeBool();
    kivo::print2::testing::TestDefinitionProvider provider;
    provider.aemter[block.getEmpfaenger()] = {eingabe.ConsumeRandomLengthString(80), eingabe.ConsumeRandomLengthString(40)};
    const std::string steuernummer = eingabe.ConsumeRandomLengthString(20);
    provider.steuernummern[steuernummer] = eingabe.ConsumeRandomLengthString(40);
    const int druckmodus = eingabe.ConsumeIntegralInRange(0, 4);
    const std::string betriebsmodus = eingabe.ConsumeRandomLengthString(3);

    kivo::print2::testing::RecordingLogger logger;
    kivo::print2::PrintEngine engine(&logger, druckmodus, betriebsmodus, kivo::print2::PrintEngine::Ausgabe::Speicher);
    engine.getAllocatorRegistry()->registerAllocator("AllocatorUStVAVorbereitung",
                                                     new kivo::ustva::AllocatorUStVAVorbereitung());
    kivo::yel2::PrintDaten printDaten(&block, &validator, &kopf, &provider, nullptr);
    try {
        const int code = engine.createPdf(nullptr, &printDaten, kivo::ustva::testing::kopfVorlage(), false, 0);
        if (code != 0 && (code < kivo::print2::DRUCK_VORLAGE_UNLESBAR || code > kivo::print2::DRUCK_AUSGABE_FEHLER)) {
            std::abort();
        }
    } catch (const std::exception&) {
    }
    return 0;
}
