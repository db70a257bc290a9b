#pragma once
// The engine's reading of a page template (inside the library only).

#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

namespace kivo::print2::intern {

// A failure of the engine itself: its result code and the log text.
class DruckFehler : public std::runtime_error {
public:
    DruckFehler(int code, const std::string& text) : std::runtime_error(text), code(code) {}
    int getCode() const { return code; }

private:
    int code;
};

// The parser's UTF-16 text as ISO-8859-15; a character that has no byte there
// becomes "?".
std::string alsIso885915(const XMLCh* text);
std::string attribut(const xercesc::DOMElement& element, const char* name);
std::string elementName(const xercesc::DOMElement& element);
std::vector<const xercesc::DOMElement*> kindElemente(const xercesc::DOMElement& element);

struct Variable {
    std::string name;
    std::string wert;
};

// The variable children (varname, varstringwert) of an element, in order.
std::vector<Variable> variablenVon(const xercesc::DOMElement& element);

struct Fixierung {
    std::string klasse;
    std::list<std::string> exportVariablen;
    std::vector<Variable> parameter;
};

// An output of the fixierungen: the template it draws and the pages it goes on.
struct Ausgabe {
    enum class Seiten {
        Einmal,    // once, on the page where the drawing stands
        Alle,      // on every page of the block
        Folgende,  // on every page but the first
    };
    std::string vorlage;
    Seiten seiten = Seiten::Einmal;
};

// Parsed without DTD, external entities or validation; a template with a
// document type declaration is refused. Throws DruckFehler.
class VorlagenDokument {
public:
    explicit VorlagenDokument(const std::string& text);
    ~VorlagenDokument();
    VorlagenDokument(const VorlagenDokument&) = delete;
    VorlagenDokument& operator=(const VorlagenDokument&) = delete;

    // Renderer element name -> its registered class name.
    const std::map<std::string, std::string>& getRenderer() const { return renderer; }
    const std::vector<Fixierung>& getFixierungen() const { return fixierungen; }
    const std::vector<Variable>& getGlobaleVariablen() const { return globaleVariablen; }
    const std::vector<Ausgabe>& getAusgaben() const { return ausgaben; }
    // The template of that name in the formatvorlagen, or null.
    const xercesc::DOMElement* findeVorlage(const std::string& name) const;
    // The run data (laufdaten) and the configurations (konfigurationen), or null.
    const xercesc::DOMElement* getLaufdaten() const { return laufdaten; }
    const xercesc::DOMElement* getKonfigurationen() const { return konfigurationen; }
    // The root's zr-veranlagungszeitraum.
    const std::string& getVeranlagungszeitraum() const { return veranlagungszeitraum; }

private:
    void lese(const xercesc::DOMElement& wurzel);
    void leseFixierungen(const xercesc::DOMElement& fixierungenElement);

    struct Plattform {
        Plattform();
        ~Plattform();
    };
    Plattform plattform;
    std::unique_ptr<xercesc::XercesDOMParser> parser;
    std::map<std::string, std::string> renderer;
    std::vector<Fixierung> fixierungen;
    std::vector<Variable> globaleVariablen;
    std::vector<Ausgabe> ausgaben;
    std::map<std::string, const xercesc::DOMElement*> vorlagen;
    const xercesc::DOMElement* laufdaten = nullptr;
    const xercesc::DOMElement* konfigurationen = nullptr;
    std::string veranlagungszeitraum;
};

}  // namespace kivo::print2::intern
