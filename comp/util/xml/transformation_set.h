#pragma once
// Replacement of matched element contents in a copy of an XML text: every
// other byte of the text stays exactly as it was.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kivo::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    // The new content for the raw old content between the element's tags.
    virtual std::string transform(const std::string& oldContent) = 0;
};

// Always answers the same value.
class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(const std::string& value) : value_(value) {}
    std::string transform(const std::string& oldContent) override;

private:
    std::string value_;
};

// Where a new content was written in the output text.
struct XmlReplacement {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

class TransformationSet {
public:
    struct Entry {
        std::string path;
        ITransformationFunction* function;  // owned by the set or by the caller
    };

    std::uint32_t addStaticTransformation(const std::string& path, const std::string& value);
    // The caller keeps the function alive as long as the set is used.
    std::uint32_t addTransformation(const std::string& path, ITransformationFunction* function);

    std::vector<XmlReplacement> getReplacements(const std::string& path) const;
    std::vector<XmlReplacement> getReplacements(std::uint32_t index) const;

    // For the reader.
    const std::vector<Entry>& getEntries() const { return entries_; }
    void recordReplacement(std::size_t index, const XmlReplacement& replacement);

private:
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
    std::vector<std::vector<XmlReplacement>> replacements_;
};

// A copy of the text in which the content of every element matching path is
// newValue, inserted unchanged. Throws std::runtime_error when the text
// cannot be read.
std::string transformXmlValue(const char* buffer, std::uint32_t length, const std::string& path,
                              const std::string& newValue);
std::string transformXmlValue(const std::string& xml, const std::string& path,
                              const std::string& newValue);

}  // namespace kivo::util::xml
