#pragma once
// The state of one progressive parse. queryXml makes one for itself; a
// caller that keeps one can continue the parse in a later call on the same
// buffer where the earlier call stopped.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/xpath_step.h"

namespace kivo::util::xml {

struct XmlParseContext {
    XmlParseContext() = default;
    // Ends an unfinished progressive parse before the reader goes.
    ~XmlParseContext();
    XmlParseContext(const XmlParseContext&) = delete;
    XmlParseContext& operator=(const XmlParseContext&) = delete;

    std::unique_ptr<xercesc::SAX2XMLReader> reader;
    std::unique_ptr<xercesc::MemBufInputSource> source;
    xercesc::XMLPScanToken scanToken;
    bool started = false;      // the prolog has been read
    bool moreToParse = false;  // the last parse step reported more to come
    std::uint32_t offset = 0;  // source offset reached
    // One counter of child names per open element, plus one for the top level.
    std::vector<std::map<std::string, std::uint32_t>> siblingCounters{1};
    std::vector<std::uint32_t> startOffsets;  // one per open element
    XPath currentPath;
    std::string encodingName = "ISO-8859-15";
};

}  // namespace kivo::util::xml
