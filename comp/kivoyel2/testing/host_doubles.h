#pragma once
// Host objects for tests: each does the simple thing with public state the
// test sets, and records what the plug-in asked of it.

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "plugin2/iface/definition_provider.h"
#include "plugin2/iface/einstellungen.h"
#include "plugin2/iface/error_text_provider.h"
#include "plugin2/iface/processing_context.h"
#include "plugin2/iface/progress_callback.h"
#include "plugin2/iface/transfer_header.h"
#include "plugin2/iface/verarbeitungs_optionen.h"

namespace kivo::yel2::testing {

class TransferHeaderDouble : public plugin2::iface::ITransferHeader {
public:
    const std::string& getDateinamenteil() const override { return dateinamenteil; }
    const std::string& getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    const std::string& getHerstellerId() const override { return herstellerId; }
    const std::string& getTestmerker() const override { return testmerker; }
    const std::string& getHashcode() const override { return hashcode; }
    const std::string& getVersandart() const override { return versandart; }
    bool isSigniert() const override { return signiert; }
    void setEmpfaengerId(const std::string& text) override {
        empfaengerId = text;
        aufrufe.push_back("setEmpfaengerId " + text);
    }
    void setEmpfaenger(const std::string& text) override {
        empfaenger = text;
        aufrufe.push_back("setEmpfaenger " + text);
    }
    bool isDetailErfolg1() const override {
        ++detailErfolg1Fragen;
        return detailErfolg1;
    }
    bool isDetailErfolg2() const override {
        ++detailErfolg2Fragen;
        return detailErfolg2;
    }
    bool isVorschau() const override { return vorschau; }
    bool isTeilpruefung() const override { return teilpruefung; }
    const std::string& getFusstext() const override { return fusstext; }
    bool isTestfall() const override { return testfall; }

    std::string dateinamenteil;
    std::string uebermittlungszeitpunkt = "20141215120000";
    std::string herstellerId = "74931";
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    std::string fusstext;
    bool signiert = false;
    bool detailErfolg1 = false;
    bool detailErfolg2 = false;
    bool vorschau = false;
    bool teilpruefung = false;
    bool testfall = false;
    // What the plug-in handed back, and the setter calls in order.
    std::string empfaenger;
    std::string empfaengerId;
    std::vector<std::string> aufrufe;
    mutable int detailErfolg1Fragen = 0;
    mutable int detailErfolg2Fragen = 0;
};

class VerarbeitungsOptionenDouble : public plugin2::iface::IVerarbeitungsOptionen {
public:
    bool ignoriereTestIDNummer() const override { return ignoriereTestId; }
    bool ignoriereTestId = false;
};

// A payload list the plug-in did not make: the class check must refuse it.
class FremdeNutzdaten : public plugin2::iface::INutzdaten {
public:
    void toString(plugin2::iface::ILogger*) const override {}
};

class ProcessingContextDouble : public plugin2::iface::IProcessingContext {
public:
    const std::string& getEingangsXml() const override { return eingangsXml; }
    plugin2::iface::ITransferHeader* getTransferHeader() override {
        ++transferHeaderAbrufe;
        return &header;
    }
    // Null when the test sets mitOptionen to false.
    plugin2::iface::IVerarbeitungsOptionen* getOptionen() override { return mitOptionen ? &optionen : nullptr; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(plugin2::iface::INutzdaten* neu) override { nutzdaten.reset(neu); }
    int setDokument(const char* anfang, std::size_t laenge) override {
        dokument.assign(anfang, laenge);
        return 0;
    }

    // Appends a block with this ticket to the block list (made on first use).
    YELDaten& neuerBlock(const std::string& ticket) {
        YELNutzdatenListe& bloecke = liste();
        const std::string pfad =
            "/Palvex[1]/DatenTeil[1]/Nutzdatenblock[" + std::to_string(bloecke.size() + 1) + "]/Nutzdaten[1]";
        boost::shared_ptr<YELDaten> block(new YELDaten(pfad));
        block->setNutzdatenticket(ticket);
        bloecke.add(block);
        return *block;
    }
    YELNutzdatenListe& liste() {
        if (auto* vorhanden = dynamic_cast<YELNutzdatenListe*>(nutzdaten.get())) {
            return *vorhanden;
        }
        auto* neu = new YELNutzdatenListe();
        nutzdaten.reset(neu);
        return *neu;
    }
    void leereListe() { nutzdaten = std::make_unique<YELNutzdatenListe>(); }
    void fremdeNutzdaten() { nutzdaten = std::make_unique<FremdeNutzdaten>(); }

    std::string eingangsXml;
    TransferHeaderDouble header;
    VerarbeitungsOptionenDouble optionen;
    bool mitOptionen = true;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten;
    std::string dokument;
    int transferHeaderAbrufe = 0;
};

// Tax-office data of a few offices: getLand answers from the table (empty
// for a number it does not hold), istFinanzamtBekannt from the set.
class DefinitionProviderDouble : public plugin2::iface::IDefinitionProvider {
public:
    int konvertiereSteuernummer(const std::string& steuernummer, std::string& ergebnis) override {
        ergebnis = steuernummer;
        return 0;
    }
    int getFinanzamtsdaten(const std::string&, plugin2::iface::IFinanzamtsdaten*, int) override { return 1; }
    bool istFinanzamtBekannt(int finanzamtsnummer) override {
        istBekanntFragen.push_back(finanzamtsnummer);
        return finanzaemter.count(finanzamtsnummer) != 0;
    }
    std::string getLand(int nummer) override {
        getLandFragen.push_back(nummer);
        const auto it = laender.find(nummer);
        return it == laender.end() ? std::string() : it->second;
    }
    plugin2::iface::IFormatierungsdaten* getFormatierung(int) override { return nullptr; }
    plugin2::iface::IPruefziffernverfahrensdaten* getPruefziffernverfahren(int, int, int) override {
        return nullptr;
    }
    std::vector<std::pair<std::string, std::string>> getFinanzamtListe(int) override { return {}; }
    bool istLaenderkuerzelBekannt(const std::string& kuerzel) override { return kuerzel.size() == 2; }

    std::map<int, std::string> laender{{91, "Bayern"}, {92, "Bayern"}, {28, "Baden-Wuerttemberg"}};
    std::set<int> finanzaemter{9198, 9201, 2801};
    std::vector<int> getLandFragen;
    std::vector<int> istBekanntFragen;
};

class EinstellungenDouble : public plugin2::iface::IEinstellungen {
public:
    int getString(const std::string& schluessel, std::string& wert) override {
        const auto it = texte.find(schluessel);
        if (it == texte.end()) {
            return 1;
        }
        wert = it->second;
        return 0;
    }
    int getInt(const std::string& schluessel, int& wert) override {
        const auto it = zahlen.find(schluessel);
        if (it == zahlen.end()) {
            return 1;
        }
        wert = it->second;
        return 0;
    }

    std::map<std::string, std::string> texte;
    std::map<std::string, int> zahlen;
};

class FehlertextDouble : public plugin2::iface::IErrorTextProvider {
public:
    std::string getFehlertext(int nummer) override {
        fragen.push_back(nummer);
        const auto it = texte.find(nummer);
        return it == texte.end() ? std::string() : it->second;
    }

    std::map<int, std::string> texte;
    std::vector<int> fragen;
};

class ProgressDouble : public plugin2::iface::IProgressCallback {
public:
    struct Meldung {
        std::string art;
        std::string text;
        std::string detail;
        std::string zusatz;
        int zahl;
        bool operator==(const Meldung& o) const {
            return art == o.art && text == o.text && detail == o.detail && zusatz == o.zusatz && zahl == o.zahl;
        }
        friend std::ostream& operator<<(std::ostream& out, const Meldung& m) {
            return out << m.art << "(\"" << m.text << "\", \"" << m.detail << "\", \"" << m.zusatz << "\", "
                       << m.zahl << ")";
        }
    };

    void beginProgress(const std::string& text, const std::string& detail, const std::string& zusatz,
                       int gesamt) override {
        meldungen.push_back({"begin", text, detail, zusatz, gesamt});
    }
    void reportProgress(const std::string& text, const std::string& detail, const std::string& zusatz,
                        int index) override {
        meldungen.push_back({"report", text, detail, zusatz, index});
    }

    std::vector<Meldung> meldungen;
};

}  // namespace kivo::yel2::testing
