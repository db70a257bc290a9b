#pragma once
// Compact, text-convertible key of a field occurrence: a field name and three
// numbers, written as name "/" sheet "." row and, when set, "@" USB.

#include <cstdint>
#include <ostream>
#include <string>

namespace palvexrules_21_0 {

class FeldSchluessel {
public:
    // Marks a number that is not set (only the third is ever left unset).
    static const std::uint32_t NICHT_GESETZT = 4294967295u;

    FeldSchluessel(const std::string& name, std::uint32_t erste, std::uint32_t zweite);
    FeldSchluessel(const std::string& name, std::uint32_t erste, std::uint32_t zweite, std::uint32_t dritte);
    FeldSchluessel(const FeldSchluessel& other) = default;
    FeldSchluessel& operator=(const FeldSchluessel& other) = default;
    virtual ~FeldSchluessel() = default;

    // Refuses an empty name and a name with a dot directly followed by a digit.
    static void pruefeFeldname(const std::string& name);
    // Reads "Name", "Name/1", "Name/1.2", "Name/1.2@3" and the forms that leave
    // parts out; the first two numbers default to 1.
    static FeldSchluessel parse(const std::string& text);

    const std::string& getName() const { return name; }
    std::uint32_t getErsteNummer() const { return ersteNummer; }
    std::uint32_t getZweiteNummer() const { return zweiteNummer; }
    std::uint32_t getDritteNummer() const { return dritteNummer; }
    bool istDritteNummerGesetzt() const { return dritteNummer != NICHT_GESETZT; }

    bool operator==(const FeldSchluessel& other) const;
    bool operator!=(const FeldSchluessel& other) const { return !(*this == other); }
    // Name byte-wise, then the three numbers unsigned; an unset number sorts last.
    bool operator<(const FeldSchluessel& other) const;

    std::string toString() const;

private:
    std::string name;
    std::uint32_t ersteNummer;
    std::uint32_t zweiteNummer;
    std::uint32_t dritteNummer;
};

std::ostream& operator<<(std::ostream& out, const FeldSchluessel& schluessel);

}  // namespace palvexrules_21_0
