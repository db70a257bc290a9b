#pragma once
// Test helpers for printing a UStVA block: the block read from its N-XML
// text, and the fixation's parameters as the page template gives them.

#include <memory>
#include <string>
#include <vector>

#include "kivoyel2/yel_daten.h"
#include "print2/simply_typed_map.h"

namespace kivo::ustva::testing {

// A monthly return for January 2014 with data supplier, entrepreneur, client,
// tax number 9198012345678 and boxes 81 and 83, for the office 9198.
std::string januar2014();

// The block of the N-XML text (the declaration and the Anmeldungssteuern
// element); the texts the reader refused go to fehler.
std::unique_ptr<kivo::yel2::YELDaten> leseBlock(const std::string& nxml, std::vector<std::string>* fehler = nullptr);

// A small page template: the UStVA fixation with its parameters, and a page
// head with the tax number, the period, the office and the senders.
std::string kopfVorlage();

// The twelve parameters of the UStVA fixation.
void setzeVorlagenParameter(kivo::print2::SimplyTypedMap& params);

}  // namespace kivo::ustva::testing
