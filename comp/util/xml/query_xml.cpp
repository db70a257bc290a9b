#include "util/xml/query_xml.h"

#include <limits>
#include <new>
#include <stdexcept>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/text_conversions.h"
#include "util/xml/str_x.h"
#include "util/xml/transformation_set.h"
#include "util/xml/x_str.h"
#include "util/xml/xml_encoding_handler.h"
#include "util/xml/xml_plattform.h"
#include "util/xml/xml_reader_handler.h"

namespace kivo::util::xml {

XmlParseContext::~XmlParseContext() {
    if (reader && started && moreToParse) {
        try {
            reader->parseReset(scanToken);
        } catch (...) {
            // Nothing to report while the reader goes away.
        }
    }
}

namespace {

std::unique_ptr<xercesc::SAX2XMLReader> createReader() {
    using xercesc::XMLUni;
    std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgXercesLoadSchema, false);
    // The reader reads the caller's buffer and nothing else: no external DTD
    // and no external entity is fetched from files or the network.
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // No entity can be declared either: the handler refuses a document type.
    return reader;
}

// The reader of the calling thread for parses that bring no context of their
// own: made on the thread's first such parse and lent to one call at a time.
// A call made while it is lent (a replacement that reads XML itself) makes a
// reader of its own.
class ThreadReader {
public:
    static ThreadReader& ofThisThread() {
        thread_local ThreadReader own;
        return own;
    }
    ~ThreadReader() {
        if (reader_) {
            reader_.reset();
            beendePlattform();
        }
    }

    // Lends the reader to the context, making it first when there is none.
    void lendTo(XmlParseContext& context) {
        if (lent_) {
            return;
        }
        if (!reader_) {
            // The reader holds its own reference on the platform, so that it
            // goes before the platform when the thread ends.
            initialisierePlattform();
            try {
                reader_ = createReader();
            } catch (...) {
                beendePlattform();
                throw;
            }
        }
        context.reader = std::move(reader_);
        lent_ = true;
        borrower_ = &context;
    }

    // Takes the reader back from a parse that ended cleanly, reset for the
    // next one. After a failure the reader goes with the context and the
    // next parse makes a new one, so that nothing of a broken parse stays.
    void takeBack(XmlParseContext& context, bool endedCleanly) {
        if (!lent_ || borrower_ != &context) {
            return;
        }
        lent_ = false;
        borrower_ = nullptr;
        if (!endedCleanly || !context.reader) {
            return;
        }
        if (context.started && context.moreToParse) {
            try {
                context.reader->parseReset(context.scanToken);
            } catch (...) {
                return;
            }
            context.moreToParse = false;
        }
        reader_ = std::move(context.reader);
    }

private:
    ThreadReader() = default;

    std::unique_ptr<xercesc::SAX2XMLReader> reader_;
    bool lent_ = false;
    const XmlParseContext* borrower_ = nullptr;
};

// Lends the thread's reader to a call without a context of its own, and
// gives it back when the call ends.
class ReaderLoan {
public:
    ReaderLoan(ThreadReader& lender, XmlParseContext& context) : lender_(lender), context_(context) {}
    ~ReaderLoan() { lender_.takeBack(context_, endedCleanly_); }
    // Making the reader may fail as making one for the call would.
    void lend() { lender_.lendTo(context_); }
    void endedCleanly() { endedCleanly_ = true; }
    ReaderLoan(const ReaderLoan&) = delete;
    ReaderLoan& operator=(const ReaderLoan&) = delete;

private:
    ThreadReader& lender_;
    XmlParseContext& context_;
    bool endedCleanly_ = false;
};

// Takes the handlers of one call off the reader whichever way the call ends,
// so that a context kept by the caller never points at them.
class HandlerRegistration {
public:
    HandlerRegistration(xercesc::SAX2XMLReader& reader, XmlReaderHandler& handler,
                        XmlEncodingHandler& encodingHandler)
        : reader_(reader), encodingHandler_(encodingHandler) {
        reader_.setContentHandler(&handler);
        reader_.setErrorHandler(&handler);
        reader_.setLexicalHandler(&handler);  // only to refuse a document type
        reader_.installAdvDocHandler(&encodingHandler_);
    }
    ~HandlerRegistration() {
        reader_.removeAdvDocHandler(&encodingHandler_);
        reader_.setContentHandler(nullptr);
        reader_.setErrorHandler(nullptr);
        reader_.setLexicalHandler(nullptr);
    }
    HandlerRegistration(const HandlerRegistration&) = delete;
    HandlerRegistration& operator=(const HandlerRegistration&) = delete;

private:
    xercesc::SAX2XMLReader& reader_;
    XmlEncodingHandler& encodingHandler_;
};

std::shared_ptr<xercesc::XMLTranscoder> transcoderFor(const std::string& encodingName) {
    xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
    const XStr name(encodingName);
    xercesc::XMLTranscoder* transcoder = xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
        name.unicodeForm(), code, 128);
    if (code != xercesc::XMLTransService::Ok || transcoder == nullptr) {
        delete transcoder;
        return nullptr;
    }
    return std::shared_ptr<xercesc::XMLTranscoder>(transcoder);
}

// The result of a parse that reached its end, or its early end.
XmlQueryResult resultOf(XmlReaderHandler& handler, const XmlParseContext& context,
                        const XmlEncodingHandler& encodingHandler) {
    std::shared_ptr<xercesc::XMLTranscoder> transcoder = transcoderFor(context.encodingName);
    XmlQueryResult result(handler.takeEntries(), transcoder, handler.getNamespacePrefixes(),
                          encodingHandler.isEncodingDeclared());
    if (!transcoder) {
        result.setError(XmlQueryResult::ENCODING_ERROR, "Konnte Transcoder f\xFC" "r \"" +
                                                            context.encodingName +
                                                            "\" nicht initialisieren");
    }
    return result;
}

// Parser messages quote bytes of the document, which need not be
// representable; they are converted lossily so that a broken document is
// always reported inside the result.
template <typename ParserError>
std::string parserMessage(const ParserError& error) {
    return transcodeToString(error.getMessage(), true);
}

std::string parserExceptionText(const xercesc::XMLException& error) {
    return "Fehler beim Einlesen der XML-Daten. Code: " +
           toString(static_cast<int>(error.getCode())) + " Nachricht: \"" + parserMessage(error) +
           "\"";
}

std::uint32_t truncatedOffset(const xercesc::SAX2XMLReader& reader) {
    return static_cast<std::uint32_t>(reader.getSrcOffset());
}

// One token per step, so that the reading ends right after the match that
// completes the query. A new parse reads the prolog first, which also checks
// the XML declaration; a continued one goes on where the context stopped.
void readProgressively(xercesc::SAX2XMLReader& reader, XmlParseContext& context,
                       XmlReaderHandler& handler, const XmlEncodingHandler& encodingHandler) {
    handler.setOffsetBefore(context.offset);
    bool more = context.moreToParse;
    if (!context.started) {
        more = reader.parseFirst(*context.source, context.scanToken);
        context.started = true;
        context.encodingName = encodingHandler.getEncoding();
    }
    while (more) {
        context.offset = truncatedOffset(reader);
        handler.setOffsetBefore(context.offset);
        more = reader.parseNext(context.scanToken);
        if (handler.isDone()) {
            break;
        }
    }
    context.moreToParse = more;
}

XmlQueryResult runQuery(const char* buffer, std::uint32_t length, const XPathQuery& root,
                        const std::string& stopPath, XmlParseContext* callerContext,
                        const std::string& encoding, TransformationSet* transformations,
                        std::string* output) {
    StrX::getTranscoder();
    std::unique_ptr<XmlParseContext> ownContext;
    std::unique_ptr<ReaderLoan> loan;
    if (callerContext == nullptr) {
        ownContext = std::make_unique<XmlParseContext>();
        loan = std::make_unique<ReaderLoan>(ThreadReader::ofThisThread(), *ownContext);
    }
    XmlParseContext& context = callerContext != nullptr ? *callerContext : *ownContext;

    // Every path is parsed before anything is read.
    XmlReaderHandler handler(buffer, length, root, stopPath, context, transformations, output);
    XmlEncodingHandler encodingHandler(encoding);
    if (output != nullptr && output->size() <= length) {
        output->reserve(length);
    }
    try {
        if (loan) {
            loan->lend();
        }
        if (!context.reader) {
            context.reader = createReader();
        }
        if (!context.started) {
            context.source = std::make_unique<xercesc::MemBufInputSource>(
                reinterpret_cast<const XMLByte*>(buffer), length, "XML Document", false);
            if (!encoding.empty()) {
                context.source->setEncoding(XStr(encoding).unicodeForm());
            }
        }
        xercesc::SAX2XMLReader& reader = *context.reader;
        handler.setReader(&reader);
        HandlerRegistration registration(reader, handler, encodingHandler);
        try {
            readProgressively(reader, context, handler, encodingHandler);
            handler.finishCopy();
            XmlQueryResult result = resultOf(handler, context, encodingHandler);
            if (loan) {
                loan->endedCleanly();
            }
            return result;
        } catch (const xercesc::OutOfMemoryException&) {
            throw std::bad_alloc();
        } catch (const xercesc::XMLException& error) {
            context.moreToParse = false;
            return XmlQueryResult::failure(XmlQueryResult::PARSER_EXCEPTION,
                                           parserExceptionText(error),
                                           encodingHandler.isEncodingDeclared());
        } catch (const xercesc::SAXParseException& error) {
            context.moreToParse = false;
            const std::string text =
                syntaxErrorText(static_cast<unsigned long long>(error.getLineNumber()),
                                static_cast<unsigned long long>(error.getColumnNumber()), parserMessage(error));
            if (!handler.hasRecordedGroup()) {
                return XmlQueryResult::failure(XmlQueryResult::SYNTAX_ERROR, text,
                                               encodingHandler.isEncodingDeclared());
            }
            XmlQueryResult kept(handler.takeEntries(), transcoderFor(context.encodingName),
                                handler.getNamespacePrefixes(),
                                encodingHandler.isEncodingDeclared());
            kept.setError(XmlQueryResult::SYNTAX_ERROR, text);
            return kept;
        } catch (const WrongEncodingException& error) {
            context.moreToParse = false;
            return XmlQueryResult::failure(XmlQueryResult::ENCODING_ERROR, error.what(),
                                           encodingHandler.isEncodingDeclared());
        }
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& error) {
        // Creating or setting up the reader failed.
        return XmlQueryResult::failure(XmlQueryResult::PARSER_EXCEPTION,
                                       parserExceptionText(error), false);
    }
}

void requireLength(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("XML-Daten zu lang");
    }
}

}  // namespace

std::string syntaxErrorText(unsigned long long line, unsigned long long column, const std::string& message) {
    return "Fehler bim Einlesen der XML-Daten in Zeile " + toString(line) + " Spalte " + toString(column) +
           ". Nachricht: \"" + message + "\"";
}

XmlQueryResult queryXml(const char* buffer, std::uint32_t length, const XPathQuery& root,
                        const std::string& stopPath, XmlParseContext* context,
                        const std::string& encoding) {
    return runQuery(buffer, length, root, stopPath, context, encoding, nullptr, nullptr);
}

XmlQueryResult queryXml(const char* buffer, std::uint32_t length, const XPathQuery& root,
                        const std::string& stopPath, XmlParseContext* context,
                        const std::string& encoding, TransformationSet& transformations,
                        std::string& output) {
    return runQuery(buffer, length, root, stopPath, context, encoding, &transformations, &output);
}

namespace {

XmlQueryResult firstMatchOf(const char* buffer, std::uint32_t length, const std::string& path) {
    const XmlQueryResult result = queryXml(buffer, length, XPathQuery::rootWith(XPathQuery(path, 1)),
                                           std::string(), nullptr, std::string());
    if (result.hasError() && !result.hasMatch(std::size_t{0})) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " +
                                 result.getFehlertext());
    }
    return result;
}

}  // namespace

std::string readXmlText(const char* buffer, std::uint32_t length, const std::string& path) {
    return firstMatchOf(buffer, length, path).getText(std::size_t{0});
}

std::string readXmlText(const std::string& xml, const std::string& path) {
    requireLength(xml.size());
    return readXmlText(xml.data(), static_cast<std::uint32_t>(xml.size()), path);
}

std::string readXmlFragment(const char* buffer, std::uint32_t length, const std::string& path) {
    const XmlQueryResult result = firstMatchOf(buffer, length, path);
    const char* data = nullptr;
    std::uint32_t size = 0;
    return result.getRawMatch(std::size_t{0}, data, size) ? std::string(data, size) : std::string();
}

std::string readXmlFragment(const std::string& xml, const std::string& path) {
    requireLength(xml.size());
    return readXmlFragment(xml.data(), static_cast<std::uint32_t>(xml.size()), path);
}

}  // namespace kivo::util::xml
