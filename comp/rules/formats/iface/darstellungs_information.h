#pragma once
// Display information: key/value texts by which a caller asks that values be
// shown and accepted in a display form (decimal separator, yes/no texts, date
// order and separators, enumeration screen texts, tax-number notation).

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace palvexrules_21_0 {

// Every rejection of a display-information value or combination.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    explicit UngueltigeDarstellungsInformationException(const std::string& text)
        : std::runtime_error(text) {}
    explicit UngueltigeDarstellungsInformationException(const char* text)
        : std::runtime_error(text) {}
};

// Entries keyed by (key, field name); the empty field name stands for every
// field. Absent entries read as "null".
class DarstellungsInformation {
public:
    using Schluessel = std::pair<std::string, std::string>;  // (key, field name)
    using Eintraege = std::map<Schluessel, std::string>;
    using const_iterator = Eintraege::const_iterator;

    // An empty key throws std::runtime_error and leaves the list unchanged.
    void setWert(const std::string& schluessel, const std::string& feldname,
                 const std::string& wert);
    void setWert(const std::string& schluessel, const std::string& wert) {
        setWert(schluessel, std::string(), wert);
    }

    const std::string& getWert(const std::string& schluessel, const std::string& feldname) const;
    const std::string& getWert(const std::string& schluessel) const {
        return getWert(schluessel, std::string());
    }

    const_iterator begin() const { return eintraege_.begin(); }
    const_iterator end() const { return eintraege_.end(); }
    bool empty() const { return eintraege_.empty(); }
    std::size_t size() const { return eintraege_.size(); }

    // The text that absent entries read as.
    static const std::string& nullWert();

private:
    Eintraege eintraege_;
};

}  // namespace palvexrules_21_0
