/*
 * Builds the settings of a run by applying each source over the one before it, so a later one
 * wins. The keys are checked once, on the merged result, where the origin recorded for each key
 * lets a message name its place. A failure leaves as an Einstellungsfehler, so the caller gets a
 * full configuration or none.
 */
#include "kivohost/konfiguration.h"

#include "kivohost/aufruf.h"
#include "kivohost/terminal.h"
#include "plugin2/standin/einstellungsdatei.h"

namespace kivo::kivohost {

using kivo::plugin2::standin::Einstellungsfehler;
using kivo::plugin2::standin::Eintrag;
using kivo::plugin2::standin::HostKonfiguration;

bool istModulEinstellung(const std::string& schluessel) {
    static const char* const bekannt[] = {
        "validieren.fehler_max",  // the most findings a result document holds (0: all)
        "test.druckvorlage",      // a page template (file or XML text) instead of the embedded one
    };
    for (const char* name : bekannt) {
        if (schluessel == name) return true;
    }
    return false;
}

namespace {

// "key=value" from the command line, its value typed in the terminal's
// character set.
Eintrag zuweisung(const std::string& text, bool utf8Terminal) {
    std::string gezeigt = text;
    if (utf8Terminal) utf8NachLatin9(text, gezeigt);
    // The text is split in the terminal's own bytes; the value alone is converted afterwards, and
    // the key stays as typed.
    Eintrag eintrag = kivo::plugin2::standin::leseZuweisung(text, "--set " + gezeigt);
    if (utf8Terminal) {
        std::string latin9;
        if (!utf8NachLatin9(eintrag.wert, latin9)) {
            throw Einstellungsfehler("--set " + eintrag.schluessel +
                                     ": der Wert hat ein Zeichen ohne ISO-8859-15-Entsprechung (oder ist kein "
                                     "g\xFC" "ltiges UTF-8)");
        }
        eintrag.wert = latin9;
    }
    return eintrag;
}

// Without a module of its own the run ends at the first unknown key; with one, each unknown key
// gives a warning line and the loop goes on.
void pruefeModulEinstellungen(const HostKonfiguration& konfiguration, bool eigenesModul, std::ostream& warnungen) {
    for (const auto& [schluessel, herkunft] : konfiguration.einstellungsHerkunft) {
        if (istModulEinstellung(schluessel)) continue;
        const std::string text = herkunft + ": einstellung." + schluessel + ": das Modul liest diese Einstellung nicht";
        if (!eigenesModul) throw Einstellungsfehler(text);
        warnungen << "kivohost: Warnung: " << text << '\n';
    }
}

}  // namespace

HostKonfiguration ladeKonfiguration(const Aufruf& aufruf, const std::string& standardDatei, bool utf8Terminal,
                                    std::ostream& warnungen) {
    HostKonfiguration konfiguration;
    if (!aufruf.ohneStandard) {
        // An empty path means that no default file was found, which matters only when the defaults
        // are wanted.
        if (standardDatei.empty()) {
            throw Einstellungsfehler("Standardeinstellungen nicht gefunden (--no-defaults liest keine)");
        }
        konfiguration.anwenden(kivo::plugin2::standin::leseEinstellungsdatei(standardDatei));
    }
    if (!aufruf.einstellungen.empty()) {
        konfiguration.anwendenSchicht(kivo::plugin2::standin::leseEinstellungsdatei(aufruf.einstellungen));
    }
    for (const std::string& text : aufruf.zuweisungen) konfiguration.anwenden(zuweisung(text, utf8Terminal));
    pruefeModulEinstellungen(konfiguration, !aufruf.modul.empty(), warnungen);
    // Comes after the layers, so a level given on the command line beats one from a file or --set;
    // without it the merged level stays.
    if (aufruf.logStufe) konfiguration.logStufe = *aufruf.logStufe;
    return konfiguration;
}

}  // namespace kivo::kivohost
