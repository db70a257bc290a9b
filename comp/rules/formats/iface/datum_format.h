#pragma once
// What the rule runtime's date operators learn of a date field's format.

#include <string>

namespace palvexrules_21_0 {

class IDatumFormat {
public:
    virtual ~IDatumFormat() = default;
    // The date pattern, such as "yyyyMMdd".
    virtual std::string getFormat() const = 0;
    // How far the date may be partly known (0 to 3).
    virtual int getTeilBekanntArt() const = 0;
};

}  // namespace palvexrules_21_0
