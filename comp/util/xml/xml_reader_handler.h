#pragma once
// The working state of one streaming read (used by queryXml only): the match
// tree built from the query, the stop path, and the copy with replaced
// contents when one is written.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/transformation_set.h"
#include "util/xml/xml_parse_context.h"
#include "util/xml/xml_query_result.h"
#include "util/xml/xpath_query.h"
#include "util/xml/xpath_step.h"

namespace kivo::util::xml {

// One query of the tree with its absolute steps. Entries are addressed by the
// (group, position) pairs that lead to them from the root entry, because the
// vectors that hold them grow while the document is read.
struct XmlMatchNode {
    XPath steps;
    bool hasAnyDepthStep = false;
    std::string path;
    std::uint32_t maxMatches = XPathQuery::UNLIMITED;
    std::vector<std::unique_ptr<XmlMatchNode>> children;
    XmlMatchNode* parent = nullptr;
    std::size_t position = 0;  // among the parent's children
    bool hasCurrentEntry = false;
    std::vector<std::pair<std::size_t, std::size_t>> currentEntry;
};

class XmlReaderHandler : public xercesc::DefaultHandler {
public:
    // Elements nested deeper than this end the parse as a syntax error: no
    // submission comes near it, and the parser's own cost per element grows
    // with the depth.
    static const std::size_t MAX_DEPTH = 1000;

    // Parses every path of the query, the stop path and the replacement paths.
    XmlReaderHandler(const char* buffer, std::uint32_t length, const XPathQuery& root,
                     const std::string& stopPath, XmlParseContext& context,
                     TransformationSet* transformations, std::string* output);

    void setReader(const xercesc::SAX2XMLReader* reader) { reader_ = reader; }
    void setOffsetBefore(std::uint32_t offset) { offsetBefore_ = offset < length_ ? offset : length_; }
    bool isDone() const { return done_; }

    void startElement(const XMLCh* const uri, const XMLCh* const localname,
                      const XMLCh* const qname, const xercesc::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname,
                    const XMLCh* const qname) override;
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override;
    void setDocumentLocator(const xercesc::Locator* const locator) override { locator_ = locator; }
    // A document type's declarations could expand a few bytes into any
    // amount of text; none is read. Ends the parse as a syntax error.
    void startDTD(const XMLCh* const name, const XMLCh* const publicId,
                  const XMLCh* const systemId) override;

    void fatalError(const xercesc::SAXParseException& error) override;
    void error(const xercesc::SAXParseException&) override {}
    void warning(const xercesc::SAXParseException&) override {}

    // Appends the rest of the source to the copy being written.
    void finishCopy();
    bool hasRecordedGroup() const { return !rootEntry_.groups.empty(); }
    std::vector<XmlMatchEntry> takeEntries();
    const std::map<std::string, std::string>& getNamespacePrefixes() const { return namespaces_; }

private:
    struct RawAttribute {
        std::string name;
        std::uint32_t valueStart;
        std::uint32_t valueLength;
    };

    std::unique_ptr<XmlMatchNode> buildNode(const XPathQuery& query, XmlMatchNode* parent,
                                            std::size_t position);
    void collectPatterns(const XmlMatchNode& node);
    bool anyPatternBelowCurrentPath() const;
    [[noreturn]] void failParse(const std::string& message) const;
    std::uint32_t sourceOffset() const;
    std::vector<RawAttribute> scanStartTag() const;
    void recordAttributes(const xercesc::Attributes& attrs);

    // agreed: the leading steps of the current path known to match the node's.
    bool record(XmlMatchNode& node, std::uint32_t start, std::uint32_t length, std::size_t agreed = 0);
    void attach(XmlMatchNode& node);
    void detachBelow(XmlMatchNode& node);
    XmlMatchEntry& entryAt(const std::vector<std::pair<std::size_t, std::size_t>>& address);
    bool isComplete(const XmlMatchNode& node);

    void replaceAtStart();
    void replaceAtEnd(const std::string& qualifiedName);
    void copySourceUpTo(std::uint32_t offset);

    const char* buffer_;
    std::uint32_t length_;
    XmlParseContext& context_;
    const xercesc::SAX2XMLReader* reader_ = nullptr;
    const xercesc::Locator* locator_ = nullptr;
    std::uint32_t offsetBefore_ = 0;

    XmlMatchEntry rootEntry_;
    std::unique_ptr<XmlMatchNode> root_;
    XPath stopPath_;
    bool done_ = false;
    bool stopWhenComplete_ = true;
    std::map<std::string, std::string> namespaces_;

    TransformationSet* transformations_;
    std::string* output_;
    std::vector<XPath> replacementPaths_;
    std::uint32_t copiedUpTo_ = 0;

    // Every path that a match, the stop or a replacement can take. Below an
    // element that none of them reaches into, the elements are only counted:
    // 0 outside such content, 1 + the open elements inside it.
    std::vector<const XPath*> patterns_;
    bool anyDepthPattern_ = false;
    std::size_t unreachedDepth_ = 0;
};

}  // namespace kivo::util::xml
