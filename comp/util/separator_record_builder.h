#pragma once
// Writer of separator records: a nested list of texts in one flat 8-bit text,
// the nesting expressed by the information separators FS, GS, RS and US
// (0x1C to 0x1F), one per depth. Values are copied byte for byte.

#include <cstdint>
#include <string>
#include <vector>

namespace kivo::util {

class SeparatorRecordBuilder {
public:
    SeparatorRecordBuilder() = default;

    // Writes one value at the current depth.
    SeparatorRecordBuilder& add(const std::string& value);
    // Opens a nested list one depth further down (at most three).
    SeparatorRecordBuilder& beginBereich();
    // Closes the innermost open list.
    SeparatorRecordBuilder& endBereich();

    // One complete nested list each; the pair form is the key/value record.
    SeparatorRecordBuilder& addBereich(const std::string& a, const std::string& b);
    SeparatorRecordBuilder& addBereich(const std::string& a, const std::string& b,
                                       const std::string& c);
    SeparatorRecordBuilder& addBereich(const std::vector<std::string>& values);

    // The record written so far; later writes extend the same text.
    std::string str() const { return text_; }

private:
    std::string text_;
    std::uint32_t level_ = 0;
    bool first_ = true;
};

SeparatorRecordBuilder& add(SeparatorRecordBuilder& builder, const std::string& value);
SeparatorRecordBuilder& addBereich(SeparatorRecordBuilder& builder,
                                   const std::vector<std::string>& values);

}  // namespace kivo::util
