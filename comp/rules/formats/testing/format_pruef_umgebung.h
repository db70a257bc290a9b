#pragma once
// What a format check needs around it in a test: meta data, a field of the
// payload, a collector that records the reports, and the display
// information. kontext() builds the FormatKontext of one value.

#include <memory>
#include <string>
#include <vector>

#include "rules/engine/daten_impl.h"
#include "rules/engine/iface/ergebnis.h"
#include "rules/engine/iface/identifier.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"
#include "rules/formats/iface/darstellungs_information.h"
#include "rules/formats/iface/format_definition.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"

namespace palvexrules_21_0 {

class AufzeichnendesErgebnis : public IErgebnis {
public:
    struct Meldung {
        std::string regel;
        std::string fehlerId;
        std::unique_ptr<IIdentifier> feld;
        std::unique_ptr<IIdentifier> zweitesFeld;
        std::string text;
        int fehlerArt;
    };

    void addHinweis(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                    IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) override {
        hinweise.push_back({regel, fehlerId, std::unique_ptr<IIdentifier>(feld),
                            std::unique_ptr<IIdentifier>(zweitesFeld), text, fehlerArt});
    }
    void addFehler(const std::string& regel, const std::string& fehlerId, IIdentifier* feld,
                   IIdentifier* zweitesFeld, const std::string& text, int fehlerArt) override {
        fehler.push_back({regel, fehlerId, std::unique_ptr<IIdentifier>(feld),
                          std::unique_ptr<IIdentifier>(zweitesFeld), text, fehlerArt});
    }
    int getAnzahl(int fehlerArt) override {
        int anzahl = 0;
        for (const Meldung& meldung : fehler) anzahl += meldung.fehlerArt == fehlerArt ? 1 : 0;
        return anzahl;
    }

    std::vector<Meldung> fehler;
    std::vector<Meldung> hinweise;
};

class FormatPruefUmgebung {
public:
    // The field Kz81 with indices 1, 1: its key text is "Kz81/1.1".
    FormatPruefUmgebung() : feld("Kz81", std::vector<int>{1, 1}, -2) { setzeDarstellung({}); }

    void setzeDarstellung(const DarstellungsInformation& liste) {
        darstellung = std::make_unique<GepruefteDarstellungsInformation>(
            meta.getDezimaltrenner(), liste, meta.getVZZahl());
    }
    void setzeDarstellung(std::initializer_list<std::pair<const char*, const char*>> eintraege) {
        DarstellungsInformation liste;
        for (const auto& eintrag : eintraege) liste.setWert(eintrag.first, eintrag.second);
        setzeDarstellung(liste);
    }

    FormatKontext kontext(const std::string& wert, bool ohneMeldung = false,
                          bool dorvModus = false) {
        return FormatKontext(wert, &feld, &ergebnis, ohneMeldung, darstellung.get(), nullptr,
                             nullptr, &daten, dorvModus);
    }

    // Checks the value with a fresh collector; the result and the one report
    // (key and text) or "" when none was made.
    struct Befund {
        int ergebnis;
        std::string schluessel;
        std::string text;
    };
    Befund pruefe(const IFormatDefinition& format, const std::string& wert) {
        ergebnis.fehler.clear();
        const int r = format.check(kontext(wert), meta);
        if (ergebnis.fehler.empty()) return {r, "", ""};
        return {r, ergebnis.fehler.front().fehlerId, ergebnis.fehler.front().text};
    }

    MetaDataValidierungFake meta;
    DatenImpl daten;
    IdentifierImpl feld;
    AufzeichnendesErgebnis ergebnis;
    std::unique_ptr<GepruefteDarstellungsInformation> darstellung;
};

}  // namespace palvexrules_21_0
