/*
 * Keeps the paths whose contents are to be replaced and, for each, the places where new contents
 * were written. Both lists grow together, so the index returned on adding an entry is valid for
 * both. transformXmlValue wraps the whole use in one call: it registers one fixed value, runs
 * queryXml with an empty query, and returns the output or throws with the reader's error text.
 */
#include "util/xml/transformation_set.h"

#include <limits>
#include <stdexcept>

#include "util/xml/query_xml.h"

namespace kivo::util::xml {

std::string StaticTransformationFunction::transform(const std::string&) { return value_; }

std::uint32_t TransformationSet::addStaticTransformation(const std::string& path,
                                                         const std::string& value) {
    // An entry holds a plain pointer, so the set must own this function. The object stays at its
    // address when the vector of unique_ptr grows.
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(value));
    return addTransformation(path, ownedFunctions_.back().get());
}

std::uint32_t TransformationSet::addTransformation(const std::string& path,
                                                   ITransformationFunction* function) {
    // Checked before either list grows, so that entries_ and replacements_ keep the same length.
    if (function == nullptr) {
        throw std::invalid_argument("Transformation ohne Funktion f\xFC" "r \"" + path + "\"");
    }
    entries_.push_back(Entry{path, function});
    replacements_.emplace_back();
    return static_cast<std::uint32_t>(entries_.size() - 1);
}

std::vector<XmlReplacement> TransformationSet::getReplacements(const std::string& path) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // The first entry with this path answers; the replacements of a later entry with the same
        // path are reached by its index.
        if (entries_[i].path == path) {
            return replacements_[i];
        }
    }
    return {};
}

std::vector<XmlReplacement> TransformationSet::getReplacements(std::uint32_t index) const {
    return index < replacements_.size() ? replacements_[index] : std::vector<XmlReplacement>();
}

void TransformationSet::recordReplacement(std::size_t index, const XmlReplacement& replacement) {
    // at() throws std::out_of_range for an index that no entry has.
    replacements_.at(index).push_back(replacement);
}

std::string transformXmlValue(const char* buffer, std::uint32_t length, const std::string& path,
                              const std::string& newValue) {
    TransformationSet transformations;
    transformations.addStaticTransformation(path, newValue);
    std::string output;
    const XmlQueryResult result = queryXml(buffer, length, XPathQuery(), std::string(), nullptr,
                                           std::string(), transformations, output);
    if (result.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + path +
                                 "): " + result.getFehlertext());
    }
    return output;
}

std::string transformXmlValue(const std::string& xml, const std::string& path,
                              const std::string& newValue) {
    // The reader takes a 32-bit length. Without this check the cast would cut the size: 4294967301
    // bytes would be read as 5.
    if (xml.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("XML-Daten zu lang");
    }
    return transformXmlValue(xml.data(), static_cast<std::uint32_t>(xml.size()), path, newValue);
}

}  // namespace kivo::util::xml
