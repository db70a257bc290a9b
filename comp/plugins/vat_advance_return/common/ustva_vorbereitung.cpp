/*
 * Fills the export variables that the printed return draws on. evaluate fetches the data service
 * and its print data, lets BaseFixation2 export the general values, names, tax office and sender
 * blocks, and then finds out which kind of return is present. The year, period and tax number of
 * that kind feed the last exports, so the search has to come before them. Results leave only
 * through the exports map. The allocator at the end creates the object for the print engine.
 */
#include "plugins/vat_advance_return/common/ustva_vorbereitung.h"

#include <array>
#include <new>

#include "kivoyel2/print/fixations/base_fixation2.h"
#include "kivoyel2/print/fixations/print_variablen.h"
#include "kivoyel2/yel_identifier.h"
#include "plugin2/iface/logger.h"
#include "plugin2/iface/print_daten.h"
#include "print2/print_util.h"

namespace kivo::ustva {

using kivo::print2::BaseIntrusivePtr;
using kivo::print2::DataSetServiceKivoDataImpl;
using kivo::print2::PrintUtil_getLogger;
using kivo::print2::PrintUtil_getLogString;
using kivo::print2::SimplyTypedMap;
namespace v = kivo::print2::businesslogic::druckvariablen;

namespace {

// The trailing slash belongs to each prefix, because element names are appended directly.
constexpr const char* DATENLIEFERANT = "/Anmeldungssteuern/DatenLieferant/";
constexpr const char* UNTERNEHMER = "/Anmeldungssteuern/Steuerfall/Unternehmer/";
constexpr const char* BERATER = "/Anmeldungssteuern/Steuerfall/Berater/";

// The sixteen address elements of the entrepreneur and the adviser, in the
// order of the general fixation's sender operation.
constexpr const char* ADRESSFELDER[16] = {
    "Bezeichnung", "Vorname",  "Name",        "Str",         "Hausnummer", "HNrZusatz", "PLZ",     "Ort",
    "Land",        "AuslandsPLZ", "Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ",    "Telefon", "Email",
};

// The kinds of return in the order they are tried, with their kind codes.
struct Anmeldungsart {
    const char* element;
    const char* code;
};
// The order decides when several sections carry a year: the first one wins. The last two kinds
// share code 57, so the code alone does not tell them apart.
constexpr Anmeldungsart ARTEN[] = {
    {"Umsatzsteuervoranmeldung", "58"},
    {"Dauerfristverlaengerung", "57"},
    {"Umsatzsteuersondervorauszahlung", "57"},
};

// A missing map or variable yields an empty string, so a heading that was not configured does not
// stop the export.
std::string parameter(const SimplyTypedMap* params, const std::string& name) {
    std::string wert;
    if (params != nullptr) {
        params->getStringVariable(name, wert);
    }
    return wert;
}

std::string feldwert(const kivo::plugin2::iface::IPrintDaten& printDaten, const std::string& pfad) {
    return printDaten.getWert(kivo::yel2::YELIdentifier(pfad, {1, 1, 1, 1}));
}

// Prefixes the sixteen element names and passes them on by position, so ADRESSFELDER must keep the
// order of exportAbsender's parameters. For UNTERNEHMER, p[6] is
// /Anmeldungssteuern/Steuerfall/Unternehmer/PLZ. The result tells the caller whether the slot
// nummer was used.
bool exportiereAbsender(kivo::print2::businesslogic::BaseFixation2& basis, kivo::print2::FormatState* fs,
                        SimplyTypedMap* params, SimplyTypedMap* exports, int nummer, const std::string& ueberschrift,
                        const std::string& praefix) {
    std::array<std::string, 16> p;
    for (std::size_t i = 0; i < p.size(); ++i) {
        p[i] = praefix + ADRESSFELDER[i];
    }
    return basis.exportAbsender(fs, params, exports, nummer, ueberschrift, p[0], p[1], p[2], p[3], p[4], p[5], p[6],
                                p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15]);
}

kivo::plugin2::iface::IPrintDaten* printDatenVon(const BaseIntrusivePtr<DataSetServiceKivoDataImpl>& service) {
    return service->getPrintDaten();
}

}  // namespace

UStVAVorbereitung::UStVAVorbereitung() = default;
UStVAVorbereitung::~UStVAVorbereitung() = default;

// exports must not be null, as it is written to without a test. Without a data service or print
// data the method returns before the first export and leaves the map as it was.
void UStVAVorbereitung::evaluate(kivo::print2::FormatState* fs, std::list<std::string> exportVariablen,
                                 SimplyTypedMap* params, SimplyTypedMap* exports) {
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> service;
    if (!getDataSetService(fs, service)) {
        return;
    }
    kivo::plugin2::iface::IPrintDaten* printDaten = printDatenVon(service);
    if (printDaten == nullptr) {
        // The logger is optional; without one the method still gives up, only silently.
        if (PrintUtil_getLogger() != nullptr) {
            PrintUtil_getLogger()->fatal(PrintUtil_getLogString(
                "FATAL", __FILE__, __LINE__, "Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!"));
        }
        return;
    }

    kivo::print2::businesslogic::BaseFixation2 basis;
    basis.evaluate(fs, exportVariablen, params, exports);
    basis.exportNamenSteuerpflichtige(service, params, exports);
    basis.exportFinanzamtname(printDatenVon(service), exports);
    const std::string lieferant = DATENLIEFERANT;
    basis.exportAbsenderDatenLieferant(fs, params, exports, 1, parameter(params, v::UEBERSCHRIFT_DATENLIEFERANT),
                                       lieferant + "Name", lieferant + "Strasse", lieferant + "PLZ",
                                       lieferant + "Ort", lieferant + "Telefon", lieferant + "Email");
    const bool unternehmerExportiert = exportiereAbsender(
        basis, fs, params, exports, 2, parameter(params, v::UEBERSCHRIFT_UNTERNEHMER), UNTERNEHMER);
    // The adviser moves up when there is no entrepreneur block: sender 1 is the data supplier, so
    // the adviser becomes 3 after an exported entrepreneur and otherwise 2, leaving no gap in the
    // numbering.
    exportiereAbsender(basis, fs, params, exports, unternehmerExportiert ? 3 : 2,
                       parameter(params, v::UEBERSCHRIFT_BERATER), BERATER);

    std::string code;
    std::string jahr;
    std::string zeitraum;
    std::string steuernummer;
    // A kind counts as present when its Jahr is filled. If only Dauerfristverlaengerung has the
    // year 2014, the first pass reads an empty year, the second reads 2014, sets code 57 and
    // leaves the loop.
    for (const Anmeldungsart& art : ARTEN) {
        const std::string pfad = std::string("/Anmeldungssteuern/Steuerfall/") + art.element;
        jahr = feldwert(*printDaten, pfad + "/Jahr");
        if (!jahr.empty()) {
            zeitraum = feldwert(*printDaten, pfad + "/Zeitraum");
            steuernummer = feldwert(*printDaten, pfad + "/Steuernummer");
            code = art.code;
            break;
        }
    }
    // jahr is overwritten on each pass, so it is empty here only if no kind matched. That is
    // logged but does not end the method: the exports below then run with empty code, year, period
    // and tax number.
    if (jahr.empty() && PrintUtil_getLogger() != nullptr) {
        PrintUtil_getLogger()->error(
            PrintUtil_getLogString("ERROR", __FILE__, __LINE__, "Weder UStVA, UStDfV noch UStSV"));
    }
    // Both variables receive the same kind code.
    exports->setStringVariable(v::UNTERFALLART, code);
    exports->setStringVariable(v::ANMELDETYP, code);

    basis.exportiereVeranlagungszeitraumMonatQuartalJahr(exports, v::ANMELDUNGSZEITRAUM, jahr, zeitraum);
    basis.exportSteuernummer(printDatenVon(service)->getDruckHostObjekt(), steuernummer, params, exports,
                             v::STEUERNUMMER);
    // Year and tax number go into the output file name, so this too depends on the search above.
    basis.exportAusgabeDateiname(printDatenVon(service)->getTransferHeader(), jahr, steuernummer, exports);
}

AllocatorUStVAVorbereitung::AllocatorUStVAVorbereitung() = default;
AllocatorUStVAVorbereitung::~AllocatorUStVAVorbereitung() = default;

kivo::print2::BaseObject* AllocatorUStVAVorbereitung::createInstance() {
    // With std::nothrow a failed allocation gives a null pointer instead of std::bad_alloc, so the
    // result has to be tested before use.
    return new (std::nothrow) UStVAVorbereitung();
}

}  // namespace kivo::ustva
