#ifndef KIVO_RULES_META_EINMAL_ERMITTELTER_WERT_H
#define KIVO_RULES_META_EINMAL_ERMITTELTER_WERT_H

// An answer of a meta object that is computed on first use and kept, for
// answers that never change once the object is built. Threads may ask at the
// same time without a lock: each that finds no answer computes one, the first
// to finish publishes it and the others take the published one, which equals
// theirs. A computation that throws publishes nothing, so the next call
// computes again.

#include <atomic>
#include <memory>

#include <boost/any.hpp>

namespace palvexrules_21_0 {

class EinmalErmittelterWert {
public:
    EinmalErmittelterWert() = default;
    ~EinmalErmittelterWert() { delete wert.load(std::memory_order_acquire); }
    EinmalErmittelterWert(const EinmalErmittelterWert&) = delete;
    EinmalErmittelterWert& operator=(const EinmalErmittelterWert&) = delete;

    // The kept answer; berechne() gives it on first use.
    template <typename Berechnung>
    const boost::any& holen(Berechnung berechne) const {
        const boost::any* bekannt = wert.load(std::memory_order_acquire);
        if (bekannt != nullptr) {
            return *bekannt;
        }
        std::unique_ptr<const boost::any> neu(new boost::any(berechne()));
        if (wert.compare_exchange_strong(bekannt, neu.get(), std::memory_order_acq_rel,
                                         std::memory_order_acquire)) {
            return *neu.release();
        }
        return *bekannt;  // another thread published first
    }

private:
    // Owned; null until the first answer is published.
    mutable std::atomic<const boost::any*> wert{nullptr};
};

}  // namespace palvexrules_21_0

#endif
