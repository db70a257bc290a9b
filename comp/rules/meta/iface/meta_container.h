#pragma once
// The meta object of one XML element that groups other elements.

#include "rules/meta/iface/meta_entity.h"

namespace palvexrules_21_0 {

class IMetaContainer : public IMetaEntity {
public:
    ~IMetaContainer() override = default;
};

}  // namespace palvexrules_21_0
