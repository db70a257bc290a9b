/*
 * Answers questions about the matches of an XML query and decodes their raw bytes on demand. The
 * accessors find an entry by path or index and then use its spans, or its groups, which become
 * results of their own. Text access runs through decode to decodeFragment, which returns plain
 * ASCII as it stands and gives the rest to parseFragment. There the bytes are wrapped in an
 * element, parsed by the thread's DOM parser and converted back to the transcoder's encoding.
 * Decoded texts are not kept, so the bytes behind the spans must outlive the last text call.
 */
#include "util/xml/xml_query_result.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TranscodingException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/text_conversions.h"
#include "util/xml/str_x.h"
#include "util/xml/x_str.h"
#include "util/xml/xml_plattform.h"

namespace kivo::util::xml {

namespace {

// The parser that decodes matched contents: one per thread, so that threads
// decode at the same time without sharing it. It holds its own reference on
// the parser platform, so it goes before the platform when the thread ends.
// Its default error handler throws on fatal errors.
class DecodingParser {
public:
    static xercesc::XercesDOMParser& ofThisThread() {
        // Built at the thread's first parse and then reused, which saves setting up a parser for
        // each value.
        thread_local DecodingParser own;
        return *own.parser_;
    }

private:
    DecodingParser() {
        StrX::getTranscoder();  // initialises the platform first
        initialisierePlattform();
        // Built here and not in an initialiser list, because the parser and fgMemoryManager need
        // the initialised platform.
        parser_ = std::make_unique<xercesc::XercesDOMParser>(nullptr, xercesc::XMLPlatformUtils::fgMemoryManager,
                                                             nullptr);
        // The content sits inside an element and so cannot bring a document type declaration:
        // there is nothing to validate against.
        parser_->setValidationScheme(xercesc::XercesDOMParser::Val_Never);
        parser_->setSkipDTDValidation(true);
        // The parser does not own the handler. parseFragment relies on it to learn of malformed
        // content as a SAXParseException.
        parser_->setErrorHandler(&throwingErrors_);
    }
    ~DecodingParser() {
        // The order matters: the parser's memory comes from the platform's memory manager, so the
        // parser must be gone before this thread gives back its reference.
        parser_.reset();
        beendePlattform();
    }

    // Declared before parser_, so it is destroyed after the parser that points to it.
    xercesc::HandlerBase throwingErrors_;
    std::unique_ptr<xercesc::XercesDOMParser> parser_;
};

// Releases the parsed documents whichever way the decoding ends. A failure
// to release them leaves them to the parser's next reset; it cannot escape
// the destructor, which may run while an exception is on its way.
class DocumentPoolRelease {
public:
    explicit DocumentPoolRelease(xercesc::XercesDOMParser& parser) : parser_(parser) {}
    ~DocumentPoolRelease() {
        try {
            parser_.resetDocumentPool();
        } catch (...) {
        }
    }
    DocumentPoolRelease(const DocumentPoolRelease&) = delete;
    DocumentPoolRelease& operator=(const DocumentPoolRelease&) = delete;

private:
    xercesc::XercesDOMParser& parser_;
};

// Encodings in which every byte below 0x80 stands for its ASCII character.
bool isAsciiCompatible(const xercesc::XMLTranscoder& transcoder) {
    static const char* const names[] = {"ISO-8859-15", "ISO8859-15", "ISO-8859-1", "ISO8859-1", "UTF-8",
                                        "US-ASCII",    "ASCII"};
    const XMLCh* const encoding = transcoder.getEncodingName();
    for (const char* name : names) {
        std::size_t i = 0;
        // Letters match in either case. The list is written in capitals, so it is enough to try
        // the small form on the encoding's side: "utf-8" matches "UTF-8".
        while (name[i] != 0 && encoding[i] != 0 &&
               (encoding[i] == static_cast<XMLCh>(name[i]) ||
                (name[i] >= 'A' && name[i] <= 'Z' && encoding[i] == static_cast<XMLCh>(name[i] - 'A' + 'a')))) {
            ++i;
        }
        // Both names must end together. "ISO-8859-1" against the encoding "ISO-8859-15" stops at
        // the final 5, where just the listed name has ended, and is no match.
        if (name[i] == 0 && encoding[i] == 0) {
            return true;
        }
    }
    // An encoding missing from the list loses nothing but the shortcut; its contents go through
    // the parse.
    return false;
}

// Content that the parse would hand back unchanged: printable ASCII, tab and
// line feed, without markup or references. A carriage return is normalised
// by the parse, and a byte outside ASCII goes through the transcoder.
bool decodesToItself(const char* data, std::uint32_t length) {
    for (std::uint32_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        // The '>' is excluded although it is often harmless: the sequence "]]>" is an error in
        // element content, and the parse has to report it.
        const bool plain = (c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>') || c == '\t' || c == '\n';
        if (!plain) {
            return false;
        }
    }
    return true;
}

// The text in the transcoder's encoding, up to its first zero byte, as
// Xerces' TranscodeToStr gives it; converted piece by piece straight into the
// result, so that a large text is not also held in a buffer of twice its
// length and copied from there.
std::string inEncoding(const XMLCh* text, xercesc::XMLTranscoder& transcoder) {
    if (text == nullptr || *text == 0) {
        return std::string();
    }
    const XMLSize_t length = xercesc::XMLString::stringLen(text);
    std::string result;
    // Exact for an encoding with one byte per character; in UTF-8 the result may grow beyond it.
    result.reserve(length);
    XMLByte piece[16384];
    for (XMLSize_t done = 0; done < length;) {
        XMLSize_t read = 0;
        // One call writes at most one piece. In a single-byte encoding a text of 40000 units takes
        // at least three rounds, for example 16384, 16384 and 7232.
        const XMLSize_t written = transcoder.transcodeTo(text + done, length - done, piece, sizeof piece, read,
                                                        xercesc::XMLTranscoder::UnRep_Throw);
        // Without progress the loop would not end. The exception is caught in parseFragment like
        // other conversion errors.
        if (read == 0) {
            ThrowXML(xercesc::TranscodingException, xercesc::XMLExcepts::Trans_BadSrcSeq);
        }
        result.append(reinterpret_cast<const char*>(piece), written);
        // Advances by the units read, not by the bytes written; the two differ when a character
        // takes several bytes.
        done += read;
    }
    const std::size_t zero = result.find('\0');
    if (zero != std::string::npos) {
        result.resize(zero);
    }
    return result;
}

// The content inside a wrapper element "<r>...</r>", read in place: a parse
// of a large value holds no wrapped copy of it.
class WrappedContentStream : public xercesc::BinInputStream {
public:
    WrappedContentStream(const char* data, std::uint32_t length)
        : parts_{{"<r>", 3}, {data, length}, {"</r>", 4}} {}

    XMLFilePos curPos() const override { return position_; }

    // Fills the buffer across the borders of the parts. With the content "ab" and room for 4
    // bytes, the first call gives the opening tag and "a", the second "b" and three bytes of the
    // closing tag, the third the last byte, and the next one 0, which means the end of the stream.
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
        XMLSize_t filled = 0;
        while (filled < maxToRead && part_ < 3) {
            const Part& part = parts_[part_];
            const XMLSize_t count = std::min<XMLSize_t>(maxToRead - filled, part.length - inPart_);
            std::memcpy(toFill + filled, part.data + inPart_, count);
            filled += count;
            inPart_ += count;
            // Also true at once for an empty part, which is stepped over without copying.
            if (inPart_ == part.length) {
                ++part_;
                inPart_ = 0;
            }
        }
        // Counts the wrapper's bytes too, as the parser sees them as part of the document.
        position_ += filled;
        return filled;
    }

    const XMLCh* getContentType() const override { return nullptr; }

private:
    struct Part {
        const char* data;
        XMLSize_t length;
    };
    Part parts_[3];
    std::size_t part_ = 0;
    XMLSize_t inPart_ = 0;
    XMLFilePos position_ = 0;
};

class WrappedContentSource : public xercesc::InputSource {
public:
    // Keeps the pointer without copying, so the content must stay valid until the parse is over.
    // "doc" is merely the system id of the source.
    WrappedContentSource(const char* data, std::uint32_t length) : InputSource("doc"), data_(data), length_(length) {}
    // The caller, here the parser, takes ownership of the stream and deletes it.
    xercesc::BinInputStream* makeStream() const override { return new WrappedContentStream(data_, length_); }

private:
    const char* data_;
    std::uint32_t length_;
};

// Parser messages quote bytes of the content and are converted lossily, so
// that the decoding error itself is what the caller gets.
std::string decodingError(const std::string& label) {
    return "Fehler beim Aufl\xF6" "sen der XML-Daten von \"" + label + "\"";
}

}  // namespace

std::string decodeFragment(const std::string& label, const char* data, std::uint32_t length,
                           xercesc::XMLTranscoder& transcoder) {
    // Both conditions are needed: in an encoding such as UTF-16 the same bytes would stand for
    // other characters.
    if (decodesToItself(data, length) && isAsciiCompatible(transcoder)) {
        return std::string(data, length);
    }
    return parseFragment(label, data, length, transcoder);
}

std::string parseFragment(const std::string& label, const char* data, std::uint32_t length,
                          xercesc::XMLTranscoder& transcoder) {
    // An empty wrapper has no child and would give an empty text as well, so the parser is not
    // needed.
    if (length == 0) {
        return std::string();
    }
    xercesc::XercesDOMParser& parser = DecodingParser::ofThisThread();
    try {
        parser.reset();
        // Set up before the parse, so the documents are also released when it throws. On success
        // the returned string is complete before the release runs.
        DocumentPoolRelease release(parser);
        WrappedContentSource source(data, length);
        // The wrapped text has no XML declaration, so the parser must be told the encoding; by the
        // XML rules it would otherwise assume UTF-8.
        source.setEncoding(transcoder.getEncodingName());
        parser.parse(source);
        const xercesc::DOMDocument* document = parser.getDocument();
        const xercesc::DOMNode* wrapper = document == nullptr ? nullptr : document->getFirstChild();
        const xercesc::DOMNode* first = wrapper == nullptr ? nullptr : wrapper->getFirstChild();
        // The value of the first child is the result. "A&amp;B" is a single text node and gives
        // "A&B"; content that begins with an element gives an empty text, since an element has no
        // node value in the DOM.
        return first == nullptr ? std::string() : inEncoding(first->getNodeValue(), transcoder);
    } catch (const xercesc::OutOfMemoryException&) {
        // Xerces does not derive this exception from XMLException, so it needs its own handler;
        // callers see the standard type.
        throw std::bad_alloc();
    } catch (const xercesc::SAXParseException& error) {
        // The position refers to the wrapped text: in the first line the column is 3 higher than
        // in the content itself, because of the opening tag.
        throw std::runtime_error(decodingError(label) + " bei Zeile " +
                                 toString(static_cast<unsigned long long>(error.getLineNumber())) +
                                 " Spalte " +
                                 toString(static_cast<unsigned long long>(error.getColumnNumber())) +
                                 ". Nachricht: \"" + transcodeToString(error.getMessage(), true) + "\"");
    } catch (const xercesc::XMLException& error) {
        // Also reached when the parse succeeds but the text does not fit the encoding, such as
        // &#x4E2D; with an ISO-8859-15 transcoder.
        throw std::runtime_error(decodingError(label) + " (XMLException). Code: " +
                                 toString(static_cast<int>(error.getCode())) + " Nachricht: \"" +
                                 transcodeToString(error.getMessage(), true) + "\"");
    } catch (const xercesc::DOMException& error) {
        throw std::runtime_error(decodingError(label) + " (DOMException). Code: " +
                                 toString(static_cast<int>(error.code)) + " Nachricht: \"" +
                                 transcodeToString(error.getMessage(), true) + "\"");
    }
}

// The result has no entries and no transcoder, so the lookups on it answer as for an unknown path.
XmlQueryResult XmlQueryResult::failure(std::uint32_t errorKind, const std::string& errorText,
                                       bool encodingDeclared) {
    XmlQueryResult result;
    result.errorKind_ = errorKind;
    result.errorText_ = errorText;
    result.encodingDeclared_ = encodingDeclared;
    return result;
}

// Takes its arguments by value and moves them in, so takeSubResults can hand over a group without
// a copy while subResultsOf passes copies.
XmlQueryResult::XmlQueryResult(std::vector<XmlMatchEntry> entries,
                               std::shared_ptr<xercesc::XMLTranscoder> transcoder,
                               std::map<std::string, std::string> namespacePrefixes,
                               bool encodingDeclared)
    : entries_(std::move(entries)),
      transcoder_(std::move(transcoder)),
      namespacePrefixes_(std::move(namespacePrefixes)),
      encodingDeclared_(encodingDeclared) {}

// Entries already collected stay in place and can still be read.
void XmlQueryResult::setError(std::uint32_t errorKind, const std::string& errorText) {
    errorKind_ = errorKind;
    errorText_ = errorText;
}

// Searches from the front, so of two entries with the same path the first one answers and the
// second is reached by its index. An entry without a path is skipped.
int XmlQueryResult::indexOf(const std::string& path) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].path && *entries_[i].path == path) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives null for an index past the end, which the index accessors turn into an empty answer. The
// pointer is valid as long as entries_ is not changed.
const XmlMatchEntry* XmlQueryResult::entryAt(std::size_t i) const {
    return i < entries_.size() ? &entries_[i] : nullptr;
}

const XmlMatchEntry* XmlQueryResult::entryOf(const std::string& path) const {
    const int i = indexOf(path);
    return i < 0 ? nullptr : &entries_[static_cast<std::size_t>(i)];
}

bool XmlQueryResult::hasMatch(const std::string& path) const { return getMatchCount(path) > 0; }

bool XmlQueryResult::hasMatch(std::size_t i) const { return getMatchCount(i) > 0; }

std::uint32_t XmlQueryResult::getMatchCount(const std::string& path) const {
    const XmlMatchEntry* entry = entryOf(path);
    // Zero stands for an unknown path as well as for a known path without matches.
    return entry == nullptr ? 0 : static_cast<std::uint32_t>(entry->spans.size());
}

std::uint32_t XmlQueryResult::getMatchCount(std::size_t i) const {
    const XmlMatchEntry* entry = entryAt(i);
    return entry == nullptr ? 0 : static_cast<std::uint32_t>(entry->spans.size());
}

namespace {

// Shared by both forms of getRawMatch. When it returns false, data and length keep the values the
// caller gave them.
bool firstSpan(const XmlMatchEntry* entry, const char*& data, std::uint32_t& length) {
    if (entry == nullptr || entry->spans.empty()) {
        return false;
    }
    data = entry->spans.front().data;
    length = entry->spans.front().length;
    return true;
}

}  // namespace

bool XmlQueryResult::getRawMatch(const std::string& path, const char*& data,
                                 std::uint32_t& length) const {
    // Hands out the bytes as they stand in the XML text, with references such as &amp; still
    // unresolved and without a terminating zero to rely on.
    return firstSpan(entryOf(path), data, length);
}

bool XmlQueryResult::getRawMatch(std::size_t i, const char*& data, std::uint32_t& length) const {
    return firstSpan(entryAt(i), data, length);
}

std::vector<XmlSpan> XmlQueryResult::getRawMatches(const std::string& path) const {
    const XmlMatchEntry* entry = entryOf(path);
    // Copies the list of spans but not the bytes they point to.
    return entry == nullptr ? std::vector<XmlSpan>() : entry->spans;
}

std::vector<XmlSpan> XmlQueryResult::getRawMatches(std::size_t i) const {
    const XmlMatchEntry* entry = entryAt(i);
    return entry == nullptr ? std::vector<XmlSpan>() : entry->spans;
}

std::string XmlQueryResult::decode(const XmlMatchEntry& entry, const XmlSpan& span) const {
    // A result that lost its transcoder (an error result) decodes in the
    // system's own encoding rather than failing.
    xercesc::XMLTranscoder* transcoder =
        transcoder_ ? transcoder_.get() : StrX::getTranscoder();
    // The path serves as the label in error messages; without a path the label is empty.
    return decodeFragment(entry.path ? *entry.path : std::string(), span.data, span.length,
                          *transcoder);
}

std::string XmlQueryResult::getText(const std::string& path) const {
    const XmlMatchEntry* entry = entryOf(path);
    // Decodes the first match alone. An empty string may mean no match or an empty element;
    // hasMatch tells the two apart.
    return entry == nullptr || entry->spans.empty() ? std::string()
                                                    : decode(*entry, entry->spans.front());
}

std::string XmlQueryResult::getText(std::size_t i) const {
    const XmlMatchEntry* entry = entryAt(i);
    return entry == nullptr || entry->spans.empty() ? std::string()
                                                    : decode(*entry, entry->spans.front());
}

// Gives one text per span in the order of the spans, empty ones included, so positions agree with
// getRawMatches. If one span cannot be decoded, the exception ends the whole call and no texts are
// returned.
std::vector<std::string> XmlQueryResult::textsOf(const XmlMatchEntry* entry) const {
    std::vector<std::string> texts;
    if (entry != nullptr) {
        for (const XmlSpan& span : entry->spans) {
            texts.push_back(decode(*entry, span));
        }
    }
    return texts;
}

std::vector<std::string> XmlQueryResult::getTexts(const std::string& path) const {
    return textsOf(entryOf(path));
}

std::vector<std::string> XmlQueryResult::getTexts(std::size_t i) const {
    return textsOf(entryAt(i));
}

// Copies the first group into a result of its own. A missing entry and an entry without groups
// both become a NO_RESULTS failure, so the caller can ask for the error instead of handling null.
XmlQueryResult XmlQueryResult::subResultOf(const XmlMatchEntry* entry) const {
    if (entry == nullptr || entry->groups.empty()) {
        return failure(NO_RESULTS, "No results", encodingDeclared_);
    }
    // The namespace prefixes are not passed on: getNamespacePrefix on a sub-result gives an empty
    // string.
    return XmlQueryResult(entry->groups.front(), transcoder_, {}, encodingDeclared_);
}

// Unlike subResultOf, a missing entry or one without groups gives an empty list and no failure
// result.
std::vector<XmlQueryResult> XmlQueryResult::subResultsOf(const XmlMatchEntry* entry) const {
    std::vector<XmlQueryResult> results;
    if (entry != nullptr) {
        for (const std::vector<XmlMatchEntry>& group : entry->groups) {
            // The map type is written out because emplace_back cannot deduce a type from empty
            // braces.
            results.emplace_back(group, transcoder_, std::map<std::string, std::string>(),
                                 encodingDeclared_);
        }
    }
    return results;
}

// Moves the groups out instead of copying them, which matters for large results. Afterwards the
// entry keeps its path and spans but has no groups: a second call gives an empty list, and
// getSubResult reports NO_RESULTS.
std::vector<XmlQueryResult> XmlQueryResult::takeSubResults(std::size_t i) {
    std::vector<XmlQueryResult> results;
    if (i < entries_.size()) {
        std::vector<std::vector<XmlMatchEntry>> groups = std::move(entries_[i].groups);
        entries_[i].groups.clear();
        results.reserve(groups.size());
        for (std::vector<XmlMatchEntry>& group : groups) {
            results.emplace_back(std::move(group), transcoder_, std::map<std::string, std::string>(),
                                 encodingDeclared_);
        }
    }
    return results;
}

XmlQueryResult XmlQueryResult::getSubResult(const std::string& path) const {
    return subResultOf(entryOf(path));
}

XmlQueryResult XmlQueryResult::getSubResult(std::size_t i) const {
    return subResultOf(entryAt(i));
}

std::vector<XmlQueryResult> XmlQueryResult::getSubResults(const std::string& path) const {
    return subResultsOf(entryOf(path));
}

std::vector<XmlQueryResult> XmlQueryResult::getSubResults(std::size_t i) const {
    return subResultsOf(entryAt(i));
}

std::string XmlQueryResult::getPath(std::size_t i) const {
    const XmlMatchEntry* entry = entryAt(i);
    // An index past the end and an entry without a path both give an empty string.
    return entry == nullptr || !entry->path ? std::string() : *entry->path;
}

std::string XmlQueryResult::getNamespacePrefix(const std::string& uri) const {
    const auto found = namespacePrefixes_.find(uri);
    // An unknown URI gives an empty string, the same answer as a URI stored with an empty prefix.
    return found == namespacePrefixes_.end() ? std::string() : found->second;
}

}  // namespace kivo::util::xml
