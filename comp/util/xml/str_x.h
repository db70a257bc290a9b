#pragma once
// The process-wide transcoder between ISO-8859-15 and the parser's UTF-16.
// Its first use initialises the XML parser platform once for the process.

#include <string>

#include <xercesc/util/TransService.hpp>

namespace kivo::util::xml {

class StrX {
public:
    // The ISO-8859-15 transcoder, created on the first call (which also
    // initialises the platform) and reused afterwards. Throws
    // std::runtime_error when no such transcoder can be made.
    static xercesc::XMLTranscoder* getTranscoder();

    StrX(const StrX&) = delete;
    StrX& operator=(const StrX&) = delete;

private:
    StrX();
    ~StrX() = default;
    static StrX& instance();
    xercesc::XMLTranscoder* transcoderFor(const std::string& name);

    // Never deleted: the platform is not terminated while the library is
    // loaded, and process-wide constants may still need the transcoder.
    xercesc::XMLTranscoder* transcoder_ = nullptr;
    std::string encodingName_;
};

}  // namespace kivo::util::xml
