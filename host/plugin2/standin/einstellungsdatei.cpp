/*
 * Turns settings text into a list of key, value and origin, and stops with an Einstellungsfehler
 * at the first bad line. leseEinstellungsdatei loads the bytes and passes them to
 * leseEinstellungstext, which splits lines and numbers them; zerlege splits a line at the equals
 * sign and entquote decodes the value. leseZuweisung enters at zerlege, so a command-line
 * assignment follows the same rules as a line in a file. What a key means is not checked here.
 */
#include "plugin2/standin/einstellungsdatei.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace kivo::plugin2::standin {

namespace {

std::string_view ohneRand(std::string_view text) {
    // The \r is trimmed too, so files with \r\n line ends give the same values as files with \n.
    const std::size_t anfang = text.find_first_not_of(" \t\r");
    if (anfang == std::string_view::npos) {
        return std::string_view();
    }
    const std::size_t ende = text.find_last_not_of(" \t\r");
    return text.substr(anfang, ende - anfang + 1);
}

int hexZiffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void fehler(const std::string& herkunft, const std::string& text) {
    throw Einstellungsfehler(herkunft + ": " + text);
}

std::string entquote(std::string roh, const std::string& herkunft) {
    if (roh.empty()) {
        fehler(herkunft, "Wert fehlt (leere Texte stehen in Anf\xFChrungszeichen: \"\")");
    }
    // An unquoted value is not decoded: \d stays a backslash and a d, while inside quotes it has
    // to be written \\d.
    if (roh.front() != '"') {
        return roh;
    }
    // The length test catches a lone quotation mark, which is both the first and the last
    // character.
    if (roh.size() < 2 || roh.back() != '"') {
        fehler(herkunft, "Anf\xFChrungszeichen nicht geschlossen");
    }
    std::string wert;
    wert.reserve(roh.size() - 2);
    // Runs between the outer quotation marks; the last character is the closing one and is left
    // out.
    for (std::size_t i = 1; i + 1 < roh.size(); ++i) {
        const char c = roh[i];
        if (c == '"') {
            fehler(herkunft, "Anf\xFChrungszeichen im Wert muss als \\\" stehen");
        }
        if (c != '\\') {
            wert += c;
            continue;
        }
        // The escaped character must lie before the closing mark. In "a\" the backslash is at i =
        // 2 of 4 characters, so the final mark is itself escaped and the text has no end.
        if (i + 2 >= roh.size()) {
            fehler(herkunft, "unvollst\xE4ndige Escape-Folge");
        }
        const char art = roh[++i];
        if (art == '"' || art == '\\') {
            wert += art;
        } else if (art == 'x' && i + 3 < roh.size() && hexZiffer(roh[i + 1]) >= 0 && hexZiffer(roh[i + 2]) >= 0) {
            // \xE4 gives 14 * 16 + 4 = 228, one byte. With fewer than two hexadecimal digits
            // before the closing mark, the sequence is reported as unknown.
            wert += static_cast<char>(hexZiffer(roh[i + 1]) * 16 + hexZiffer(roh[i + 2]));
            i += 2;
        } else {
            fehler(herkunft, std::string("unbekannte Escape-Folge \\") + art);
        }
    }
    return wert;
}

Eintrag zerlege(std::string_view zeile, std::string herkunft) {
    // The first equals sign separates, so a value may contain more of them: "a = b=c" gives the
    // value "b=c".
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) {
        fehler(herkunft, "Zeile ohne \"=\": " + std::string(ohneRand(zeile)));
    }
    std::string schluessel(ohneRand(zeile.substr(0, gleich)));
    if (schluessel.empty()) {
        fehler(herkunft, "Schl\xFCssel fehlt");
    }
    // Outer blanks are already gone, so this finds blanks within the key, as left by a forgotten
    // equals sign further to the left.
    for (const char c : schluessel) {
        if (c == ' ' || c == '\t' || c == '"') {
            fehler(herkunft, "Schl\xFCssel mit Leerzeichen oder Anf\xFChrungszeichen: " + schluessel);
        }
    }
    std::string wert = entquote(std::string(ohneRand(zeile.substr(gleich + 1))), herkunft);
    // herkunft is moved only here, after entquote has had its chance to use it in a message.
    return {std::move(schluessel), std::move(wert), std::move(herkunft)};
}

}  // namespace

std::vector<Eintrag> leseEinstellungstext(const std::string& text, const std::string& herkunft) {
    std::vector<Eintrag> eintraege;
    const std::string_view ganz(text);
    // The number of line ends plus one is an upper bound for the entries, so the vector does not
    // grow in the loop.
    eintraege.reserve(static_cast<std::size_t>(std::count(ganz.begin(), ganz.end(), '\n')) + 1);
    const std::string vorNummer = herkunft + ":";
    unsigned long nummer = 0;
    // Lines end at "\n"; a last line without one counts too, an empty rest does not.
    for (std::size_t anfang = 0; anfang < ganz.size();) {
        // Without a further \n, find returns npos and min turns it into the end of the text.
        const std::size_t ende = std::min(ganz.find('\n', anfang), ganz.size());
        // Blank and comment lines count as well, so the number in a message matches the line in
        // the file.
        ++nummer;
        const std::string_view inhalt = ohneRand(ganz.substr(anfang, ende - anfang));
        anfang = ende + 1;
        // A # starts a comment at the beginning of a line only; later in the line it belongs to
        // the value.
        if (inhalt.empty() || inhalt.front() == '#') {
            continue;
        }
        eintraege.push_back(zerlege(inhalt, vorNummer + std::to_string(nummer)));
    }
    return eintraege;
}

std::vector<Eintrag> leseEinstellungsdatei(const std::string& pfad) {
    // A folder opens as a stream that reads nothing; it is no settings file.
    struct stat info {};
    // A failing stat is not reported here; opening the file below decides. info was zeroed, so the
    // S_ISREG test further down is then false and no size is reserved.
    if (::stat(pfad.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        throw Einstellungsfehler(pfad + ": ist ein Ordner, keine Einstellungsdatei");
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        throw Einstellungsfehler(pfad + ": Datei kann nicht gelesen werden");
    }
    // Read straight into one text of the file's size, not through a
    // growing stream and a copy of it.
    std::string inhalt;
    if (S_ISREG(info.st_mode)) inhalt.reserve(static_cast<std::size_t>(info.st_size));
    char block[8192];
    // The last, partial block makes read fail although it delivered bytes, so gcount decides. A
    // file of 10000 bytes arrives as 8192 and 1808, and the next attempt gives 0 and ends the
    // loop.
    while (datei.read(block, sizeof block) || datei.gcount() > 0) {
        inhalt.append(block, static_cast<std::size_t>(datei.gcount()));
    }
    // Reaching the end also sets the failure bit, so only bad() tells a read error from a normal
    // end.
    if (datei.bad()) {
        throw Einstellungsfehler(pfad + ": Datei kann nicht gelesen werden");
    }
    return leseEinstellungstext(inhalt, pfad);
}

Eintrag leseZuweisung(const std::string& zuweisung, const std::string& herkunft) {
    // Comment and blank handling belongs to leseEinstellungstext, so an empty assignment is an
    // error here and a leading # becomes part of the key.
    return zerlege(zuweisung, herkunft);
}

}  // namespace kivo::plugin2::standin
