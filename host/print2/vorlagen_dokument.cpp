/*
 * Parses a page template with Xerces and sorts its top-level elements into lookup tables. The
 * constructor does the whole job: it parses the text, turns parser errors into DruckFehler,
 * refuses a document type declaration and then walks the root's children once. Names and values
 * are copied out as ISO-8859-15 strings, whereas templates, run data and configurations stay
 * pointers into the DOM tree. Those pointers are valid as long as the parser member, which owns
 * the tree, is alive.
 */
#include "print2/vorlagen_dokument.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>

#include "print2/print_engine.h"
#include "print2/print_util.h"

namespace kivo::print2::intern {

using xercesc::DOMElement;
using xercesc::DOMNode;

namespace {

// Unicode code points of the eight places where ISO-8859-15 differs from
// ISO-8859-1, with their bytes.
struct Abweichung {
    char16_t zeichen;
    unsigned char byte;
};
constexpr Abweichung ABWEICHUNGEN[] = {
    {0x20AC, 0xA4}, {0x0160, 0xA6}, {0x0161, 0xA8}, {0x017D, 0xB4},
    {0x017E, 0xB8}, {0x0152, 0xBC}, {0x0153, 0xBD}, {0x0178, 0xBE},
};

// The euro sign 0x20AC matches an entry and becomes byte 0xA4. Code point 0xA4 itself is a
// different character whose byte is taken, so it becomes "?". Other values below 0x100 are their
// own byte.
char alsByte(char16_t zeichen) {
    for (const Abweichung& a : ABWEICHUNGEN) {
        if (a.zeichen == zeichen) {
            return static_cast<char>(a.byte);
        }
        if (a.byte == zeichen) {
            return '?';  // a Latin-1 character that ISO-8859-15 replaced
        }
    }
    return zeichen < 0x100 ? static_cast<char>(zeichen) : '?';
}

// Keeps the first error, since later ones are often consequences of it. Nothing is thrown from
// here: parse() returns normally after an error, and the caller has to ask getErsterFehler.
class FehlerSammler : public xercesc::ErrorHandler {
public:
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException& e) override { merke(e); }
    void fatalError(const xercesc::SAXParseException& e) override { merke(e); }
    void resetErrors() override {}
    const std::string& getErsterFehler() const { return ersterFehler; }

private:
    void merke(const xercesc::SAXParseException& e) {
        if (ersterFehler.empty()) {
            ersterFehler = "Zeile " + std::to_string(e.getLineNumber()) + ": " + alsIso885915(e.getMessage());
        }
    }
    std::string ersterFehler;
};

// An element without a typ attribute fits every type.
bool istTyp(const DOMElement& element, const char* typ) {
    const std::string wert = attribut(element, "typ");
    return wert.empty() || wert == typ;
}

std::vector<Variable> variablen(const DOMElement& element) {
    std::vector<Variable> ergebnis;
    for (const DOMElement* kind : kindElemente(element)) {
        if (elementName(*kind) == "variable") {
            ergebnis.push_back({attribut(*kind, "varname"), attribut(*kind, "varstringwert")});
        }
    }
    return ergebnis;
}

}  // namespace

std::vector<Variable> variablenVon(const DOMElement& element) { return variablen(element); }

std::string alsIso885915(const XMLCh* text) {
    std::string ergebnis;
    if (text == nullptr) {
        return ergebnis;
    }
    for (const XMLCh* p = text; *p != 0; ++p) {
        // A surrogate pair is one character outside the byte range.
        if (*p >= 0xD800 && *p <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            ++p;
            ergebnis += '?';
            continue;
        }
        ergebnis += alsByte(static_cast<char16_t>(*p));
    }
    return ergebnis;
}

// An absent attribute and an empty one both give the empty string, so callers cannot tell them
// apart. The transcoded name is allocated by Xerces and must go back through XMLString::release.
std::string attribut(const DOMElement& element, const char* name) {
    XMLCh* xmlName = xercesc::XMLString::transcode(name);
    const std::string wert = alsIso885915(element.getAttribute(xmlName));
    xercesc::XMLString::release(&xmlName);
    return wert;
}

std::string elementName(const DOMElement& element) { return alsIso885915(element.getTagName()); }

// Text and comment nodes between the elements are skipped, so the layout of the template file has
// no influence on its readers.
std::vector<const DOMElement*> kindElemente(const DOMElement& element) {
    std::vector<const DOMElement*> kinder;
    for (const DOMNode* kind = element.getFirstChild(); kind != nullptr; kind = kind->getNextSibling()) {
        if (kind->getNodeType() == DOMNode::ELEMENT_NODE) {
            kinder.push_back(static_cast<const DOMElement*>(kind));
        }
    }
    return kinder;
}

// Initialize and Terminate have to be paired around the use of Xerces. When this constructor
// throws, its destructor does not run, so a failed start is not followed by Terminate. The message
// is fixed text and does not touch the exception, whose text would need a running library.
VorlagenDokument::Plattform::Plattform() {
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (const xercesc::XMLException&) {
        throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Der XML-Parser kann nicht gestartet werden");
    }
}

VorlagenDokument::Plattform::~Plattform() { xercesc::XMLPlatformUtils::Terminate(); }

VorlagenDokument::VorlagenDokument(const std::string& text) {
    parser = std::make_unique<xercesc::XercesDOMParser>();
    parser->setValidationScheme(xercesc::XercesDOMParser::Val_Never);
    parser->setDoNamespaces(false);
    parser->setDoSchema(false);
    parser->setLoadExternalDTD(false);
    parser->setDisableDefaultEntityResolution(true);
    parser->setCreateEntityReferenceNodes(false);
    // Entities are expanded during parsing, before the doctype check further down can refuse the
    // template; the limit bounds that work.
    xercesc::SecurityManager grenze;
    grenze.setEntityExpansionLimit(1000);
    parser->setSecurityManager(&grenze);
    FehlerSammler fehler;
    parser->setErrorHandler(&fehler);

    const xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                            "Druckvorlage");
    try {
        parser->parse(quelle);
    } catch (const xercesc::XMLException& e) {
        throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Druckvorlage nicht lesbar: " + alsIso885915(e.getMessage()));
    } catch (const xercesc::DOMException& e) {
        throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Druckvorlage nicht lesbar: " + alsIso885915(e.getMessage()));
    }
    // The error handler and the limit are locals of this constructor, while the parser lives on as
    // a member, so it must not keep pointers to them.
    parser->setErrorHandler(nullptr);
    parser->setSecurityManager(nullptr);
    // Errors that the handler recorded did not interrupt the constructor, so they are turned into
    // an exception here, before the tree is used.
    if (!fehler.getErsterFehler().empty()) {
        throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Druckvorlage nicht lesbar: " + fehler.getErsterFehler());
    }
    const xercesc::DOMDocument* dokument = parser->getDocument();
    if (dokument == nullptr || dokument->getDocumentElement() == nullptr) {
        throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Druckvorlage ist leer");
    }
    if (dokument->getDoctype() != nullptr) {
        throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Druckvorlage mit DTD wird nicht verarbeitet");
    }
    lese(*dokument->getDocumentElement());
}

// The tree has to be freed before Terminate runs. The plattform member is declared ahead of the
// parser and is therefore destroyed after it, also when the constructor throws.
VorlagenDokument::~VorlagenDokument() { parser.reset(); }

// Duplicates are settled by position: the first laufdaten and the first konfigurationen win, while
// several fixierungen or formatvorlagen sections add up. Unknown elements are ignored.
void VorlagenDokument::lese(const DOMElement& wurzel) {
    if (elementName(wurzel) != "kivoprint") {
        throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Druckvorlage ohne Wurzelelement kivoprint");
    }
    veranlagungszeitraum = attribut(wurzel, "zr-veranlagungszeitraum");
    for (const DOMElement* kind : kindElemente(wurzel)) {
        const std::string name = elementName(*kind);
        if (name == "laufdaten" && laufdaten == nullptr) {
            laufdaten = kind;
        } else if (name == "konfigurationen" && konfigurationen == nullptr) {
            konfigurationen = kind;
        } else if (name == "registrierklasse") {
            // Assignment lets the last registration of an element name win.
            renderer[attribut(*kind, "elementname")] = attribut(*kind, "klassenname");
        } else if (name == "fixierungen" && istTyp(*kind, "PDF")) {
            leseFixierungen(*kind);
        } else if (name == "formatvorlagen" && istTyp(*kind, "PDF")) {
            for (const DOMElement* vorlage : kindElemente(*kind)) {
                const std::string art = elementName(*vorlage);
                if (art == "vorlage" || art == "bedingtevorlage") {
                    // emplace keeps the existing entry, so the first template of a name wins,
                    // unlike a repeated registration.
                    vorlagen.emplace(attribut(*vorlage, "name"), vorlage);
                }
            }
        }
    }
}

namespace {

// The pages an output goes on: absent, where the drawing stands; "alle"
// every page; "folgende" every page but the first.
Ausgabe::Seiten seitenVon(const DOMElement& ausgabe) {
    const std::string seiten = attribut(ausgabe, "seiten");
    if (seiten.empty()) return Ausgabe::Seiten::Einmal;
    if (seiten == "alle") return Ausgabe::Seiten::Alle;
    if (seiten == "folgende") return Ausgabe::Seiten::Folgende;
    throw DruckFehler(DRUCK_VORLAGE_UNLESBAR, "Unbekannter Wert \"" + seiten + "\" im Attribut seiten einer ausgabe");
}

}  // namespace

// Fixations, global variables and outputs are appended in document order. The order of the outputs
// matters later, as they are drawn in this sequence.
void VorlagenDokument::leseFixierungen(const DOMElement& fixierungenElement) {
    for (const DOMElement* kind : kindElemente(fixierungenElement)) {
        const std::string name = elementName(*kind);
        if (name == "fixierungsklasse") {
            Fixierung fixierung;
            fixierung.klasse = attribut(*kind, "klassenname");
            std::vector<std::string> namen;
            PrintUtil_splitStringX(attribut(*kind, "exportvariablen"), ",", namen);
            fixierung.exportVariablen.assign(namen.begin(), namen.end());
            fixierung.parameter = variablen(*kind);
            fixierungen.push_back(std::move(fixierung));
        } else if (name == "globalevariablen") {
            for (Variable& v : variablen(*kind)) {
                globaleVariablen.push_back(std::move(v));
            }
        } else if (name == "ausgabe") {
            ausgaben.push_back({attribut(*kind, "vorlageRef"), seitenVon(*kind)});
        }
    }
}

// The returned element belongs to the parser's tree and must not be used after this object is
// gone.
const DOMElement* VorlagenDokument::findeVorlage(const std::string& name) const {
    const auto gefunden = vorlagen.find(name);
    return gefunden == vorlagen.end() ? nullptr : gefunden->second;
}

}  // namespace kivo::print2::intern
