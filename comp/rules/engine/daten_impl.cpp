#include "rules/engine/daten_impl.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace palvexrules_21_0 {

namespace {

constexpr std::size_t GROESSTER_BLOCK = 64 * 1024;

// Blocks of the largest size that this thread's stores gave back, kept for
// its next stores: a large payload's store that dies would otherwise hand
// its memory back to the system, and the next read would fault it in anew.
// Bounded, so that a thread keeps at most 1 MiB of them: the blocks of a
// store of about 10,000 fields.
class FreieBloecke {
public:
    FreieBloecke() = default;
    FreieBloecke(const FreieBloecke&) = delete;
    FreieBloecke& operator=(const FreieBloecke&) = delete;
    ~FreieBloecke() { aufgeloest() = true; }

    // This thread's blocks; none once they are gone at the thread's end,
    // where a store that dies later frees its blocks itself.
    static FreieBloecke* diesesThreads() {
        thread_local FreieBloecke bloecke;
        return aufgeloest() ? nullptr : &bloecke;
    }

    std::unique_ptr<std::byte[]> nimm() {
        return anzahl == 0 ? nullptr : std::move(bloecke[--anzahl]);
    }

    // False when the store is full and the block stays with the caller.
    bool behalte(std::unique_ptr<std::byte[]>& block) {
        if (anzahl == bloecke.size()) {
            return false;
        }
        bloecke[anzahl++] = std::move(block);
        return true;
    }

private:
    // Trivially destructible, so still readable after the store is gone.
    static bool& aufgeloest() {
        thread_local bool vorbei = false;
        return vorbei;
    }

    std::array<std::unique_ptr<std::byte[]>, 16> bloecke;
    std::size_t anzahl = 0;
};

// Memory for what a store keeps until it is gone. Nothing is removed from a
// store before that, so each allocation is carved out of a block right after
// the one before, with no header and no free list. Blocks start small, as most
// stores are scratch containers of a few values, and double up to 64 KiB; a
// request of more than a quarter block gets a block of its own, so no block
// leaves more than a quarter unused.
class Blockspeicher : public std::pmr::memory_resource {
public:
    Blockspeicher() = default;
    Blockspeicher(const Blockspeicher&) = delete;
    Blockspeicher& operator=(const Blockspeicher&) = delete;

    ~Blockspeicher() override {
        // The blocks not kept for the thread's next stores are freed with the list.
        FreieBloecke* freie = FreieBloecke::diesesThreads();
        if (freie == nullptr) {
            return;
        }
        for (Block& block : bloecke) {
            if (block.groesse == GROESSTER_BLOCK && !freie->behalte(block.speicher)) {
                break;
            }
        }
    }

private:
    static constexpr std::size_t ERSTER_BLOCK = 1024;

    struct Block {
        std::unique_ptr<std::byte[]> speicher;
        std::size_t groesse;
    };

    void* do_allocate(std::size_t bytes, std::size_t ausrichtung) override {
        void* platz = frei;
        if (std::align(ausrichtung, bytes, platz, rest) == nullptr) {
            const std::size_t noetig = bytes + ausrichtung;
            if (noetig > naechsterBlock / 4) {
                // A block of its own; the current block stays in use.
                void* eigenerBlock = neuerBlock(noetig);
                std::size_t groesse = noetig;
                return std::align(ausrichtung, bytes, eigenerBlock, groesse);
            }
            frei = neuerBlock(naechsterBlock);
            rest = naechsterBlock;
            naechsterBlock = std::min(2 * naechsterBlock, GROESSTER_BLOCK);
            platz = frei;
            std::align(ausrichtung, bytes, platz, rest);
        }
        frei = static_cast<std::byte*>(platz) + bytes;
        rest -= bytes;
        return platz;
    }

    // Everything goes with the store at once.
    void do_deallocate(void*, std::size_t, std::size_t) override {}

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::byte* neuerBlock(std::size_t groesse) {
        std::unique_ptr<std::byte[]> speicher;
        if (groesse == GROESSTER_BLOCK) {
            if (FreieBloecke* freie = FreieBloecke::diesesThreads()) {
                speicher = freie->nimm();
            }
        }
        if (!speicher) {
            // Not value-initialised: a block's pages are touched only as it fills.
            speicher.reset(new std::byte[groesse]);
        }
        bloecke.push_back(Block{std::move(speicher), groesse});
        return bloecke.back().speicher.get();
    }

    std::vector<Block> bloecke;
    void* frei = nullptr;
    std::size_t rest = 0;
    std::size_t naechsterBlock = ERSTER_BLOCK;
};

}  // namespace

// Everything a store holds. The nodes of the map and of the pools and the
// value texts come from block memory of the store's own, released together
// with it; the texts have blocks of their own so that they pack without
// alignment gaps.
struct DatenImpl::Inhalt {
    // A place to look up, without copying its index list.
    struct GesuchteStelle {
        const std::vector<int>& indices;
        int usb;
    };
    // USB, then indices, as in the identifier order.
    struct StellenReihenfolge {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return a.usb != b.usb ? a.usb < b.usb : a.indices < b.indices;
        }
    };

    static bool gleich(const GesuchteStelle& a, const Stelle& b) { return a.usb == b.usb && a.indices == b.indices; }

    // A payload sets the fields of one place one after the other and its
    // places in ascending order, so the place asked for is most often the
    // last one found or a new greatest one; only other places are searched
    // for.
    const Stelle* stelleVon(const IIdentifier& id) {
        const GesuchteStelle gesucht{id.getIndices(), id.getUsb()};
        const StellenReihenfolge kleiner;
        if (letzteStelle != stellen.end() && gleich(gesucht, *letzteStelle)) {
            return &*letzteStelle;
        }
        auto stelle = stellen.end();
        if (stellen.empty() || kleiner(*std::prev(stellen.end()), gesucht)) {
            stelle = stellen.emplace_hint(stellen.end(), Stelle{gesucht.indices, gesucht.usb});
        } else {
            stelle = stellen.lower_bound(gesucht);
            if (kleiner(gesucht, *stelle)) {
                stelle = stellen.emplace_hint(stelle, Stelle{gesucht.indices, gesucht.usb});
            }
        }
        letzteStelle = stelle;
        return &*stelle;
    }

    // Keeps the first value of an occurrence. A payload sets the
    // occurrences of one name in ascending order, so a new key most often
    // follows every key of its name and goes to the end of the name's
    // values; only a key below those is searched for.
    void setze(const IIdentifier& id, std::string_view wert) {
        const auto name = werte.namen.try_emplace(id.getName()).first;
        const Schluessel schluessel(&name->first, stelleVon(id));
        WerteEinesNamens& werteDesNamens = name->second;
        auto eintrag = werteDesNamens.end();
        if (!werteDesNamens.empty() && !werteDesNamens.key_comp()(std::prev(eintrag)->first, schluessel)) {
            eintrag = werteDesNamens.lower_bound(schluessel);
            if (!werteDesNamens.key_comp()(schluessel, eintrag->first)) {
                return;  // the first value stays; the later text is not even kept
            }
        }
        werteDesNamens.emplace_hint(eintrag, schluessel, behalte(wert));
        ++werte.anzahl;
    }

    std::string_view behalte(std::string_view wert) {
        if (wert.empty()) {
            return {};
        }
        char* platz = static_cast<char*>(texte.allocate(wert.size(), 1));
        std::memcpy(platz, wert.data(), wert.size());
        return {platz, wert.size()};
    }

    // Declared before the pools, the map and the texts' views, so released after them.
    Blockspeicher knoten;
    Blockspeicher texte;
    // Sets and maps keep their elements in place, so the keys' pointers stay
    // valid. The names of the values are the pool of names.
    Werte werte{&knoten};
    std::pmr::set<Stelle, StellenReihenfolge> stellen{&knoten};
    std::pmr::set<Stelle, StellenReihenfolge>::iterator letzteStelle = stellen.end();
};

DatenImpl::Schluessel::Schluessel(const std::string* name_, const Stelle* stelle_) : name(name_), stelle(stelle_) {}

const std::string& DatenImpl::Schluessel::getKontext() const {
    static const std::string kontext = IdentifierImpl().getKontext();
    return kontext;
}

IIdentifier* DatenImpl::Schluessel::clone() const { return new IdentifierImpl(*name, stelle->indices, stelle->usb); }

bool DatenImpl::Reihenfolge::operator()(const Schluessel& a, const Schluessel& b) const {
    // Pooled names and places are equal exactly when they are the same object.
    if (a.name != b.name) {
        return *a.name < *b.name;
    }
    return a.stelle != b.stelle && Inhalt::StellenReihenfolge()(*a.stelle, *b.stelle);
}

bool DatenImpl::Reihenfolge::operator()(const IIdentifier& a, const IIdentifier& b) const {
    const int namen = a.getName().compare(b.getName());
    if (namen != 0) {
        return namen < 0;
    }
    if (a.getUsb() != b.getUsb()) {
        return a.getUsb() < b.getUsb();
    }
    const std::vector<int>& x = a.getIndices();
    const std::vector<int>& y = b.getIndices();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

DatenImpl::DatenImpl() = default;
DatenImpl::~DatenImpl() = default;
DatenImpl::DatenImpl(DatenImpl&& other) noexcept = default;
DatenImpl& DatenImpl::operator=(DatenImpl&& other) noexcept = default;

DatenImpl::DatenImpl(const DatenImpl& other) : IDaten() {
    for (const auto& name : other.getWerte().namen) {
        for (const auto& eintrag : name.second) {
            setze(eintrag.first, eintrag.second);
        }
    }
}

DatenImpl& DatenImpl::operator=(const DatenImpl& other) {
    if (this != &other) {
        DatenImpl kopie(other);
        *this = std::move(kopie);
    }
    return *this;
}

const DatenImpl::Werte& DatenImpl::getWerte() const {
    static const Werte keine;
    return inhalt ? inhalt->werte : keine;
}

std::string DatenImpl::getWert(const IIdentifier* id) {
    const Werte::Namen& namen = getWerte().namen;
    const auto name = namen.find(id->getName());
    if (name == namen.end()) {
        return std::string();
    }
    const auto eintrag = name->second.find(*id);
    return eintrag == name->second.end() ? std::string() : std::string(eintrag->second);
}

std::string DatenImpl::getZusatzdatenWert(const IIdentifier* id) {
    // The text form of a field key: only the first and the last index are written.
    const std::vector<int>& indices = id->getIndices();
    std::ostringstream text;
    text << id->getName();
    text << '/' << (indices.empty() ? 1 : indices.front());
    text << '.' << (indices.size() >= 2 ? indices.back() : 1);
    if (id->getUsb() != INDEX_OFFEN) {
        text << '@' << id->getUsb();
    }
    return text.str();
}

IDatenIterator* DatenImpl::createIterator() { return new DatenIteratorImpl(this); }

void DatenImpl::setWert(const IIdentifier* id, std::string wert) { setze(*id, wert); }

void DatenImpl::setze(const IIdentifier& id, std::string_view wert) {
    if (!inhalt) {
        inhalt = std::make_unique<Inhalt>();
    }
    inhalt->setze(id, wert);
}

DatenIteratorImpl::DatenIteratorImpl(DatenImpl* daten)
    : name(daten->getWerte().namen.begin()), ende(daten->getWerte().namen.end()) {
    betritt();
}

bool DatenIteratorImpl::isGueltig() const { return name != ende; }

void DatenIteratorImpl::weiter() {
    if (name != ende && ++position == name->second.end()) {
        ++name;
        betritt();
    }
}

void DatenIteratorImpl::betritt() {
    // A name has values unless setting its first one failed.
    while (name != ende && name->second.empty()) {
        ++name;
    }
    if (name != ende) {
        position = name->second.begin();
    }
}

const IIdentifier& DatenIteratorImpl::getIdentifier() const {
    pruefeGueltig();
    return position->first;
}

std::string DatenIteratorImpl::getWert() const {
    pruefeGueltig();
    return std::string(position->second);
}

void DatenIteratorImpl::pruefeGueltig() const {
    if (name == ende) {
        throw std::runtime_error("Der Iterator ueber die Felddaten steht auf keinem Feld.");
    }
}

}  // namespace palvexrules_21_0
