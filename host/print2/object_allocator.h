#pragma once
// Creation of the plug-in's print classes by name.

#include <map>
#include <memory>
#include <string>

#include "print2/base_object.h"

namespace kivo::print2 {

class KIVOPRINT2_API ObjectAllocator {
public:
    ObjectAllocator();
    virtual ~ObjectAllocator();
    // A new object with the count 0, or null.
    virtual BaseObject* createInstance() = 0;
    // Called on every object right after createInstance; the base does nothing.
    virtual void initInstance(BaseObject* objekt);
};

// Owns its allocators. A name registered again replaces the allocator and
// deletes the earlier one. A host may watch the registrations by deriving.
class KIVOPRINT2_API AllocatorRegistry {
public:
    AllocatorRegistry();
    virtual ~AllocatorRegistry();
    AllocatorRegistry(const AllocatorRegistry&) = delete;
    AllocatorRegistry& operator=(const AllocatorRegistry&) = delete;

    // Takes the allocator over; a null name or allocator is ignored (and a
    // given allocator deleted).
    virtual void registerAllocator(const char* name, ObjectAllocator* allocator);
    ObjectAllocator* findAllocator(const std::string& name) const;
    // Creates and initialises an object through the named allocator; empty
    // when the name is unknown or the allocator gives none.
    BaseIntrusivePtr<BaseObject> createObject(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<ObjectAllocator>> allocators;
};

}  // namespace kivo::print2
