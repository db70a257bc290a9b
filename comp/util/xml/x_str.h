#pragma once
// Conversion between 8-bit ISO-8859-15 texts and the parser's UTF-16 strings.

#include <cstdint>
#include <memory>
#include <string>

#include <xercesc/util/XercesDefs.hpp>

namespace kivo::util::xml {

// Owns a zero-terminated UTF-16 copy of an ISO-8859-15 text.
class XStr {
public:
    // The whole text, embedded zero bytes included.
    explicit XStr(const std::string& text);
    // A zero-terminated text; null counts as empty.
    explicit XStr(const char* text);
    XStr(const XStr& other);
    XStr& operator=(const XStr& other);
    ~XStr() = default;

    const XMLCh* unicodeForm() const { return data_.get(); }
    std::uint32_t length() const { return length_; }

    // Takes ownership of an array made with new[] holding length units and a terminator.
    void assign(XMLCh* data, std::uint32_t length);

private:
    void transcode(const char* bytes, std::size_t count);

    std::unique_ptr<XMLCh[]> data_;
    std::uint32_t length_ = 0;
};

// UTF-16 to ISO-8859-15, up to the terminating zero. A character that
// ISO-8859-15 cannot represent throws std::runtime_error, or with lossy set
// turns every unit from 0x80 up into "?".
std::string transcodeToString(const XMLCh* text, bool lossy);
// The same for count units.
std::string transcodeToString(const XMLCh* text, std::uint32_t count, bool lossy);

}  // namespace kivo::util::xml
