/*
 * Free functions that split, join, replace, trim and test strings byte by byte, with no state
 * shared between calls. Apart from the split that appends to the caller's vector, they leave their
 * arguments alone and return a new value. Some build on others: the returning split and the char
 * join delegate to their overloads, trim chains the two one-sided trims, and isBlank runs trim
 * once per character class.
 */
#include "rules/engine/string_helpers.h"

#include <algorithm>
#include <cstdlib>

namespace palvexrules_21_0 {

// text must not be an element of teile, because reserve may move the vector's storage while text
// is still being read.
void splitAtChar(const std::string& text, char trenner, std::vector<std::string>& teile) {
    if (text.empty()) {
        teile.emplace_back();
        return;
    }
    // One part more than separators: room for all of them at once.
    teile.reserve(teile.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), trenner)) + 1);
    std::string::size_type schnitt = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] == trenner) {
            teile.push_back(text.substr(schnitt, i - schnitt));
            schnitt = i + 1;
        }
    }
    // Exactly one of the next two tests holds, which fixes the part count. Both "a@b" and "a@"
    // leave schnitt at 2: the first still has "b" to add, the second is used up and gets its empty
    // last part.
    if (schnitt < text.size()) {
        teile.push_back(text.substr(schnitt));
    }
    if (text.back() == trenner) {
        teile.emplace_back();
    }
}

std::vector<std::string> splitAtChar(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    splitAtChar(text, trenner, teile);
    return teile;
}

std::string replaceAll(std::string text, const std::string& suche, const std::string& ersatz) {
    // An empty search text is found at every position, so without this exit a non-empty ersatz
    // would keep growing the text.
    if (suche.empty()) {
        return text;
    }
    std::string::size_type position = text.find(suche);
    while (position != std::string::npos) {
        text.replace(position, suche.size(), ersatz);
        // The search resumes behind the inserted text, so "aaa" with "a" replaced by "aa" ends
        // after three replacements.
        position = text.find(suche, position + ersatz.size());
    }
    return text;
}

std::string replaceChar(std::string text, char zeichen, char ersatz) {
    std::replace(text.begin(), text.end(), zeichen, ersatz);
    return text;
}

std::string joinStrings(const std::vector<std::string>& teile, const std::string& trenner) {
    std::string ergebnis;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i != 0) {
            ergebnis += trenner;
        }
        ergebnis += teile[i];
    }
    return ergebnis;
}

std::string joinStrings(const std::vector<std::string>& teile, char trenner) {
    return joinStrings(teile, std::string(1, trenner));
}

std::string trimRight(const std::string& text, const std::string& zeichen) {
    const std::string::size_type letztes = text.find_last_not_of(zeichen);
    if (letztes == std::string::npos) {
        return text;
    }
    return text.substr(0, letztes + 1);
}

std::string trimLeft(const std::string& text, const std::string& zeichen) {
    const std::string::size_type erstes = text.find_first_not_of(zeichen);
    if (erstes == std::string::npos) {
        return std::string();
    }
    return text.substr(erstes);
}

std::string trim(const std::string& text, const std::string& zeichen) {
    return trimLeft(trimRight(text, zeichen), zeichen);
}

bool isBlank(const std::string& text) {
    // One character class per pass, in this order: an end where blanks and
    // tabs alternate keeps its inner characters.
    std::string rest = trim(text, " ");
    // For "\t \t" the blank pass finds tabs at both ends and removes nothing; this pass then
    // leaves the inner blank, so the text does not count as blank.
    rest = trim(rest, "\t");
    rest = trim(rest, "\n");
    rest = trim(rest, "\r");
    return rest.empty();
}

bool isNullText(const std::string& text) { return text.empty() || text == "null"; }

bool startsWith(const std::string& text, std::string praefix) {
    return text.size() >= praefix.size() && text.compare(0, praefix.size(), praefix) == 0;
}

bool endsWith(const std::string& text, std::string suffix) {
    // The size test must come first: for a longer suffix the unsigned subtraction would wrap and
    // compare would throw std::out_of_range.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool startsWithBlankOrTab(const std::string& text) {
    return !text.empty() && (text.front() == ' ' || text.front() == '\t');
}

bool endsWithBlankOrTab(const std::string& text) {
    return !text.empty() && (text.back() == ' ' || text.back() == '\t');
}

int countChar(const std::string& text, char zeichen) {
    return static_cast<int>(std::count(text.begin(), text.end(), zeichen));
}

// Leading white space and a sign are accepted and reading stops at the first character that does
// not fit, so a result of 0 can also mean that there was no number.
long toLong(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

bool containsText(const std::string& text, const char* gesucht) {
    // A null search text gives false, an empty one is found in every text.
    return gesucht != nullptr && text.find(gesucht) != std::string::npos;
}

std::string transliterateUmlauts(const std::string& text) {
    std::string ergebnis;
    for (const char c : text) {
        // Where char is signed, these bytes are negative and would match no case label without the
        // cast.
        switch (static_cast<unsigned char>(c)) {
            case 0xC4: ergebnis += "Ae"; break;
            case 0xD6: ergebnis += "Oe"; break;
            case 0xDC: ergebnis += "Ue"; break;
            case 0xE4: ergebnis += "ae"; break;
            case 0xF6: ergebnis += "oe"; break;
            case 0xFC: ergebnis += "ue"; break;
            case 0xDF: ergebnis += "ss"; break;
            default: {
                const bool buchstabeOderZiffer =
                    (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
                ergebnis += buchstabeOderZiffer ? c : '_';
            }
        }
    }
    return ergebnis;
}

}  // namespace palvexrules_21_0
