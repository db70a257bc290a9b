#pragma once
// Conversions between values and their German texts: decimal comma, yes/no
// words in English and German, whole numbers with sign and whitespace.

#include <cstdint>
#include <string>

namespace kivo::util {

std::string toString(short value);
std::string toString(int value);
std::string toString(long value);
std::string toString(long long value);
std::string toString(unsigned short value);
std::string toString(unsigned int value);
std::string toString(unsigned long value);
std::string toString(unsigned long long value);
std::string toString(double value);  // decimal comma: 1.5 gives "1,5"
std::string toString(bool value);    // "true" or "false"

// "0x" and eight upper-case hexadecimal digits.
std::string toHexString(std::uint32_t value);
// printf "%.*f", then the point replaced by a comma.
std::string formatDecimal(double value, int decimals);
// The decimal point of the standard streams' default locale, as a one-byte text.
std::string decimalPoint();

// Throws boost::bad_lexical_cast for anything but the known yes/no words.
bool toBool(const std::string& text);
bool toBool(const std::string& text, bool defaultValue);
bool isTrue(const std::string& text);

bool isAllDigits(const std::string& text);
bool isUnsignedNumber(const std::string& text);
bool isDecimalNumber(const std::string& text);
bool hasTwoDecimals(const std::string& text);

std::string stripSign(const std::string& text);
std::string absoluteText(const std::string& text);
std::string signedText(const std::string& text);
std::string zeroPad(const std::string& text, std::size_t width);
std::string prepareDecimal(const std::string& text);
std::string normalizeDecimal(const std::string& text);

// Throw an exception derived from std::bad_cast for texts that are no number.
double toDouble(const std::string& text);
double toDouble(const std::string& text, double defaultValue);
double toDoubleOrZero(const std::string& text);
float toFloatInRange(const std::string& text);
float toFloat(const std::string& text);
float toFloat(const std::string& text, float defaultValue);
std::int64_t toInt64(const std::string& text);
int atoiText(const std::string& text);
long atolText(const std::string& text);

}  // namespace kivo::util
