#pragma once
// Streaming path reader: reads an XML text held in memory once, front to
// back, for a tree of paths, and records where their matches lie in the
// buffer. Reading stops as soon as every path has all the matches it wants.

#include <cstdint>
#include <string>

#include "util/xml/xml_parse_context.h"
#include "util/xml/xml_query_result.h"
#include "util/xml/xpath_query.h"

namespace kivo::util::xml {

class TransformationSet;

// The buffer is not copied and must outlive the result. A non-empty stopPath
// ends the reading at the start tag of the first element that matches it; a
// non-empty encoding is forced on the parser and the declared one must match
// it. context is null for a fresh parse. Problems of the document are
// reported inside the result; only out-of-memory, a path index that is no
// number and failed text conversions throw.
XmlQueryResult queryXml(const char* buffer, std::uint32_t length, const XPathQuery& root,
                        const std::string& stopPath, XmlParseContext* context,
                        const std::string& encoding);

// The same parse, also writing a copy of the text into output in which the
// contents of the elements the set names are replaced.
XmlQueryResult queryXml(const char* buffer, std::uint32_t length, const XPathQuery& root,
                        const std::string& stopPath, XmlParseContext* context,
                        const std::string& encoding, TransformationSet& transformations,
                        std::string& output);

// The text of a syntax error at a line and column of the read text, as the
// result's error text gives it.
std::string syntaxErrorText(unsigned long long line, unsigned long long column, const std::string& message);

// The decoded text of the first match of one path; throws std::runtime_error
// when the document fails before that match.
std::string readXmlText(const char* buffer, std::uint32_t length, const std::string& path);
std::string readXmlText(const std::string& xml, const std::string& path);
// The raw content of the first match of one path.
std::string readXmlFragment(const char* buffer, std::uint32_t length, const std::string& path);
std::string readXmlFragment(const std::string& xml, const std::string& path);

}  // namespace kivo::util::xml
