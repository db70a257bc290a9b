#include "rules/engine/reader/parser_speicher.h"

#include <new>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace palvexrules_21_0 {

namespace {

// In front of every block: its size class, 0 for a large block. Sixteen
// bytes keep the block as aligned as the heap's own blocks.
const std::size_t KOPF = 16;
const std::size_t KLASSENBREITE = 16;
// Blocks up to this size are kept: they cover the library's names,
// declarations and table entries.
const std::size_t GROESSTER_KLEINER_BLOCK = 1024;
const std::size_t KLASSEN = GROESSTER_KLEINER_BLOCK / KLASSENBREITE + 1;
const std::size_t GROSS = 0;
// A typical payload's parse has about a hundred small blocks at once.
const std::size_t HOECHSTENS_BEHALTEN = 4096;

std::size_t& klasseVon(void* block) { return *static_cast<std::size_t*>(block); }

// Class 1 at least: a kept block holds the link to the next one.
std::size_t klasseFuer(std::size_t groesse) {
    return groesse == 0 ? 1 : (groesse + KLASSENBREITE - 1) / KLASSENBREITE;
}

// From operator new, as the library's own manager takes its blocks.
void* neuerBlock(std::size_t groesse, std::size_t klasse) {
    void* block = nullptr;
    try {
        block = ::operator new(KOPF + groesse);
    } catch (const std::bad_alloc&) {
        throw xercesc::OutOfMemoryException();
    }
    klasseVon(block) = klasse;
    return static_cast<char*>(block) + KOPF;
}

}  // namespace

ParserSpeicher::ParserSpeicher() : freie(KLASSEN, nullptr) {}

ParserSpeicher::~ParserSpeicher() {
    for (FreierBlock* block : freie) {
        while (block != nullptr) {
            FreierBlock* naechster = block->naechster;
            ::operator delete(reinterpret_cast<char*>(block) - KOPF);
            block = naechster;
        }
    }
}

xercesc::MemoryManager* ParserSpeicher::getExceptionMemoryManager() {
    return xercesc::XMLPlatformUtils::fgMemoryManager;
}

void* ParserSpeicher::allocate(XMLSize_t groesse) {
    if (groesse > GROESSTER_KLEINER_BLOCK) {
        return neuerBlock(groesse, GROSS);
    }
    const std::size_t klasse = klasseFuer(groesse);
    if (FreierBlock* frei = freie[klasse]) {
        freie[klasse] = frei->naechster;
        --behalten;
        return frei;
    }
    return neuerBlock(klasse * KLASSENBREITE, klasse);
}

void ParserSpeicher::deallocate(void* speicher) {
    if (speicher == nullptr) {
        return;
    }
    void* block = static_cast<char*>(speicher) - KOPF;
    const std::size_t klasse = klasseVon(block);
    if (klasse == GROSS || behalten == HOECHSTENS_BEHALTEN) {
        ::operator delete(block);
        return;
    }
    FreierBlock* frei = static_cast<FreierBlock*>(speicher);
    frei->naechster = freie[klasse];
    freie[klasse] = frei;
    ++behalten;
}

}  // namespace palvexrules_21_0
