#pragma once
// The memory manager of one thread's SAX2 parsers. At the start of every
// parse a parser frees what it made for the last one (among them a
// declaration and a qualified name for every element name it met) and then
// makes it again, a hundred small blocks for a typical payload. Small blocks
// freed are kept here, by size, and handed out again instead of asking the
// heap anew, so that the blocks of one payload's parse serve the next.
// Large blocks, and small ones past a limit, go back to the heap. Exception texts go to
// the library's own manager, since an exception may outlive the parser.
//
// Not synchronised: one thread's parsers only (see LeserVorrat).

#include <cstddef>
#include <vector>

#include <xercesc/framework/MemoryManager.hpp>

namespace palvexrules_21_0 {

class ParserSpeicher : public xercesc::MemoryManager {
public:
    ParserSpeicher();
    ~ParserSpeicher() override;
    ParserSpeicher(const ParserSpeicher&) = delete;
    ParserSpeicher& operator=(const ParserSpeicher&) = delete;

    xercesc::MemoryManager* getExceptionMemoryManager() override;
    // Throws xercesc::OutOfMemoryException when the heap has no block left,
    // as the library's own manager does.
    void* allocate(XMLSize_t groesse) override;
    void deallocate(void* speicher) override;

private:
    // A kept block; its size class stays in front of it.
    struct FreierBlock {
        FreierBlock* naechster;
    };

    // Per size class (multiples of 16 bytes), the kept blocks: as many as
    // one parse had at once, up to a limit, so that a payload of very many
    // different names does not leave its blocks with the thread.
    std::vector<FreierBlock*> freie;
    std::size_t behalten = 0;
};

}  // namespace palvexrules_21_0
