#include "kivohost/utf8_ausgabe.h"

#include <cstdint>

namespace kivo::kivohost {
namespace {

// The code points where ISO-8859-15 differs from Latin-1.
std::uint32_t codePunkt(unsigned char byte) {
    switch (byte) {
        case 0xA4: return 0x20AC;  // euro sign
        case 0xA6: return 0x0160;  // S with caron
        case 0xA8: return 0x0161;  // s with caron
        case 0xB4: return 0x017D;  // Z with caron
        case 0xB8: return 0x017E;  // z with caron
        case 0xBC: return 0x0152;  // OE ligature
        case 0xBD: return 0x0153;  // oe ligature
        case 0xBE: return 0x0178;  // Y with diaeresis
        default: return byte;
    }
}

void schreibeUtf8(std::uint32_t punkt, std::string& ziel) {
    if (punkt < 0x80) {
        ziel += static_cast<char>(punkt);
    } else if (punkt < 0x800) {
        ziel += static_cast<char>(0xC0 | (punkt >> 6));
        ziel += static_cast<char>(0x80 | (punkt & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (punkt >> 12));
        ziel += static_cast<char>(0x80 | ((punkt >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (punkt & 0x3F));
    }
}

}  // namespace

std::string latin9NachUtf8(const std::string& text) {
    std::string ergebnis;
    ergebnis.reserve(text.size() + text.size() / 8);
    for (const char zeichen : text) schreibeUtf8(codePunkt(static_cast<unsigned char>(zeichen)), ergebnis);
    return ergebnis;
}

std::string dokumentNachUtf8(const std::string& dokument) {
    std::string ergebnis = latin9NachUtf8(dokument);
    // Only the declaration at the very start is changed, in either quoting.
    if (ergebnis.compare(0, 5, "<?xml") != 0) return ergebnis;
    const std::size_t ende = ergebnis.find("?>");
    for (const char* alt : {"encoding=\"ISO-8859-15\"", "encoding='ISO-8859-15'"}) {
        const std::size_t stelle = ergebnis.find(alt);
        if (stelle != std::string::npos && stelle < ende) {
            ergebnis.replace(stelle, std::char_traits<char>::length(alt), "encoding=\"UTF-8\"");
            break;
        }
    }
    return ergebnis;
}

}  // namespace kivo::kivohost
