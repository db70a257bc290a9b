#include "kivoyel2/zahl_lesen.h"

#include <climits>

namespace kivo::yel2 {

std::optional<int> leseGanzzahl(const std::string& text) {
    std::size_t position = 0;
    bool negativ = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negativ = text[position] == '-';
        ++position;
    }
    if (position == text.size()) {
        return std::nullopt;
    }
    long long wert = 0;
    for (; position < text.size(); ++position) {
        const char zeichen = text[position];
        if (zeichen < '0' || zeichen > '9') {
            return std::nullopt;
        }
        wert = wert * 10 + (zeichen - '0');
        if (wert > static_cast<long long>(INT_MAX) + 1) {
            return std::nullopt;
        }
    }
    if (negativ) {
        wert = -wert;
    }
    if (wert > INT_MAX || wert < INT_MIN) {
        return std::nullopt;
    }
    return static_cast<int>(wert);
}

}  // namespace kivo::yel2
