#include "util/string_utils.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <boost/algorithm/string/replace.hpp>

namespace kivo::util {

const char* const WHITESPACE = " \t\r\n";

std::string trim(const std::string& text, const std::string& set) {
    return trimRight(trimLeft(text, set), set);
}

std::string trimLeft(const std::string& text, const std::string& set) {
    const std::size_t first = text.find_first_not_of(set);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimRight(const std::string& text, const std::string& set) {
    const std::size_t last = text.find_last_not_of(set);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string& trimInPlace(std::string& text, const std::string& set) {
    text = trim(text, set);
    return text;
}

std::string& trimLeftInPlace(std::string& text, const std::string& set) {
    text = trimLeft(text, set);
    return text;
}

std::string& trimRightInPlace(std::string& text, const std::string& set) {
    text = trimRight(text, set);
    return text;
}

std::string toLower(const std::string& text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

std::string toUpper(const std::string& text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

int compareIgnoreCase(const std::string& a, const std::string& b) {
    return toLower(a).compare(toLower(b));
}

bool hasPrefix(const std::string& text, const std::string& prefix) {
    return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool hasSuffix(const std::string& text, const std::string& suffix) {
    return suffix.size() <= text.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string ensurePrefix(const std::string& text, const std::string& prefix) {
    return hasPrefix(text, prefix) ? text : prefix + text;
}

std::string ensureSuffix(const std::string& text, const std::string& suffix) {
    return hasSuffix(text, suffix) ? text : text + suffix;
}

std::string left(const std::string& text, std::size_t n) {
    return text.substr(0, std::min(n, text.size()));
}

std::string right(const std::string& text, std::size_t n) {
    return n >= text.size() ? text : text.substr(text.size() - n);
}

std::string withoutLeft(const std::string& text, std::size_t n) {
    return n >= text.size() ? std::string() : text.substr(n);
}

std::string withoutRight(const std::string& text, std::size_t n) {
    return n >= text.size() ? std::string() : text.substr(0, text.size() - n);
}

std::string before(const std::string& text, const std::string& sep) {
    const std::size_t pos = text.find(sep);
    return pos == std::string::npos ? text : text.substr(0, pos);
}

std::string fromFirst(const std::string& text, const std::string& sep) {
    const std::size_t pos = text.find(sep);
    return pos == std::string::npos ? text : text.substr(pos);
}

std::string beforeLast(const std::string& text, const std::string& sep) {
    const std::size_t pos = text.rfind(sep);
    return pos == std::string::npos ? text : text.substr(0, pos);
}

std::string afterLast(const std::string& text, const std::string& sep) {
    if (text.empty() || sep.empty()) {
        return text;
    }
    const std::size_t pos = text.rfind(sep);
    return pos == std::string::npos ? text : text.substr(pos + sep.size());
}

std::size_t lastIndexOf(const std::string& text, const std::string& sub) {
    return text.rfind(sub);
}

std::string cutFirstField(std::string& text, char c) {
    const std::size_t pos = text.find(c);
    std::string piece;
    if (pos == std::string::npos) {
        piece.swap(text);
        return piece;
    }
    piece = text.substr(0, pos);
    text.erase(0, pos + 1);
    return piece;
}

std::string cutLastField(std::string& text, char c) {
    const std::size_t pos = text.rfind(c);
    std::string piece;
    if (pos == std::string::npos) {
        piece.swap(text);
        return piece;
    }
    piece = text.substr(pos + 1);
    text.erase(pos);
    return piece;
}

std::string cutLeft(std::string& text, std::size_t n) {
    const std::string piece = left(text, n);
    text = withoutLeft(text, n);
    if (text == piece) {
        text.clear();
    }
    return piece;
}

std::string cutRight(std::string& text, std::size_t n) {
    const std::string piece = right(text, n);
    text = withoutRight(text, n);
    if (text == piece) {
        text.clear();
    }
    return piece;
}

void splitAtFirst(const std::string& sep, const std::string& text, std::string& beforePart,
                  std::string& afterPart) {
    if (sep.empty()) {
        beforePart.clear();
        afterPart = text;
        return;
    }
    const std::size_t pos = text.find(sep);
    if (pos == std::string::npos) {
        beforePart = text;
        afterPart.clear();
        return;
    }
    beforePart = text.substr(0, pos);
    afterPart = text.substr(pos + sep.size());
}

std::vector<std::string> split(const std::string& text, const std::string& separators) {
    std::vector<std::string> fields;
    if (separators.empty()) {
        fields.push_back(text);
        return fields;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find_first_of(separators, start);
        if (pos == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

int findWithin(const char* text, const char* needle, std::size_t maxLength) {
    if (text == nullptr || needle == nullptr || maxLength == 0) {
        return -1;
    }
    const std::size_t needleLength = std::strlen(needle);
    if (needleLength == 0) {
        return 0;
    }
    // The text ends at its zero byte or at the limit, whichever comes first.
    std::size_t textLength = 0;
    while (textLength < maxLength && text[textLength] != '\0') {
        ++textLength;
    }
    for (std::size_t start = 0; start + needleLength <= textLength; ++start) {
        if (std::memcmp(text + start, needle, needleLength) == 0) {
            return static_cast<int>(start);
        }
    }
    return -1;
}

int findWithin(const std::string& text, const std::string& needle, std::size_t maxLength) {
    return findWithin(text.c_str(), needle.c_str(), maxLength);
}

std::string removeChars(const std::string& text, const std::string& set) {
    std::string result(text);
    return removeCharsInPlace(result, set);
}

std::string& removeCharsInPlace(std::string& text, const std::string& set) {
    text.erase(std::remove_if(text.begin(), text.end(),
                              [&set](char c) { return set.find(c) != std::string::npos; }),
               text.end());
    return text;
}

std::string removeAll(const std::string& text, const std::string& sub) {
    std::string result(text);
    if (sub.empty()) {
        return result;
    }
    for (std::size_t pos = result.find(sub); pos != std::string::npos; pos = result.find(sub)) {
        result.erase(pos, sub.size());
    }
    return result;
}

std::string removeChar(const std::string& text, char c) {
    if (c == '\0') {
        return text;
    }
    return removeAll(text, std::string(1, c));
}

std::string replaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement) {
    return boost::algorithm::replace_all_copy(text, search, replacement);
}

std::string reverse(const std::string& text) {
    return std::string(text.rbegin(), text.rend());
}

std::string padLeft(const std::string& text, std::size_t width, char fill) {
    return text.size() >= width ? text : std::string(width - text.size(), fill) + text;
}

std::string padRight(const std::string& text, std::size_t width, char fill) {
    return text.size() >= width ? text : text + std::string(width - text.size(), fill);
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAsciiLetterOrDigit(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9');
}

std::string lettersAndDigits(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (isAsciiLetterOrDigit(c)) {
            result += c;
        }
    }
    return result;
}

std::string lettersDigitsAndUmlauts(const std::string& text) {
    static const std::string umlauts = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF";
    std::string result;
    for (char c : text) {
        if (isAsciiLetterOrDigit(c) || umlauts.find(c) != std::string::npos) {
            result += c;
        }
    }
    return result;
}

int digitSum(const std::string& text) {
    int sum = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            sum += c - '0';
        }
    }
    return sum;
}

std::size_t findFirstNotPermitted(const std::string& text, bool withControlCharacters) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool printable = (c >= 0x20 && c <= 0x7E) || c >= 0xA1;
        const bool control = c == 0x09 || c == 0x0A || c == 0x0D;
        if (!printable && !(withControlCharacters && control)) {
            return i;
        }
    }
    return std::string::npos;
}

bool hasByteOrderMark(const char* text) {
    if (text == nullptr) {
        return false;
    }
    static const char* const marks[] = {
        "\xEF\xBB\xBF",      // UTF-8
        "\xFE\xFF",          // UTF-16 big-endian
        "\xFF\xFE",          // UTF-16 little-endian (and UTF-32 little-endian)
        "\xF7\x64\x4C",      // UTF-1
        "\x2B\x2F\x76\x38",  // UTF-7
        "\x2B\x2F\x76\x39",  // UTF-7
        "\x2B\x2F\x76\x2B",  // UTF-7
        "\x2B\x2F\x76\x2F",  // UTF-7
        "\xDD\x73\x66\x73",  // UTF-EBCDIC
    };
    for (const char* mark : marks) {
        // strncmp stops at the text's zero byte, so a short text never reads past its end.
        if (std::strncmp(text, mark, std::strlen(mark)) == 0) {
            return true;
        }
    }
    return false;
}

std::string formatString(std::size_t sizeLimit, const char* format) {
    if (format == nullptr) {
        return std::string();
    }
    const std::string text = replaceAll(format, "%%", "%");
    return text.empty() || text.size() > sizeLimit + 1 ? std::string() : text;
}

std::string joinAlternatives(const std::vector<std::string>& items) {
    if (items.empty()) {
        return "{ leer! }";
    }
    std::string result = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        result += (i + 1 == items.size()) ? " oder " : ", ";
        result += items[i];
    }
    return result;
}

}  // namespace kivo::util
