#include "kivohost/aufruf.h"

#include "kivohost/befehle.h"

namespace kivo::kivohost {

namespace {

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
        const std::uint64_t ziffer = static_cast<std::uint64_t>(c - '0');
        if (c < '0' || c > '9' || zahl > (UINT64_MAX - ziffer) / 10) throw fehler;
        zahl = zahl * 10 + ziffer;
    }
    return zahl;
}

}  // namespace

Aufruf leseAufruf(const std::vector<std::string>& argumente) {
    Aufruf aufruf;
    const Befehl* befehl = nullptr;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        const auto wert = [&]() -> std::string {
            if (i + 1 >= argumente.size()) throw Aufruffehler{"Option " + a + " braucht einen Wert"};
            return argumente[++i];
        };
        if (a == "--help" || a == "-h") {
            aufruf.hilfe = true;
        } else if (a == "--plugin") {
            aufruf.modul = wert();
        } else if (a == "--settings") {
            aufruf.einstellungen = wert();
        } else if (a == "--max-bytes") {
            aufruf.hoechsteBytes = bytezahl(wert());
        } else if (a == "--set") {
            const std::string zuweisung = wert();
            if (zuweisung.find('=') == std::string::npos) {
                throw Aufruffehler{"--set erwartet KEY=VALUE: " + zuweisung};
            }
            aufruf.zuweisungen.push_back(zuweisung);
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            // A command's own options follow the command.
            const BefehlsOption* option = befehl != nullptr ? findeOption(*befehl, a) : nullptr;
            if (option == nullptr) {
                throw Aufruffehler{befehl == nullptr ? "Unbekannte Option: " + a
                                                     : "Unbekannte Option f\xFC" "r " + aufruf.befehl + ": " + a};
            }
            aufruf.befehlsOptionen[a] = option->wert != nullptr ? wert() : std::string();
        } else if (befehl == nullptr) {
            befehl = findeBefehl(a);
            if (befehl == nullptr) throw Aufruffehler{"Unbekannter Befehl: " + a};
            aufruf.befehl = a;
        } else {
            aufruf.argumente.push_back(a);
        }
    }
    if (aufruf.hilfe) return aufruf;
    if (befehl == nullptr) throw Aufruffehler{"Kein Befehl angegeben (kivohost --help zeigt alle)"};
    if (aufruf.argumente.size() < befehl->mindestens || aufruf.argumente.size() > befehl->hoechstens) {
        const std::string parameter = befehl->parameter;
        throw Aufruffehler{"Falsche Zahl von Argumenten f\xFC" "r " + aufruf.befehl + " (erwartet: kivohost " +
                           aufruf.befehl + (parameter.empty() ? "" : " " + parameter) + ")"};
    }
    return aufruf;
}

}  // namespace kivo::kivohost
