#pragma once
// The template's condition "Bedingung_nichtFuerFABestimmt": true when the
// printout is not meant for the tax office, so that the page carries the hint.

#include "kivoyel2/print/expressions/basic_bedingung.h"
#include "print2/object_allocator.h"

namespace kivo::print2 {

class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
public:
    ~Bedingung_nichtFuerFABestimmt() override;
    bool evaluate(FormatState* fs, void* kontext) override;
};

class AllocatorBedingung_nichtFuerFABestimmt : public ObjectAllocator {
public:
    BaseObject* createInstance() override;
};

}  // namespace kivo::print2
