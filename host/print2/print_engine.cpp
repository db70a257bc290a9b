/*
 * Turns a template and a block of print data into one PDF. The template is parsed first, then the
 * variable stores and the data service are filled, and the fixations run in the template's order
 * on one export map. That map yields the file name and, with the format state, the values for the
 * drawing step. The bytes go to the folder or stay in memory, and the engine remembers the names
 * it gave, so later calls number repeats. Its own failures travel as DruckFehler up to createPdf,
 * which logs them and returns their code.
 */
#include "print2/print_engine.h"

#include "plugin2/iface/logger.h"
#include "print2/ausgabe_datei.h"
#include "print2/data_set_service.h"
#include "print2/format_fixation_external_class.h"
#include "print2/format_state.h"
#include "print2/haru_dokument.h"
#include "print2/print_util.h"
#include "print2/simply_typed_map.h"
#include "print2/vorlagen_dokument.h"
#include "print2/zeichner.h"

namespace kivo::print2 {

using intern::DruckFehler;

namespace {

constexpr const char* AUSGABE_DATEINAME = "kivoprint.output.filename";
constexpr const char* BETRIEBSMODUS = "kivo.betriebsmodus";

}  // namespace

PrintEngine::PrintEngine(kivo::plugin2::iface::ILogger* logger, int druckmodus, const std::string& betriebsmodus,
                         Ausgabe ausgabe, const std::string& ausgabeOrdner)
    : logger(logger),
      druckmodus(druckmodus),
      betriebsmodus(betriebsmodus),
      ausgabe(ausgabe),
      ausgabeOrdner(ausgabeOrdner) {}

PrintEngine::~PrintEngine() = default;

AllocatorRegistry* PrintEngine::getAllocatorRegistry() { return &registry; }

int PrintEngine::createPdf(kivo::plugin2::iface::IProcessingContext* /*kontext*/,
                           kivo::plugin2::iface::IPrintDaten* printDaten, const std::string& vorlage,
                           bool /*mehrereBloecke*/, std::int32_t /*durchreichWert*/) {
    // Stands outside the try block, so it is still in place while the handler logs, and ends only
    // when the call is left.
    ScopedPrintLogger druckLogger(logger);
    try {
        return erzeugePdf(printDaten, vorlage);
    } catch (const DruckFehler& fehler) {
        logFehler(fehler.what());
        return fehler.getCode();
    }
}

int PrintEngine::erzeugePdf(kivo::plugin2::iface::IPrintDaten* printDaten, const std::string& vorlage) {
    const intern::VorlagenDokument dokument(vorlage);

    BaseIntrusivePtr<FormatState> formatState(new FormatState());
    BaseIntrusivePtr<FormatStateVariables> global;
    formatState->getVariables(global, GUELTIGKEIT_GLOBAL);
    global->setIntVariable(KIVOPRINT2_CONTEXT_PRINT_MODE, druckmodus);
    if (!betriebsmodus.empty()) {
        global->setStringVariable(BETRIEBSMODUS, betriebsmodus);
    }
    for (const intern::Variable& variable : dokument.getGlobaleVariablen()) {
        global->setStringVariable(variable.name, variable.wert);
    }
    const BaseIntrusivePtr<DataSetServiceKivoDataImpl> datenService(new DataSetServiceKivoDataImpl(printDaten));
    formatState->setService(DATA_SET_SERVICE_KIVO_DATA, datenService);
    // No class of the plug-in sets the period the field formatting reads: the
    // template gives it.
    BaseIntrusivePtr<FormatStateVariables> lokal;
    formatState->getVariables(lokal, GUELTIGKEIT_LOKAL);
    lokal->setStringVariable("export.meta.veranlagungszeitraum", dokument.getVeranlagungszeitraum());

    BaseIntrusivePtr<SimplyTypedMap> exportMap(new SimplyTypedMap());
    for (const intern::Fixierung& fixierung : dokument.getFixierungen()) {
        // The class name gets a prefix, so KopierFixation is looked up as AllocatorKopierFixation.
        // The virtual getter is used so that a registry handed out by a derived engine is the one
        // asked.
        const BaseIntrusivePtr<BaseObject> objekt = getAllocatorRegistry()->createObject("Allocator" + fixierung.klasse);
        if (!objekt) {
            throw DruckFehler(DRUCK_KLASSE_UNBEKANNT, "Keine Klasse " + fixierung.klasse + " registriert");
        }
        const auto fixation = dynamicPointerCast<FormatFixationExternalClass>(objekt);
        if (!fixation) {
            throw DruckFehler(DRUCK_KLASSE_UNBEKANNT, "Die Klasse " + fixierung.klasse + " ist keine Fixierungsklasse");
        }
        BaseIntrusivePtr<SimplyTypedMap> parameter(new SimplyTypedMap());
        for (const intern::Variable& variable : fixierung.parameter) {
            parameter->setStringVariable(variable.name, variable.wert);
        }
        // Each fixation gets the same export map, so a later one meets what an earlier one
        // exported. When evaluate throws, finalize is not called.
        fixation->evaluate(formatState.get(), fixierung.exportVariablen, parameter.get(), exportMap.get());
        fixation->finalize(formatState.get());
    }

    std::string gewuenschterName;
    exportMap->getStringVariable(AUSGABE_DATEINAME, gewuenschterName);
    // Checked before any drawing, so an unusable name such as ".." ends the call with nothing
    // drawn.
    const std::string wunschname = intern::sichererDateiname(gewuenschterName);

    intern::HaruDokument pdf;
    // Built once the fixations have run, because the page texts read what they exported and
    // stored.
    const intern::Variablenquelle variablen(*exportMap, *formatState);
    const intern::Druckumgebung umgebung{dokument,      variablen, *formatState, *datenService, *getAllocatorRegistry(),
                                         betriebsmodus};
    intern::zeichneAusgaben(pdf, umgebung);
    std::string bytes = pdf.speichere();

    const std::string dateiname = eindeutigerName(wunschname);
    if (ausgabe == Ausgabe::Ordner) {
        // Written before the name is recorded: if the write throws, neither the name nor a result
        // is kept.
        intern::schreibeDatei(ausgabeOrdner, dateiname, bytes);
        bytes.clear();
    }
    vergebeneNamen.insert(dateiname);
    erzeugt.push_back({dateiname, std::move(bytes)});
    if (logger != nullptr && logger->isInfoEnabled()) {
        logger->info("PDF erstellt: " + dateiname);
    }
    return DRUCK_OK;
}

// With a.pdf, a_2.pdf and a_3.pdf taken and the stored number still 2, the loop steps over 2 and 3
// and returns a_4.pdf. The counter is a reference into the map, so the steps are remembered. The
// returned number itself stays stored, so after a failed write the next call tries it again.
std::string PrintEngine::eindeutigerName(const std::string& name) {
    const std::string kandidat = intern::dateinameMitAnhang(name);
    if (vergebeneNamen.count(kandidat) == 0) {
        return kandidat;
    }
    // Numbers below the count were taken when they were tried, so each name
    // goes on from where the last one of its kind stopped.
    std::size_t& nummer = naechsteNummer.try_emplace(kandidat, 2).first->second;
    for (;; ++nummer) {
        const std::string mitNummer = intern::dateinameMitAnhang(name, "_" + std::to_string(nummer));
        if (vergebeneNamen.count(mitNummer) == 0) {
            return mitNummer;
        }
    }
}

void PrintEngine::logFehler(const std::string& text) const {
    if (logger != nullptr && logger->isErrorEnabled()) {
        logger->error(text);
    }
}

}  // namespace kivo::print2
