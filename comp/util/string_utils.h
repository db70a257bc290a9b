#pragma once
// Free functions on 8-bit texts (ISO-8859-15 bytes in a std::string).
// Characters are bytes; nothing here knows multi-byte encodings.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace kivo::util {

// The set callers pass where they trim whitespace: blank, TAB, CR, LF.
extern const char* const WHITESPACE;

std::string trim(const std::string& text, const std::string& set);
std::string trimLeft(const std::string& text, const std::string& set);
std::string trimRight(const std::string& text, const std::string& set);
std::string& trimInPlace(std::string& text, const std::string& set);
std::string& trimLeftInPlace(std::string& text, const std::string& set);
std::string& trimRightInPlace(std::string& text, const std::string& set);

// Every byte through tolower / toupper of the current C locale.
std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);
int compareIgnoreCase(const std::string& a, const std::string& b);

bool hasPrefix(const std::string& text, const std::string& prefix);
bool hasSuffix(const std::string& text, const std::string& suffix);
std::string ensurePrefix(const std::string& text, const std::string& prefix);
std::string ensureSuffix(const std::string& text, const std::string& suffix);

std::string left(const std::string& text, std::size_t n);
std::string right(const std::string& text, std::size_t n);
std::string withoutLeft(const std::string& text, std::size_t n);
std::string withoutRight(const std::string& text, std::size_t n);
std::string before(const std::string& text, const std::string& sep);
std::string fromFirst(const std::string& text, const std::string& sep);
std::string beforeLast(const std::string& text, const std::string& sep);
std::string afterLast(const std::string& text, const std::string& sep);
std::size_t lastIndexOf(const std::string& text, const std::string& sub);

// These cut a piece off the given text and return it; the text keeps the rest.
std::string cutFirstField(std::string& text, char c);
std::string cutLastField(std::string& text, char c);
std::string cutLeft(std::string& text, std::size_t n);
std::string cutRight(std::string& text, std::size_t n);

void splitAtFirst(const std::string& sep, const std::string& text, std::string& beforePart,
                  std::string& afterPart);

// Every byte of the separator set ends a field; empty fields stay.
std::vector<std::string> split(const std::string& text, const std::string& separators);

// Position of the needle within the first maxLength bytes of a zero-terminated
// text, or -1.
int findWithin(const char* text, const char* needle, std::size_t maxLength);
int findWithin(const std::string& text, const std::string& needle, std::size_t maxLength);

std::string removeChars(const std::string& text, const std::string& set);
std::string& removeCharsInPlace(std::string& text, const std::string& set);
std::string removeAll(const std::string& text, const std::string& sub);
std::string removeChar(const std::string& text, char c);
std::string replaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement);
std::string reverse(const std::string& text);

std::string padLeft(const std::string& text, std::size_t width, char fill);
std::string padRight(const std::string& text, std::size_t width, char fill);

bool isAsciiLetter(char c);
bool isAsciiLetterOrDigit(char c);
std::string lettersAndDigits(const std::string& text);
std::string lettersDigitsAndUmlauts(const std::string& text);
int digitSum(const std::string& text);

// Position of the first byte that is not a printable ISO-8859-15 character
// (TAB, LF and CR allowed when withControlCharacters), or npos.
std::size_t findFirstNotPermitted(const std::string& text, bool withControlCharacters);

bool hasByteOrderMark(const char* text);

// printf-style formatting; a message longer than sizeLimit + 1 characters is
// dropped (empty text), never cut.
template <typename... Args>
std::string formatString(std::size_t sizeLimit, const char* format, Args... args) {
    if (format == nullptr) {
        return std::string();
    }
    std::vector<char> buffer(sizeLimit + 2, '\0');
    const int written = std::snprintf(buffer.data(), sizeLimit + 2, format, args...);
    if (written <= 0 || static_cast<std::size_t>(written) > sizeLimit + 1) {
        return std::string();
    }
    return std::string(buffer.data(), static_cast<std::size_t>(written));
}

// Without arguments nothing is converted; only "%%" stands for a percent sign.
std::string formatString(std::size_t sizeLimit, const char* format);

// German enumeration of alternatives: "a, b oder c".
std::string joinAlternatives(const std::vector<std::string>& items);

}  // namespace kivo::util
