#pragma once
// Four-part version value (major, minor, build, revision), read from any text
// that holds four numbers and written in the comma form "21, 3, 4, 0".

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kivo::util {

class KivoVersion {
public:
    KivoVersion();
    explicit KivoVersion(const std::string& text);
    explicit KivoVersion(const char* text);
    KivoVersion(std::int16_t major, std::int16_t minor, std::int16_t build, std::int16_t revision);
    virtual ~KivoVersion() = default;
    KivoVersion(const KivoVersion&) = default;
    KivoVersion& operator=(const KivoVersion&) = default;

    // Replaces the parts by the numbers of the text; true when it held at least four.
    bool parse(const std::string& text);

    std::int16_t getMajor() const { return parts_[0]; }
    std::int16_t getMinor() const { return parts_[1]; }
    std::int16_t getBuild() const { return parts_[2]; }
    std::int16_t getRevision() const { return parts_[3]; }
    std::int16_t setMajor(std::int16_t value) { return parts_[0] = value; }
    std::int16_t setMinor(std::int16_t value) { return parts_[1] = value; }
    std::int16_t setBuild(std::int16_t value) { return parts_[2] = value; }
    std::int16_t setRevision(std::int16_t value) { return parts_[3] = value; }
    bool isValid() const { return valid_; }

    // -1, 0 or 1 over the first four parts.
    static int compare(const KivoVersion& a, const KivoVersion& b);
    bool operator==(const KivoVersion& other) const { return compare(*this, other) == 0; }
    bool operator!=(const KivoVersion& other) const { return compare(*this, other) != 0; }
    bool operator<(const KivoVersion& other) const { return compare(*this, other) == -1; }
    bool operator<=(const KivoVersion& other) const { return compare(*this, other) != 1; }
    bool operator>(const KivoVersion& other) const { return compare(*this, other) == 1; }
    bool operator>=(const KivoVersion& other) const { return compare(*this, other) != -1; }

    // "21, 3, 4, 0"; the empty text when all four parts are 0.
    std::string toString() const;

private:
    bool valid_ = false;
    std::vector<std::int16_t> parts_;
};

std::ostream& operator<<(std::ostream& stream, const KivoVersion& version);

// The library's file version "2014, 12, 15, 0" and product version "21, 3, 4, 0".
std::unique_ptr<KivoVersion> createFileVersion();
std::unique_ptr<KivoVersion> createProductVersion();
// The library version "21.0.0.0".
const std::string& getVersionString();

}  // namespace kivo::util
