#include "util/kivo_version.h"

#include <limits>
#include <sstream>

namespace kivo::util {

namespace {

const std::size_t partCount = 4;

}  // namespace

KivoVersion::KivoVersion() : parts_(partCount, 0) {}

KivoVersion::KivoVersion(const std::string& text) { parse(text); }

KivoVersion::KivoVersion(const char* text) { parse(text == nullptr ? std::string() : text); }

KivoVersion::KivoVersion(std::int16_t major, std::int16_t minor, std::int16_t build,
                         std::int16_t revision)
    : parts_{major, minor, build, revision} {}

bool KivoVersion::parse(const std::string& text) {
    parts_.clear();
    std::string digits;
    // Appends the digit run read so far; false when it exceeds a 16-bit part,
    // which ends the reading without failing.
    auto appendRun = [&]() {
        if (digits.empty()) {
            return true;
        }
        const std::size_t first = digits.find_first_not_of('0');
        const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
        if (significant.size() > 5 || std::stol(significant) > std::numeric_limits<std::int16_t>::max()) {
            return false;
        }
        parts_.push_back(static_cast<std::int16_t>(std::stol(significant)));
        digits.clear();
        return true;
    };
    bool complete = true;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (!appendRun()) {
            complete = false;
            break;
        }
    }
    if (complete) {
        appendRun();
    }
    valid_ = parts_.size() >= partCount;
    while (parts_.size() < partCount) {
        parts_.push_back(0);
    }
    return valid_;
}

int KivoVersion::compare(const KivoVersion& a, const KivoVersion& b) {
    for (std::size_t i = 0; i < partCount; ++i) {
        if (a.parts_[i] < b.parts_[i]) {
            return -1;
        }
        if (a.parts_[i] > b.parts_[i]) {
            return 1;
        }
    }
    return 0;
}

std::string KivoVersion::toString() const {
    if (parts_[0] == 0 && parts_[1] == 0 && parts_[2] == 0 && parts_[3] == 0) {
        return std::string();
    }
    std::ostringstream stream;
    stream.exceptions(std::ios::badbit);
    stream << parts_[0] << ", " << parts_[1] << ", " << parts_[2] << ", " << parts_[3];
    return stream.str();
}

std::ostream& operator<<(std::ostream& stream, const KivoVersion& version) {
    return stream << version.toString();
}

std::unique_ptr<KivoVersion> createFileVersion() {
    return std::make_unique<KivoVersion>("2014, 12, 15, 0");
}

std::unique_ptr<KivoVersion> createProductVersion() {
    return std::make_unique<KivoVersion>("21, 3, 4, 0");
}

const std::string& getVersionString() {
    static const std::string version = "21.0.0.0";
    return version;
}

}  // namespace kivo::util
