#pragma once
// Control information of one payload that the reader fills from the root
// element and the caller reads afterwards: data kind and version.

#include <string>

namespace palvexrules_21_0 {

class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;
    virtual std::string getDatenart() const = 0;
    virtual std::string getVersion() const = 0;
    virtual void setDatenart(const std::string& datenart) = 0;
    virtual void setVersion(const std::string& version) = 0;
};

// The plain holder of the two texts, both empty until the reader sets them.
class SteuerungsInformation : public ISteuerungsInformation {
public:
    std::string getDatenart() const override { return datenart; }
    std::string getVersion() const override { return version; }
    void setDatenart(const std::string& neu) override { datenart = neu; }
    void setVersion(const std::string& neu) override { version = neu; }

private:
    std::string datenart;
    std::string version;
};

}  // namespace palvexrules_21_0
