#pragma once
// What the payload reads of one thread use again instead of making it for
// every payload: the SAX2 parser, the memory its parses take their blocks
// from, and the ISO-8859-15 transcoder. Making a parser costs more than
// reading a typical payload. The supply holds a reference of its own on the
// parser platform, so that it may outlive every reader; it is made on the
// thread's first read and goes with the thread.

#include <memory>

#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/TransService.hpp>

#include "rules/engine/reader/parser_speicher.h"

namespace palvexrules_21_0 {

class LeserVorrat {
public:
    static LeserVorrat& desThreads();

    ~LeserVorrat();
    LeserVorrat(const LeserVorrat&) = delete;
    LeserVorrat& operator=(const LeserVorrat&) = delete;

    // Made on first use; throws std::runtime_error "StrX Internal Error: Could
    // not create ISO-8859-15-std::string transcoder." (or "TranscoderContainer::
    // getTranscoder - out of memory") when it cannot be, and tries again on the
    // next call.
    xercesc::XMLTranscoder& transcoder();

    // The parser for one read: the thread's parser, or a parser of its own
    // while the thread's one is busy with a read that has not ended (a read
    // started from inside another read's callbacks).
    class Parser {
    public:
        explicit Parser(LeserVorrat& vorrat);
        ~Parser();
        Parser(const Parser&) = delete;
        Parser& operator=(const Parser&) = delete;

        xercesc::SAX2XMLReader& operator*() const { return *parser; }
        xercesc::SAX2XMLReader* operator->() const { return parser; }

    private:
        std::unique_ptr<xercesc::SAX2XMLReader> eigener;
        xercesc::SAX2XMLReader* parser = nullptr;
        bool* belegt = nullptr;
    };

private:
    LeserVorrat();

    // Made before the parsers and gone after them, which give their blocks
    // back to it.
    ParserSpeicher speicher;
    std::unique_ptr<xercesc::SAX2XMLReader> parser;
    bool parserBelegt = false;
    std::unique_ptr<xercesc::XMLTranscoder> iso885915;
};

}  // namespace palvexrules_21_0
