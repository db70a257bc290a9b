/*
 * Produces XML text in which a start tag stays unfinished after its name, so that attributes and
 * namespace declarations can still be added. Later content goes through closeStartTag(), which
 * completes the pending tag with ">" or "/>" as startTagState_ demands. The stack openElements_
 * supplies both the names for end tags and the depth for indentation, so pushes and pops are
 * ordered around the calls that indent. Namespace variants first turn the URI into a prefixed name
 * and then share the path of the plain-name methods.
 */
#include "util/xml/xml_stream_writer.h"

#include <cstring>

#include "util/string_utils.h"

namespace kivo::util::xml {

namespace {

const char* const noCurrentElement =
    "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";

// Appends the text with the bytes of the table escaped; the text is copied
// in one piece when nothing needs escaping.
void appendEscaped(std::string& output, const char* bytes, std::size_t length, bool inAttribute) {
    const char* special = inAttribute ? "&<>\"" : "&<>";
    bool needsEscaping = false;
    for (std::size_t i = 0; i < length && !needsEscaping; ++i) {
        // strchr also finds the zero that ends the table, so a zero byte in the text has to be
        // ruled out first; otherwise it would force the slower loop for nothing.
        needsEscaping = bytes[i] != '\0' && std::strchr(special, bytes[i]) != nullptr;
    }
    if (!needsEscaping) {
        output.append(bytes, length);
        return;
    }
    for (std::size_t i = 0; i < length; ++i) {
        switch (bytes[i]) {
        case '&':
            output += "&amp;";
            break;
        case '<':
            output += "&lt;";
            break;
        case '>':
            output += "&gt;";
            break;
        case '"':
            // Attribute values are written between double quotes, so a quote would end them early;
            // in element text it is harmless. The input a"b<c becomes a&quot;b&lt;c in an
            // attribute and a"b&lt;c as text.
            output += inAttribute ? "&quot;" : "\"";
            break;
        default:
            output += bytes[i];
        }
    }
}

}  // namespace

// The output is held by reference and must outlive the writer. Text already in it stays in front,
// but does not count as written by this writer.
XmlStreamWriter::XmlStreamWriter(std::string& output, const std::string& encoding, bool indent)
    : encoding_(encoding), output_(output), indent_(indent) {}

void XmlStreamWriter::append(const std::string& text) {
    output_ += text;
    anythingWritten_ = true;
}

void XmlStreamWriter::append(const char* bytes, std::size_t length) {
    output_.append(bytes, length);
    anythingWritten_ = true;
}

void XmlStreamWriter::newLine() {
    // Before the first write nothing is added, so the document does not begin with a blank line.
    if (indent_ && anythingWritten_) {
        append("\r\n");
    }
}

void XmlStreamWriter::indentation() {
    if (indent_ && anythingWritten_ && !openElements_.empty()) {
        append(std::string(openElements_.size(), '\t'));
    }
}

// Can be called repeatedly: once the state is NO_TAG_OPEN, it appends nothing.
void XmlStreamWriter::closeStartTag() {
    if (startTagState_ == START_TAG_OPEN) {
        append(">");
    } else if (startTagState_ == EMPTY_TAG_OPEN) {
        append("/>");
    }
    startTagState_ = NO_TAG_OPEN;
}

std::string XmlStreamWriter::getPrefix(const std::string& namespaceUri) const {
    // The default namespace wins over a registered prefix. With no default set, an empty URI
    // matches here and gives an unprefixed name.
    if (namespaceUri == defaultNamespace_) {
        return std::string();
    }
    const auto found = prefixes_.find(namespaceUri);
    if (found == prefixes_.end() || found->second.empty()) {
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    }
    return found->second;
}

std::string XmlStreamWriter::qualified(const std::string& namespaceUri,
                                       const std::string& localName) const {
    // Callers resolve the name before they write anything, so an unknown namespace throws without
    // leaving half a tag in the output.
    const std::string prefix = getPrefix(namespaceUri);
    return prefix.empty() ? localName : prefix + ":" + localName;
}

void XmlStreamWriter::writeStartDocument() { writeStartDocument(encoding_, "1.0"); }

void XmlStreamWriter::writeStartDocument(const std::string& version) {
    writeStartDocument(encoding_, version);
}

void XmlStreamWriter::writeStartDocument(const std::string& encoding, const std::string& version) {
    // The declaration has the shape of a processing instruction and shares its code. The encoding
    // is only named here.
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding + "\"");
}

void XmlStreamWriter::openTag(const std::string& name) {
    // The previous tag must be closed first, or the line break and tabs would land inside it. The
    // name is not pushed here; the caller decides whether an end tag will follow.
    closeStartTag();
    newLine();
    indentation();
    append("<" + name);
    startTagState_ = START_TAG_OPEN;
}

// Declares the default namespace once, on the first tag written. The flag is set even if no
// default exists, so one set later is not declared by itself unless
// setDefaultNamespaceWritten(false) is called. With a default still to be declared, a tag must be
// open, or the attribute call throws.
void XmlStreamWriter::flushDefaultNamespace() {
    if (defaultNamespaceWritten_) {
        return;
    }
    if (!defaultNamespace_.empty()) {
        writeDefaultNamespace(defaultNamespace_);
    }
    defaultNamespaceWritten_ = true;
}

void XmlStreamWriter::writeStartElement(const std::string& name) {
    openTag(name);
    // Pushed only after openTag(), so the tag is indented by the number of its ancestors: none for
    // the root, one tab for its child.
    openElements_.push_back(name);
    flushDefaultNamespace();
    // Until a child element is completed, the end tag stays on the line of its start tag.
    endTagOnNewLine_ = false;
}

void XmlStreamWriter::writeStartElement(const std::string& namespaceUri,
                                        const std::string& localName) {
    writeStartElement(qualified(namespaceUri, localName));
}

void XmlStreamWriter::writeStartElement(const std::string& prefix, const std::string& localName,
                                        const std::string&) {
    // The URI is neither looked up nor declared. The local name is the second argument here but
    // the last one in writeEmptyElement() and writeAttribute(); as all are strings, a swapped
    // order still compiles.
    writeStartElement(prefix.empty() ? localName : prefix + ":" + localName);
}

void XmlStreamWriter::writeEmptyElement(const std::string& name) {
    openTag(name);
    flushDefaultNamespace();
    // The name is never pushed, so no writeEndElement() belongs to this element. Attributes may
    // still follow until the next content writes the "/>".
    startTagState_ = EMPTY_TAG_OPEN;
    endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeEmptyElement(const std::string& namespaceUri,
                                        const std::string& localName) {
    writeEmptyElement(qualified(namespaceUri, localName));
}

void XmlStreamWriter::writeEmptyElement(const std::string& prefix, const std::string&,
                                        const std::string& localName) {
    writeEmptyElement(prefix.empty() ? localName : prefix + ":" + localName);
}

void XmlStreamWriter::writeAttributeNamed(const std::string& name, const std::string& value) {
    // Both open states accept attributes, so empty elements can carry them too.
    if (startTagState_ == NO_TAG_OPEN) {
        throw XmlStreamWriterException(noCurrentElement);
    }
    append(" " + name + "=\"");
    appendEscaped(output_, value.data(), value.size(), true);
    append("\"");
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
    writeAttributeNamed(name, value);
}

void XmlStreamWriter::writeAttribute(const std::string& namespaceUri,
                                     const std::string& localName, const std::string& value) {
    writeAttributeNamed(qualified(namespaceUri, localName), value);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string&,
                                     const std::string& localName, const std::string& value) {
    writeAttributeNamed(prefix.empty() ? localName : prefix + ":" + localName, value);
}

void XmlStreamWriter::writeDefaultNamespace(const std::string& uri) {
    writeAttributeNamed("xmlns", uri);
}

void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& uri) {
    writeAttributeNamed("xmlns:" + prefix, uri);
}

void XmlStreamWriter::writeCharacters(const std::string& text) {
    writeCharacters(text.data(), text.size());
}

void XmlStreamWriter::writeCharacters(const char* bytes, std::size_t length) {
    closeStartTag();
    appendEscaped(output_, bytes, length, false);
    // appendEscaped() bypasses append(), so the flag has to be set here. An empty text still
    // closes a pending start tag.
    anythingWritten_ = true;
}

void XmlStreamWriter::writeTextElement(const std::string& name, const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(name);
        // An empty element is not on the stack; going on to writeEndElement() would close its
        // parent instead.
        return;
    }
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElement(const std::string& namespaceUri,
                                       const std::string& localName, const std::string& text) {
    writeTextElement(qualified(namespaceUri, localName), text);
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& name,
                                                 const std::string& text) {
    if (!text.empty()) {
        writeTextElement(name, text);
    }
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& namespaceUri,
                                                 const std::string& localName,
                                                 const std::string& text) {
    // Tested before the name is resolved, so an empty text does not throw even if the namespace is
    // unknown.
    if (!text.empty()) {
        writeTextElement(namespaceUri, localName, text);
    }
}

// For example, a]]>b is written as <![CDATA[a]]]]><![CDATA[>b]]>, which a parser reads back as the
// original text.
void XmlStreamWriter::writeCDATA(const std::string& text) {
    closeStartTag();
    // "]]>" cannot stand inside a section: end it after "]]" and let the
    // ">" begin the next one.
    append("<![CDATA[" + replaceAll(text, "]]>", "]]]]><![CDATA[>") + "]]>");
}

void XmlStreamWriter::writeComment(const std::string& text) {
    closeStartTag();
    append("<!--" + replaceAll(text, "-->", "--&gt;") + "-->");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
    closeStartTag();
    newLine();
    indentation();
    append("<?" + target + "?>");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target,
                                                 const std::string& data) {
    closeStartTag();
    newLine();
    indentation();
    // A "?>" in the data would end the instruction early. References are not expanded inside
    // instructions, so a reader gets the replaced text, not the original.
    append("<?" + target + " " + replaceAll(data, "?>", "?&gt;") + "?>");
}

void XmlStreamWriter::writeDTD(const std::string& text) {
    closeStartTag();
    append("<!DOCTYPE " + text + ">");
}

void XmlStreamWriter::writeEndElement() {
    closeStartTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException(
            "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    // Copied, because pop_back() destroys the string that back() refers to.
    const std::string name = openElements_.back();
    openElements_.pop_back();
    // The name is already popped, so the end tag gets the same indentation as its start tag. In
    // <a><b>x</b></a>, </b> follows the x directly, then sets the flag that puts </a> on a new
    // line.
    if (endTagOnNewLine_) {
        newLine();
        indentation();
    }
    append("</" + name + ">");
    endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeEndDocument() {
    closeStartTag();
    // Each pass removes one name, innermost first, so the loop ends and the empty-stack exception
    // cannot occur.
    while (!openElements_.empty()) {
        writeEndElement();
    }
}

// Leaves the stack and endTagOnNewLine_ alone: elements inside the raw text do not move the
// parent's end tag to a new line, and they must be balanced by the caller.
void XmlStreamWriter::writeRaw(const std::string& text) {
    closeStartTag();
    append(text);
}

void XmlStreamWriter::writeRaw(const char* bytes, std::size_t length) {
    closeStartTag();
    append(bytes, length);
}

// The tag stays open, so attributes can still follow. The text has to bring its own leading space
// and its own escaping.
void XmlStreamWriter::writeRawInTag(const std::string& text) { append(text); }

void XmlStreamWriter::writeRawInTag(const char* bytes, std::size_t length) {
    append(bytes, length);
}

}  // namespace kivo::util::xml
