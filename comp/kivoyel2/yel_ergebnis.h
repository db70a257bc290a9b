#pragma once
// The result collector of one processing call: the rule engine's errors and
// hints, the findings of the frame's own steps, the configured error limit,
// the suppression of test identification numbers, and the result document
// written from the kept errors at the end of the call.

#include <stdexcept>
#include <string>
#include <vector>

#include "kivoyel2/yel_identifier.h"
#include "rules/engine/iface/ergebnis.h"

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMImplementation;
class DOMLSParser;
XERCES_CPP_NAMESPACE_END

namespace kivo::plugin2::iface {
class IEinstellungen;
class IErrorTextProvider;
class ILogger;
class IProcessingContext;
}  // namespace kivo::plugin2::iface

namespace kivo::yel2 {

class YELDaten;

class YelErgebnis : public palvexrules_21_0::IErgebnis {
public:
    // One report, copied into the lists.
    struct Eintrag {
        YELDaten* block = nullptr;  // borrowed: the current block at the time of the report
        std::string regel;
        std::string fehlerId;
        YELIdentifier feld;
        YELIdentifier zweitesFeld;  // kept, never written
        std::string text;
        int fehlerArt = 0;
    };

    class XmlError : public std::runtime_error {
    public:
        explicit XmlError(const std::string& meldung) : std::runtime_error(meldung) {}
    };

    // Every pointer is borrowed and may be null. The logger and the settings
    // serve only to read the error limit here and are not kept.
    YelErgebnis(plugin2::iface::ILogger* logger, plugin2::iface::IProcessingContext* context,
                plugin2::iface::IErrorTextProvider* fehlertexte, plugin2::iface::IEinstellungen* einstellungen);
    ~YelErgebnis() override = default;

    // Both take ownership of the two identifiers and delete them on every path.
    void addHinweis(const std::string& regel, const std::string& fehlerId, palvexrules_21_0::IIdentifier* feld,
                    palvexrules_21_0::IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) override;
    void addFehler(const std::string& regel, const std::string& fehlerId, palvexrules_21_0::IIdentifier* feld,
                   palvexrules_21_0::IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) override;
    // Kept errors of kind 0 or 1 over the whole call; hints are never counted.
    int getAnzahl(int fehlerArt) override;

    // A finding of a pipeline step; an empty text takes the host's text for the number.
    void addPluginFehler(int fehlerNummer, std::string text);
    // An error whose id is the number and whose text is the host's; takes
    // ownership of the identifiers as addFehler does.
    void addFehlerNummer(const std::string& regel, int fehlerNummer, palvexrules_21_0::IIdentifier* feld,
                         palvexrules_21_0::IIdentifier* zweitesFeld, int fehlerArt);

    // The block to which the following reports belong (borrowed, may be null).
    void setAktuelleNutzdaten(YELDaten* block) { aktuellerBlock_ = block; }
    YELDaten* getAktuelleNutzdaten() const { return aktuellerBlock_; }

    const std::vector<Eintrag>& getFehler() const { return fehler_; }
    const std::vector<Eintrag>& getHinweise() const { return hinweise_; }
    unsigned getMaxAnzahlFehler() const { return maxAnzahlFehler_; }

    // Writes the result document into xml, extending the document already
    // there. Throws XmlError and leaves xml unchanged on every failure.
    void schreibeErgebnisXml(std::string& xml, bool ohneErfolgDetails) const;

private:
    // The steps of the writer; each throws XmlError with its own message.
    static xercesc::DOMDocument* parseErgebnisXml(xercesc::DOMLSParser& parser, const std::string& xml);
    static bool pruefeWurzelUndEntferneErfolg(xercesc::DOMDocument& dokument);
    void schreibeErgebnisElemente(xercesc::DOMDocument* dokument, bool ohneErfolgDetails,
                                  bool erfolgErlaubt) const;
    void schreibeErfolg(xercesc::DOMDocument& dokument, xercesc::DOMElement& wurzel, bool ohneErfolgDetails) const;
    static void schreibeFehlerRegelpruefung(xercesc::DOMDocument& dokument, xercesc::DOMElement& wurzel,
                                            const Eintrag& eintrag);
    static void fuegeTextElementHinzu(xercesc::DOMDocument& dokument, xercesc::DOMElement& eltern,
                                      const XMLCh* elementName, const std::string& wert);
    static std::string serialisiereErgebnisXml(xercesc::DOMImplementation& implementierung,
                                               xercesc::DOMDocument& dokument);

    bool limitErreicht() const;
    bool istUnterdrueckteTestIdNummer(const std::string& fehlerId) const;

    plugin2::iface::IErrorTextProvider* fehlertexte_;
    plugin2::iface::IProcessingContext* context_;
    unsigned maxAnzahlFehler_ = 0;
    unsigned anzahlArt0_ = 0;
    unsigned anzahlArt1_ = 0;
    std::vector<Eintrag> fehler_;
    std::vector<Eintrag> hinweise_;
    YELDaten* aktuellerBlock_ = nullptr;
};

}  // namespace kivo::yel2
