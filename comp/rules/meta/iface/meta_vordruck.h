#pragma once
// The meta object of one form page: its fields and rules.

#include <vector>

#include "rules/meta/iface/meta_entity.h"

namespace palvexrules_21_0 {

class IMetaFeld;
class IMetaRegel;

class IMetaVordruck : public IMetaEntity {
public:
    ~IMetaVordruck() override = default;
    virtual const std::vector<const IMetaFeld*>& getFelder() const = 0;
    virtual const std::vector<const IMetaRegel*>& getRegeln() const = 0;
};

}  // namespace palvexrules_21_0
