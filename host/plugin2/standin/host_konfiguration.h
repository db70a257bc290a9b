#pragma once
// What the host stand-in gives a check or a print, as read from settings
// entries: the transfer header, the options, the plug-in's settings, the
// tax-office and tax-number definition data, error texts, country codes and
// the log level. Every key is checked when it is read; an unknown key or a
// bad value is an Einstellungsfehler naming its file and line.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plugin2/standin/einstellungsdatei.h"

namespace kivo::plugin2::standin {

enum class LogStufe { DEBUG, INFO, WARN, ERROR, FATAL, AUS };

struct Transferdaten {
    std::string dateinamenteil;
    std::string uebermittlungszeitpunkt;
    std::string herstellerId;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    bool signiert = false;
    bool detailErfolg1 = false;
    bool detailErfolg2 = false;
    bool vorschau = false;
    bool teilpruefung = false;
    std::string fusstext;
    bool testfall = false;
};

// The definition data of one federal state's tax numbers. A state without
// data answers zeros, empty texts, no method and 12 zero factors.
struct Steuernummerdaten {
    int stellenGruppe1 = 0;
    int stellenFinanzamt = 0;
    int zahl3 = 0;
    int stellenGruppe2 = 0;
    std::string praefix;
    std::string trennerNachFinanzamt;
    std::string trennerNachGruppe1;
    std::string trennerNachGruppe2;
    // Pattern of excluded numbers, and a text saying why.
    std::vector<std::pair<std::string, std::string>> ausschluesse;
    std::string verfahren;
    std::vector<int> faktoren = std::vector<int>(12, 0);
    std::vector<int> summanden = std::vector<int>(12, 0);

    // A method for one office, or for a range of its districts, instead of
    // the state's; a part a range does not give is the office's, a part the
    // office does not give the state's.
    struct Verfahrenswahl {
        int finanzamt = 0;
        bool mitBezirk = false;
        int bezirkVon = 0;
        int bezirkBis = 0;
        std::string verfahren;
        std::vector<int> faktoren;
        std::vector<int> summanden;
    };
    std::vector<Verfahrenswahl> verfahrenswahlen;
};

// The check-digit method for one number.
struct Pruefverfahren {
    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

// One office record: texts 0 to 30 (0 the office number, 1 the name) and two flags.
struct Finanzamtseintrag {
    std::vector<std::string> texte = std::vector<std::string>(31);
    bool kennzeichenA = true;
    bool kennzeichenB = false;
};

class HostKonfiguration {
public:
    HostKonfiguration();

    // Applies the entries in order; a later entry replaces an earlier one.
    void anwenden(const std::vector<Eintrag>& eintraege);
    void anwenden(const Eintrag& eintrag);
    // The entries of a file read over earlier ones: a state with any
    // "steuernummer.<nn>." key here first loses all it had, since its keys
    // form one whole; every other key replaces only itself.
    void anwendenSchicht(const std::vector<Eintrag>& eintraege);

    Transferdaten transfer;
    bool ignoriereTestIDNummer = false;
    // The plug-in's settings (keys without the "einstellung." prefix), and
    // where each was set ("file:line").
    std::map<std::string, std::string> einstellungen;
    std::map<std::string, std::string> einstellungsHerkunft;
    // Known offices: closed ranges of four-digit numbers.
    std::vector<std::pair<int, int>> bekannteFinanzaemter;
    std::map<int, Finanzamtseintrag> finanzaemter;
    std::map<int, std::string> laender;
    std::map<int, std::string> fehlertexte;
    std::set<std::string> laenderkuerzel;
    LogStufe logStufe = LogStufe::WARN;
    // The print engine's print mode ("druck.modus"): 1 preview, 2 live, 3 debug.
    int druckModus = 1;
    // The host's operating mode the print engine passes on ("kivo.betriebsmodus"):
    // "1" server, "2" client.
    std::string betriebsmodus = "2";

    bool istFinanzamtBekannt(int nummer) const;
    // The data of a state; a state given "gleich" another takes that one's.
    const Steuernummerdaten& steuernummerdaten(int land) const;
    // The check-digit method of a state for an office and district: the
    // district range's of that office, else the office's, else the state's.
    Pruefverfahren pruefverfahren(int land, int finanzamt, int bezirk) const;

    // The data as entered, before "gleich" is resolved.
    std::map<int, Steuernummerdaten> steuernummern;
    std::map<int, int> gleicheLaender;
};

}  // namespace kivo::plugin2::standin
