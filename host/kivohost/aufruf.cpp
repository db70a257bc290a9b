/*
 * Turns the argument list into an Aufruf in one pass from left to right, throwing Aufruffehler at
 * the first thing it cannot accept. Host options are recognised before or after the command; the
 * first plain word is looked up with findeBefehl, and that entry then decides which further
 * options and how many arguments are allowed. Checks that need the whole line, such as the
 * argument count, run after the loop.
 */
#include "kivohost/aufruf.h"

#include <algorithm>

#include "kivohost/befehle.h"

namespace kivo::kivohost {

namespace {

using kivo::plugin2::standin::LogStufe;

const BefehlsOption* findeOption(const Befehl& befehl, const std::string& name) {
    for (const BefehlsOption& option : befehl.optionen) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// A whole number of bytes, digits only.
std::uint64_t bytezahl(const std::string& text) {
    const Aufruffehler fehler{"--max-bytes erwartet eine Zahl von Bytes: " + text};
    if (text.empty()) throw fehler;
    std::uint64_t zahl = 0;
    for (const char c : text) {
        // A character below '0' wraps to a huge value here, which is harmless because the range
        // tests come first in the condition below.
        const std::uint64_t ziffer = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, so zahl never wraps: after 1844674407370955161 a further 5
        // still fits (UINT64_MAX), while a 6 lowers the limit to 1844674407370955160 and throws.
        if (c < '0' || c > '9' || zahl > (UINT64_MAX - ziffer) / 10) throw fehler;
        zahl = zahl * 10 + ziffer;
    }
    return zahl;
}

}  // namespace

Aufruf leseAufruf(const std::vector<std::string>& argumente) {
    Aufruf aufruf;
    const Befehl* befehl = nullptr;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // Takes the next argument whatever it looks like, so "--plugin --debug" makes "--debug"
        // the file name. Advancing i keeps the loop from reading the value again; a stays bound to
        // the option.
        const auto wert = [&]() -> std::string {
            if (i + 1 >= argumente.size()) throw Aufruffehler{"Option " + a + " braucht einen Wert"};
            return argumente[++i];
        };
        // The length test leaves "-" and an empty text as plain words.
        const bool istOption = !optionenZuEnde && a.size() > 1 && a[0] == '-';
        if (istOption && a == "--") {
            optionenZuEnde = true;
        } else if (istOption && (a == "--help" || a == "-h")) {
            aufruf.hilfe = true;
        } else if (istOption && a == "--version") {
            aufruf.version = true;
        } else if (istOption && a == "--plugin") {
            aufruf.modul = wert();
        } else if (istOption && a == "--settings") {
            aufruf.einstellungen = wert();
        } else if (istOption && a == "--no-defaults") {
            aufruf.ohneStandard = true;
        } else if (istOption && a == "--max-bytes") {
            aufruf.hoechsteBytes = bytezahl(wert());
        } else if (istOption && a == "--set") {
            const std::string zuweisung = wert();
            if (zuweisung.find('=') == std::string::npos) {
                throw Aufruffehler{"--set erwartet KEY=VALUE: " + zuweisung};
            }
            aufruf.zuweisungen.push_back(zuweisung);
        } else if (istOption && (a == "-q" || a == "--quiet")) {
            // These three branches each set both fields, so the last one given wins: "-q -v" ends
            // at INFO and not quiet.
            aufruf.logStufe = LogStufe::AUS;
            aufruf.leise = true;
        } else if (istOption && (a == "-v" || a == "--verbose")) {
            aufruf.logStufe = LogStufe::INFO;
            aufruf.leise = false;
        } else if (istOption && a == "--debug") {
            aufruf.logStufe = LogStufe::DEBUG;
            aufruf.leise = false;
        } else if (istOption) {
            // A command's own options follow the command.
            const BefehlsOption* option = befehl != nullptr ? findeOption(*befehl, a) : nullptr;
            if (option == nullptr) {
                throw Aufruffehler{befehl == nullptr ? "Unbekannte Option: " + a
                                                     : "Unbekannte Option f\xFC" "r " + aufruf.befehl + ": " + a};
            }
            // A repeated option keeps its last value, whereas each --set is appended.
            aufruf.befehlsOptionen[a] = option->wert != nullptr ? wert() : std::string();
        } else if (befehl == nullptr) {
            befehl = findeBefehl(a);
            if (befehl == nullptr) throw Aufruffehler{"Unbekannter Befehl: " + a};
            aufruf.befehl = a;
        } else {
            aufruf.argumente.push_back(a);
        }
    }
    // Help and version need no command, but a bad option anywhere on the line has already thrown.
    if (aufruf.hilfe || aufruf.version) return aufruf;
    if (befehl == nullptr) throw Aufruffehler{"Kein Befehl angegeben (kivohost --help zeigt alle)"};
    if (aufruf.argumente.size() < befehl->mindestens || aufruf.argumente.size() > befehl->hoechstens) {
        const std::string parameter = befehl->parameter;
        throw Aufruffehler{"Falsche Zahl von Argumenten f\xFC" "r " + aufruf.befehl + " (erwartet: kivohost " +
                           aufruf.befehl + (parameter.empty() ? "" : " " + parameter) + ")"};
    }
    // Only commands that read files are held to this; "check - a.xml -" throws.
    if (befehl->liestDatei && std::count(aufruf.argumente.begin(), aufruf.argumente.end(), "-") > 1) {
        throw Aufruffehler{"Die Standardeingabe (-) kann nur einmal gelesen werden"};
    }
    return aufruf;
}

}  // namespace kivo::kivohost
