#pragma once
// Slash-separated paths in a small XPath-like notation, and their comparison
// with the path of the element or attribute a reader is at.
//
//   /Palvex[1]/DatenTeil[1]/Nutzdatenblock   element steps with positions
//   Empfaenger[1]/@id                        an attribute step
//   //Kz81                                   any depth, then Kz81

#include <cstdint>
#include <string>
#include <vector>

namespace kivo::util::xml {

struct XPathStep {
    static constexpr std::uint32_t ELEMENT = 0;
    static constexpr std::uint32_t ATTRIBUTE = 1;
    static constexpr std::uint32_t ANY_DEPTH = 2;

    std::string name;         // local element name or attribute name; empty for any depth
    std::int32_t index = -1;  // 1-based position among same-named siblings, -1 for none
    std::uint32_t kind = ELEMENT;
};

using XPath = std::vector<XPathStep>;

// Throws boost::bad_lexical_cast for a position that is not a decimal integer.
XPath parseXPath(const std::string& text);

// Results of matchXPath.
constexpr int XPATH_NO_MATCH = 0;
constexpr int XPATH_INSIDE_MATCH = 1;  // the path lies inside an element the pattern matches
constexpr int XPATH_EXACT_MATCH = 2;

int matchXPath(const XPath& pattern, const XPath& path);
// The same for a pattern and a path already known to agree on their first
// `agreed` steps, none of them an any-depth step: only the rest is compared.
int matchXPathAfter(const XPath& pattern, const XPath& path, std::size_t agreed);

std::string xpathToString(const XPath& path);

}  // namespace kivo::util::xml
