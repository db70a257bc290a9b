#pragma once
// The outcome of a streaming read: for each query the raw spans of its
// matches in the caller's buffer and, for queries with child queries, one
// group of child entries per match; or the reason of a failure.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/util/TransService.hpp>

namespace kivo::util::xml {

// Raw bytes in the caller's buffer: an element's content between its tags,
// or an attribute's value between its quotes, exactly as written.
struct XmlSpan {
    const char* data = nullptr;
    std::uint32_t length = 0;
};

// The matches of one query within one match of its parent.
struct XmlMatchEntry {
    // The query's path as written; absent when it had no match in this place.
    std::shared_ptr<const std::string> path;
    std::vector<XmlSpan> spans;
    // The path texts of child queries below this entry, shared by their entries.
    std::vector<std::shared_ptr<const std::string>> childPaths;
    // One group per match, each with one entry per child query.
    std::vector<std::vector<XmlMatchEntry>> groups;
};

class XmlQueryResult {
public:
    static constexpr std::uint32_t NO_ERROR = 0;
    static constexpr std::uint32_t ENCODING_ERROR = 1;
    static constexpr std::uint32_t PARSER_EXCEPTION = 2;
    static constexpr std::uint32_t SYNTAX_ERROR = 3;
    static constexpr std::uint32_t NO_RESULTS = 5;

    XmlQueryResult() = default;
    // A result without entries that reports an error.
    static XmlQueryResult failure(std::uint32_t errorKind, const std::string& errorText,
                                  bool encodingDeclared);
    // A result with entries.
    XmlQueryResult(std::vector<XmlMatchEntry> entries,
                   std::shared_ptr<xercesc::XMLTranscoder> transcoder,
                   std::map<std::string, std::string> namespacePrefixes, bool encodingDeclared);

    // Position of the first entry with this path, or -1.
    int indexOf(const std::string& path) const;
    bool isEmpty() const { return entries_.empty(); }

    bool hasMatch(const std::string& path) const;
    bool hasMatch(std::size_t i) const;
    std::uint32_t getMatchCount(const std::string& path) const;
    std::uint32_t getMatchCount(std::size_t i) const;
    // The first span; false, with the outputs untouched, when there is none.
    bool getRawMatch(const std::string& path, const char*& data, std::uint32_t& length) const;
    bool getRawMatch(std::size_t i, const char*& data, std::uint32_t& length) const;
    std::vector<XmlSpan> getRawMatches(const std::string& path) const;
    std::vector<XmlSpan> getRawMatches(std::size_t i) const;
    // Decoded text: entities and character references resolved. Throws
    // std::runtime_error for a span that is not well-formed content.
    std::string getText(const std::string& path) const;
    std::string getText(std::size_t i) const;
    std::vector<std::string> getTexts(const std::string& path) const;
    std::vector<std::string> getTexts(std::size_t i) const;
    // The first group as a result of its own; "No results" when there is none.
    XmlQueryResult getSubResult(const std::string& path) const;
    XmlQueryResult getSubResult(std::size_t i) const;
    std::vector<XmlQueryResult> getSubResults(const std::string& path) const;
    std::vector<XmlQueryResult> getSubResults(std::size_t i) const;
    // The same groups moved out of this result, whose entry keeps its spans
    // but no groups: a reader of a large document then holds each group once.
    std::vector<XmlQueryResult> takeSubResults(std::size_t i);
    // The entry's path; empty for an entry without one.
    std::string getPath(std::size_t i) const;

    bool hasError() const { return errorKind_ != NO_ERROR; }
    std::uint32_t getErrorKind() const { return errorKind_; }
    std::string getFehlertext() const { return errorText_; }
    bool isEncodingDeclared() const { return encodingDeclared_; }
    std::string getNamespacePrefix(const std::string& uri) const;

    // For the reader: an error result that keeps what was recorded.
    void setError(std::uint32_t errorKind, const std::string& errorText);
    const std::vector<XmlMatchEntry>& getEntries() const { return entries_; }

private:
    const XmlMatchEntry* entryAt(std::size_t i) const;
    const XmlMatchEntry* entryOf(const std::string& path) const;
    std::string decode(const XmlMatchEntry& entry, const XmlSpan& span) const;
    std::vector<std::string> textsOf(const XmlMatchEntry* entry) const;
    XmlQueryResult subResultOf(const XmlMatchEntry* entry) const;
    std::vector<XmlQueryResult> subResultsOf(const XmlMatchEntry* entry) const;

    std::vector<XmlMatchEntry> entries_;
    std::string errorText_;
    std::uint32_t errorKind_ = NO_ERROR;
    std::shared_ptr<xercesc::XMLTranscoder> transcoder_;
    std::map<std::string, std::string> namespacePrefixes_;
    bool encodingDeclared_ = false;
};

// Decodes raw content as a DOM parser reads it inside a wrapper element
// (parseFragment); label names the query in error messages. Throws
// std::runtime_error for content that is not well-formed. Plain content
// (printable ASCII, tab and line feed, no "&", "<" or ">") in an encoding
// that keeps ASCII decodes to itself without the parse.
std::string decodeFragment(const std::string& label, const char* data, std::uint32_t length,
                           xercesc::XMLTranscoder& transcoder);
// The same decoding, always through the parser of the calling thread.
std::string parseFragment(const std::string& label, const char* data, std::uint32_t length,
                          xercesc::XMLTranscoder& transcoder);

}  // namespace kivo::util::xml
