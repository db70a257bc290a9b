// Arbitrary bytes through the streaming path reader with a small nested query
// tree, through the decoding of every match, and through the decoder itself.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "util/xml/query_xml.h"
#include "util/xml/str_x.h"

namespace {

using kivo::util::xml::XmlQueryResult;
using kivo::util::xml::XPathQuery;

const XPathQuery& queryTree() {
    static const XPathQuery root = [] {
        XPathQuery block("/r/b", XPathQuery::UNLIMITED);
        block.addPath(XPathQuery("@id", XPathQuery::UNLIMITED));
        block.addPath(XPathQuery("h/v[1]", 1));
        block.addPath(XPathQuery("//k", XPathQuery::UNLIMITED));
        XPathQuery tree;
        tree.addPath(block);
        tree.addPath(XPathQuery("r", 2));
        return tree;
    }();
    return root;
}

void decodeAll(const XmlQueryResult& result, int depth) {
    for (std::size_t i = 0; i < result.getEntries().size(); ++i) {
        try {
            result.getTexts(i);
        } catch (const std::runtime_error&) {
            // Content that is not well-formed is reported by an exception.
        }
        if (depth < 4) {
            for (const XmlQueryResult& sub : result.getSubResults(i)) {
                decodeAll(sub, depth + 1);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    const std::uint32_t length = static_cast<std::uint32_t>(size);
    for (const char* encoding : {"ISO-8859-15", ""}) {
        try {
            const XmlQueryResult result =
                kivo::util::xml::queryXml(text, length, queryTree(), "", nullptr, encoding);
            decodeAll(result, 0);
        } catch (const std::runtime_error&) {
            // Names that ISO-8859-15 cannot represent end the call by design.
        }
    }
    try {
        kivo::util::xml::decodeFragment("fuzz", text, length,
                                        *kivo::util::xml::StrX::getTranscoder());
    } catch (const std::runtime_error&) {
    }
    return 0;
}
