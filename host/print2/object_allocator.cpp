/*
 * Finds an allocator by its name and lets it make an object: look-up, creation, then
 * initialisation, with an empty pointer as the answer when either of the first two yields nothing.
 */
#include "print2/object_allocator.h"

namespace kivo::print2 {

ObjectAllocator::ObjectAllocator() = default;
ObjectAllocator::~ObjectAllocator() = default;

void ObjectAllocator::initInstance(BaseObject* /*objekt*/) {}

AllocatorRegistry::AllocatorRegistry() = default;
AllocatorRegistry::~AllocatorRegistry() = default;

void AllocatorRegistry::registerAllocator(const char* name, ObjectAllocator* allocator) {
    // Owned before the check, so the early return deletes an allocator that came without a name.
    std::unique_ptr<ObjectAllocator> neu(allocator);
    if (name == nullptr || !neu) {
        return;
    }
    allocators[name] = std::move(neu);
}

ObjectAllocator* AllocatorRegistry::findAllocator(const std::string& name) const {
    const auto gefunden = allocators.find(name);
    return gefunden == allocators.end() ? nullptr : gefunden->second.get();
}

BaseIntrusivePtr<BaseObject> AllocatorRegistry::createObject(const std::string& name) const {
    ObjectAllocator* allocator = findAllocator(name);
    if (allocator == nullptr) {
        return BaseIntrusivePtr<BaseObject>();
    }
    // Held by the counted pointer before initInstance runs, so an exception there releases the
    // object.
    BaseIntrusivePtr<BaseObject> objekt(allocator->createInstance());
    if (objekt) {
        allocator->initInstance(objekt.get());
    }
    return objekt;
}

}  // namespace kivo::print2
