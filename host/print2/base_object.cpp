/*
 * Keeps the intrusive count that BaseIntrusivePtr raises and lowers, and deletes the object once
 * the last reference goes.
 */
#include "print2/base_object.h"

#include <typeinfo>

namespace kivo::print2 {

BaseObject::BaseObject() : referenzen(0) {}

BaseObject::BaseObject(const BaseObject& /*other*/) : referenzen(0) {}

// The count stays as it is, because the pointers that hold the target still hold it after the
// assignment.
BaseObject& BaseObject::operator=(const BaseObject& /*other*/) { return *this; }

BaseObject::~BaseObject() = default;

std::string BaseObject::dump() const { return typeid(*this).name(); }

int BaseObject::addRef() { return ++referenzen; }

int BaseObject::release() {
    const int rest = --referenzen;
    if (rest <= 0) {
        delete this;
        return 0;
    }
    return rest;
}

int BaseObject::getRefCount() const { return referenzen; }

}  // namespace kivo::print2
