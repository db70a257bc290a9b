#include "print2/print_engine.h"

#include <cmath>
#include <fstream>

#include "plugin2/iface/logger.h"
#include "print2/ausgabe_datei.h"
#include "print2/data_set_service.h"
#include "print2/format_fixation_external_class.h"
#include "print2/format_state.h"
#include "print2/haru_dokument.h"
#include "print2/print_util.h"
#include "print2/simply_typed_map.h"
#include "print2/vorlagen_dokument.h"

namespace kivo::print2 {

using intern::DruckFehler;
using intern::attribut;
using intern::elementName;
using xercesc::DOMElement;

namespace {

constexpr const char* AUSGABE_DATEINAME = "kivoprint.output.filename";
constexpr const char* BETRIEBSMODUS = "kivo.betriebsmodus";

// The variables a template text can name: the export map first, then the
// local and the global store.
class Variablenquelle {
public:
    Variablenquelle(const SimplyTypedMap& exportMap, const FormatState& formatState) : exportMap(exportMap) {
        formatState.findVariables(GUELTIGKEIT_LOKAL, lokal);
        formatState.findVariables(GUELTIGKEIT_GLOBAL, global);
    }

    std::string wert(const std::string& name) const {
        std::string text;
        if (exportMap.getAsText(name, text) || (lokal && lokal->getAsText(name, text)) ||
            (global && global->getAsText(name, text))) {
            return text;
        }
        return std::string();
    }

    // Every "${name}" replaced by the variable; an unknown one by nothing.
    std::string ersetze(const std::string& text) const {
        std::string ergebnis;
        std::string::size_type position = 0;
        while (true) {
            const std::string::size_type anfang = text.find("${", position);
            const std::string::size_type ende =
                anfang == std::string::npos ? std::string::npos : text.find('}', anfang + 2);
            if (ende == std::string::npos) {
                ergebnis.append(text, position, std::string::npos);
                return ergebnis;
            }
            ergebnis.append(text, position, anfang - position);
            ergebnis += wert(text.substr(anfang + 2, ende - anfang - 2));
            position = ende + 1;
        }
    }

private:
    const SimplyTypedMap& exportMap;
    BaseIntrusivePtr<FormatStateVariables> lokal;
    BaseIntrusivePtr<FormatStateVariables> global;
};

// A number attribute within [minimum, maximum]; an absent one gives the default.
double zahl(const DOMElement& element, const char* name, double vorgabe, double minimum = -100000.0,
            double maximum = 100000.0) {
    const std::string text = attribut(element, name);
    if (text.empty()) {
        return vorgabe;
    }
    char* ende = nullptr;
    const double wert = std::strtod(text.c_str(), &ende);
    if (ende == nullptr || *ende != '\0' || !std::isfinite(wert) || wert < minimum || wert > maximum) {
        throw DruckFehler(DRUCK_RENDERER_FEHLER, "Ungueltiger Wert \"" + text + "\" im Attribut " + name +
                                                     " des Elements " + elementName(element));
    }
    return wert;
}

std::string schrift(const DOMElement& element) {
    std::string name = attribut(element, "schrift");
    if (name.empty()) {
        name = "Helvetica";
    }
    if (!intern::HaruDokument::istSchrift(name)) {
        throw DruckFehler(DRUCK_RENDERER_FEHLER, "Unbekannte Schrift \"" + name + "\"");
    }
    return name;
}

// Draws the renderer elements of a template. Only elements that the template
// registered (registrierklasse) are drawn; see host/print2/README.md.
class Zeichner {
public:
    Zeichner(intern::HaruDokument& pdf, const Variablenquelle& variablen,
             const std::map<std::string, std::string>& renderer)
        : pdf(pdf), variablen(variablen), renderer(renderer) {}

    void zeichneVorlage(const DOMElement& vorlage) {
        for (const DOMElement* element : intern::kindElemente(vorlage)) {
            zeichne(*element);
        }
    }

private:
    void zeichne(const DOMElement& e) {
        const std::string art = elementName(e);
        if (renderer.count(art) == 0) {
            throw DruckFehler(DRUCK_RENDERER_FEHLER, "Element " + art + " ist in der Druckvorlage nicht registriert");
        }
        if (art == "HaruErstelleDokument") {
            pdf.neueSeite(zahl(e, "breite", 595.276, 1, 14400), zahl(e, "hoehe", 841.89, 1, 14400));
        } else if (art == "HaruDruckText") {
            pdf.text(zahl(e, "x", 0), zahl(e, "y", 0), zahl(e, "breite", 0, 0), text(e), schrift(e), groesse(e),
                     zahl(e, "grau", 0, 0, 1), zahl(e, "winkel", 0, -360, 360));
        } else if (art == "HaruDruckTextFrei") {
            const double g = groesse(e);
            pdf.textFrei(zahl(e, "x", 0), zahl(e, "y", 0), zahl(e, "breite", 500, 1), zahl(e, "hoehe", 0, 0),
                         zahl(e, "zeilenabstand", g * 1.2, 0.1, 1000), text(e), schrift(e), g,
                         zahl(e, "grau", 0, 0, 1));
        } else if (art == "HaruDruckLinie") {
            pdf.linie(zahl(e, "x1", 0), zahl(e, "y1", 0), zahl(e, "x2", 0), zahl(e, "y2", 0), staerke(e));
        } else if (art == "HaruDruckTrennlinie") {
            const double y = zahl(e, "y", 0);
            pdf.linie(zahl(e, "x1", 40), y, zahl(e, "x2", pdf.seitenBreite() - 40), y, staerke(e));
        } else if (art == "HaruDruckRechteck") {
            pdf.rechteck(zahl(e, "x", 0), zahl(e, "y", 0), zahl(e, "breite", 0, 0), zahl(e, "hoehe", 0, 0), staerke(e),
                         zahl(e, "fuellung", -1, -1, 1));
        } else {
            throw DruckFehler(DRUCK_RENDERER_FEHLER, "Element " + art + " wird nicht unterstuetzt");
        }
    }

    std::string text(const DOMElement& e) const { return variablen.ersetze(attribut(e, "text")); }
    static double groesse(const DOMElement& e) { return zahl(e, "groesse", 10, 1, 500); }
    static double staerke(const DOMElement& e) { return zahl(e, "staerke", 0.5, 0, 100); }

    intern::HaruDokument& pdf;
    const Variablenquelle& variablen;
    const std::map<std::string, std::string>& renderer;
};

void schreibeDatei(const std::string& pfad, const std::string& bytes) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    datei.close();
    if (!datei) {
        throw DruckFehler(DRUCK_AUSGABE_FEHLER, "PDF-Datei " + pfad + " kann nicht geschrieben werden");
    }
}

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
    formatState->setService(DATA_SET_SERVICE_KIVO_DATA,
                            BaseIntrusivePtr<BaseObject>(new DataSetServiceKivoDataImpl(printDaten)));

    BaseIntrusivePtr<SimplyTypedMap> exportMap(new SimplyTypedMap());
    for (const intern::Fixierung& fixierung : dokument.getFixierungen()) {
        const BaseIntrusivePtr<BaseObject> objekt = registry.createObject("Allocator" + fixierung.klasse);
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
        fixation->evaluate(formatState.get(), fixierung.exportVariablen, parameter.get(), exportMap.get());
        fixation->finalize(formatState.get());
    }

    std::string gewuenschterName;
    exportMap->getStringVariable(AUSGABE_DATEINAME, gewuenschterName);
    const std::string dateiname = intern::sichererDateiname(gewuenschterName);

    intern::HaruDokument pdf;
    const Variablenquelle variablen(*exportMap, *formatState);
    Zeichner zeichner(pdf, variablen, dokument.getRenderer());
    for (const std::string& name : dokument.getAusgaben()) {
        const DOMElement* element = dokument.findeVorlage(name);
        if (element == nullptr) {
            throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Die Ausgabe nennt die unbekannte Vorlage \"" + name + "\"");
        }
        zeichner.zeichneVorlage(*element);
    }
    std::string bytes = pdf.speichere();

    if (ausgabe == Ausgabe::Ordner) {
        schreibeDatei(ausgabeOrdner + "/" + dateiname, bytes);
        bytes.clear();
    }
    erzeugt.push_back({dateiname, std::move(bytes)});
    if (logger != nullptr && logger->isInfoEnabled()) {
        logger->info("PDF erstellt: " + dateiname);
    }
    return DRUCK_OK;
}

void PrintEngine::logFehler(const std::string& text) const {
    if (logger != nullptr && logger->isErrorEnabled()) {
        logger->error(text);
    }
}

}  // namespace kivo::print2
