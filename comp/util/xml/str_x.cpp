/*
 * Makes and hands out one Xerces transcoder for ISO-8859-15 per thread. A call first makes sure
 * that the parser platform is initialised, then looks at the calling thread's own slot and builds
 * a transcoder when the slot is empty. A new transcoder must first carry the euro sign correctly
 * in both directions. When anything on the way throws, the slot stays empty and the thread's next
 * call tries again.
 */
#include "util/xml/str_x.h"

#include <memory>
#include <new>
#include <stdexcept>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/xml/xml_plattform.h"

namespace kivo::util::xml {

namespace {

const char* const systemEncoding = "ISO-8859-15";

// The transcoder must map the euro sign, the one place where ISO-8859-15
// differs from ISO-8859-1 that our texts use all the time.
bool mapsEuroSignBothWays(xercesc::XMLTranscoder& transcoder) {
    const XMLByte euro[] = {0xA4};
    XMLCh unit[2] = {0, 0};
    unsigned char sizes[2] = {0, 0};
    XMLSize_t eaten = 0;
    const XMLSize_t produced = transcoder.transcodeFrom(euro, 1, unit, 1, eaten, sizes);
    // ISO-8859-1 maps the same byte to U+00A4, so a transcoder for that encoding fails here.
    if (produced != 1 || unit[0] != 0x20AC) {
        return false;
    }
    XMLByte back[2] = {0, 0};
    XMLSize_t used = 0;
    const XMLSize_t written =
        transcoder.transcodeTo(unit, 1, back, 1, used, xercesc::XMLTranscoder::UnRep_Throw);
    return written == 1 && back[0] == 0xA4;
}

// A transcoder that throws during the check counts as unfit, so newTranscoder reports both cases
// with the same error.
bool mapsEuroSign(xercesc::XMLTranscoder& transcoder) {
    try {
        return mapsEuroSignBothWays(transcoder);
    } catch (const xercesc::XMLException&) {
        return false;
    }
}

}  // namespace

StrX::StrX() {
    initialisierePlattform("de_DE.ISO-8859-15");
}

StrX& StrX::instance() {
    // Threads that arrive together wait until one of them has finished the constructor.
    static StrX strx;
    return strx;
}

xercesc::XMLTranscoder* StrX::getTranscoder() {
    // Must come before newTranscoder, which uses fgTransService; that service exists once the
    // platform is initialised.
    instance();
    thread_local std::unique_ptr<xercesc::XMLTranscoder> transcoder;
    if (transcoder == nullptr) {
        try {
            transcoder.reset(newTranscoder(systemEncoding));
        } catch (const xercesc::OutOfMemoryException&) {
            throw std::bad_alloc();
        }
    }
    // The thread's slot keeps ownership; callers must not delete the pointer.
    return transcoder.get();
}

xercesc::XMLTranscoder* StrX::newTranscoder(const std::string& name) {
    xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
    std::unique_ptr<xercesc::XMLTranscoder> transcoder(
        xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(name.c_str(), code, 4096));
    if (code != xercesc::XMLTransService::Ok || transcoder == nullptr || !mapsEuroSign(*transcoder)) {
        throw std::runtime_error("StrX Internal Error: Could not create " + name +
                                 "-std::string transcoder.");
    }
    // Until here the unique_ptr frees a transcoder that fails the check.
    return transcoder.release();
}

}  // namespace kivo::util::xml
