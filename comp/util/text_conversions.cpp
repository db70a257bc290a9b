/*
 * Turns values into German texts and reads such texts back. Outgoing floating-point numbers are
 * printed with a point, which is then replaced by a comma. The double readers and toInt64 first
 * check the text, then bring sign, blanks and missing leading digits into a plain form, and
 * convert last. toFloat, atoiText and atolText skip that check and hand the text to the conversion
 * almost as it is. Nothing is kept between calls, but results depend on the locale of the process.
 */
#include "util/text_conversions.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "util/string_utils.h"

namespace kivo::util {

namespace {

template <typename Value>
std::string streamed(const Value& value) {
    std::ostringstream stream;
    // A stream that breaks throws instead of handing back a partial text.
    stream.exceptions(std::ios::badbit);
    stream << value;
    return stream.str();
}

std::string trimmed(const std::string& text) {
    return trim(text, WHITESPACE);
}

// A stream reads numbers with the decimal point of the global locale, so the comma becomes that
// character and not a fixed point.
std::string withDecimalPoint(const std::string& text) {
    return replaceAll(text, ",", decimalPoint());
}

}  // namespace

std::string toString(short value) { return streamed(value); }
std::string toString(int value) { return streamed(value); }
std::string toString(long value) { return streamed(value); }
std::string toString(long long value) { return streamed(value); }
std::string toString(unsigned short value) { return streamed(value); }
std::string toString(unsigned int value) { return streamed(value); }
std::string toString(unsigned long value) { return streamed(value); }
std::string toString(unsigned long long value) { return streamed(value); }

std::string toString(double value) {
    // The stream's default of six significant digits applies, so 1234567.0 gives "1,23457e+06",
    // which isDecimalNumber refuses. formatDecimal gives a fixed number of decimals instead.
    return replaceAll(streamed(value), ".", ",");
}

std::string toString(bool value) {
    std::ostringstream stream;
    stream.exceptions(std::ios::badbit);
    stream << std::boolalpha << value;
    return stream.str();
}

std::string toHexString(std::uint32_t value) {
    // "0x", eight digits and the closing zero byte need 11 bytes, and a 32-bit value has no more
    // than eight hex digits.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned int>(value));
    return buffer;
}

std::string formatDecimal(double value, int decimals) {
    // With no buffer the call only counts. For 3.14159 and two decimals it returns 4, so the
    // buffer takes 5 bytes for the closing zero. A negative count reports a failure and ends in an
    // empty text.
    const int needed = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (needed <= 0) {
        return std::string();
    }
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return replaceAll(std::string(buffer.data(), static_cast<std::size_t>(needed)), ".", ",");
}

std::string decimalPoint() {
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

bool toBool(const std::string& text) {
    const std::string lower = toLower(text);
    if (lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || lower == "1") {
        return true;
    }
    if (lower == "false" || lower == "no" || lower == "nein" || lower == "0") {
        return false;
    }
    // This type derives from std::bad_cast, which the overload with a default value catches. The
    // text is not trimmed, so " true" ends here too.
    throw boost::bad_lexical_cast(typeid(std::string), typeid(bool));
}

bool toBool(const std::string& text, bool defaultValue) {
    try {
        return toBool(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

bool isTrue(const std::string& text) {
    // These words must stay in step with the true words of toBool; the difference is that an
    // unknown word gives false here instead of an exception.
    const std::string lower = toLower(text);
    return lower == "true" || lower == "yes" || lower == "ja" || lower == "ok" || lower == "1";
}

// The empty text passes, so callers that need at least one digit must test for that themselves, as
// isUnsignedNumber does.
bool isAllDigits(const std::string& text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool isUnsignedNumber(const std::string& text) {
    // The sign is dropped before the check, so "-7" passes despite the name, while a lone sign
    // leaves nothing and fails.
    const std::string rest = stripSign(text);
    return !rest.empty() && isAllDigits(rest);
}

bool isDecimalNumber(const std::string& text) {
    // Emptiness is tested before the sign is removed, so a lone "-" still passes this function.
    if (trimmed(text).empty()) {
        return false;
    }
    const std::string rest = stripSign(text);
    int commas = 0;
    for (char c : rest) {
        if (c == ',') {
            ++commas;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return commas <= 1;
}

bool hasTwoDecimals(const std::string& text) {
    const std::string trimmedText = trimmed(text);
    // The size test keeps the index from wrapping below zero. Since isDecimalNumber allows one
    // comma at most, a comma third from the end must be followed by two digits.
    return isDecimalNumber(text) && trimmedText.size() >= 3 &&
           trimmedText[trimmedText.size() - 3] == ',';
}

std::string stripSign(const std::string& text) {
    std::string rest = trimmed(text);
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        // The second trim allows blanks behind the sign: " - 7" becomes "7". One sign is removed
        // at most, so "--7" keeps a minus and fails the digit checks.
        rest = trimmed(rest.substr(1));
    }
    return rest;
}

std::string absoluteText(const std::string& text) {
    const std::string rest = stripSign(text);
    return rest.empty() ? "0" : rest;
}

std::string signedText(const std::string& text) {
    const bool negative = hasPrefix(trimmed(text), "-");
    return (negative ? "-" : "") + absoluteText(text);
}

std::string zeroPad(const std::string& text, std::size_t width) {
    const bool negative = hasPrefix(trimmed(text), "-");
    // The width does not count the sign: "-7" with width 3 gives "-007".
    return (negative ? "-" : "") + padLeft(absoluteText(text), width, '0');
}

std::string prepareDecimal(const std::string& text) {
    const std::string trimmedText = trimmed(text);
    const bool negative = hasPrefix(trimmedText, "-");
    const std::string rest = stripSign(trimmedText);
    const bool startsWithDigit = !rest.empty() && rest[0] >= '0' && rest[0] <= '9';
    return (negative ? "-" : "") + (startsWithDigit ? rest : "0" + rest);
}

std::string normalizeDecimal(const std::string& text) {
    const bool negative = hasPrefix(trimmed(text), "-");
    std::string rest = absoluteText(text);
    if (hasPrefix(rest, "0")) {
        // For "000" the search finds nothing and the erase clears the whole text, hence the zero
        // put back below. "00,50" shrinks to ",50" and becomes "0,50".
        rest.erase(0, rest.find_first_not_of('0'));
        if (rest.empty() || rest[0] == ',') {
            rest.insert(0, "0");
        }
    }
    return (negative ? "-" : "") + rest;
}

double toDouble(const std::string& text) {
    if (!isDecimalNumber(text) && !isUnsignedNumber(text)) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(double));
    }
    // " -1,5 " becomes "-1,5" and then "-1.5" where the locale uses a point.
    return boost::lexical_cast<double>(withDecimalPoint(prepareDecimal(text)));
}

double toDouble(const std::string& text, double defaultValue) {
    try {
        return toDouble(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

double toDoubleOrZero(const std::string& text) {
    if (!isDecimalNumber(text) && !isUnsignedNumber(text)) {
        return 0.0;
    }
    std::istringstream stream(withDecimalPoint(prepareDecimal(text)));
    double value = 0.0;
    // A number too large for a double also makes the extraction fail and therefore gives 0.
    if (!(stream >> value)) {
        return 0.0;
    }
    return value;
}

float toFloatInRange(const std::string& text) {
    // Text that is no number gives 0, but a number beyond the range of float makes numeric_cast
    // throw an exception derived from std::bad_cast.
    return boost::numeric_cast<float>(toDoubleOrZero(text));
}

float toFloat(const std::string& text) {
    return boost::lexical_cast<float>(withDecimalPoint(text));
}

float toFloat(const std::string& text, float defaultValue) {
    try {
        return toFloat(text);
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

std::int64_t toInt64(const std::string& text) {
    if (isUnsignedNumber(text)) {
        return std::strtoll(signedText(text).c_str(), nullptr, 10);
    }
    if (isDecimalNumber(text)) {
        // The fraction is cut off, not rounded: "-12,9" gives -12, and ",5" leaves an empty text
        // that signedText turns into "0". Rebuilding the text also matters for "- 7", which
        // strtoll would not read past the blank.
        return std::strtoll(signedText(before(text, ",")).c_str(), nullptr, 10);
    }
    return 0;
}

// strtol instead of atoi/atol: same reading, but a number beyond the range is
// clamped instead of being undefined.
int atoiText(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Where long is wider than int, strtol clamps to the range of long only, so the narrower range
    // is enforced here.
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

long atolText(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace kivo::util
