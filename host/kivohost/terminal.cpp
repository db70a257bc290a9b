/*
 * Converts between the host's ISO-8859-15 and UTF-8 and reads from the environment whether UTF-8
 * is wanted. utf8NachLatin9 decodes input and finds each byte with latin9Byte. Utf8Strom goes the
 * other way: its buffer stores nothing, but converts each write and passes it to the target
 * stream, which it holds by reference and which must outlive it.
 */
#include "kivohost/terminal.h"

#include <cstdint>
#include <cstdlib>

#include "kivohost/utf8_ausgabe.h"

namespace kivo::kivohost {

bool gebietsschemaIstUtf8() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* wert = std::getenv(name);
        if (wert == nullptr || *wert == '\0') continue;
        std::string text;
        for (const char* c = wert; *c != '\0'; ++c) {
            // Folds the spellings into one: "de_DE.UTF-8" becomes "de_de.utf8".
            if (*c != '-') text += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
        }
        return text.find("utf8") != std::string::npos;
    }
    return false;
}

namespace {

// The byte of ISO-8859-15 for a code point, or -1.
int latin9Byte(std::uint32_t punkt) {
    switch (punkt) {
        case 0x20AC: return 0xA4;
        case 0x0160: return 0xA6;
        case 0x0161: return 0xA8;
        case 0x017D: return 0xB4;
        case 0x017E: return 0xB8;
        case 0x0152: return 0xBC;
        case 0x0153: return 0xBD;
        case 0x0178: return 0xBE;
        // These Latin-1 characters gave up their places in ISO-8859-15. Without the cases, the
        // currency sign U+00A4 would come out as the euro sign.
        case 0xA4: case 0xA6: case 0xA8: case 0xB4: case 0xB8: case 0xBC: case 0xBD: case 0xBE: return -1;
        default: return punkt < 0x100 ? static_cast<int>(punkt) : -1;
    }
}

}  // namespace

bool utf8NachLatin9(const std::string& text, std::string& ergebnis) {
    ergebnis.clear();
    bool ganz = true;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char erstes = static_cast<unsigned char>(text[i]);
        std::size_t laenge = erstes < 0x80 ? 1 : (erstes >> 5) == 0x6 ? 2 : (erstes >> 4) == 0xE ? 3
                                                 : (erstes >> 3) == 0x1E ? 4 : 0;
        std::uint32_t punkt = laenge == 1 ? erstes : laenge == 2 ? (erstes & 0x1F) : laenge == 3 ? (erstes & 0x0F)
                                                                                                   : (erstes & 0x07);
        // Checked before the loop so that a sequence cut off at the end is not read past the text.
        bool gueltig = laenge > 0 && i + laenge <= text.size();
        for (std::size_t j = 1; gueltig && j < laenge; ++j) {
            const unsigned char folge = static_cast<unsigned char>(text[i + j]);
            gueltig = (folge & 0xC0) == 0x80;
            punkt = (punkt << 6) | (folge & 0x3F);
        }
        // Over-long forms are no valid UTF-8.
        static const std::uint32_t kleinster[] = {0, 0, 0x80, 0x800, 0x10000};
        gueltig = gueltig && punkt >= kleinster[laenge];
        const int byte = gueltig ? latin9Byte(punkt) : -1;
        if (byte < 0) {
            ganz = false;
            ergebnis += '?';
        } else {
            ergebnis += static_cast<char>(byte);
        }
        i += gueltig ? laenge : 1;
    }
    return ganz;
}

// The base is built before puffer exists, hence the null buffer; rdbuf then installs puffer and
// clears the error state that null had set.
Utf8Strom::Utf8Strom(std::ostream& ziel) : std::ostream(nullptr), puffer(ziel) { rdbuf(&puffer); }

Utf8Strom::~Utf8Strom() { flush(); }

Utf8Strom::Puffer::int_type Utf8Strom::Puffer::overflow(int_type zeichen) {
    if (traits_type::eq_int_type(zeichen, traits_type::eof())) return traits_type::not_eof(zeichen);
    const char c = traits_type::to_char_type(zeichen);
    // No put area is ever set, so single characters arrive here.
    return xsputn(&c, 1) == 1 ? zeichen : traits_type::eof();
}

std::streamsize Utf8Strom::Puffer::xsputn(const char* text, std::streamsize laenge) {
    // One byte is one character, so a text may be split between writes anywhere.
    ziel << latin9NachUtf8(std::string(text, static_cast<std::size_t>(laenge)));
    return ziel ? laenge : 0;
}

int Utf8Strom::Puffer::sync() {
    ziel.flush();
    return ziel ? 0 : -1;
}

}  // namespace kivo::kivohost
