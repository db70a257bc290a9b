// The result document: read or create a KivoBearbeiteVorgang document, add
// Erfolg or one FehlerRegelpruefung per kept error, write it back as
// ISO-8859-15 text.

#include <climits>
#include <memory>
#include <new>
#include <string>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "kivoyel2/custom_dom_error_handler.h"
#include "kivoyel2/kivo_xml_namespace.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_erkl_daten.h"
#include "kivoyel2/yel_ergebnis.h"
#include "kivoyel2/yel_identifier.h"
#include "util/xml/x_str.h"
#include "util/xml/xml_plattform.h"

namespace kivo::yel2 {

namespace {

using util::xml::XStr;
using xercesc::XMLUni;

// The names of the document in the parser's text form, converted once.
struct Namen {
    // Looked up by the root's name and used for each element this code creates, the children below
    // an error included, so they share the namespace of a newly made root.
    XStr namensraum{kivoXmlNamensraum("KivoBearbeiteVorgang")};
    // The feature asked of the registry: an implementation that can load and save. The casts to
    // DOMImplementationLS further down rely on having asked for it.
    XStr ls{"LS"};
    XStr wurzel{"KivoBearbeiteVorgang"};
    XStr erfolg{"Erfolg"};
    XStr telenummer{"Telenummer"};
    XStr ordnungsbegriff{"Ordnungsbegriff"};
    XStr fehlerRegelpruefung{"FehlerRegelpruefung"};
    XStr nutzdatenticket{"Nutzdatenticket"};
    XStr feldidentifikator{"Feldidentifikator"};
    XStr mehrfachzeilenindex{"Mehrfachzeilenindex"};
    XStr lfdNrVordruck{"LfdNrVordruck"};
    XStr untersachbereich{"Untersachbereich"};
    XStr privateKennnummer{"PrivateKennnummer"};
    XStr regelName{"RegelName"};
    XStr fachlicheFehlerId{"FachlicheFehlerId"};
    XStr text{"Text"};
    XStr encoding{"ISO-8859-15"};
    // A label for the text in memory; the source wants a system id, but no file is opened under
    // it.
    XStr systemId{"Rueckgabepuffer"};
};

const Namen& namen() {
    // Built by the first call and constant afterwards, so threads can share it without a lock. If
    // a conversion throws, the object does not count as built and the next call tries again.
    static const Namen konstanten;
    return konstanten;
}

const char* const parseFehler = "Fehler beim Parsen des Fehlerrueckgabe-XMLs";
const char* const elementFehler = "Kann neues DOM-Element fuer Fehlerrueckgabe-XML nicht erzeugen";
const char* const erfolgFehler = "Kann Erfolg-Element fuer Fehlerrueckgabe-XML nicht erzeugen";

// Entities nested in entities let a short text expand beyond any size; past
// the manager's limit the parse ends with an error.
xercesc::SecurityManager& expansionsGrenze() {
    // The parsers keep a pointer to this one object, so it has to outlive them. As a static it
    // does: a thread's own parser is destroyed before objects of static duration go.
    static xercesc::SecurityManager manager;
    return manager;
}

// Deeper than this, the caller's document is refused, as by the other
// readers: the pretty-printer indents every level, so a deeply nested text
// would grow with the square of its depth when written back.
const std::size_t maxTiefe = 1000;

bool istElement(const xercesc::DOMNode* knoten) {
    return knoten->getNodeType() == xercesc::DOMNode::ELEMENT_NODE;
}

// Walks the tree without recursion; tiefe counts the elements on the path
// from the root to the current node, both included.
bool zuTief(const xercesc::DOMDocument& dokument) {
    const xercesc::DOMNode* const wurzel = dokument.getDocumentElement();
    // A missing root is not a question of depth; pruefeWurzelUndEntferneErfolg reports it with its
    // own message.
    if (wurzel == nullptr) {
        return false;
    }
    const xercesc::DOMNode* knoten = wurzel;
    // The root is level 1, so a root with a chain of 999 elements below it just reaches maxTiefe
    // and passes.
    std::size_t tiefe = 1;
    for (;;) {
        if (knoten->getFirstChild() != nullptr) {
            knoten = knoten->getFirstChild();
        } else {
            // At a leaf the walk climbs until a node has a next sibling, taking one off for each
            // element it leaves. For a root with <a><b/></a><c/>, tiefe is 3 at b, 2 after
            // climbing to a, 1 on leaving a and 2 again at c.
            while (knoten != wurzel && knoten->getNextSibling() == nullptr) {
                tiefe -= istElement(knoten) ? 1 : 0;
                knoten = knoten->getParentNode();
            }
            // Back at the root, everything below it has been seen. The test has to come before the
            // step to the sibling, or the walk would run on into comments that follow the root.
            if (knoten == wurzel) {
                return false;
            }
            tiefe -= istElement(knoten) ? 1 : 0;
            knoten = knoten->getNextSibling();
        }
        // Elements count when they are entered. For text and comments the first condition fails,
        // so ++tiefe is not evaluated; the same test guards the subtractions above, which keeps
        // both sides balanced.
        if (istElement(knoten) && ++tiefe > maxTiefe) {
            return true;
        }
    }
}

std::string meldungVon(const xercesc::DOMException& fehler) {
    return util::xml::transcodeToString(fehler.getMessage(), true);
}

// Bytes that XML 1.0 cannot carry in any form would make the document
// unreadable for every parser; they become "?".
std::string nurXmlZeichen(const std::string& text) {
    std::string ergebnis = text;
    for (char& zeichen : ergebnis) {
        // Where char is signed, a byte from 0x80 up is negative and would pass the test for less
        // than 0x20. Without the cast the 0xE4 in "M\xE4rz" would become "?".
        const unsigned char byte = static_cast<unsigned char>(zeichen);
        if (byte < 0x20 && byte != 0x09 && byte != 0x0A && byte != 0x0D) {
            zeichen = '?';
        }
    }
    return ergebnis;
}

// INT_MIN is written as "-2", other numbers as they are, 7 as "7". The caller leaves the element
// out for a plain -2, so a "-2" in the document stands for INT_MIN.
std::string untersachbereichText(int usb) {
    return usb == INT_MIN ? std::string("-2") : std::to_string(usb);
}

// Xerces gives its DOM and load/save objects back through release(), not delete. These deleters
// let unique_ptr do that on every way out, exceptions included.
struct ParserFreigabe {
    void operator()(xercesc::DOMLSParser* parser) const { parser->release(); }
};
struct DokumentFreigabe {
    void operator()(xercesc::DOMDocument* dokument) const { dokument->release(); }
};
struct InputFreigabe {
    void operator()(xercesc::DOMLSInput* input) const { input->release(); }
};
struct SerializerFreigabe {
    void operator()(xercesc::DOMLSSerializer* serializer) const { serializer->release(); }
};
struct OutputFreigabe {
    void operator()(xercesc::DOMLSOutput* output) const { output->release(); }
};

// Takes the handler off the parser whichever way the parse ends.
class ErrorHandlerRegistrierung {
public:
    ErrorHandlerRegistrierung(xercesc::DOMConfiguration& konfiguration, CustomDOMErrorHandler& handler)
        : konfiguration_(konfiguration) {
        // The parser stores just the address. The handler is a local of one parseErgebnisXml call
        // while the parser may serve the thread for longer, so without the reset in the destructor
        // it would be left with a dangling pointer.
        konfiguration_.setParameter(XMLUni::fgDOMErrorHandler, &handler);
    }
    ~ErrorHandlerRegistrierung() {
        konfiguration_.setParameter(XMLUni::fgDOMErrorHandler, static_cast<const void*>(nullptr));
    }
    // A copy's destructor would take the handler off while the first registration still counts on
    // it.
    ErrorHandlerRegistrierung(const ErrorHandlerRegistrierung&) = delete;
    ErrorHandlerRegistrierung& operator=(const ErrorHandlerRegistrierung&) = delete;

private:
    xercesc::DOMConfiguration& konfiguration_;
};

void setzeWennMoeglich(xercesc::DOMConfiguration& konfiguration, const XMLCh* name, bool wert) {
    // setParameter throws for a parameter the implementation does not support, so it is asked
    // first; an unsupported switch keeps its default without any message.
    if (konfiguration.canSetParameter(name, wert)) {
        konfiguration.setParameter(name, wert);
    }
}

std::unique_ptr<xercesc::DOMLSParser, ParserFreigabe> erzeugeParser(xercesc::DOMImplementation& implementierung) {
    std::unique_ptr<xercesc::DOMLSParser, ParserFreigabe> parser;
    try {
        parser.reset(static_cast<xercesc::DOMImplementationLS&>(implementierung)
                         .createLSParser(xercesc::DOMImplementationLS::MODE_SYNCHRONOUS, nullptr));
    } catch (const xercesc::DOMException&) {
    }
    // An exception from Xerces and a null result end in the same XmlError, which is why the catch
    // above is empty.
    if (!parser) {
        throw YelErgebnis::XmlError("DOM-Parser fuer Fehlerrueckgabe-XML konnte nicht erstellt werden");
    }
    xercesc::DOMConfiguration& konfiguration = *parser->getDomConfig();
    setzeWennMoeglich(konfiguration, XMLUni::fgDOMNamespaces, true);
    // The caller's text is read on its own: no external DTD is loaded, no
    // external entity resolved, and entity expansion is limited. A result
    // document has no document type, and one is refused: every reference to
    // an internal entity gets its own copy of the entity's nodes, so a short
    // text could take gigabytes even within the expansion limit.
    setzeWennMoeglich(konfiguration, XMLUni::fgDOMDisallowDoctype, true);
    setzeWennMoeglich(konfiguration, XMLUni::fgXercesLoadExternalDTD, false);
    setzeWennMoeglich(konfiguration, XMLUni::fgXercesDisableDefaultEntityResolution, true);
    konfiguration.setParameter(XMLUni::fgXercesSecurityManager, static_cast<const void*>(&expansionsGrenze()));
    return parser;
}

// The DOM parser of the calling thread for callers' documents: made on the
// thread's first such document and lent to one call at a time (a call while
// it is lent makes a parser of its own). It holds its own reference on the
// parser platform, so that it goes before the platform when the thread ends.
class ThreadParser {
public:
    static ThreadParser& ofThisThread() {
        // Made empty on the thread's first call; the parser itself comes with the first Loan.
        // Being per thread, parser_ and lent_ need no lock.
        thread_local ThreadParser own;
        return own;
    }
    ~ThreadParser() {
        if (parser_) {
            // The parser has to be gone before its platform reference is given back, because its
            // memory and tables belong to the platform.
            parser_.reset();
            util::xml::beendePlattform();
        }
    }
    ThreadParser(const ThreadParser&) = delete;
    ThreadParser& operator=(const ThreadParser&) = delete;

    // The parser for one call; the documents it parsed go with the loan.
    class Loan {
    public:
        Loan(ThreadParser& owner, xercesc::DOMImplementation& implementierung) {
            // Nested use: this loan owns its parser and leaves owner_ null, so its end touches
            // neither the thread's parser nor lent_, which still belong to the outer loan.
            if (owner.lent_) {
                own_ = erzeugeParser(implementierung);
                parser_ = own_.get();
                return;
            }
            if (!owner.parser_) {
                // Taken before the parser exists and given back if making it fails, so that the
                // reference and parser_ come and go together.
                util::xml::initialisierePlattform();
                try {
                    owner.parser_ = erzeugeParser(implementierung);
                } catch (...) {
                    util::xml::beendePlattform();
                    throw;
                }
            }
            // Set after everything that can throw. If the constructor fails, no destructor of this
            // loan runs, and a flag set earlier would stay true for the rest of the thread's life.
            owner.lent_ = true;
            owner_ = &owner;
            parser_ = owner.parser_.get();
        }
        // After a refused or broken text, or when the parser cannot let go
        // of its documents, the thread's parser goes and the next caller's
        // text gets a new one, so that nothing of that parse stays.
        ~Loan() {
            // No owner means the parser is the loan's own; own_ releases it together with its
            // documents.
            if (owner_ == nullptr) {
                return;
            }
            bool wiederVerwendbar = sauber_;
            try {
                // Frees the documents parsed during the loan. Pointers into them are dangling from
                // here on, so the loan has to last until the result is serialised.
                parser_->resetDocumentPool();
            } catch (...) {
                wiederVerwendbar = false;
            }
            if (!wiederVerwendbar) {
                owner_->parser_.reset();
                util::xml::beendePlattform();
            }
            // Cleared on both paths and last: the next loan finds either a parser with an empty
            // pool or none at all, and then makes one.
            owner_->lent_ = false;
        }
        void endedCleanly() { sauber_ = true; }
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        xercesc::DOMLSParser& parser() { return *parser_; }

    private:
        ThreadParser* owner_ = nullptr;
        // Starts as false, so a loan left by an exception during the parse counts as broken
        // without anyone having to say so.
        bool sauber_ = false;
        std::unique_ptr<xercesc::DOMLSParser, ParserFreigabe> own_;
        xercesc::DOMLSParser* parser_ = nullptr;
    };

private:
    ThreadParser() = default;

    // Not null exactly while this object holds one reference on the platform; every place that
    // sets or resets it must pair it with initialisierePlattform or beendePlattform.
    std::unique_ptr<xercesc::DOMLSParser, ParserFreigabe> parser_;
    bool lent_ = false;
};

}  // namespace

// xml is input and output: empty text starts a new document, other text is parsed and extended. It
// is assigned in the last statement, so whatever throws before leaves the caller's text as it was.
void YelErgebnis::schreibeErgebnisXml(std::string& xml, bool ohneErfolgDetails) const {
    // The names come first: converting them brings up the parser platform
    // before the registry is asked.
    const Namen& n = namen();
    xercesc::DOMImplementation* implementierung = nullptr;
    try {
        implementierung = xercesc::DOMImplementationRegistry::getDOMImplementation(n.ls.unicodeForm());
    } catch (const xercesc::DOMException&) {
    }
    if (implementierung == nullptr) {
        throw XmlError("Fehler in Xerces: DOM-Implementierung konnte nicht geladen werden");
    }
    // A parser only for a caller's text; the thread's parser keeps the
    // document until the loan ends, after it has been written.
    std::unique_ptr<ThreadParser::Loan> parser;
    // Holds just a document made here. A parsed one belongs to the borrowed parser and is freed
    // with its pool; releasing it here as well would free it twice.
    std::unique_ptr<xercesc::DOMDocument, DokumentFreigabe> eigenesDokument;
    xercesc::DOMDocument* dokument = nullptr;
    // A new document may receive an Erfolg. A caller's document may receive one if it had one
    // directly below the root, which is then replaced.
    bool erfolgErlaubt = true;
    if (xml.empty()) {
        try {
            eigenesDokument.reset(implementierung->createDocument(n.namensraum.unicodeForm(),
                                                                  n.wurzel.unicodeForm(), nullptr));
        } catch (const xercesc::DOMException& fehler) {
            throw XmlError(std::string(elementFehler) + ": " + meldungVon(fehler));
        }
        dokument = eigenesDokument.get();
    } else {
        parser = std::make_unique<ThreadParser::Loan>(ThreadParser::ofThisThread(), *implementierung);
        dokument = parseErgebnisXml(parser->parser(), xml);
        // Comes after the parse and the depth check and before the root is looked at: a wrong root
        // does not cost the thread its parser, but broken or too deeply nested text does.
        parser->endedCleanly();
        // A null document goes on to schreibeErgebnisElemente, which throws for it; the
        // dereference in the last line is therefore not reached with null.
        if (dokument != nullptr) {
            erfolgErlaubt = pruefeWurzelUndEntferneErfolg(*dokument);
        }
    }
    schreibeErgebnisElemente(dokument, ohneErfolgDetails, erfolgErlaubt);
    xml = serialisiereErgebnisXml(*implementierung, *dokument);
}

xercesc::DOMDocument* YelErgebnis::parseErgebnisXml(xercesc::DOMLSParser& parser, const std::string& xml) {
    // Declared before the registration, so it is destroyed after it; the parser is rid of the
    // pointer while the handler still exists.
    CustomDOMErrorHandler handler;
    ErrorHandlerRegistrierung registrierung(*parser.getDomConfig(), handler);
    std::unique_ptr<xercesc::DOMLSInput, InputFreigabe> eingabe;
    try {
        eingabe.reset(static_cast<xercesc::DOMImplementationLS*>(
                          xercesc::DOMImplementationRegistry::getDOMImplementation(namen().ls.unicodeForm()))
                          ->createLSInput());
    } catch (const xercesc::DOMException&) {
    }
    if (!eingabe) {
        throw XmlError("Eingangsquelle fuer Fehlerrueckgabe-XML konnte nicht erstellt werden");
    }
    // Reads the caller's bytes in place and does not take them over, as the final false says. xml
    // has to stay unchanged until the parse has ended.
    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(),
                                      namen().systemId.unicodeForm(), false);
    eingabe->setByteStream(&quelle);
    xercesc::DOMDocument* dokument = nullptr;
    try {
        dokument = parser.parse(eingabe.get());
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xercesc::DOMException&) {
        // If the handler has recorded an error, the exception is dropped here and the check below
        // throws with the more exact message. Otherwise the general text is all there is.
        if (!handler.hatFehler()) {
            throw XmlError(parseFehler);
        }
    } catch (const xercesc::XMLException&) {
        if (!handler.hatFehler()) {
            throw XmlError(parseFehler);
        }
    }
    // Also needed after a parse that returned normally, since errors go to the handler and a
    // partly built document may come back.
    if (handler.hatFehler()) {
        throw XmlError(std::string(parseFehler) + ": " + handler.getMeldung());
    }
    if (dokument != nullptr && zuTief(*dokument)) {
        throw XmlError(std::string(parseFehler) + ": Die XML-Daten sind tiefer als " + std::to_string(maxTiefe) +
                       " Ebenen verschachtelt.");
    }
    return dokument;
}

// Returns whether an Erfolg was removed; the caller uses this as the permission to write a new
// one.
bool YelErgebnis::pruefeWurzelUndEntferneErfolg(xercesc::DOMDocument& dokument) {
    const Namen& n = namen();
    xercesc::DOMElement* wurzel = dokument.getDocumentElement();
    if (wurzel == nullptr) {
        throw XmlError("Kann Wurzelelement im Fehlerrueckgabe-XML nicht finden");
    }
    // The tag name includes a prefix, so <k:KivoBearbeiteVorgang> is refused. The namespace is not
    // compared: a root without any is accepted.
    if (!xercesc::XMLString::equals(wurzel->getTagName(), n.wurzel.unicodeForm())) {
        throw XmlError("Root-Element hat nicht den Tag-Namen \"KivoBearbeiteVorgang\"");
    }
    bool entfernt = false;
    xercesc::DOMNode* kind = wurzel->getFirstChild();
    while (kind != nullptr) {
        // Fetched before kind is released; afterwards kind can no longer be asked for its sibling.
        xercesc::DOMNode* naechstes = kind->getNextSibling();
        if (kind->getNodeType() == xercesc::DOMNode::ELEMENT_NODE &&
            xercesc::XMLString::equals(static_cast<xercesc::DOMElement*>(kind)->getTagName(),
                                       n.erfolg.unicodeForm())) {
            // removeChild just detaches the node and hands it back; release() then frees it with
            // its subtree.
            wurzel->removeChild(kind)->release();
            entfernt = true;
        }
        kind = naechstes;
    }
    return entfernt;
}

void YelErgebnis::schreibeErgebnisElemente(xercesc::DOMDocument* dokument, bool ohneErfolgDetails,
                                           bool erfolgErlaubt) const {
    if (dokument == nullptr) {
        throw XmlError("Ungueltiges DOM-Dokument uebergeben");
    }
    xercesc::DOMElement* wurzel = dokument->getDocumentElement();
    if (wurzel == nullptr) {
        throw XmlError("Kann Wurzelelement im Fehlerrueckgabe-XML nicht finden");
    }
    // Counts at every depth below the root, not just direct children. The list is live, so its
    // length is taken once and carried on by hand instead of being searched again after each
    // append.
    XMLSize_t anzahl = wurzel->getElementsByTagName(namen().fehlerRegelpruefung.unicodeForm())->getLength();
    const bool mitLimit = maxAnzahlFehler_ > 0;
    // A full document gets nothing more, not even an Erfolg in place of one that was removed. A
    // limit of 0 means no limit.
    if (mitLimit && anzahl >= maxAnzahlFehler_) {
        return;
    }
    if (fehler_.empty()) {
        if (erfolgErlaubt) {
            schreibeErfolg(*dokument, *wurzel, ohneErfolgDetails);
        }
        return;
    }
    for (const Eintrag& eintrag : fehler_) {
        schreibeFehlerRegelpruefung(*dokument, *wurzel, eintrag);
        ++anzahl;
        // Checked after writing, because the test above has shown room for at least one. With a
        // limit of 3, one error present and three kept, the first two are written.
        if (mitLimit && anzahl >= maxAnzahlFehler_) {
            return;
        }
    }
}

void YelErgebnis::schreibeErfolg(xercesc::DOMDocument& dokument, xercesc::DOMElement& wurzel,
                                 bool ohneErfolgDetails) const {
    const Namen& n = namen();
    try {
        xercesc::DOMElement* erfolg = dokument.createElementNS(n.namensraum.unicodeForm(), n.erfolg.unicodeForm());
        if (erfolg == nullptr) {
            throw XmlError(erfolgFehler);
        }
        // Attached before the details, so the early return below leaves a finished, empty Erfolg
        // in the document.
        wurzel.appendChild(erfolg);
        // Gives null for a missing block as well as for one of another type; both end with an
        // empty Erfolg.
        const auto* erklDaten = dynamic_cast<const YELErklDaten*>(aktuellerBlock_);
        if (ohneErfolgDetails || erklDaten == nullptr) {
            return;
        }
        if (!erklDaten->getTelenummer().empty()) {
            fuegeTextElementHinzu(dokument, *erfolg, n.telenummer.unicodeForm(), erklDaten->getTelenummer());
        }
        // The details are independent of each other: with another kind than "O", a Telenummer is
        // still written on its own.
        if (erklDaten->getOrdnungsbegriffArt() == "O" && !erklDaten->getOrdnungsbegriff().empty()) {
            fuegeTextElementHinzu(dokument, *erfolg, n.ordnungsbegriff.unicodeForm(),
                                  erklDaten->getOrdnungsbegriff());
        }
    } catch (const xercesc::DOMException& fehler) {
        throw XmlError(std::string(erfolgFehler) + ": " + meldungVon(fehler));
    }
}

void YelErgebnis::schreibeFehlerRegelpruefung(xercesc::DOMDocument& dokument, xercesc::DOMElement& wurzel,
                                              const Eintrag& eintrag) {
    const Namen& n = namen();
    // One record without a block makes the whole write fail, even if earlier records are already
    // in the tree; that tree is dropped with the exception.
    if (eintrag.block == nullptr) {
        throw XmlError(
            "Fehler kann zum Fehlerrueckgabe-XML nicht hinzugefuegt werden, da er einen keinen gueltigen Verweis "
            "auf Nutzdaten enthaelt.");
    }
    try {
        xercesc::DOMElement* element =
            dokument.createElementNS(n.namensraum.unicodeForm(), n.fehlerRegelpruefung.unicodeForm());
        if (element == nullptr) {
            throw XmlError(elementFehler);
        }
        wurzel.appendChild(element);
        const std::string& ticket = eintrag.block->getNutzdatenticket();
        // Nutzdatenticket is written for each error, with "-" in place of an empty ticket.
        fuegeTextElementHinzu(dokument, *element, n.nutzdatenticket.unicodeForm(), ticket.empty() ? "-" : ticket);
        const YELIdentifier& feld = eintrag.feld;
        // Index, Untersachbereich and PrivateKennnummer belong to the field, so without a field
        // name none of them is written.
        if (!feld.getName().empty()) {
            fuegeTextElementHinzu(dokument, *element, n.feldidentifikator.unicodeForm(), letzterPfadschritt(feld));
            const std::vector<int>& indizes = feld.getIndices();
            // The last index is the line, the first the form: {2, 5} gives Mehrfachzeilenindex 5
            // and LfdNrVordruck 2. Indices in between are not written, and with fewer than two
            // both elements are left out.
            if (indizes.size() > 1) {
                fuegeTextElementHinzu(dokument, *element, n.mehrfachzeilenindex.unicodeForm(),
                                      std::to_string(indizes.back()));
                fuegeTextElementHinzu(dokument, *element, n.lfdNrVordruck.unicodeForm(),
                                      std::to_string(indizes.front()));
            }
            // -2 means there is nothing to write. INT_MIN passes this test and comes out as "-2".
            if (feld.getUsb() != -2) {
                fuegeTextElementHinzu(dokument, *element, n.untersachbereich.unicodeForm(),
                                      untersachbereichText(feld.getUsb()));
            }
            if (const auto* erklDaten = dynamic_cast<const YELErklDaten*>(eintrag.block)) {
                const std::string kennnummer = erklDaten->getPrivateKennnummer(feld);
                if (!kennnummer.empty()) {
                    fuegeTextElementHinzu(dokument, *element, n.privateKennnummer.unicodeForm(), kennnummer);
                }
            }
        }
        if (!eintrag.regel.empty()) {
            fuegeTextElementHinzu(dokument, *element, n.regelName.unicodeForm(), eintrag.regel);
        }
        if (!eintrag.fehlerId.empty()) {
            fuegeTextElementHinzu(dokument, *element, n.fachlicheFehlerId.unicodeForm(), eintrag.fehlerId);
        }
        if (!eintrag.text.empty()) {
            fuegeTextElementHinzu(dokument, *element, n.text.unicodeForm(), eintrag.text);
        }
    } catch (const xercesc::DOMException& fehler) {
        throw XmlError(std::string(elementFehler) + ": " + meldungVon(fehler));
    }
}

void YelErgebnis::fuegeTextElementHinzu(xercesc::DOMDocument& dokument, xercesc::DOMElement& eltern,
                                        const XMLCh* elementName, const std::string& wert) {
    try {
        xercesc::DOMElement* element = dokument.createElementNS(namen().namensraum.unicodeForm(), elementName);
        // Cleaned before the conversion to the parser's text form. Characters such as < and & can
        // stay, because a text node's content is escaped when the document is written.
        const XStr text(nurXmlZeichen(wert));
        xercesc::DOMText* textKnoten = dokument.createTextNode(text.unicodeForm());
        if (element == nullptr || textKnoten == nullptr) {
            throw XmlError(elementFehler);
        }
        element->appendChild(textKnoten);
        eltern.appendChild(element);
    } catch (const xercesc::DOMException& fehler) {
        throw XmlError(std::string(elementFehler) + ": " + meldungVon(fehler));
    }
}

std::string YelErgebnis::serialisiereErgebnisXml(xercesc::DOMImplementation& implementierung,
                                                 xercesc::DOMDocument& dokument) {
    auto& ls = static_cast<xercesc::DOMImplementationLS&>(implementierung);
    std::unique_ptr<xercesc::DOMLSSerializer, SerializerFreigabe> serializer;
    try {
        serializer.reset(ls.createLSSerializer());
    } catch (const xercesc::DOMException&) {
    }
    if (!serializer) {
        throw XmlError("DOM-Serializer fuer Fehlerrueckgabe-XML konnte nicht erstellt werden");
    }
    setzeWennMoeglich(*serializer->getDomConfig(), XMLUni::fgDOMWRTFormatPrettyPrint, true);
    std::unique_ptr<xercesc::DOMLSOutput, OutputFreigabe> ausgabe;
    try {
        ausgabe.reset(ls.createLSOutput());
    } catch (const xercesc::DOMException&) {
    }
    if (!ausgabe) {
        throw XmlError("Ausgabeobjekt fuer Fehlerrueckgabe-XML konnte nicht erstellt werden");
    }
    xercesc::MemBufFormatTarget ziel(1023);
    // Sets both the encoding named in the XML declaration and the bytes written. Text outside the
    // charset can become a character reference, but an element name cannot, and then the write
    // fails.
    ausgabe->setEncoding(namen().encoding.unicodeForm());
    ausgabe->setByteStream(&ziel);
    // write reports failure by its result or by an exception; both lead to the one XmlError below.
    bool geschrieben = false;
    try {
        geschrieben = serializer->write(&dokument, ausgabe.get());
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (...) {
        // Xerces throws its own classes, none of them a std::exception.
        geschrieben = false;
    }
    if (!geschrieben) {
        throw XmlError("DOM-Dokument kann nicht in Fehlerrueckgabe-XML umgewandelt werden");
    }
    // Copies up to the terminating zero before ziel goes out of scope. XML text in this charset
    // contains no zero byte, so nothing is cut off.
    return std::string(reinterpret_cast<const char*>(ziel.getRawBuffer()));
}

}  // namespace kivo::yel2
