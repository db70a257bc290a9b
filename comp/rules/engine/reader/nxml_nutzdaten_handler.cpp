/*
 * Turns the parser's callbacks into fields. startElement opens a path level and empties the text,
 * characters collects text, and endElement passes path, indices and text to daten if the element
 * had no child elements, then closes the level. Path, indices and child counters grow and shrink
 * together, so betrittEbene and verlaesstEbene must stay paired. Elements inside a Zusatzdaten
 * block go into a name-value map and leave the path alone. Structural findings are collected while
 * the parse goes on; a DOCTYPE or too deep nesting throws.
 */
#include "rules/engine/reader/nxml_nutzdaten_handler.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/logger.h"
#include "rules/engine/reader/leser_vorrat.h"
#include "rules/engine/reader/nxml_identifier_impl.h"
#include "rules/engine/reader/steuerungs_information.h"
#include "rules/engine/string_helpers.h"

namespace palvexrules_21_0 {

namespace {

const XMLSize_t TRANSCODER_BLOCKGROESSE = 4096;

const XMLCh ZUSATZDATEN[] = {'Z', 'u', 's', 'a', 't', 'z', 'd', 'a', 't', 'e', 'n', 0};

std::string indicesText(const std::vector<int>& indices) {
    std::string text = "[";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += std::to_string(indices[i]);
    }
    return text + "]";
}

}  // namespace

NXMLNutzdatenHandler::NXMLNutzdatenHandler(NXMLReaderKontext& kontext, const std::vector<std::string>& datenarten,
                                           ILogger* runLogger, std::vector<Einlesefehler>* befunde)
    : daten(kontext.daten),
      zusatzdaten(kontext.zusatzdaten),
      steuerungsInformation(kontext.steuerungsInformation),
      logger(runLogger),
      fehler(befunde),
      datenartenMitVordrucken(datenarten) {
    // The document's own level: it has no path text, and kindZaehlerFuer relies on it, since it
    // reads ebenen.back() already for the root element.
    ebenen.push_back(Ebene{0, 0, nullptr});
    if (logger->isDebugEnabled()) {
        logger->debug("Bei den folgenden Datenarten sind die Elemente unterhalb der Datenart Vordrucke: " +
                      joinStrings(datenartenMitVordrucken, ", ") + "\n");
    }
    // Borrowed, not owned: the transcoder ends with the thread's supply, so the handler must not
    // be used after that thread has ended or from another one.
    transcoder = &LeserVorrat::desThreads().transcoder();
}

NXMLNutzdatenHandler::~NXMLNutzdatenHandler() = default;

std::string NXMLNutzdatenHandler::transcode(const XMLCh* text) const {
    if (text == nullptr) {
        return std::string();
    }
    return transcode(text, xercesc::XMLString::stringLen(text));
}

std::string NXMLNutzdatenHandler::transcode(const XMLCh* text, XMLSize_t laenge) const {
    std::string ergebnis;
    haengeAn(ergebnis, text, laenge);
    return ergebnis;
}

void NXMLNutzdatenHandler::haengeAn(std::string& ziel, const XMLCh* text, XMLSize_t laenge) const {
    if (text == nullptr || laenge == 0) {
        return;
    }
    // ASCII, the usual case, reads the same in both encodings and needs no
    // transcoder; the transcoder takes the rest from the first other character.
    // The ASCII part goes over in pieces through a buffer on the stack.
    const std::string::size_type anfang = ziel.size();
    XMLSize_t ascii = 0;
    const XMLSize_t STUECK = 256;
    char stueck[STUECK];
    for (;;) {
        XMLSize_t n = 0;
        // A piece that is not full means that the text ended or a non-ASCII character or zero was
        // met. A text of exactly 256 ASCII characters takes a second round with n = 0, which ends
        // the loop. For "Müller" only the "M" is copied here and the transcoder starts at the "ü".
        while (n < STUECK && ascii < laenge && text[ascii] != 0 && text[ascii] < 0x80) {
            stueck[n++] = static_cast<char>(text[ascii++]);
        }
        ziel.append(stueck, n);
        if (n < STUECK) {
            break;
        }
    }
    if (ascii == laenge || text[ascii] == 0) {
        return;
    }
    XMLByte puffer[TRANSCODER_BLOCKGROESSE];
    XMLSize_t verarbeitet = ascii;
    while (verarbeitet < laenge) {
        XMLSize_t verbraucht = 0;
        // One round writes at most 4096 bytes, so a remainder of 10000 characters needs at least
        // three. UnRep_RepChar puts a replacement character where ISO-8859-15 has none, instead of
        // throwing.
        const XMLSize_t geschrieben =
            transcoder->transcodeTo(text + verarbeitet, laenge - verarbeitet, puffer, sizeof(puffer), verbraucht,
                                    xercesc::XMLTranscoder::UnRep_RepChar);
        // Without progress the loop would never end; what has been converted so far is kept.
        if (verbraucht == 0) {
            break;
        }
        ziel.append(reinterpret_cast<const char*>(puffer), geschrieben);
        verarbeitet += verbraucht;
    }
    // As for a zero-terminated result: the text ends at its first zero byte.
    const std::string::size_type null = ziel.find('\0', anfang);
    if (null != std::string::npos) {
        ziel.erase(null);
    }
}

void NXMLNutzdatenHandler::brichAb(const std::string& meldung) {
    if (logger->isErrorEnabled()) {
        logger->error(meldung);
    }
    // The messages are ISO-8859-15 bytes, as the \xFC in the DOCTYPE text shows, while the
    // exception wants UTF-16. Each byte becomes one unit, so meldung.size() is room enough; the
    // resize then cuts the text to the units really written.
    std::u16string text(meldung.size(), u'\0');
    std::vector<unsigned char> zeichenGroessen(meldung.size());
    XMLSize_t verbraucht = 0;
    text.resize(transcoder->transcodeFrom(reinterpret_cast<const XMLByte*>(meldung.data()), meldung.size(),
                                          text.data(), text.size(), verbraucht, zeichenGroessen.data()));
    // The locator gives the exception the line and column of the current parse position; without
    // one, both are reported as 0.
    if (locator != nullptr) {
        throw xercesc::SAXParseException(text.c_str(), *locator);
    }
    throw xercesc::SAXParseException(text.c_str(), nullptr, nullptr, 0, 0);
}

void NXMLNutzdatenHandler::setDocumentLocator(const xercesc::Locator* const neu) {
    locator = neu;
}

void NXMLNutzdatenHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    brichAb("Die Nutzdaten d\xFCrfen keine Dokumenttyp-Deklaration (DOCTYPE) enthalten.");
}

void NXMLNutzdatenHandler::meldeZusaetzlicheAttribute(const std::string& lokalerName) {
    if (logger->isErrorEnabled()) {
        logger->error("Das Element " + lokalerName + " besitzt zus\xE4tzliche Attribute.");
    }
    fehler->push_back(Einlesefehler::attributeVorhanden());
}

void NXMLNutzdatenHandler::pruefeWurzel(const std::string& lokalerName, const xercesc::Attributes& attrs) {
    XMLCh versionName[] = {'v', 'e', 'r', 's', 'i', 'o', 'n', 0};
    XMLCh artName[] = {'a', 'r', 't', 0};
    // Counts the attributes the root may carry: version, art and those of the xsi namespace. With
    // version, xsi:schemaLocation and one foreign attribute, erlaubt is 2 but the length 3, which
    // gives a finding.
    std::size_t erlaubt = 0;
    std::string version;
    const XMLCh* versionWert = attrs.getValue(versionName);
    if (versionWert != nullptr) {
        ++erlaubt;
        version = transcode(versionWert);
        steuerungsInformation->setVersion(version);
    }
    // The element's local name is the data kind unless an art attribute replaces it.
    std::string datenart = lokalerName;
    const XMLCh* artWert = attrs.getValue(artName);
    if (artWert != nullptr) {
        datenart = transcode(artWert);
        ++erlaubt;
    }
    if (isNullText(version)) {
        if (logger->isErrorEnabled()) {
            logger->error("Das Attribut 'version' ist im Element " + lokalerName + " nicht gesetzt.");
        }
        fehler->push_back(Einlesefehler::versionNichtGesetzt());
    }
    steuerungsInformation->setDatenart(datenart);
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        if (xercesc::XMLString::equals(attrs.getURI(i), xercesc::SchemaSymbols::fgURI_XSI)) {
            ++erlaubt;
        }
    }
    // Never set back to true, so one handler serves one document. From the next element on, even a
    // version attribute is a finding.
    ersteElement = false;
    if (attrs.getLength() != erlaubt) {
        meldeZusaetzlicheAttribute(lokalerName);
    }
}

void NXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const qname,
                                        const xercesc::Attributes& attrs) {
    // Counts every open element, including those in Zusatzdaten and a root that gets no path
    // level, so ebenen.size() could not replace it. Level 1000 is still accepted, level 1001 ends
    // the parse.
    if (++offeneElemente > MAX_TIEFE) {
        brichAb("Die Nutzdaten sind tiefer als " + std::to_string(MAX_TIEFE) + " Ebenen verschachtelt.");
    }
    // Text that stood before this child in its parent is dropped here, so only the text of a leaf
    // becomes a value.
    zeichen.clear();
    // Stays true until the next end tag. A leaf's own end tag finds it true, whereas a parent's
    // end tag follows that of a child and finds it false, so the parent yields no field.
    elementOffen = true;
    if (ersteElement) {
        const std::string lokalerName = transcode(localname);
        pruefeWurzel(lokalerName, attrs);
        // Compared with the local name, not with the value of art. A listed root opens no level:
        // its children have paths such as "/Kind" without the root's name, and their counters
        // belong to the document level.
        if (std::find(datenartenMitVordrucken.begin(), datenartenMitVordrucken.end(), lokalerName) !=
            datenartenMitVordrucken.end()) {
            return;
        }
    } else if (attrs.getLength() > 0) {
        meldeZusaetzlicheAttribute(transcode(localname));
    }
    if (xercesc::XMLString::equals(qname, ZUSATZDATEN)) {
        inZusatzdaten = true;
        logger->info("inZusatzdaten gesetzt auf true");
    } else if (!inZusatzdaten) {
        betrittEbene(qname);
    } else {
        zusatzdatenName = transcode(qname);
    }
}

// Example: in root A, the first B gets the path "/A/B" with indices [1,1]; after it has been left,
// the second B finds its counter in A's level at 1 and gets [1,2]. A following C starts its own
// counter and gets [1,1].
void NXMLNutzdatenHandler::betrittEbene(const XMLCh* qualifizierterName) {
    const std::string::size_type laengeDavor = pfadText.size();
    pfadText += '/';
    haengeAn(pfadText, qualifizierterName, xercesc::XMLString::stringLen(qualifizierterName));
    // A view into pfadText, valid only until that string changes next; kindZaehlerFuer copies the
    // name if it has to keep it.
    const std::string_view name(pfadText.data() + laengeDavor + 1, pfadText.size() - laengeDavor - 1);
    indices.push_back(++kindZaehlerFuer(name));
    // Must follow the counting above: a new counter for this name belongs to the parent, so this
    // level's counters may begin only behind it.
    ebenen.push_back(Ebene{laengeDavor, belegteKindZaehler, nullptr});
}

// The returned reference points into kindZaehler and is valid only until the next push_back there,
// so the caller has to use it at once.
int& NXMLNutzdatenHandler::kindZaehlerFuer(std::string_view name) {
    Ebene& ebene = ebenen.back();
    if (ebene.zaehlerNachName) {
        const auto eintrag = ebene.zaehlerNachName->find(name);
        if (eintrag != ebene.zaehlerNachName->end()) {
            return kindZaehler[eintrag->second].anzahl;
        }
    } else {
        for (std::size_t i = ebene.ersterKindZaehler; i < belegteKindZaehler; ++i) {
            if (kindZaehler[i].name == name) {
                return kindZaehler[i].anzahl;
            }
        }
    }
    const std::size_t neu = belegteKindZaehler++;
    if (neu == kindZaehler.size()) {
        kindZaehler.push_back(KindZaehler{std::string(name), 0});
    } else {
        kindZaehler[neu].name.assign(name);
        // The slot may come from a level already closed and still hold that level's count.
        kindZaehler[neu].anzahl = 0;
    }
    // Most levels have a handful of child names, which a walk finds fastest;
    // past that a level looks its counters up by name.
    const std::size_t ANZAHL_OHNE_VERZEICHNIS = 16;
    if (ebene.zaehlerNachName) {
        ebene.zaehlerNachName->emplace(name, neu);
    } else if (belegteKindZaehler - ebene.ersterKindZaehler > ANZAHL_OHNE_VERZEICHNIS) {
        // Built when the 17th different name arrives. The loop covers the new counter too, as
        // belegteKindZaehler has already been raised; later names are entered one by one above.
        // The values are positions, which stay valid when the vector grows.
        ebene.zaehlerNachName = std::make_unique<std::map<std::string, std::size_t, std::less<>>>();
        for (std::size_t i = ebene.ersterKindZaehler; i < belegteKindZaehler; ++i) {
            ebene.zaehlerNachName->emplace(kindZaehler[i].name, i);
        }
    }
    return kindZaehler[neu].anzahl;
}

void NXMLNutzdatenHandler::verlaesstEbene() {
    // Releases the counters of the level's children by lowering the mark; the level's own counter
    // lies before it, in the parent's range, and goes on counting. All values are read from
    // ebenen.back() before it is popped. Leaving B in "/A/B" cuts the path to its earlier length
    // 2, "/A".
    belegteKindZaehler = ebenen.back().ersterKindZaehler;
    pfadText.resize(ebenen.back().pfadLaengeDavor);
    indices.pop_back();
    ebenen.pop_back();
}

void NXMLNutzdatenHandler::fuegeFeldHinzu() {
    // Has to come before the moves below, which take path, indices and value away.
    if (logger->isDebugEnabled()) {
        logger->debug("F\xFCge Element '" + pfadText + "' mit Indices " + indicesText(indices) + " und Wert '" +
                      zeichen + "' hinzu.");
    }
    // The identifier borrows the open path and its indices for the call
    // instead of copying texts as long as the depth.
    NXMLIdentifierImpl feld(std::move(pfadText), std::move(indices));
    // The value is not needed after this call: the next element starts with
    // empty character data.
    daten->setWert(&feld, std::move(zeichen));
    // verlaesstEbene, which runs next, shortens both and needs them back: pop_back on an empty
    // index list would be undefined.
    feld.gibZurueck(pfadText, indices);
}

void NXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname) {
    --offeneElemente;
    if (elementOffen) {
        if (inZusatzdaten) {
            logger->info("Zusatzdaten-Name: " + zusatzdatenName);
            logger->info("Zusatzdaten-Wert: " + zeichen);
            // Keyed by the element name alone, without a path; emplace keeps the first value when
            // a name occurs again.
            zusatzdaten->emplace(zusatzdatenName, zeichen);
        } else {
            // The field has to be added before the level is left below, since it takes its name
            // and indices from the open path.
            fuegeFeldHinzu();
        }
    }
    elementOffen = false;
    zeichen.clear();
    if (xercesc::XMLString::equals(qname, ZUSATZDATEN)) {
        inZusatzdaten = false;
        // No verlaesstEbene here, because the Zusatzdaten element opened no level. The size check
        // in the other branch covers a listed root, whose end tag must not remove the document's
        // level.
        logger->info("inZusatzdaten gesetzt auf false");
    } else if (!inZusatzdaten && ebenen.size() > 1) {
        verlaesstEbene();
    }
}

void NXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // Appends, because the parser may deliver the text of one element in several pieces.
    haengeAn(zeichen, chars, length);
}

void NXMLNutzdatenHandler::warning(const xercesc::SAXParseException& exc) {
    if (logger->isWarnEnabled()) {
        logger->warn(transcode(exc.getMessage()));
    }
}

// Only logs and returns, so the parse goes on; fatalError logs as well but throws and thereby ends
// it.
void NXMLNutzdatenHandler::error(const xercesc::SAXParseException& exc) {
    const std::string meldung = transcode(exc.getMessage());
    if (logger->isErrorEnabled()) {
        logger->error(meldung);
    }
}

void NXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& exc) {
    const std::string meldung = transcode(exc.getMessage());
    if (logger->isErrorEnabled()) {
        logger->error(meldung);
    }
    throw exc;
}

}  // namespace palvexrules_21_0
