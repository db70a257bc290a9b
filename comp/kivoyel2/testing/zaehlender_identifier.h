#pragma once
// An identifier that counts its own destruction, to show who frees the
// identifiers the rule engine hands to a collector.

#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"

namespace kivo::yel2::testing {

class ZaehlenderIdentifier : public palvexrules_21_0::IIdentifier {
public:
    ZaehlenderIdentifier(int& freigaben, std::string name, std::vector<int> indizes, int usb = -2)
        : freigaben_(freigaben), name_(std::move(name)), indizes_(std::move(indizes)), usb_(usb) {}
    ~ZaehlenderIdentifier() override { ++freigaben_; }

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indizes_; }
    int getUsb() const override { return usb_; }
    const std::string& getKontext() const override { return kontext_; }
    IIdentifier* clone() const override { return new ZaehlenderIdentifier(freigaben_, name_, indizes_, usb_); }

private:
    int& freigaben_;
    std::string name_;
    std::vector<int> indizes_;
    int usb_;
    std::string kontext_ = "DEFAULT";
};

}  // namespace kivo::yel2::testing
