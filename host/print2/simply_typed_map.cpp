/*
 * Keeps named values of four types in one sorted map and reads them back by type or as text. The
 * typed getters share one template, which compares the stored alternative with the type of the
 * caller's output and converts nothing. getAsText and dump go through a second helper that accepts
 * each of the four types.
 */
#include "print2/simply_typed_map.h"

namespace kivo::print2 {
namespace {

// T must match the stored alternative exactly: after setIntVariable("n", 5) a
// getUnsignedVariable("n") fails, because get_if finds an int there.
template <typename T>
bool lese(const std::map<std::string, SimplyTypedMap::Wert>& eintraege, const std::string& name, T& wert) {
    const auto gefunden = eintraege.find(name);
    if (gefunden == eintraege.end()) {
        return false;
    }
    const T* typisiert = std::get_if<T>(&gefunden->second);
    if (typisiert == nullptr) {
        return false;
    }
    wert = *typisiert;
    return true;
}

// The final get throws std::bad_variant_access for any alternative but double, so a type added to
// Wert needs its own branch before it. to_string writes a double with six decimals: 2.5 becomes
// "2.500000".
std::string alsText(const SimplyTypedMap::Wert& wert) {
    if (const auto* text = std::get_if<std::string>(&wert)) {
        return *text;
    }
    if (const auto* zahl = std::get_if<int>(&wert)) {
        return std::to_string(*zahl);
    }
    if (const auto* zahl = std::get_if<unsigned int>(&wert)) {
        return std::to_string(*zahl);
    }
    return std::to_string(std::get<double>(wert));
}

}  // namespace

SimplyTypedMap::SimplyTypedMap() = default;
SimplyTypedMap::~SimplyTypedMap() = default;

std::string SimplyTypedMap::dump() const {
    std::string text = "SimplyTypedMap(" + std::to_string(eintraege.size()) + ")";
    // std::map walks its names in sorted order, so the result does not depend on the order of the
    // setter calls.
    for (const auto& [name, wert] : eintraege) {
        text += " " + name + "=" + alsText(wert);
    }
    return text;
}

bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& wert) const {
    return lese(eintraege, name, wert);
}
bool SimplyTypedMap::getIntVariable(const std::string& name, int& wert) const { return lese(eintraege, name, wert); }
bool SimplyTypedMap::getUnsignedVariable(const std::string& name, unsigned int& wert) const {
    return lese(eintraege, name, wert);
}
bool SimplyTypedMap::getDoubleVariable(const std::string& name, double& wert) const {
    return lese(eintraege, name, wert);
}

void SimplyTypedMap::setStringVariable(const std::string& name, const std::string& wert) { eintraege[name] = wert; }
void SimplyTypedMap::setIntVariable(const std::string& name, int wert) { eintraege[name] = wert; }
void SimplyTypedMap::setUnsignedVariable(const std::string& name, unsigned int wert) { eintraege[name] = wert; }
void SimplyTypedMap::setDoubleVariable(const std::string& name, double wert) { eintraege[name] = wert; }

bool SimplyTypedMap::hasVariable(const std::string& name) const { return eintraege.count(name) != 0; }

// erase gives the number of removed entries, 0 or 1 here, so false means that the name was absent.
bool SimplyTypedMap::removeVariable(const std::string& name) { return eintraege.erase(name) != 0; }

bool SimplyTypedMap::getAsText(const std::string& name, std::string& text) const {
    const auto gefunden = eintraege.find(name);
    if (gefunden == eintraege.end()) {
        return false;
    }
    text = alsText(gefunden->second);
    return true;
}

FormatStateVariables::FormatStateVariables(unsigned int contextId) : contextId(contextId) {}
FormatStateVariables::~FormatStateVariables() = default;

}  // namespace kivo::print2
