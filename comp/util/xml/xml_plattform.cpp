/*
 * Runs the start and the end of the Xerces platform under one process-wide lock.
 */
#include "util/xml/xml_plattform.h"

#include <mutex>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace kivo::util::xml {

namespace {

std::mutex& plattformSperre() {
    // A function-local static is made on first use, so the lock also works for callers that run
    // while other static objects are being initialised.
    static std::mutex sperre;
    return sperre;
}

}  // namespace

void initialisierePlattform(const char* locale) {
    const std::lock_guard<std::mutex> gesperrt(plattformSperre());
    xercesc::XMLPlatformUtils::Initialize(locale == nullptr ? xercesc::XMLUni::fgXercescDefaultLocale : locale);
}

void beendePlattform() {
    const std::lock_guard<std::mutex> gesperrt(plattformSperre());
    xercesc::XMLPlatformUtils::Terminate();
}

}  // namespace kivo::util::xml
