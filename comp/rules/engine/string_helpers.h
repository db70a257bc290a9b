#pragma once
// Text helpers of the rule runtime on 8-bit texts: splitting identifier texts
// and lists, replacing, joining, trimming and the blank and null tests.

#include <string>
#include <vector>

namespace palvexrules_21_0 {

// Appends the parts between the separators, empty parts included; there is
// always one part more than there are separators. The vector is not cleared.
void splitAtChar(const std::string& text, char trenner, std::vector<std::string>& teile);
// The same, returning the parts.
std::vector<std::string> splitAtChar(const std::string& text, char trenner);

// Occurrences do not overlap and a replacement is never searched again; an
// empty search text changes nothing.
std::string replaceAll(std::string text, const std::string& suche, const std::string& ersatz);
std::string replaceChar(std::string text, char zeichen, char ersatz);

std::string joinStrings(const std::vector<std::string>& teile, const std::string& trenner);
std::string joinStrings(const std::vector<std::string>& teile, char trenner);

// Without trailing characters of the set; a text made only of set characters stays unchanged.
std::string trimRight(const std::string& text, const std::string& zeichen);
// Without leading characters of the set; a text made only of set characters becomes empty.
std::string trimLeft(const std::string& text, const std::string& zeichen);
std::string trim(const std::string& text, const std::string& zeichen);

// Empty after trimming blanks, then tabs, then line feeds, then carriage returns.
bool isBlank(const std::string& text);
// Empty or exactly "null".
bool isNullText(const std::string& text);

bool startsWith(const std::string& text, std::string praefix);
bool endsWith(const std::string& text, std::string suffix);
// For non-empty texts; an empty text gives false.
bool startsWithBlankOrTab(const std::string& text);
bool endsWithBlankOrTab(const std::string& text);

int countChar(const std::string& text, char zeichen);
// strtol in base 10: no digits gives 0, values beyond the range give its limits.
long toLong(const std::string& text);
bool containsText(const std::string& text, const char* gesucht);
// Umlauts and sharp s spelt out, letters and digits kept, everything else "_".
std::string transliterateUmlauts(const std::string& text);

}  // namespace palvexrules_21_0
