#include "util/separator_record_builder.h"

#include <stdexcept>

namespace kivo::util {

namespace {

const std::uint32_t deepestLevel = 3;

char separatorOf(std::uint32_t level) {
    static const char separators[deepestLevel + 1] = {'\x1C', '\x1D', '\x1E', '\x1F'};
    return separators[level];
}

}  // namespace

SeparatorRecordBuilder& SeparatorRecordBuilder::add(const std::string& value) {
    const char separator = separatorOf(level_);
    if (first_) {
        text_ += separator;
        first_ = false;
    }
    text_ += value;
    text_ += separator;
    return *this;
}

SeparatorRecordBuilder& SeparatorRecordBuilder::beginBereich() {
    if (level_ >= deepestLevel) {
        throw std::runtime_error("Falschbedienung. Zu viele Hierarchie-Ebenen.");
    }
    if (first_) {
        // The first value inside the new list writes the new depth's separator.
        text_ += separatorOf(level_);
        ++level_;
    } else {
        ++level_;
        text_ += separatorOf(level_);
    }
    return *this;
}

SeparatorRecordBuilder& SeparatorRecordBuilder::endBereich() {
    if (level_ == 0) {
        throw std::runtime_error("Falschbedienung. Vor Ende kein Bereich gestartet.");
    }
    --level_;
    text_ += separatorOf(level_);
    first_ = false;
    return *this;
}

SeparatorRecordBuilder& SeparatorRecordBuilder::addBereich(const std::string& a,
                                                           const std::string& b) {
    return addBereich(std::vector<std::string>{a, b});
}

SeparatorRecordBuilder& SeparatorRecordBuilder::addBereich(const std::string& a,
                                                           const std::string& b,
                                                           const std::string& c) {
    return addBereich(std::vector<std::string>{a, b, c});
}

SeparatorRecordBuilder& SeparatorRecordBuilder::addBereich(const std::vector<std::string>& values) {
    beginBereich();
    for (const std::string& value : values) {
        add(value);
    }
    return endBereich();
}

SeparatorRecordBuilder& add(SeparatorRecordBuilder& builder, const std::string& value) {
    return builder.add(value);
}

SeparatorRecordBuilder& addBereich(SeparatorRecordBuilder& builder,
                                   const std::vector<std::string>& values) {
    return builder.addBereich(values);
}

}  // namespace kivo::util
