#pragma once
// A value mapping: the unit in which the transfer queries answer.

#include "rules/meta/iface/meta_entity.h"

namespace palvexrules_21_0 {

class IMetaZuordnung : public IMetaEntity {
public:
    ~IMetaZuordnung() override = default;
};

}  // namespace palvexrules_21_0
