/*
 * Stores two texts, both empty until set, and returns them as copies, so a text already fetched
 * does not change when a setter runs later.
 */
#include "kivoyel2/yel_steuerungs_information.h"

namespace kivo::yel2 {

YelSteuerungsInformation::YelSteuerungsInformation() = default;

YelSteuerungsInformation::~YelSteuerungsInformation() = default;

std::string YelSteuerungsInformation::getDatenart() const { return datenart; }

std::string YelSteuerungsInformation::getVersion() const { return version; }

void YelSteuerungsInformation::setDatenart(const std::string& text) {
    // Compares addresses, not contents: assigning the member to itself is skipped.
    if (&text != &datenart) {
        datenart = text;
    }
}

void YelSteuerungsInformation::setVersion(const std::string& text) {
    if (&text != &version) {
        version = text;
    }
}

}  // namespace kivo::yel2
