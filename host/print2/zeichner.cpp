/*
 * Turns a template's outputs into drawing calls and writes them into a PDF. Two passes share one
 * Seitenfolge: the first draws the outputs that appear once and thereby creates the pages, the
 * second adds the repeated outputs when the page count is settled. Texts are filled in from the
 * variable stores at the moment they are drawn, so what an attendant or an earlier element stored
 * can affect later ones. Rows of the run data are first laid out at height 0 in a buffer and then
 * shifted into place, because their height is known only after their text is wrapped.
 */
#include "print2/zeichner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "print2/format_conditional_assignment_predicate.h"
#include "print2/format_template.h"
#include "print2/haru_dokument.h"
#include "print2/iterator_attendant.h"
#include "print2/print_engine.h"
#include "print2/print_util.h"
#include "print2/seitenfolge.h"

namespace kivo::print2::intern {

using xercesc::DOMElement;

// Templates read these two through placeholders such as ${kivoprint.seite}. They are set when
// drawing is directed at a particular page, and only if there is a global store.
const char* const SEITE_NUMMER = "kivoprint.seite";
const char* const SEITE_ANZAHL = "kivoprint.seitenanzahl";

Variablenquelle::Variablenquelle(const SimplyTypedMap& exportMap, const FormatState& formatState)
    : exportMap(exportMap) {
    formatState.findVariables(GUELTIGKEIT_LOKAL, lokal);
    formatState.findVariables(GUELTIGKEIT_GLOBAL, global);
}

// The first store that has the name wins, in the order export map, local, global, even when its
// value is empty. A name found nowhere gives the empty string, just like an empty value.
std::string Variablenquelle::wert(const std::string& name) const {
    std::string text;
    if (exportMap.getAsText(name, text) || (lokal && lokal->getAsText(name, text)) ||
        (global && global->getAsText(name, text))) {
        return text;
    }
    return std::string();
}

// Replaces each ${name} by its value and expands placeholders within that value too. With n = 7,
// "Nr ${n}!" is copied up to index 3, the name is taken from index 5, and reading goes on behind
// the brace at 6, which gives "Nr 7!". A "${" without a closing brace stays as text.
std::string Variablenquelle::ersetze(const std::string& text, int tiefe) const {
    std::string ergebnis;
    std::string::size_type position = 0;
    while (true) {
        const std::string::size_type anfang = text.find("${", position);
        const std::string::size_type ende = anfang == std::string::npos ? std::string::npos : text.find('}', anfang + 2);
        if (ende == std::string::npos) {
            ergebnis.append(text, position, std::string::npos);
            return ergebnis;
        }
        ergebnis.append(text, position, anfang - position);
        const std::string eingesetzt = wert(text.substr(anfang + 2, ende - anfang - 2));
        // The depth limit ends variables that refer to themselves or to each other: at the limit
        // the value is inserted as it stands, with its placeholders.
        ergebnis += tiefe < MAXIMALE_VERSCHACHTELUNG ? ersetze(eingesetzt, tiefe + 1) : eingesetzt;
        position = ende + 1;
    }
}

namespace {

// What ends a text that was cut to its width.
constexpr const char* MARKE = "...";
constexpr double A4_BREITE = 595.276;
constexpr double A4_HOEHE = 841.89;

// A number attribute within [minimum, maximum]; an absent one gives the default.
double zahl(const DOMElement& element, const char* name, double vorgabe, double minimum = -100000.0,
            double maximum = 100000.0) {
    const std::string text = attribut(element, name);
    if (text.empty()) {
        return vorgabe;
    }
    // The whole text has to be a number: for "12pt" strtod stops at the "p", and the value is
    // refused. isfinite keeps out "inf" and "nan", which strtod accepts. The default is returned
    // above without a range check, so callers have to pass a usable one.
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
    if (!HaruDokument::istSchrift(name)) {
        throw DruckFehler(DRUCK_RENDERER_FEHLER, "Unbekannte Schrift \"" + name + "\"");
    }
    return name;
}

// "rechts": the text ends at x + breite (at x without a width).
bool rechtsbuendig(const DOMElement& element) {
    const std::string ausrichtung = attribut(element, "ausrichtung");
    if (ausrichtung.empty() || ausrichtung == "links") return false;
    if (ausrichtung == "rechts") return true;
    throw DruckFehler(DRUCK_RENDERER_FEHLER, "Ungueltiger Wert \"" + ausrichtung + "\" im Attribut ausrichtung des Elements " +
                                                 elementName(element));
}

// Draws the renderer elements of a template into the block's pages. Only
// elements that the template registered (registrierklasse) are drawn. A
// conditional template draws its first alternative whose condition holds; the
// run-data area walks the template's laufdaten with the configured attendants.
class Zeichner {
public:
    // Either store can be missing; the code that writes to them tests the pointer first.
    Zeichner(HaruDokument& pdf, const Druckumgebung& umgebung) : pdf(pdf), u(umgebung) {
        u.formatState.findVariables(GUELTIGKEIT_LOKAL, lokal);
        u.formatState.findVariables(GUELTIGKEIT_GLOBAL, global);
    }

    // Nothing is drawn into the PDF before the last step, so an exception from a template leaves
    // before any page of this block is written.
    void zeichneAusgaben() {
        std::vector<const Ausgabe*> jedeSeite;
        // The first pass also looks up the templates of the repeated outputs, so an unknown name
        // is reported before the second pass begins.
        for (const Ausgabe& ausgabe : u.dokument.getAusgaben()) {
            const DOMElement* vorlage = u.dokument.findeVorlage(ausgabe.vorlage);
            if (vorlage == nullptr) {
                throw DruckFehler(DRUCK_VORLAGE_UNLESBAR,
                                  "Die Ausgabe nennt die unbekannte Vorlage \"" + ausgabe.vorlage + "\"");
            }
            if (ausgabe.seiten == Ausgabe::Seiten::Einmal) {
                zeichneVorlage(*vorlage, 0);
            } else {
                jedeSeite.push_back(&ausgabe);
            }
        }
        // Starts a page when the first pass drew nothing, so that the repeated outputs have at
        // least one to go on.
        seiten.letzte();
        // The number of pages cannot change in this loop: the elements that start pages,
        // HaruErstelleDokument and HaruLaufdatenbereich, are refused while a fixed page is set.
        for (std::size_t seite = 0; seite < seiten.anzahl(); ++seite) {
            ZielSeite ziel(*this, seite, Seitenfolge::Ebene::Rahmen);
            for (const Ausgabe* ausgabe : jedeSeite) {
                if (ausgabe->seiten == Ausgabe::Seiten::Alle || seite > 0) {
                    zeichneVorlage(vorlageNamens(ausgabe->vorlage), 0);
                }
            }
        }
        seiten.zeichneAuf(pdf);
    }

private:
    // Templates may name each other; a cycle ends here instead of in the stack.
    static constexpr int MAXIMALE_TIEFE = 32;

    // A row of the run data, laid out at the origin: its drawing calls, how
    // much it grew beyond one line and the space it wants above it.
    struct Zeile {
        std::vector<Zeichenaufruf> aufrufe;
        double zuwachs = 0;
        double abstand = 0;
    };

    // While it lives, drawing goes onto that page's layer, and the page's
    // number and the page count are set as global variables.
    class ZielSeite {
    public:
        // Page indexes count from 0 and the printed number from 1. The count is that of the pages
        // existing at this moment, which is final in the second pass of zeichneAusgaben.
        ZielSeite(Zeichner& z, std::size_t seite, Seitenfolge::Ebene ebene) : z(z) {
            z.festeSeite = static_cast<long>(seite);
            z.ebene = ebene;
            if (z.global) {
                z.global->setStringVariable(SEITE_NUMMER, std::to_string(seite + 1));
                z.global->setStringVariable(SEITE_ANZAHL, std::to_string(z.seiten.anzahl()));
            }
        }
        // Goes back to the last page and the content layer, not to the values before, so two of
        // these objects must not be nested. It also runs when a template throws. The two page
        // variables keep their last values.
        ~ZielSeite() {
            z.festeSeite = -1;
            z.ebene = Seitenfolge::Ebene::Inhalt;
        }
        ZielSeite(const ZielSeite&) = delete;
        ZielSeite& operator=(const ZielSeite&) = delete;

    private:
        Zeichner& z;
    };

    // A conditional template hands over to the template of its first alternative that holds and
    // ignores the rest; when none holds it draws nothing. The depth grows with each such
    // reference, the one way a template leads to another here, so a cycle ends in an error. A
    // plain template draws its elements in document order.
    void zeichneVorlage(const DOMElement& vorlage, int tiefe) {
        if (tiefe > MAXIMALE_TIEFE) {
            throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Die Vorlagen verweisen im Kreis aufeinander");
        }
        if (elementName(vorlage) == "bedingtevorlage") {
            for (const DOMElement* bedingung : kindElemente(vorlage)) {
                if (elementName(*bedingung) == "bedingung" && trifftZu(*bedingung)) {
                    zeichneVorlage(vorlageNamens(attribut(*bedingung, "vorlageRef")), tiefe + 1);
                    return;
                }
            }
            return;
        }
        for (const DOMElement* element : kindElemente(vorlage)) {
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
        // The predicate gets the raw attributes and not the value found above, so it does its own
        // lookup through the format state.
        SimplyTypedMap parameter;
        parameter.setStringVariable("varname", attribut(bedingung, "varname"));
        parameter.setStringVariable("varstringwert", attribut(bedingung, "varstringwert"));
        praedikat->setParameters(parameter);
        return praedikat->evaluate(&u.formatState, nullptr);
    }

    void zeichne(const DOMElement& e) {
        const std::string art = elementName(e);
        // The registration is checked before the name is interpreted, so even a supported element
        // is refused if the template did not register it.
        if (u.dokument.getRenderer().count(art) == 0) {
            throw DruckFehler(DRUCK_RENDERER_FEHLER, "Element " + art + " ist in der Druckvorlage nicht registriert");
        }
        if (art == "HaruErstelleDokument") {
            // A new page in the middle of a row or of the page loop would upset both: the row is
            // not placed yet, and the loop relies on a fixed number of pages.
            if (festeSeite >= 0 || zeilenAufrufe != nullptr) {
                throw DruckFehler(DRUCK_RENDERER_FEHLER,
                                  "HaruErstelleDokument steht in einer Zeile oder einer Ausgabe jeder Seite");
            }
            // The size is remembered beyond this page: continuation pages of the run data take it
            // over, and the divider derives its default right end from it.
            seitenBreite = zahl(e, "breite", A4_BREITE, 1, 14400);
            seitenHoehe = zahl(e, "hoehe", A4_HOEHE, 1, 14400);
            seiten.neueSeite(seitenBreite, seitenHoehe);
        } else if (art == "HaruDruckText") {
            zeichneText(e);
        } else if (art == "HaruDruckTextFrei") {
            zeichneTextFrei(e);
        } else if (art == "HaruDruckLinie") {
            linie(x(e, "x1"), y(e, "y1"), x(e, "x2"), y(e, "y2"), staerke(e));
        } else if (art == "HaruDruckTrennlinie") {
            // One height serves both ends, which keeps the divider level. Outside a row it runs by
            // default from 40 to 40 before the right edge, on A4 from 40 to 555.276.
            const double hoehe = y(e, "y");
            linie(x(e, "x1", 40), hoehe, x(e, "x2", seitenBreite - 40), hoehe, staerke(e));
        } else if (art == "HaruDruckRechteck") {
            Zeichenaufruf a;
            a.art = Zeichenaufruf::Art::Rechteck;
            a.x = x(e, "x");
            a.y = y(e, "y");
            a.x2 = zahl(e, "breite", 0, 0);
            a.y2 = zahl(e, "hoehe", 0, 0);
            a.staerke = staerke(e);
            a.fuellung = zahl(e, "fuellung", -1, -1, 1);
            zeichne(std::move(a));
        } else if (art == "HaruLaufdatenbereich") {
            if (festeSeite >= 0 || zeilenAufrufe != nullptr) {
                throw DruckFehler(DRUCK_RENDERER_FEHLER,
                                  "HaruLaufdatenbereich steht in einer Zeile oder einer Ausgabe jeder Seite");
            }
            laufdaten(e);
        } else {
            throw DruckFehler(DRUCK_RENDERER_FEHLER, "Element " + art + " wird nicht unterstuetzt");
        }
    }

    // A call goes into the row being laid out, else onto the target page.
    void zeichne(Zeichenaufruf aufruf) {
        if (zeilenAufrufe != nullptr) {
            zeilenAufrufe->push_back(std::move(aufruf));
            return;
        }
        const std::size_t seite = festeSeite >= 0 ? static_cast<std::size_t>(festeSeite) : seiten.letzte();
        seiten.fuege(seite, ebene, std::move(aufruf));
    }

    void linie(double x1, double y1, double x2, double y2, double staerke) {
        Zeichenaufruf a;
        a.art = Zeichenaufruf::Art::Linie;
        a.x = x1;
        a.y = y1;
        a.x2 = x2;
        a.y2 = y2;
        a.staerke = staerke;
        zeichne(std::move(a));
    }

    void textZeile(double links, double grundlinie, const std::string& zeile, const std::string& font, double g,
                   double grau, double winkel) {
        Zeichenaufruf a;
        a.art = Zeichenaufruf::Art::Text;
        a.x = links;
        a.y = grundlinie;
        a.text = zeile;
        a.schrift = font;
        a.groesse = g;
        a.grau = grau;
        a.winkel = winkel;
        zeichne(std::move(a));
    }

    // One line; with a width, a text that does not fit is cut and ends in
    // the mark.
    void zeichneText(const DOMElement& e) {
        const std::string font = schrift(e);
        const double g = groesse(e);
        const double breite = zahl(e, "breite", 0, 0);
        std::string zeile = text(e);
        if (breite > 0 && passend(zeile, 0, font, g, breite) < zeile.size()) {
            zeile = mitMarke(zeile, font, g, breite);
        }
        double links = x(e, "x");
        if (rechtsbuendig(e)) {
            links += breite - pdf.breiteVon(font, g, zeile);
        }
        textZeile(links, y(e, "y"), zeile, font, g, zahl(e, "grau", 0, 0, 1), zahl(e, "winkel", 0, -360, 360));
    }

    // The text wrapped within breite, lines from the baseline y downwards.
    // Lines below y - hoehe (hoehe > 0) or below the page are left out and
    // the last one shown ends in the mark. In a row of the run data the row grows by the lines
    // beyond the first, up to what a continuation page holds.
    void zeichneTextFrei(const DOMElement& e) {
        const std::string font = schrift(e);
        const double g = groesse(e);
        const double breite = zahl(e, "breite", 500, 1);
        const double hoehe = zahl(e, "hoehe", 0, 0);
        const double abstand = zahl(e, "zeilenabstand", g * 1.2, 0.1, 1000);
        const double grau = zahl(e, "grau", 0, 0, 1);
        std::size_t hoechstens = static_cast<std::size_t>(-1);
        if (hoehe > 0) {
            // The first line stands on the baseline itself, hence the one added: a hoehe of 24
            // with a spacing of 12 allows three lines, at y, y - 12 and y - 24.
            hoechstens = static_cast<std::size_t>(hoehe / abstand) + 1;
        }
        double grundlinie = y(e, "y");
        // In a row: what a continuation page holds; elsewhere: the page.
        const double platz = zeilenAufrufe != nullptr ? bereichFolgeOben - bereichUnten - zeilenHoehe : grundlinie;
        // A negative space counts as 0, because a negative number must not be converted to size_t.
        // So at least one line is allowed, which umbrochen needs in order to have a line for the
        // mark.
        hoechstens = std::min(hoechstens, static_cast<std::size_t>(std::max(0.0, platz) / abstand) + 1);
        const std::vector<std::string> zeilen = umbrochen(text(e), font, g, breite, hoechstens);
        const double links = x(e, "x");
        for (const std::string& zeile : zeilen) {
            textZeile(links, grundlinie, zeile, font, g, grau, 0);
            grundlinie -= abstand;
        }
        if (zeilenAufrufe != nullptr && zeilen.size() > 1) {
            // The largest growth counts and not the sum, since several wrapped texts in a row
            // stand side by side. Three lines at a spacing of 12 ask for 24.
            zeilenZuwachs = std::max(zeilenZuwachs, static_cast<double>(zeilen.size() - 1) * abstand);
        }
    }

    std::size_t passend(const std::string& text, std::size_t ab, const std::string& font, double g, double breite) {
        return pdf.passendeBytes(font, g, text, ab, breite);
    }

    // The line cut so that it and the mark fit into the width.
    std::string mitMarke(std::string zeile, const std::string& font, double g, double breite) {
        const double platz = std::max(0.0, breite - pdf.breiteVon(font, g, MARKE));
        zeile.resize(passend(zeile, 0, font, g, platz));
        while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        return zeile + MARKE;
    }

    // The text in lines within the width, broken at blanks; a word wider than
    // the line is broken where the line is full. At most hoechstens lines:
    // when the text goes on beyond them, the last one ends in the mark.
    std::vector<std::string> umbrochen(const std::string& text, const std::string& font, double g, double breite,
                                       std::size_t hoechstens) {
        std::vector<std::string> zeilen;
        std::size_t position = text.find_first_not_of(' ');
        while (position != std::string::npos && zeilen.size() < hoechstens) {
            const std::size_t anzahl = passend(text, position, font, g, breite);
            std::size_t ende = position + anzahl;
            if (ende < text.size()) {
                // The search includes the character at ende, so a word that just fits is kept: for
                // "abc def" with three fitting characters the blank at 3 is found, and the line is
                // "abc". A blank at or before position would give an empty line and does not
                // count.
                const std::size_t blank = text.rfind(' ', ende);
                if (blank != std::string::npos && blank > position) {
                    ende = blank;
                } else if (anzahl == 0) {
                    ende = position + 1;  // not even one character fits: one a line
                }
            }
            std::string zeile = text.substr(position, ende - position);
            while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
            zeilen.push_back(std::move(zeile));
            position = text.find_first_not_of(' ', ende);
        }
        // A position left over means that the limit stopped the loop and not the end of the text.
        if (position != std::string::npos && !zeilen.empty()) {
            zeilen.back() = mitMarke(zeilen.back(), font, g, breite);
        }
        return zeilen;
    }

    // Positions inside the run data are relative to the current line.
    double x(const DOMElement& e, const char* name, double vorgabe = 0) const {
        return versatzX + zahl(e, name, vorgabe);
    }
    double y(const DOMElement& e, const char* name) const { return zahl(e, name, 0); }

    // The attendants the configuration of the host's operating mode names
    // (client "swhersteller", server "server"), in the renderer's order.
    std::vector<BaseIntrusivePtr<IteratorAttendant>> erzeugeAttendants() const {
        std::vector<BaseIntrusivePtr<IteratorAttendant>> attendants;
        const DOMElement* konfigurationen = u.dokument.getKonfigurationen();
        if (konfigurationen == nullptr) {
            return attendants;
        }
        const std::string gesucht = u.betriebsmodus == "1" ? "server" : "swhersteller";
        // Components are collected first and resolved after the loop, so the renderer's entry may
        // stand before or after those it names. Of two components with the same name the later one
        // is used.
        std::map<std::string, const DOMElement*> komponenten;
        std::string benutzt;
        for (const DOMElement* konfiguration : kindElemente(*konfigurationen)) {
            if (attribut(*konfiguration, "name") != gesucht) {
                continue;
            }
            for (const DOMElement* komponente : kindElemente(*konfiguration)) {
                komponenten[attribut(*komponente, "name")] = komponente;
                if (attribut(*komponente, "klassenname") == "FormatTemplateRendererIndexed") {
                    for (const Variable& v : variablenVon(*komponente)) {
                        if (v.name == "benutzeKomponenten") benutzt = v.wert;
                    }
                }
            }
            // Only the first configuration with the wanted name is read.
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
            for (const Variable& v : variablenVon(*komponente->second)) {
                parameter.setStringVariable(v.name, v.wert);
            }
            // Name and parameters are set before the attendant is handed out, so they are in place
            // when laufdaten calls beginIteration.
            attendant->setName(name);
            attendant->setParameters(parameter);
            attendants.push_back(attendant);
        }
        return attendants;
    }

    // Wraps the element's name for the attendants' calls, which take an instance and not the DOM
    // element. The caller has to hold the returned pointer while it passes the raw one on.
    static BaseIntrusivePtr<FormatTemplateInstanceAbstract> instanz(const DOMElement& element) {
        return BaseIntrusivePtr<FormatTemplateInstanceAbstract>(new FormatTemplateInstanceAbstract(
            BaseIntrusivePtr<FormatTemplateAbstract>(new FormatTemplateAbstract(new XDBase(attribut(element, "name"))))));
    }

    using Attendants = std::vector<BaseIntrusivePtr<IteratorAttendant>>;

    // Walks the printout, its static rows, its blocks and their fields; a
    // block without any field of the submission prints nothing. A trigger is
    // drawn on every page the run data reached, beneath the page's text.
    void laufdaten(const DOMElement& bereich) {
        const DOMElement* laufdatenElement = u.dokument.getLaufdaten();
        if (laufdatenElement == nullptr) {
            return;
        }
        bereichX = zahl(bereich, "x", 40);
        const double oben = zahl(bereich, "y", 760);
        // The lower edge follows from the upper one: 760 - 700 = 60 with the defaults. The top of
        // later pages is kept from falling below it, so the area never has a negative height.
        bereichUnten = oben - zahl(bereich, "hoehe", 700, 0);
        bereichFolgeOben = std::max(bereichUnten, zahl(bereich, "yFolgeseite", oben));
        zeilenHoehe = zahl(bereich, "zeilenhoehe", 12, 1, 1000);
        blockabstand = zahl(bereich, "blockabstand", 0, 0, 1000);
        zeile = oben;
        zeilenAufSeite = false;
        const Attendants attendants = erzeugeAttendants();
        for (const auto& a : attendants) a->beginIteration(&u.formatState, nullptr);
        unsigned int vordrucknummer = 0;
        for (const DOMElement* teil : kindElemente(*laufdatenElement)) {
            const auto gruppe = instanz(*teil);
            const std::string art = elementName(*teil);
            if (art == "vordruck") {
                ++vordrucknummer;
                for (const auto& a : attendants) a->beginPrintout(&u.formatState, gruppe.get(), vordrucknummer);
                // The printout's own template becomes a row before those of its children; without
                // a vorlageRef there is no such row.
                platziere(setzeZeilen({attribut(*teil, "vorlageRef")}));
                for (const DOMElement* kind : kindElemente(*teil)) {
                    if (elementName(*kind) == "statischerinhalt") {
                        platziere(statischeZeile(*kind, gruppe.get(), attendants));
                    } else if (elementName(*kind) == "block") {
                        laufdatenBlock(*kind, attendants);
                    }
                }
                for (const auto& a : attendants) a->endPrintout(&u.formatState, gruppe.get(), vordrucknummer);
            } else if (art == "vorlagentrigger") {
                const DOMElement& vorlage = vorlageNamens(attribut(*teil, "vorlageRef"));
                seiten.letzte();
                // Covers the pages that exist when the trigger is reached, so a trigger ahead of a
                // printout does not appear on the pages which that printout adds. The attendants
                // are called once for each page, because the template is evaluated anew with that
                // page's number.
                for (std::size_t seite = 0; seite < seiten.anzahl(); ++seite) {
                    ZielSeite ziel(*this, seite, Seitenfolge::Ebene::Hintergrund);
                    for (const auto& a : attendants) a->beginTrigger(&u.formatState, gruppe.get());
                    zeichneVorlage(vorlage, 1);
                    for (const auto& a : attendants) a->endTrigger(&u.formatState, gruppe.get());
                }
            }
        }
        for (const auto& a : attendants) a->endIteration(&u.formatState, nullptr);
    }

    std::vector<Zeile> statischeZeile(const DOMElement& statisch, FormatTemplateInstanceAbstract* gruppe,
                                      const Attendants& attendants) {
        for (const auto& a : attendants) a->beginStaticField(&u.formatState, gruppe);
        // Only the layout has to lie between the two calls, as it is there that the variables are
        // read. The rows may be placed later.
        std::vector<Zeile> zeilen = setzeZeilen({attribut(statisch, "vorlageRef")});
        for (const auto& a : attendants) a->endStaticField(&u.formatState, gruppe);
        return zeilen;
    }

    // A block's static rows stay on one page with its first field's row, so
    // that no heading ends a page without its rows.
    void laufdatenBlock(const DOMElement& block, const Attendants& attendants) {
        // The fields are looked up before anything else happens, so a block without data neither
        // calls the attendants nor changes the local variables.
        std::vector<std::pair<const DOMElement*, BaseIntrusivePtr<DataField>>> felder;
        for (const DOMElement* feld : kindElemente(block)) {
            BaseIntrusivePtr<DataField> daten;
            if (elementName(*feld) == "feld" && u.datenService.getFeld(attribut(*feld, "id"), daten) && daten) {
                felder.emplace_back(feld, daten);
            }
        }
        if (felder.empty()) {
            return;
        }
        // The block's variables are stored first and those of the field afterwards, so a field
        // overrides its block. They are not taken back: a variable that one field sets stays for
        // the next unless something replaces or removes it.
        setzeLokal(block);
        const auto gruppe = instanz(block);
        for (const auto& a : attendants) a->beginBlock(&u.formatState, gruppe.get());
        std::vector<Zeile> kopf;
        for (const DOMElement* statisch : kindElemente(block)) {
            if (elementName(*statisch) != "statischerinhalt") continue;
            for (Zeile& z : statischeZeile(*statisch, gruppe.get(), attendants)) kopf.push_back(std::move(z));
        }
        bool ersteZeile = true;
        const std::string feldVorlage = attribut(block, "vorlageRef");
        for (const auto& [feld, daten] : felder) {
            setzeLokal(*feld);
            const auto feldInstanz = instanz(*feld);
            // The current field and its attendants' calls come before the layout, because the
            // field's template is filled from what they provide.
            u.datenService.setAktuellesFeld(daten);
            for (const auto& a : attendants) a->beginField(&u.formatState, feldInstanz.get(), daten.get());
            const double davor = platzDavor();
            std::vector<Zeile> zeilen = setzeZeilen({feldVorlage});
            // The extra space belongs to the field's own row, not to a heading collected before
            // it. It has been consumed by now even if the field draws no row.
            if (!zeilen.empty()) zeilen.front().abstand = davor;
            // In the first round kopf still holds the block's static rows, so they reach platziere
            // in one group with the first field. It is emptied after that, and later fields are
            // placed one at a time.
            kopf.insert(kopf.end(), std::make_move_iterator(zeilen.begin()), std::make_move_iterator(zeilen.end()));
            if (!kopf.empty()) {
                // The distance between blocks goes once to the first row that the block places,
                // whether that is a heading or a field.
                if (ersteZeile) kopf.front().abstand += blockabstand;
                ersteZeile = false;
                platziere(std::move(kopf));
                kopf.clear();
            }
            if (daten->hatSachbereich() && global) {
                // Set after the row is laid out, so a field's template still sees the value left
                // by an earlier field, while endField already sees the new one.
                global->setStringVariable(CONTEXT_KEY_LETZTER_SB, daten->getSachbereich());
            }
            for (const auto& a : attendants) a->endField(&u.formatState, feldInstanz.get(), daten.get());
        }
        // Clears the current field, so that nothing after the loop takes the last one for current.
        u.datenService.setAktuellesFeld(BaseIntrusivePtr<DataField>());
        for (const auto& a : attendants) a->endBlock(&u.formatState, gruppe.get());
    }

    // The element's variables go into the local store.
    void setzeLokal(const DOMElement& element) {
        if (!lokal) return;
        for (const Variable& v : variablenVon(element)) {
            lokal->setStringVariable(v.name, v.wert);
        }
    }

    // Extra space before a line, once: the local "haru.platzDavor" in points.
    double platzDavor() {
        std::string text;
        if (!lokal || !lokal->getStringVariable("haru.platzDavor", text)) return 0;
        // Removed before it is checked, so an unusable value does not linger for the next line
        // either. Text that is no number, or a number not between 0 and 1000, counts as no extra
        // space and is not an error.
        lokal->removeVariable("haru.platzDavor");
        char* ende = nullptr;
        const double wert = std::strtod(text.c_str(), &ende);
        return ende != nullptr && *ende == '\0' && std::isfinite(wert) && wert > 0 && wert < 1000 ? wert : 0;
    }

    // The rows of the named templates laid out first, so that a row with
    // wrapped text grows; a row that draws nothing is left out.
    std::vector<Zeile> setzeZeilen(std::initializer_list<std::string> vorlagen) {
        std::vector<Zeile> zeilen;
        for (const std::string& name : vorlagen) {
            if (name.empty()) continue;
            Zeile neu;
            // From here on zeichne collects into this row. The pointer refers to a local variable
            // and has to be reset on every way out, hence the catch, which passes the exception
            // on.
            zeilenAufrufe = &neu.aufrufe;
            zeilenZuwachs = 0;
            versatzX = bereichX;
            try {
                zeichneVorlage(vorlageNamens(name), 1);
            } catch (...) {
                zeilenAufrufe = nullptr;
                versatzX = 0;
                throw;
            }
            zeilenAufrufe = nullptr;
            versatzX = 0;
            neu.zuwachs = zeilenZuwachs;
            if (!neu.aufrufe.empty()) zeilen.push_back(std::move(neu));
        }
        return zeilen;
    }

    // Places rows one below the other, together: when they do not fit what
    // is left of the area they go onto a new page right under its head. At
    // the top of a page a row wants no space above it.
    void platziere(std::vector<Zeile> zeilen) {
        double hoehe = 0;
        for (const Zeile& z : zeilen) hoehe += z.abstand + zeilenHoehe + z.zuwachs;
        // The group is measured as a whole first. With 80 left as the current height, a lower edge
        // of 60 and two rows of 12, 80 - 24 = 56 is too low, so both move to a new page. On a page
        // without rows there is no break, as a fresh one would offer no more.
        if (zeilenAufSeite && zeile - hoehe < bereichUnten) {
            neueLaufdatenseite();
        }
        for (Zeile& z : zeilen) {
            if (zeilenAufSeite) zeile -= z.abstand;
            // Checked again for each row, since a group taller than a page has to be split after
            // all. A single row that is too tall is placed at the top of a page regardless.
            if (zeilenAufSeite && zeile - zeilenHoehe - z.zuwachs < bereichUnten) {
                neueLaufdatenseite();
            }
            // The origin lies one line below the current height. From 760 with a line height of 12
            // it is 748, where y = 0 of the template ends up; with a growth of 24 the row reaches
            // down to 724, and the next origin is 712.
            const double ursprung = zeile - zeilenHoehe;
            zeile = ursprung - z.zuwachs;
            zeilenAufSeite = true;
            const std::size_t seite = seiten.letzte();
            for (Zeichenaufruf& a : z.aufrufe) {
                a.verschiebe(0, ursprung);
                seiten.fuege(seite, Seitenfolge::Ebene::Inhalt, std::move(a));
            }
        }
    }

    // Clearing the flag suppresses the space above the next row and keeps platziere from breaking
    // again at once.
    void neueLaufdatenseite() {
        seiten.neueSeite(seitenBreite, seitenHoehe);
        zeile = bereichFolgeOben;
        zeilenAufSeite = false;
    }

    // druckbar is applied after the replacement, so inserted values pass through it as well as the
    // template's own text.
    std::string text(const DOMElement& e) const { return HaruDokument::druckbar(u.variablen.ersetze(attribut(e, "text"))); }
    static double groesse(const DOMElement& e) { return zahl(e, "groesse", 10, 1, 500); }
    static double staerke(const DOMElement& e) { return zahl(e, "staerke", 0.5, 0, 100); }

    HaruDokument& pdf;
    const Druckumgebung& u;
    Seitenfolge seiten;
    // Where drawing goes outside a row: a fixed page (-1: the last one) and layer.
    long festeSeite = -1;
    Seitenfolge::Ebene ebene = Seitenfolge::Ebene::Inhalt;
    // The row being laid out, or null.
    std::vector<Zeichenaufruf>* zeilenAufrufe = nullptr;
    double zeilenZuwachs = 0;
    double seitenBreite = A4_BREITE;
    double seitenHoehe = A4_HOEHE;
    // Equals bereichX while a row is laid out and 0 otherwise.
    double versatzX = 0;
    double bereichX = 0;
    double bereichUnten = 0;
    double bereichFolgeOben = 0;
    double zeilenHoehe = 12;
    double blockabstand = 0;
    // The lower end of the rows placed so far, falling as the page fills; the next row starts
    // here.
    double zeile = 0;
    // Whether the current page already carries a run data row; spacing and page breaks depend on
    // it.
    bool zeilenAufSeite = false;
    BaseIntrusivePtr<FormatStateVariables> lokal;
    BaseIntrusivePtr<FormatStateVariables> global;
};

}  // namespace

// The Zeichner lives for this one call, so its pages, row state and positions do not carry over to
// the next block.
void zeichneAusgaben(HaruDokument& pdf, const Druckumgebung& umgebung) { Zeichner(pdf, umgebung).zeichneAusgaben(); }

}  // namespace kivo::print2::intern
