#pragma once
// The ISO-8859-15 transcoder between our texts and the parser's UTF-16, one
// per thread: a transcoder keeps conversion state and must never be used by
// two threads at once. The first use in the process initialises the XML
// parser platform once.

#include <string>

#include <xercesc/util/TransService.hpp>

namespace kivo::util::xml {

class StrX {
public:
    // The calling thread's ISO-8859-15 transcoder, created on the thread's
    // first call (the process's first call also initialises the platform)
    // and reused by the thread until it ends; use it on this thread only.
    // Throws std::runtime_error when no such transcoder can be made.
    static xercesc::XMLTranscoder* getTranscoder();

    StrX(const StrX&) = delete;
    StrX& operator=(const StrX&) = delete;

private:
    StrX();
    ~StrX() = default;
    // The platform, initialised by the first call of any thread; the
    // platform is not terminated while the library is loaded.
    static StrX& instance();
    static xercesc::XMLTranscoder* newTranscoder(const std::string& name);
};

}  // namespace kivo::util::xml
