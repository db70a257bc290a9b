/*
 * Converts between ISO-8859-15 bytes and UTF-16 with the calling thread's transcoder from StrX.
 * XStr converts while it is constructed and owns the resulting array. transcodeToString goes the
 * other way through convert, which copies pure ASCII directly and gives the whole text to Xerces
 * once another unit occurs. A failed conversion ends in an exception, in a copy with question
 * marks, or in an empty string, depending on the lossy and failure arguments.
 */
#include "util/xml/x_str.h"

#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/text_conversions.h"
#include "util/xml/str_x.h"

namespace kivo::util::xml {

namespace {

// Quiet ends the recursion between convert and quietMessage: a message that cannot be converted
// becomes empty and does not raise a second conversion error.
enum class Failure { Throw, Quiet };

std::string lossyCopy(const XMLCh* text, std::size_t count) {
    std::string result;
    result.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        result += text[i] < 0x80 ? static_cast<char>(text[i]) : '?';
    }
    return result;
}

std::string convert(const XMLCh* text, std::size_t count, bool lossy, Failure failure);

// The exception's own message, converted without failing a second time.
std::string quietMessage(const xercesc::XMLException& error) {
    const XMLCh* message = error.getMessage();
    if (message == nullptr) {
        return std::string();
    }
    return convert(message, xercesc::XMLString::stringLen(message), false, Failure::Quiet);
}

std::string convert(const XMLCh* text, std::size_t count, bool lossy, Failure failure) {
    // ASCII is the same in UTF-16 and ISO-8859-15; element and attribute names
    // nearly always are, and the reader converts one per tag.
    std::size_t ascii = 0;
    // A zero unit also leaves the fast path. The slow path builds its string up to the first zero
    // byte, so the three units 'a', 0, 'b' give "a".
    while (ascii < count && text[ascii] < 0x80 && text[ascii] != 0) {
        ++ascii;
    }
    if (ascii == count) {
        return std::string(text, text + count);
    }
    // The transcoder is fetched first: it initialises the parser platform,
    // whose memory manager the conversion's default argument reads.
    xercesc::XMLTranscoder* transcoder = StrX::getTranscoder();
    try {
        xercesc::TranscodeToStr converted(text, count, transcoder);
        return std::string(reinterpret_cast<const char*>(converted.str()));
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& error) {
        // Tested before lossy and before the throw below, which itself calls quietMessage.
        if (failure == Failure::Quiet) {
            return std::string();
        }
        if (lossy) {
            return lossyCopy(text, count);
        }
        throw std::runtime_error(std::string("Fehler beim Transkodieren von Unicode zu ") +
                                 "ISO-8859-15" + ". Nachricht: \"" + quietMessage(error) +
                                 "\" Fehlercode: " + toString(static_cast<int>(error.getCode())));
    }
}

}  // namespace

XStr::XStr(const std::string& text) { transcode(text.data(), text.size()); }

XStr::XStr(const char* text) {
    transcode(text == nullptr ? "" : text, text == nullptr ? 0 : std::strlen(text));
}

XStr::XStr(const XStr& other)
    : data_(new XMLCh[other.length_ + 1]), length_(other.length_) {
    // The extra unit carries the terminating zero along.
    std::memcpy(data_.get(), other.data_.get(), (other.length_ + 1) * sizeof(XMLCh));
}

XStr& XStr::operator=(const XStr& other) {
    if (this != &other) {
        // The copy is made before anything is changed, so a failed allocation leaves this object
        // as it was.
        XStr copy(other);
        data_ = std::move(copy.data_);
        length_ = copy.length_;
    }
    return *this;
}

void XStr::assign(XMLCh* data, std::uint32_t length) {
    // Frees the previous array; the new one is not copied, so the caller must not delete it.
    data_.reset(data);
    length_ = length;
}

void XStr::transcode(const char* bytes, std::size_t count) {
    // The limit itself is refused too, so count + 1 still fits into 32 bits.
    if (count >= std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("Text zu lang f\xFC" "r die Umwandlung in UTF-16");
    }
    xercesc::XMLTranscoder* transcoder = StrX::getTranscoder();
    // In ISO-8859-15 each byte gives one UTF-16 unit, so count units and the terminator are
    // enough.
    std::unique_ptr<XMLCh[]> target(new XMLCh[count + 1]);
    std::vector<unsigned char> sizes(count + 2);
    XMLSize_t produced = 0;
    // An empty text skips the conversion but still gets its terminator, so unicodeForm() then
    // points to an empty string and is not null.
    if (count > 0) {
        XMLSize_t eaten = 0;
        try {
            produced = transcoder->transcodeFrom(reinterpret_cast<const XMLByte*>(bytes), count,
                                                 target.get(), count + 1, eaten, sizes.data());
        } catch (const xercesc::OutOfMemoryException&) {
            throw std::bad_alloc();
        }
    }
    target[produced] = 0;
    data_ = std::move(target);
    length_ = static_cast<std::uint32_t>(produced);
}

std::string transcodeToString(const XMLCh* text, bool lossy) {
    if (text == nullptr || *text == 0) {
        return std::string();
    }
    return convert(text, xercesc::XMLString::stringLen(text), lossy, Failure::Throw);
}

std::string transcodeToString(const XMLCh* text, std::uint32_t count, bool lossy) {
    if (text == nullptr || count == 0) {
        return std::string();
    }
    // Reads no further than count units, so the text needs no terminating zero.
    return convert(text, count, lossy, Failure::Throw);
}

}  // namespace kivo::util::xml
