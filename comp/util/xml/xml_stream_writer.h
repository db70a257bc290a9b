#pragma once
// Writes an XML document piece by piece by appending to a text the caller
// owns. It keeps only what it needs to close tags: the open element names,
// whether a start tag is still open, the namespace prefixes and the default
// namespace. Names are not checked and bytes are not transcoded.

#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace kivo::util::xml {

class XmlStreamWriterException : public std::runtime_error {
public:
    explicit XmlStreamWriterException(const std::string& message) : std::runtime_error(message) {}
};

class XmlStreamWriter {
public:
    // With indent on, every tag goes on a line of its own (CR LF) with one
    // TAB per open element; an element holding only text stays on one line.
    XmlStreamWriter(std::string& output, const std::string& encoding, bool indent);
    XmlStreamWriter(const XmlStreamWriter&) = delete;
    XmlStreamWriter& operator=(const XmlStreamWriter&) = delete;

    void setDefaultNamespace(const std::string& uri) { defaultNamespace_ = uri; }
    void setNamespacePrefix(const std::string& prefix, const std::string& uri) { prefixes_[uri] = prefix; }
    void setDefaultNamespaceWritten(bool written) { defaultNamespaceWritten_ = written; }

    void writeStartDocument();
    void writeStartDocument(const std::string& version);
    void writeStartDocument(const std::string& encoding, const std::string& version);

    void writeStartElement(const std::string& name);
    void writeStartElement(const std::string& namespaceUri, const std::string& localName);
    void writeStartElement(const std::string& prefix, const std::string& localName,
                           const std::string& namespaceUri);
    void writeEmptyElement(const std::string& name);
    void writeEmptyElement(const std::string& namespaceUri, const std::string& localName);
    void writeEmptyElement(const std::string& prefix, const std::string& namespaceUri,
                           const std::string& localName);

    void writeAttribute(const std::string& name, const std::string& value);
    void writeAttribute(const std::string& namespaceUri, const std::string& localName,
                        const std::string& value);
    void writeAttribute(const std::string& prefix, const std::string& namespaceUri,
                        const std::string& localName, const std::string& value);
    void writeDefaultNamespace(const std::string& uri);
    void writeNamespace(const std::string& prefix, const std::string& uri);

    void writeCharacters(const std::string& text);
    void writeCharacters(const char* bytes, std::size_t length);
    // An empty text gives an empty-element tag.
    void writeTextElement(const std::string& name, const std::string& text);
    void writeTextElement(const std::string& namespaceUri, const std::string& localName,
                          const std::string& text);
    // Nothing at all for an empty text.
    void writeTextElementIfNotEmpty(const std::string& name, const std::string& text);
    void writeTextElementIfNotEmpty(const std::string& namespaceUri, const std::string& localName,
                                    const std::string& text);
    void writeCDATA(const std::string& text);
    void writeComment(const std::string& text);
    void writeProcessingInstruction(const std::string& target);
    void writeProcessingInstruction(const std::string& target, const std::string& data);
    void writeDTD(const std::string& text);

    void writeEndElement();
    void writeEndDocument();

    // Unchanged text after closing an open tag.
    void writeRaw(const std::string& text);
    void writeRaw(const char* bytes, std::size_t length);
    // Unchanged text inside an open start tag.
    void writeRawInTag(const std::string& text);
    void writeRawInTag(const char* bytes, std::size_t length);

    void flushDefaultNamespace();

private:
    enum StartTagState { NO_TAG_OPEN = 0, EMPTY_TAG_OPEN = 1, START_TAG_OPEN = 2 };

    void append(const std::string& text);
    void append(const char* bytes, std::size_t length);
    void newLine();
    void indentation();
    void closeStartTag();
    std::string getPrefix(const std::string& namespaceUri) const;
    std::string qualified(const std::string& namespaceUri, const std::string& localName) const;
    void openTag(const std::string& name);
    void writeAttributeNamed(const std::string& name, const std::string& value);

    std::string encoding_;
    std::string& output_;
    std::deque<std::string> openElements_;
    std::map<std::string, std::string> prefixes_;
    std::string defaultNamespace_;
    bool defaultNamespaceWritten_ = false;
    StartTagState startTagState_ = NO_TAG_OPEN;
    bool indent_;
    bool anythingWritten_ = false;
    bool endTagOnNewLine_ = false;
};

}  // namespace kivo::util::xml
