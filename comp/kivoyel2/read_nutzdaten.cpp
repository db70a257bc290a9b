#include "kivoyel2/read_nutzdaten.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "kivoyel2/funktions_trace.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_logger_adapter.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "kivoyel2/yel_steuerungs_information.h"
#include "plugin2/iface/logger.h"
#include "plugin2/iface/processing_context.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/reader/nxml_reader.h"
#include "util/text_conversions.h"
#include "util/xml/query_xml.h"

namespace kivo::yel2 {

namespace {

using kivo::plugin2::iface::ILogger;
using kivo::util::xml::XmlQueryResult;
using kivo::util::xml::XPathQuery;

const int KENNUNG = 99;

const int NXML_FEHLER = 610001001;
const int NICHT_LESBAR = 610301006;
const int MEHRERE_NUTZDATEN = 610301109;
const int KEIN_DATENTEIL = 610301252;

const char* const XML_DEKLARATION = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";

// Positions of the queries below their parents.
const std::size_t BLOCK_ABFRAGE = 0;
const std::size_t DATENTEIL_ABFRAGE = 1;
const std::size_t KOPF_ABFRAGE = 0;
const std::size_t INHALT_ABFRAGE = 1;

// The header's values, in the order of their queries below the header.
enum Kopfwert : std::size_t {
    HEADER_VERSION,
    NUTZDATENTICKET,
    EMPFAENGER,
    EMPFAENGER_ID,
    PRODUKT_NAME,
    PRODUKT_VERSION,
    DATEN_LIEFERANT,
};

void fehler(ILogger* logger, const std::string& text) {
    if (logger != nullptr && logger->isErrorEnabled()) {
        logger->error(text);
    }
}

void meldung(ILogger* logger, const std::string& text) {
    if (logger != nullptr) {
        logger->report(text, KENNUNG, std::string(), KENNUNG);
    }
}

XPathQuery abfrage(const std::string& pfad) { return XPathQuery(pfad, XPathQuery::UNLIMITED); }

XPathQuery baueAbfragen() {
    XPathQuery kopf = abfrage("NutzdatenHeader");
    kopf.addPath(abfrage("@version"));
    kopf.addPath(abfrage("NutzdatenTicket[1]"));
    kopf.addPath(abfrage("Empfaenger[1]"));
    kopf.addPath(abfrage("Empfaenger[1]/@id"));
    kopf.addPath(abfrage("Hersteller[1]/ProduktName[1]"));
    kopf.addPath(abfrage("Hersteller[1]/ProduktVersion[1]"));
    kopf.addPath(abfrage("DatenLieferant[1]"));

    XPathQuery block = abfrage("/Palvex[1]/DatenTeil[1]/Nutzdatenblock");
    block.addPath(kopf);
    block.addPath(abfrage("Nutzdaten"));

    XPathQuery wurzel;
    wurzel.addPath(block);
    wurzel.addPath(abfrage("/Palvex[1]/DatenTeil[1]"));
    return wurzel;
}

// The same queries for every request; read only once built.
const XPathQuery& abfragen() {
    static const XPathQuery wurzel = baueAbfragen();
    return wurzel;
}

void kopiereKopfwerte(const XmlQueryResult& kopf, YELDaten& block) {
    block.setNutzdatenticket(kopf.getText(NUTZDATENTICKET));
    block.setHeaderVersion(kopf.getText(HEADER_VERSION));
    block.setEmpfaenger(kopf.getText(EMPFAENGER));
    block.setEmpfaengerId(kopf.getText(EMPFAENGER_ID));
    block.setProduktName(kopf.getText(PRODUKT_NAME));
    block.setProduktVersion(kopf.getText(PRODUKT_VERSION));
    block.setDatenLieferant(kopf.getText(DATEN_LIEFERANT));
}

// Reads one block's Nutzdaten content (the raw span) into the block;
// nutzdatenIdx is the block's 1-based position.
int readNXml(const char* daten, std::uint32_t laenge, ILogger* logger, unsigned nutzdatenIdx,
             boost::shared_ptr<YELDaten> block) {
    FunktionsTrace trace(logger);
    trace.beginne("kivo::yel2::`anonymous-namespace'::readNXml",
                  "nutzdatenIdx=" + std::to_string(nutzdatenIdx));

    std::string text = XML_DEKLARATION;
    text.append(daten, laenge);

    YelSteuerungsInformation steuerung;
    std::map<std::string, std::string> zusatzdaten;
    palvexrules_21_0::NXMLReaderKontext kontext{&steuerung, block.get(), &zusatzdaten};
    const std::vector<std::string> datenarten;
    std::vector<palvexrules_21_0::Einlesefehler> lesefehler;
    YelLoggerAdapter adapter(logger);
    palvexrules_21_0::NXMLReader reader;

    try {
        meldung(logger, "Beginne einlesen N-XML...");
        reader.read(text, kontext, datenarten, &adapter, lesefehler);
        meldung(logger, "Ende einlesen N-XML.");
    } catch (const palvexrules_21_0::XMLException& e) {
        fehler(logger, std::string("FEHLER: ") + "XMLException aufgetreten, Nachricht: " + e.what());
        return NXML_FEHLER;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::runtime_error& e) {
        fehler(logger, std::string("FEHLER: ") + "Laufzeitfehler aufgetreten, Nachricht: " + e.what());
        return NXML_FEHLER;
    }

    block->setAnmeldungsVersion(steuerung.getVersion());
    block->setAnmeldungsArt(steuerung.getDatenart());

    if (!lesefehler.empty()) {
        fehler(logger, std::string("FEHLER: ") + "Das Einlesen durch den YEL-Reader hat " +
                           kivo::util::toString(static_cast<unsigned long>(lesefehler.size())) +
                           " Fehler geliefert: ");
        for (const palvexrules_21_0::Einlesefehler& f : lesefehler) {
            fehler(logger, std::string("FEHLER: ") + "Einlesefehler: Code " + f.code + "; Text \"" + f.text + "\"");
        }
        return NICHT_LESBAR;
    }
    return 0;
}

// A NUL byte is no character of an XML text. The parser takes one for the
// end of its input, so that whatever follows (after the root element even
// other stray bytes) would pass unread: the text with its length is refused
// here, in the words of the parser's syntax errors. Empty without a NUL.
std::string nulZeichen(const std::string& text) {
    const std::size_t stelle = text.find('\0');
    if (stelle == std::string::npos) return std::string();
    const auto nul = text.begin() + static_cast<std::ptrdiff_t>(stelle);
    const auto zeile = static_cast<unsigned long long>(1 + std::count(text.begin(), nul, '\n'));
    const std::size_t umbruch = stelle == 0 ? std::string::npos : text.rfind('\n', stelle - 1);
    const auto spalte =
        static_cast<unsigned long long>(umbruch == std::string::npos ? stelle + 1 : stelle - umbruch);
    return kivo::util::xml::syntaxErrorText(zeile, spalte, "NUL-Zeichen (Byte 0) ist in XML-Daten nicht erlaubt");
}

}  // namespace

int readNutzdaten(kivo::plugin2::iface::IProcessingContext* kontext, ILogger* logger) {
    FunktionsTrace trace(logger);
    trace.beginne("kivo::yel2::readNutzdaten");

    if (kontext == nullptr) {
        throw std::invalid_argument("Kein Verarbeitungskontext \xFC" "bergeben");
    }
    const XPathQuery& wurzel = abfragen();
    meldung(logger, "Lese DatenTeil...");

    const std::string& eingang = kontext->getEingangsXml();
    if (eingang.size() > std::numeric_limits<std::uint32_t>::max()) {
        fehler(logger, std::string("FEHLER: ") + "Fehler beim Lesen der XML-Daten: Die XML-Daten sind zu gross");
        return NICHT_LESBAR;
    }
    if (const std::string nul = nulZeichen(eingang); !nul.empty()) {
        fehler(logger, std::string("FEHLER: ") + "Fehler beim Lesen der XML-Daten: " + nul);
        return NICHT_LESBAR;
    }
    XmlQueryResult ergebnis = kivo::util::xml::queryXml(
        eingang.data(), static_cast<std::uint32_t>(eingang.size()), wurzel, std::string(), nullptr, "ISO-8859-15");
    if (ergebnis.hasError()) {
        fehler(logger, std::string("FEHLER: ") + "Fehler beim Lesen der XML-Daten: " + ergebnis.getFehlertext());
        return NICHT_LESBAR;
    }

    const char* datenteil = nullptr;
    std::uint32_t datenteilLaenge = 0;
    if (!ergebnis.getRawMatch(DATENTEIL_ABFRAGE, datenteil, datenteilLaenge)) {
        fehler(logger, std::string("FEHLER: ") + "Keinen DatenTeil in den XML-Daten gefunden");
        return KEIN_DATENTEIL;
    }
    kontext->setDokument(datenteil, datenteilLaenge);

    // Each block's part of the read is dropped once the block is read, so
    // that a large request does not hold it beside all of its blocks.
    std::vector<XmlQueryResult> bloecke = ergebnis.takeSubResults(BLOCK_ABFRAGE);
    if (bloecke.empty()) {
        fehler(logger, std::string("FEHLER: ") + "Kein Nutzdatenblock in den XML-Daten gefunden");
        return NICHT_LESBAR;
    }

    auto liste = std::make_unique<YELNutzdatenListe>();
    unsigned n = 0;
    for (XmlQueryResult& blockErgebnis : bloecke) {
        ++n;
        // Plain digits whatever the global locale: the number goes into a path.
        const std::string nummer = std::to_string(n);
        if (blockErgebnis.getMatchCount(INHALT_ABFRAGE) > 1) {
            fehler(logger, std::string("FEHLER: ") + "Mehrere Nutzdaten-Elemente innerhalb des " + nummer +
                               ". Nutzdatenblocks gefunden");
            return MEHRERE_NUTZDATEN;
        }
        const XmlQueryResult kopf = blockErgebnis.getSubResult(KOPF_ABFRAGE);
        boost::shared_ptr<YELDaten> block(
            new YELDaten("/Palvex[1]/DatenTeil[1]/Nutzdatenblock[" + nummer + "]" + "/Nutzdaten[1]"));
        kopiereKopfwerte(kopf, *block);

        const char* inhalt = nullptr;
        std::uint32_t inhaltLaenge = 0;
        if (!blockErgebnis.getRawMatch(INHALT_ABFRAGE, inhalt, inhaltLaenge)) {
            fehler(logger, "Kein Nutzdaten-Element innerhalb des " + nummer + ". Nutzdatenblock gefunden");
            return NICHT_LESBAR;
        }
        const int code = readNXml(inhalt, inhaltLaenge, logger, n, block);
        if (code != 0) {
            return code;
        }
        liste->add(block);
        blockErgebnis = XmlQueryResult();
    }
    kontext->setNutzdaten(liste.release());
    return 0;
}

}  // namespace kivo::yel2
