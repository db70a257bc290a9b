#pragma once
// Typed variables by name: the fixations' parameter and export maps and the
// variable stores of a print.

#include <map>
#include <string>
#include <variant>

#include "print2/base_object.h"

namespace kivo::print2 {

// A variable holds a text, a signed or unsigned int or a double. A typed getter
// answers false, leaving the output alone, when the name is absent or holds
// another type; a setter replaces whatever the name held.
class KIVOPRINT2_API SimplyTypedMap : public BaseObject {
public:
    using Wert = std::variant<std::string, int, unsigned int, double>;

    SimplyTypedMap();
    ~SimplyTypedMap() override;
    std::string dump() const override;

    bool getStringVariable(const std::string& name, std::string& wert) const;
    bool getIntVariable(const std::string& name, int& wert) const;
    bool getUnsignedVariable(const std::string& name, unsigned int& wert) const;
    bool getDoubleVariable(const std::string& name, double& wert) const;

    void setStringVariable(const std::string& name, const std::string& wert);
    void setIntVariable(const std::string& name, int wert);
    void setUnsignedVariable(const std::string& name, unsigned int wert);
    void setDoubleVariable(const std::string& name, double wert);

    bool hasVariable(const std::string& name) const;
    bool removeVariable(const std::string& name);
    // The value as text: a text as it is, numbers in decimal; false when absent.
    bool getAsText(const std::string& name, std::string& text) const;

    const std::map<std::string, Wert>& getEintraege() const { return eintraege; }

private:
    std::map<std::string, Wert> eintraege;
};

// A variable store of a format state: scope 1 holds the global variables of a
// print, scope 2 the local ones. Each store has a number of its own.
class KIVOPRINT2_API FormatStateVariables : public SimplyTypedMap {
public:
    explicit FormatStateVariables(unsigned int contextId);
    ~FormatStateVariables() override;
    unsigned int getContextId() const { return contextId; }

private:
    unsigned int contextId;
};

}  // namespace kivo::print2
