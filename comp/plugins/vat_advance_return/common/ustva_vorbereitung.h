#pragma once
// The fixation of the UStVA page template: before a block is printed it
// exports the senders, the taxable persons, the tax office, the kind of
// return, the period, the tax number and the output file name, through one
// general fixation per call with this return's payload paths.

#include <list>
#include <string>

#include "print2/format_fixation_external_class.h"
#include "print2/object_allocator.h"

namespace kivo::ustva {

class UStVAVorbereitung : public kivo::print2::FormatFixationExternalClass {
public:
    UStVAVorbereitung();
    ~UStVAVorbereitung() override;

    // Silent without data service; a FATAL line without print data. Exceptions
    // of the general fixation pass.
    void evaluate(kivo::print2::FormatState* fs, std::list<std::string> exportVariablen,
                  kivo::print2::SimplyTypedMap* params, kivo::print2::SimplyTypedMap* exports) override;
};

// Registered as "AllocatorUStVAVorbereitung".
class AllocatorUStVAVorbereitung : public kivo::print2::ObjectAllocator {
public:
    AllocatorUStVAVorbereitung();
    ~AllocatorUStVAVorbereitung() override;
    // A new UStVAVorbereitung, or null when there is no memory for one.
    kivo::print2::BaseObject* createInstance() override;
};

}  // namespace kivo::ustva
