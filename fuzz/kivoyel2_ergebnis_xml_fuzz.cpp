// Result documents from arbitrary records, optionally written into a caller
// text: without caller text the writer must succeed; with one it either
// succeeds or throws XmlError and leaves the text as it was. Every document
// it writes must parse, and each element must carry the record's value with
// the bytes XML cannot carry turned into "?".

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>

#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_erkl_daten.h"
#include "kivoyel2/yel_ergebnis.h"
#include "kivoyel2/yel_identifier.h"
#include "util/xml/str_x.h"
#include "util/xml/x_str.h"

namespace {

using kivo::yel2::YELDaten;
using kivo::yel2::YELErklDaten;
using kivo::yel2::YELIdentifier;
using kivo::yel2::YelErgebnis;

using Kinder = std::vector<std::pair<std::string, std::string>>;

// Calls abort instead of assert, so the check also holds in builds with NDEBUG, and the fuzzer
// keeps the input that broke it.
void pruefe(bool bedingung) {
    if (!bedingung) {
        std::abort();
    }
}

// Replaces byte for byte, so the length stays the same: "a", 0x01, "b" becomes "a?b". Tab, line
// feed and carriage return stay, as does everything from 0x20 up.
std::string nurXmlZeichen(std::string text) {
    for (char& zeichen : text) {
        // Where char is signed, a byte such as 0xE4 would be negative and count as below 0x20; the
        // unsigned value keeps it out of the replacement.
        const unsigned char byte = static_cast<unsigned char>(zeichen);
        if (byte < 0x20 && byte != 0x09 && byte != 0x0A && byte != 0x0D) {
            zeichen = '?';
        }
    }
    return text;
}

// The children a record must get, by the document's table.
Kinder erwartet(const YelErgebnis::Eintrag& eintrag) {
    // The order of the emplace_back calls is part of the expectation, since pruefeAngehaengt
    // compares the whole vector with ==.
    Kinder kinder;
    const std::string& ticket = eintrag.block->getNutzdatenticket();
    // The ticket element is expected even without a ticket, with "-" as its text; the other
    // children are left out when they have no value.
    kinder.emplace_back("Nutzdatenticket", ticket.empty() ? "-" : ticket);
    const YELIdentifier& feld = eintrag.feld;
    if (!feld.getName().empty()) {
        kinder.emplace_back("Feldidentifikator", kivo::yel2::letzterPfadschritt(feld));
        // The last index is the row and the first the form: {3, 7, 5} gives Mehrfachzeilenindex 5
        // and LfdNrVordruck 3. back() and front() need a non-empty vector, which the two to four
        // indices drawn below provide.
        kinder.emplace_back("Mehrfachzeilenindex", std::to_string(feld.getIndices().back()));
        kinder.emplace_back("LfdNrVordruck", std::to_string(feld.getIndices().front()));
        // -2 stands for "no Untersachbereich" and yields no element, so a written "-2" has to come
        // from INT_MIN. A value of 5 gives "5".
        if (feld.getUsb() != -2) {
            kinder.emplace_back("Untersachbereich", feld.getUsb() == INT_MIN ? "-2" : std::to_string(feld.getUsb()));
        }
        if (const auto* erkl = dynamic_cast<const YELErklDaten*>(eintrag.block)) {
            // The number is looked up in the block at check time, not stored in the record, so one
            // set after the record was added counts as well.
            const std::string kennnummer = erkl->getPrivateKennnummer(feld);
            if (!kennnummer.empty()) {
                kinder.emplace_back("PrivateKennnummer", kennnummer);
            }
        }
    }
    if (!eintrag.regel.empty()) {
        kinder.emplace_back("RegelName", eintrag.regel);
    }
    if (!eintrag.fehlerId.empty()) {
        kinder.emplace_back("FachlicheFehlerId", eintrag.fehlerId);
    }
    if (!eintrag.text.empty()) {
        kinder.emplace_back("Text", eintrag.text);
    }
    // Runs last, over values only. As no value changes length, the tests for empty text above
    // would come out the same on the cleaned values.
    for (auto& kind : kinder) {
        kind.second = nurXmlZeichen(kind.second);
    }
    return kinder;
}

std::string alsText(const XMLCh* text) {
    return text == nullptr ? std::string() : kivo::util::xml::transcodeToString(text, false);
}

// The root's element children, each with its element children and their texts.
struct Gelesen {
    std::vector<std::string> namen;
    std::vector<Kinder> kinder;
};

// Copies names and texts into strings, because the DOM nodes belong to the local parser and go
// away with it.
Gelesen liesZurueck(const std::string& xml) {
    xercesc::XercesDOMParser parser;
    parser.setDoNamespaces(true);
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Never);
    // Arbitrary caller text may carry a DOCTYPE. This and the next setting keep the parse from
    // fetching external DTDs or entities, so the outcome depends on the input alone.
    parser.setLoadExternalDTD(false);
    parser.setDisableDefaultEntityResolution(true);
    xercesc::HandlerBase fehlerWerfen;
    // HandlerBase throws on fatal errors, which takes a malformed document to the abort below.
    parser.setErrorHandler(&fehlerWerfen);
    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "fuzz", false);
    try {
        parser.parse(quelle);
    } catch (...) {
        std::abort();  // every written document must be readable
    }
    const xercesc::DOMElement* wurzel = parser.getDocument()->getDocumentElement();
    Gelesen gelesen;
    for (const xercesc::DOMElement* kind = wurzel->getFirstElementChild(); kind != nullptr;
         kind = kind->getNextElementSibling()) {
        gelesen.namen.push_back(alsText(kind->getLocalName() ? kind->getLocalName() : kind->getTagName()));
        Kinder texte;
        for (const xercesc::DOMElement* enkel = kind->getFirstElementChild(); enkel != nullptr;
             enkel = enkel->getNextElementSibling()) {
            texte.emplace_back(alsText(enkel->getLocalName()), alsText(enkel->getTextContent()));
        }
        gelesen.kinder.push_back(std::move(texte));
    }
    return gelesen;
}

// The records appended after the first `vorhanden` root children.
void pruefeAngehaengt(const Gelesen& gelesen, std::size_t vorhanden, const std::vector<YelErgebnis::Eintrag>& fehler,
                      std::size_t anzahl) {
    // An exact count, so surplus elements fail as much as lost ones. The records compared are the
    // first ones of the list, in stored order.
    pruefe(gelesen.namen.size() == vorhanden + anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        pruefe(gelesen.namen[vorhanden + i] == "FehlerRegelpruefung");
        pruefe(gelesen.kinder[vorhanden + i] == erwartet(fehler[i]));
    }
}

// The limit covers the root's existing children too, and 0 means no limit. With limit 5, 3 present
// and 4 stored, 2 are appended.
std::size_t anzuhaengen(unsigned limit, std::size_t vorhanden, std::size_t gespeichert) {
    if (limit == 0) {
        return gespeichert;
    }
    // Testing vorhanden first keeps the unsigned subtraction from wrapping round to a huge number.
    return vorhanden >= limit ? 0 : std::min<std::size_t>(gespeichert, limit - vorhanden);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kivo::util::xml::StrX::getTranscoder();
    // The order of the Consume calls defines what an input means; moving one makes saved corpus
    // inputs decode into different records.
    FuzzedDataProvider eingabe(data, size);

    kivo::yel2::testing::EinstellungenDouble einstellungen;
    einstellungen.zahlen["validieren.fehler_max"] = eingabe.ConsumeIntegralInRange<int>(-1, 6);
    YELDaten block("/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    block.setNutzdatenticket(eingabe.ConsumeRandomLengthString(12));
    YELErklDaten erkl;
    erkl.setNutzdatenticket(eingabe.ConsumeRandomLengthString(12));
    erkl.setTelenummer(eingabe.ConsumeRandomLengthString(12));
    erkl.setOrdnungsbegriffArt(eingabe.ConsumeBool() ? "O" : "S");
    erkl.setOrdnungsbegriff(eingabe.ConsumeRandomLengthString(12));

    // Records point to block or erkl, and erwartet follows that pointer, so both are declared
    // before the result and outlive the checks.
    YelErgebnis ergebnis(nullptr, nullptr, nullptr, &einstellungen);
    const int anzahl = eingabe.ConsumeIntegralInRange<int>(0, 10);
    for (int i = 0; i < anzahl; ++i) {
        const bool inErkl = eingabe.ConsumeBool();
        ergebnis.setAktuelleNutzdaten(inErkl ? static_cast<YELDaten*>(&erkl) : &block);
        if (eingabe.ConsumeBool()) {
            ergebnis.addPluginFehler(eingabe.ConsumeIntegral<int>(), eingabe.ConsumeRandomLengthString(24));
            continue;
        }
        const std::string name = eingabe.ConsumeRandomLengthString(24);
        std::vector<int> indizes(eingabe.ConsumeIntegralInRange<std::size_t>(2, 4));
        for (int& index : indizes) {
            index = eingabe.ConsumeIntegral<int>();
        }
        // A drawn int would hardly ever hit -2, so a separate bool makes the case without
        // Untersachbereich common.
        const int usb = eingabe.ConsumeBool() ? -2 : eingabe.ConsumeIntegral<int>();
        const YELIdentifier feld(name, indizes, usb);
        if (inErkl && eingabe.ConsumeBool()) {
            try {
                erkl.setPrivateKennnummer(feld, eingabe.ConsumeRandomLengthString(12));
            } catch (const kivo::yel2::PrivateKennnummerFehler&) {
                // A second number for the same occurrence keeps the first.
            }
        }
        const std::string regel = eingabe.ConsumeRandomLengthString(24);
        const std::string fehlerId = eingabe.ConsumeRandomLengthString(12);
        ergebnis.addFehler(regel, fehlerId, new YELIdentifier(feld), nullptr, eingabe.ConsumeRandomLengthString(48),
                           eingabe.ConsumeIntegralInRange<int>(0, 2));
    }
    const bool ohneErfolgDetails = eingabe.ConsumeBool();
    const int art = eingabe.ConsumeIntegralInRange<int>(0, 2);
    const auto& fehler = ergebnis.getFehler();
    // Read back from the result, so the expectation follows the limit in force and need not repeat
    // how the setting from -1 to 6 is interpreted.
    const unsigned limit = ergebnis.getMaxAnzahlFehler();

    std::string xml;
    try {
        ergebnis.schreibeErgebnisXml(xml, ohneErfolgDetails);
    } catch (...) {
        std::abort();  // without caller text the writer always succeeds
    }
    const Gelesen neu = liesZurueck(xml);
    if (fehler.empty()) {
        pruefe(neu.namen == std::vector<std::string>{"Erfolg"});
    } else {
        pruefeAngehaengt(neu, 0, fehler, anzuhaengen(limit, 0, fehler.size()));
    }
    if (art == 0) {
        return 0;
    }

    // Extending: the document just written, or whatever bytes are left.
    std::string aufrufer = art == 1 ? xml : eingabe.ConsumeRemainingBytesAsString();
    const std::string vorher = aufrufer;
    try {
        ergebnis.schreibeErgebnisXml(aufrufer, ohneErfolgDetails);
    } catch (const YelErgebnis::XmlError&) {
        // Only foreign bytes may be refused; the writer's own document (art 1) has to be accepted.
        pruefe(art == 2 && aufrufer == vorher);
        return 0;
    } catch (...) {
        std::abort();
    }
    const Gelesen erweitert = liesZurueck(aufrufer);
    // For foreign text the earlier root children are unknown, so there only readability is
    // checked.
    if (art == 1) {
        if (fehler.empty()) {
            // Extending a success document must leave a single Erfolg, not add a second.
            pruefe(erweitert.namen == std::vector<std::string>{"Erfolg"});
        } else {
            const std::size_t vorhanden = neu.namen.size();
            // With 3 records and limit 5, the first document holds 3 and the extended one 5: the
            // old three, then records one and two again.
            pruefeAngehaengt(erweitert, vorhanden, fehler, anzuhaengen(limit, vorhanden, fehler.size()));
        }
    }
    return 0;
}
