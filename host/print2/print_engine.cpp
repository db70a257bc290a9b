#include "print2/print_engine.h"

#include <cmath>

#include "plugin2/iface/logger.h"
#include "print2/ausgabe_datei.h"
#include "print2/data_set_service.h"
#include "print2/format_conditional_assignment_predicate.h"
#include "print2/format_fixation_external_class.h"
#include "print2/format_state.h"
#include "print2/format_template.h"
#include "print2/iterator_attendant.h"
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

    // Every "${name}" replaced by the variable, whose own "${...}" are
    // replaced in turn (a template's texts embed export variables); an
    // unknown one by nothing. The nesting is bounded, so a variable that
    // names itself ends.
    std::string ersetze(const std::string& text, int tiefe = 0) const {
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
            const std::string eingesetzt = wert(text.substr(anfang + 2, ende - anfang - 2));
            ergebnis += tiefe < MAXIMALE_VERSCHACHTELUNG ? ersetze(eingesetzt, tiefe + 1) : eingesetzt;
            position = ende + 1;
        }
    }

private:
    static constexpr int MAXIMALE_VERSCHACHTELUNG = 4;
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

// What the drawing of a print needs besides the PDF: the template, the
// variables, the format state with its data service, the registry of the
// plug-in's classes and the host's operating mode.
struct Druckumgebung {
    const intern::VorlagenDokument& dokument;
    const Variablenquelle& variablen;
    FormatState& formatState;
    DataSetServiceKivoDataImpl& datenService;
    const AllocatorRegistry& registry;
    const std::string& betriebsmodus;
};

// Draws the renderer elements of a template. Only elements that the template
// registered (registrierklasse) are drawn; see host/print2/README.md. A
// conditional template draws its first alternative whose condition holds; the
// run-data area walks the template's laufdaten with the configured attendants.
class Zeichner {
public:
    Zeichner(intern::HaruDokument& pdf, const Druckumgebung& umgebung) : pdf(pdf), u(umgebung) {}

    void zeichneVorlage(const DOMElement& vorlage) { zeichneVorlage(vorlage, 0); }

private:
    // Templates may name each other; a cycle ends here instead of in the stack.
    static constexpr int MAXIMALE_TIEFE = 32;

    void zeichneVorlage(const DOMElement& vorlage, int tiefe) {
        if (tiefe > MAXIMALE_TIEFE) {
            throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Die Vorlagen verweisen im Kreis aufeinander");
        }
        if (elementName(vorlage) == "bedingtevorlage") {
            for (const DOMElement* bedingung : intern::kindElemente(vorlage)) {
                if (elementName(*bedingung) == "bedingung" && trifftZu(*bedingung)) {
                    zeichneVorlage(vorlageNamens(attribut(*bedingung, "vorlageRef")), tiefe + 1);
                    return;
                }
            }
            return;
        }
        for (const DOMElement* element : intern::kindElemente(vorlage)) {
            zeichne(*element);
        }
    }

    const DOMElement& vorlageNamens(const std::string& name) const {
        const DOMElement* vorlage = u.dokument.findeVorlage(name);
        if (vorlage == nullptr) {
            throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Verweis auf die unbekannte Vorlage \"" + name + "\"");
        }
        return *vorlage;
    }

    // The framework's own conditions, else the plug-in's registered by name.
    bool trifftZu(const DOMElement& bedingung) const {
        const std::string name = attribut(bedingung, "auswerten");
        const std::string wert = u.variablen.wert(attribut(bedingung, "varname"));
        if (name == "Bedingung_istGesetzt") {
            return !wert.empty();
        }
        if (name == "Bedingung_variablenWert") {
            return wert == attribut(bedingung, "varstringwert");
        }
        if (name == "Bedingung_istWahr") {
            return true;
        }
        const auto praedikat = dynamicPointerCast<formatting::finder::FormatConditionalAssignmentPredicate>(
            u.registry.createObject("Allocator" + name));
        if (!praedikat) {
            throw DruckFehler(DRUCK_KLASSE_UNBEKANNT, "Keine Bedingung " + name + " registriert");
        }
        SimplyTypedMap parameter;
        parameter.setStringVariable("varname", attribut(bedingung, "varname"));
        parameter.setStringVariable("varstringwert", attribut(bedingung, "varstringwert"));
        praedikat->setParameters(parameter);
        return praedikat->evaluate(&u.formatState, nullptr);
    }

    void zeichne(const DOMElement& e) {
        const std::string art = elementName(e);
        if (u.dokument.getRenderer().count(art) == 0) {
            throw DruckFehler(DRUCK_RENDERER_FEHLER, "Element " + art + " ist in der Druckvorlage nicht registriert");
        }
        if (art == "HaruErstelleDokument") {
            seitenBreite = zahl(e, "breite", 595.276, 1, 14400);
            seitenHoehe = zahl(e, "hoehe", 841.89, 1, 14400);
            pdf.neueSeite(seitenBreite, seitenHoehe);
        } else if (art == "HaruDruckText") {
            pdf.text(x(e, "x"), y(e, "y"), zahl(e, "breite", 0, 0), text(e), schrift(e), groesse(e),
                     zahl(e, "grau", 0, 0, 1), zahl(e, "winkel", 0, -360, 360));
        } else if (art == "HaruDruckTextFrei") {
            const double g = groesse(e);
            pdf.textFrei(x(e, "x"), y(e, "y"), zahl(e, "breite", 500, 1), zahl(e, "hoehe", 0, 0),
                         zahl(e, "zeilenabstand", g * 1.2, 0.1, 1000), text(e), schrift(e), g,
                         zahl(e, "grau", 0, 0, 1));
        } else if (art == "HaruDruckLinie") {
            pdf.linie(x(e, "x1"), y(e, "y1"), x(e, "x2"), y(e, "y2"), staerke(e));
        } else if (art == "HaruDruckTrennlinie") {
            const double hoehe = y(e, "y");
            pdf.linie(x(e, "x1", 40), hoehe, x(e, "x2", pdf.seitenBreite() - 40), hoehe, staerke(e));
        } else if (art == "HaruDruckRechteck") {
            pdf.rechteck(x(e, "x"), y(e, "y"), zahl(e, "breite", 0, 0), zahl(e, "hoehe", 0, 0), staerke(e),
                         zahl(e, "fuellung", -1, -1, 1));
        } else if (art == "HaruLaufdatenbereich") {
            laufdaten(e);
        } else {
            throw DruckFehler(DRUCK_RENDERER_FEHLER, "Element " + art + " wird nicht unterstuetzt");
        }
    }

    // Positions inside the run data are relative to the current line.
    double x(const DOMElement& e, const char* name, double vorgabe = 0) const {
        return versatzX + zahl(e, name, vorgabe);
    }
    double y(const DOMElement& e, const char* name) const { return versatzY + zahl(e, name, 0); }

    // The attendants the configuration of the host's operating mode names
    // (client "swhersteller", server "server"), in the renderer's order.
    std::vector<BaseIntrusivePtr<IteratorAttendant>> erzeugeAttendants() const {
        std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants;
        const DOMElement* konfigurationen = u.dokument.getKonfigurationen();
        if (konfigurationen == nullptr) {
            return attendants;
        }
        const std::string gesucht = u.betriebsmodus == "1" ? "server" : "swhersteller";
        std::map<std::string, const DOMElement*> komponenten;
        std::string benutzt;
        for (const DOMElement* konfiguration : intern::kindElemente(*konfigurationen)) {
            if (attribut(*konfiguration, "name") != gesucht) {
                continue;
            }
            for (const DOMElement* komponente : intern::kindElemente(*konfiguration)) {
                komponenten[attribut(*komponente, "name")] = komponente;
                if (attribut(*komponente, "klassenname") == "FormatTemplateRendererIndexed") {
                    for (const intern::Variable& v : intern::variablenVon(*komponente)) {
                        if (v.name == "benutzeKomponenten") benutzt = v.wert;
                    }
                }
            }
            break;
        }
        std::vector<std::string> namen;
        PrintUtil_splitStringX(benutzt, ",", namen);
        for (const std::string& name : namen) {
            const auto komponente = komponenten.find(name);
            if (komponente == komponenten.end()) {
                throw DruckFehler(DRUCK_KLASSE_UNBEKANNT, "Keine Komponente " + name + " konfiguriert");
            }
            const std::string klasse = attribut(*komponente->second, "klassenname");
            const auto attendant = dynamicPointerCast<IteratorAttendant>(u.registry.createObject("Allocator" + klasse));
            if (!attendant) {
                throw DruckFehler(DRUCK_KLASSE_UNBEKANNT, "Keine Komponente der Klasse " + klasse + " registriert");
            }
            SimplyTypedMap parameter;
            for (const intern::Variable& v : intern::variablenVon(*komponente->second)) {
                parameter.setStringVariable(v.name, v.wert);
            }
            attendant->setName(name);
            attendant->setParameters(parameter);
            attendants.push_back(attendant);
        }
        return attendants;
    }

    static BaseIntrusivePtr<FormatTemplateInstanceAbstract> instanz(const DOMElement& element) {
        return BaseIntrusivePtr<FormatTemplateInstanceAbstract>(new FormatTemplateInstanceAbstract(
            BaseIntrusivePtr<FormatTemplateAbstract>(new FormatTemplateAbstract(new XDBase(attribut(element, "name"))))));
    }

    // Walks the printout, its blocks and their fields; a block without any
    // field of the submission prints nothing.
    void laufdaten(const DOMElement& bereich) {
        const DOMElement* laufdatenElement = u.dokument.getLaufdaten();
        if (laufdatenElement == nullptr) {
            return;
        }
        bereichX = zahl(bereich, "x", 40);
        bereichOben = zahl(bereich, "y", 760);
        bereichHoehe = zahl(bereich, "hoehe", 700, 0);
        zeilenHoehe = zahl(bereich, "zeilenhoehe", 12, 1, 1000);
        zeile = bereichOben;
        u.formatState.findVariables(GUELTIGKEIT_LOKAL, lokal);
        u.formatState.findVariables(GUELTIGKEIT_GLOBAL, global);
        const auto attendants = erzeugeAttendants();
        for (const auto& a : attendants) a->beginIteration(&u.formatState, nullptr);
        unsigned int vordrucknummer = 0;
        for (const DOMElement* teil : intern::kindElemente(*laufdatenElement)) {
            const auto gruppe = instanz(*teil);
            const std::string art = elementName(*teil);
            if (art == "vordruck") {
                ++vordrucknummer;
                for (const auto& a : attendants) a->beginPrintout(&u.formatState, gruppe.get(), vordrucknummer);
                zeichneZeile(attribut(*teil, "vorlageRef"));
                for (const DOMElement* block : intern::kindElemente(*teil)) {
                    if (elementName(*block) == "block") laufdatenBlock(*block, attendants);
                }
                for (const auto& a : attendants) a->endPrintout(&u.formatState, gruppe.get(), vordrucknummer);
            } else if (art == "vorlagentrigger") {
                for (const auto& a : attendants) a->beginTrigger(&u.formatState, gruppe.get());
                zeichneVorlage(vorlageNamens(attribut(*teil, "vorlageRef")), 1);
                for (const auto& a : attendants) a->endTrigger(&u.formatState, gruppe.get());
            }
        }
        for (const auto& a : attendants) a->endIteration(&u.formatState, nullptr);
    }

    void laufdatenBlock(const DOMElement& block, const std::vector<BaseIntrusivePtr<IteratorAttendant>>& attendants) {
        std::vector<std::pair<const DOMElement*, BaseIntrusivePtr<DataField>>> felder;
        for (const DOMElement* feld : intern::kindElemente(block)) {
            BaseIntrusivePtr<DataField> daten;
            if (elementName(*feld) == "feld" && u.datenService.getFeld(attribut(*feld, "id"), daten) && daten) {
                felder.emplace_back(feld, daten);
            }
        }
        if (felder.empty()) {
            return;
        }
        setzeLokal(block);
        const auto gruppe = instanz(block);
        for (const auto& a : attendants) a->beginBlock(&u.formatState, gruppe.get());
        for (const DOMElement* statisch : intern::kindElemente(block)) {
            if (elementName(*statisch) != "statischerinhalt") continue;
            for (const auto& a : attendants) a->beginStaticField(&u.formatState, gruppe.get());
            zeichneZeile(attribut(*statisch, "vorlageRef"));
            for (const auto& a : attendants) a->endStaticField(&u.formatState, gruppe.get());
        }
        const std::string feldVorlage = attribut(block, "vorlageRef");
        for (const auto& [feld, daten] : felder) {
            setzeLokal(*feld);
            const auto feldInstanz = instanz(*feld);
            u.datenService.setAktuellesFeld(daten);
            for (const auto& a : attendants) a->beginField(&u.formatState, feldInstanz.get(), daten.get());
            zeile -= platzDavor();
            zeichneZeile(feldVorlage);
            if (daten->hatSachbereich() && global) {
                global->setStringVariable(CONTEXT_KEY_LETZTER_SB, daten->getSachbereich());
            }
            for (const auto& a : attendants) a->endField(&u.formatState, feldInstanz.get(), daten.get());
        }
        u.datenService.setAktuellesFeld(BaseIntrusivePtr<DataField>());
        for (const auto& a : attendants) a->endBlock(&u.formatState, gruppe.get());
    }

    // The element's variables go into the local store.
    void setzeLokal(const DOMElement& element) {
        if (!lokal) return;
        for (const intern::Variable& v : intern::variablenVon(element)) {
            lokal->setStringVariable(v.name, v.wert);
        }
    }

    // Extra space before a line, once: the local "haru.platzDavor" in points.
    double platzDavor() {
        std::string text;
        if (!lokal || !lokal->getStringVariable("haru.platzDavor", text)) return 0;
        lokal->removeVariable("haru.platzDavor");
        char* ende = nullptr;
        const double wert = std::strtod(text.c_str(), &ende);
        return ende != nullptr && *ende == '\0' && std::isfinite(wert) && wert > 0 && wert < 1000 ? wert : 0;
    }

    // One line of the run data below the previous one; a full area continues
    // on a new page.
    void zeichneZeile(const std::string& vorlageName) {
        if (vorlageName.empty()) return;
        if (zeile - zeilenHoehe < bereichOben - bereichHoehe) {
            pdf.neueSeite(seitenBreite, seitenHoehe);
            zeile = bereichOben;
        }
        zeile -= zeilenHoehe;
        versatzX = bereichX;
        versatzY = zeile;
        zeichneVorlage(vorlageNamens(vorlageName), 1);
        versatzX = 0;
        versatzY = 0;
    }

    std::string text(const DOMElement& e) const { return u.variablen.ersetze(attribut(e, "text")); }
    static double groesse(const DOMElement& e) { return zahl(e, "groesse", 10, 1, 500); }
    static double staerke(const DOMElement& e) { return zahl(e, "staerke", 0.5, 0, 100); }

    intern::HaruDokument& pdf;
    const Druckumgebung& u;
    double seitenBreite = 595.276;
    double seitenHoehe = 841.89;
    double versatzX = 0;
    double versatzY = 0;
    double bereichX = 0;
    double bereichOben = 0;
    double bereichHoehe = 0;
    double zeilenHoehe = 12;
    double zeile = 0;
    BaseIntrusivePtr<FormatStateVariables> lokal;
    BaseIntrusivePtr<FormatStateVariables> global;
};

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
    const BaseIntrusivePtr<DataSetServiceKivoDataImpl> datenService(new DataSetServiceKivoDataImpl(printDaten));
    formatState->setService(DATA_SET_SERVICE_KIVO_DATA, datenService);
    // No class of the plug-in sets the period the field formatting reads: the
    // template gives it.
    BaseIntrusivePtr<FormatStateVariables> lokal;
    formatState->getVariables(lokal, GUELTIGKEIT_LOKAL);
    lokal->setStringVariable("export.meta.veranlagungszeitraum", dokument.getVeranlagungszeitraum());

    BaseIntrusivePtr<SimplyTypedMap> exportMap(new SimplyTypedMap());
    for (const intern::Fixierung& fixierung : dokument.getFixierungen()) {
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
        fixation->evaluate(formatState.get(), fixierung.exportVariablen, parameter.get(), exportMap.get());
        fixation->finalize(formatState.get());
    }

    std::string gewuenschterName;
    exportMap->getStringVariable(AUSGABE_DATEINAME, gewuenschterName);
    const std::string wunschname = intern::sichererDateiname(gewuenschterName);

    intern::HaruDokument pdf;
    const Variablenquelle variablen(*exportMap, *formatState);
    const Druckumgebung umgebung{dokument, variablen, *formatState, *datenService, *getAllocatorRegistry(), betriebsmodus};
    Zeichner zeichner(pdf, umgebung);
    for (const std::string& name : dokument.getAusgaben()) {
        const DOMElement* element = dokument.findeVorlage(name);
        if (element == nullptr) {
            throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Die Ausgabe nennt die unbekannte Vorlage \"" + name + "\"");
        }
        zeichner.zeichneVorlage(*element);
    }
    std::string bytes = pdf.speichere();

    const std::string dateiname = eindeutigerName(wunschname);
    if (ausgabe == Ausgabe::Ordner) {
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
