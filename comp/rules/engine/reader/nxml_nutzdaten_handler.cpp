#include "rules/engine/reader/nxml_nutzdaten_handler.h"

#include <algorithm>
#include <stdexcept>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/logger.h"
#include "rules/engine/reader/nxml_identifier_impl.h"
#include "rules/engine/reader/steuerungs_information.h"
#include "rules/engine/string_helpers.h"

namespace palvexrules_21_0 {

namespace {

const XMLSize_t TRANSCODER_BLOCKGROESSE = 4096;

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
    if (logger->isDebugEnabled()) {
        logger->debug("Bei den folgenden Datenarten sind die Elemente unterhalb der Datenart Vordrucke: " +
                      joinStrings(datenartenMitVordrucken, ", ") + "\n");
    }
    xercesc::XMLTransService::Codes ergebnis = xercesc::XMLTransService::Ok;
    try {
        transcoder.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            "ISO-8859-15", ergebnis, TRANSCODER_BLOCKGROESSE, xercesc::XMLPlatformUtils::fgMemoryManager));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::runtime_error("TranscoderContainer::getTranscoder - out of memory");
    }
    if (ergebnis != xercesc::XMLTransService::Ok || !transcoder) {
        throw std::runtime_error("StrX Internal Error: Could not create ISO-8859-15-std::string transcoder.");
    }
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
    if (text == nullptr || laenge == 0) {
        return ergebnis;
    }
    XMLByte puffer[TRANSCODER_BLOCKGROESSE];
    XMLSize_t verarbeitet = 0;
    while (verarbeitet < laenge) {
        XMLSize_t verbraucht = 0;
        const XMLSize_t geschrieben =
            transcoder->transcodeTo(text + verarbeitet, laenge - verarbeitet, puffer, sizeof(puffer), verbraucht,
                                    xercesc::XMLTranscoder::UnRep_RepChar);
        if (verbraucht == 0) {
            break;
        }
        ergebnis.append(reinterpret_cast<const char*>(puffer), geschrieben);
        verarbeitet += verbraucht;
    }
    // As for a zero-terminated result: the text ends at its first zero byte.
    const std::string::size_type null = ergebnis.find('\0');
    if (null != std::string::npos) {
        ergebnis.erase(null);
    }
    return ergebnis;
}

std::string NXMLNutzdatenHandler::pfadText() const {
    std::string text;
    for (const std::string& teil : pfad) {
        text += "/" + teil;
    }
    return text;
}

void NXMLNutzdatenHandler::pruefeWurzel(const std::string& lokalerName, const xercesc::Attributes& attrs) {
    XMLCh versionName[] = {'v', 'e', 'r', 's', 'i', 'o', 'n', 0};
    XMLCh artName[] = {'a', 'r', 't', 0};
    std::size_t erlaubt = 0;
    std::string version;
    const XMLCh* versionWert = attrs.getValue(versionName);
    if (versionWert != nullptr) {
        ++erlaubt;
        version = transcode(versionWert);
        steuerungsInformation->setVersion(version);
    }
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
    ersteElement = false;
    if (attrs.getLength() != erlaubt) {
        if (logger->isErrorEnabled()) {
            logger->error("Das Element " + lokalerName + " besitzt zus\xE4tzliche Attribute.");
        }
        fehler->push_back(Einlesefehler::attributeVorhanden());
    }
}

void NXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const qname,
                                        const xercesc::Attributes& attrs) {
    zeichen.clear();
    elementOffen = true;
    const std::string lokalerName = transcode(localname);
    const std::string qualifizierterName = transcode(qname);
    if (ersteElement) {
        pruefeWurzel(lokalerName, attrs);
        if (std::find(datenartenMitVordrucken.begin(), datenartenMitVordrucken.end(), lokalerName) !=
            datenartenMitVordrucken.end()) {
            return;
        }
    } else if (attrs.getLength() > 0) {
        if (logger->isErrorEnabled()) {
            logger->error("Das Element " + lokalerName + " besitzt zus\xE4tzliche Attribute.");
        }
        fehler->push_back(Einlesefehler::attributeVorhanden());
    }
    if (qualifizierterName == "Zusatzdaten") {
        inZusatzdaten = true;
        logger->info("inZusatzdaten gesetzt auf true");
    } else if (!inZusatzdaten) {
        pfad.push_back(qualifizierterName);
        const std::string pfadJetzt = pfadText();
        kindElemente[pfadJetzt];
        ++zaehler[pfadJetzt];
    } else {
        zusatzdatenName = qualifizierterName;
    }
}

void NXMLNutzdatenHandler::fuegeFeldHinzu(const std::string& wert) {
    std::vector<int> indices;
    std::string pfadBisher;
    for (const std::string& teil : pfad) {
        pfadBisher += "/" + teil;
        indices.push_back(zaehler[pfadBisher]);
    }
    const std::string name = pfadText();
    if (logger->isDebugEnabled()) {
        logger->debug("F\xFCge Element '" + name + "' mit Indices " + indicesText(indices) + " und Wert '" + wert +
                      "' hinzu.");
    }
    const NXMLIdentifierImpl feld(name, indices);
    daten->setWert(&feld, wert);
}

void NXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname) {
    const std::string wert = zeichen;
    const std::string qualifizierterName = transcode(qname);
    if (elementOffen) {
        if (inZusatzdaten) {
            logger->info("Zusatzdaten-Name: " + zusatzdatenName);
            logger->info("Zusatzdaten-Wert: " + wert);
            zusatzdaten->emplace(zusatzdatenName, wert);
        } else {
            fuegeFeldHinzu(wert);
        }
    }
    elementOffen = false;
    zeichen.clear();
    if (qualifizierterName == "Zusatzdaten") {
        inZusatzdaten = false;
        logger->info("inZusatzdaten gesetzt auf false");
    } else if (!inZusatzdaten && !pfad.empty()) {
        const std::string pfadJetzt = pfadText();
        const std::string letzter = pfad.back();
        pfad.pop_back();
        if (!pfad.empty()) {
            const auto eltern = kindElemente.find(pfadText());
            if (eltern != kindElemente.end()) {
                eltern->second.insert(letzter);
            }
        }
        const auto kinder = kindElemente.find(pfadJetzt);
        if (kinder != kindElemente.end()) {
            for (const std::string& kind : kinder->second) {
                zaehler.erase(pfadJetzt + "/" + kind);
            }
        }
    }
}

void NXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    zeichen += transcode(chars, length);
}

void NXMLNutzdatenHandler::warning(const xercesc::SAXParseException& exc) {
    if (logger->isWarnEnabled()) {
        logger->warn(transcode(exc.getMessage()));
    }
}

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
