#pragma once
// Where the rule engine's payload reader leaves the data kind and version it
// found in a block's content.

#include <string>

#include "rules/engine/reader/steuerungs_information.h"

namespace kivo::yel2 {

class YelSteuerungsInformation : public palvexrules_21_0::ISteuerungsInformation {
public:
    YelSteuerungsInformation();
    ~YelSteuerungsInformation() override;

    std::string getDatenart() const override;
    std::string getVersion() const override;
    void setDatenart(const std::string& datenart) override;
    void setVersion(const std::string& version) override;

private:
    std::string datenart;
    std::string version;
};

}  // namespace kivo::yel2
