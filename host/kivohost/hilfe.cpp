/*
 * Writes the help as a fixed head, one entry for each row of befehle() and a fixed tail. A new
 * command therefore appears by itself, while the program's options, the default byte bound and the
 * exit statuses are plain text here and must be changed along with the code they describe. The
 * text is ISO-8859-15.
 */
#include "kivohost/hilfe.h"

#include <string>

#include "kivohost/befehle.h"

namespace kivo::kivohost {

void zeigeHilfe(std::ostream& aus) {
    // A hex escape takes in every hex digit that follows, so a literal is split where the next
    // letter is one, as the f of "fmodul" or the b of "ber". Before the h of "hrt" no split is
    // needed.
    aus << "kivohost: f\xFChrt das Pr\xFC" "fmodul UStVA 2014 \xFC" "ber den Stand-in des Hosts aus.\n"
           "\n"
           "Aufruf: kivohost [OPTIONEN] BEFEHL [ARGUMENTE]\n"
           "\n"
           "Optionen:\n"
           "  --plugin DATEI     das zu ladende Modul (Vorgabe: libustva_2014.so dieser Installation)\n"
           "  --settings DATEI   Einstellungen, gelesen nach den Standardeinstellungen; ersetzt nur, was sie setzt\n"
           "  --no-defaults      die Standardeinstellungen nicht lesen\n"
           "  --set KEY=VALUE    eine Einstellung, die die der Dateien ersetzt (mehrfach m\xF6glich)\n"
           "  --max-bytes N      h\xF6" "chstens so viele Bytes je DATEI (Vorgabe: 1073741824, 1 GiB)\n"
           "  -q, --quiet        auf der Fehlerausgabe nur die Zeilen \"Code: <n>\" (und Fehler von kivohost)\n"
           "  -v, --verbose      Protokoll ab Stufe info\n"
           "  --debug            Protokoll ab Stufe debug\n"
           "  --version          die Versionen von kivohost und des Moduls\n"
           "  -h, --help         dieser Text\n"
           "  --                 Ende der Optionen (ein Dateiname danach darf mit - beginnen)\n"
           "\n"
           "Befehle (DATEI - ist die Standardeingabe, einmal je Aufruf):\n";
    for (const Befehl& befehl : befehle()) {
        // The blank is left out when a command takes no arguments. parameter must be an empty text
        // then, not null, since a std::string is built from it.
        std::string kopf = std::string(befehl.name) + (std::string(befehl.parameter).empty() ? "" : " ") +
                           befehl.parameter;
        for (const BefehlsOption& option : befehl.optionen) {
            // A null wert marks a switch. The check command with its arguments and --utf8 gives
            // "check DATEI... [--utf8]"; an option with a value gives "[--out DIR]".
            kopf += std::string(" [") + option.name + (option.wert != nullptr ? std::string(" ") + option.wert : "") +
                    "]";
        }
        aus << "  " << kopf << "\n      " << befehl.beschreibung << "\n";
        for (const BefehlsOption& option : befehl.optionen) {
            aus << "      " << option.name << ": " << option.beschreibung << "\n";
        }
        aus << "      Beispiel: " << befehl.beispiel << "\n";
    }
    aus << "\n"
           "Ausgabe: Ergebnisse auf der Standardausgabe (ISO-8859-15, mit --utf8 UTF-8); Protokoll (ab Stufe\n"
           "warn), je Datei eine Zusammenfassung und \"Code: <n>\" auf der Fehlerausgabe, in UTF-8, wenn das\n"
           "Gebietsschema (LC_ALL, LC_CTYPE, LANG) UTF-8 nennt.\n"
           "\n"
           "Exit-Status (bei mehreren Dateien der h\xF6" "chste): 0 Code 0; 1 Fehler gefunden (610001002);\n"
           "2 falsche Argumente oder Einstellungen; 3 Eingabe nicht lesbar oder Ausgabe nicht schreibbar;\n"
           "4 Modul nicht ladbar oder initialisierbar; 5 Lieferung vom Modul abgewiesen; 6 interner Fehler.\n";
}

}  // namespace kivo::kivohost
