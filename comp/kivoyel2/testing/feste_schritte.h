#pragma once
// Steps of each kind that answer codes given by the test and record what
// they were run on, for the tests of composites, loops and the comparison step.

#include <deque>
#include <string>
#include <vector>

#include "kivoyel2/processing_step.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"

namespace kivo::yel2::testing {

// What the steps of one test ran on, in order.
struct Protokoll {
    std::vector<std::string> laeufe;
};

class FesterSchritt : public IProcessingStep {
public:
    FesterSchritt(Protokoll& protokoll, std::string name, int code)
        : protokoll_(protokoll), name_(std::move(name)), code_(code) {}
    int process(plugin2::iface::IProcessingContext*, plugin2::iface::IDefinitionProvider*,
                plugin2::iface::IProgressCallback*, YelErgebnis&) override {
        protokoll_.laeufe.push_back(name_);
        return code_;
    }

private:
    Protokoll& protokoll_;
    std::string name_;
    int code_;
};

// Records the block's ticket and the ticket of the collector's current block,
// and can report a plug-in error so a test sees which block it belongs to.
class FesterBlockSchritt : public INutzdatenProcessingStep {
public:
    FesterBlockSchritt(Protokoll& protokoll, std::string name, std::deque<int> codes, bool meldet = false)
        : protokoll_(protokoll), name_(std::move(name)), codes_(std::move(codes)), meldet_(meldet) {}
    int process(plugin2::iface::ITransferHeader*, YELDaten& block, plugin2::iface::IDefinitionProvider*,
                YelErgebnis& ergebnis) override {
        const YELDaten* aktuell = ergebnis.getAktuelleNutzdaten();
        protokoll_.laeufe.push_back(name_ + ":" + block.getNutzdatenticket() + ":" +
                                    (aktuell != nullptr ? aktuell->getNutzdatenticket() : std::string("-")));
        const int code = naechsterCode();
        if (meldet_ && code == 610001002) {
            ergebnis.addPluginFehler(1, "gemeldet");
        }
        return code;
    }

private:
    int naechsterCode() {
        if (codes_.empty()) {
            return 0;
        }
        const int code = codes_.front();
        if (codes_.size() > 1) {
            codes_.pop_front();
        }
        return code;
    }

    Protokoll& protokoll_;
    std::string name_;
    std::deque<int> codes_;
    bool meldet_;
};

// Records the tickets of each pair; answers the given codes one per call,
// the last one again once the list is used up.
class FesterVergleich : public INutzdatenComparison {
public:
    FesterVergleich(Protokoll& protokoll, std::string name, std::deque<int> codes)
        : protokoll_(protokoll), name_(std::move(name)), codes_(std::move(codes)) {}
    int process(plugin2::iface::IDefinitionProvider*, YELDaten& erster, YELDaten& anderer) override {
        protokoll_.laeufe.push_back(name_ + ":" + erster.getNutzdatenticket() + "," + anderer.getNutzdatenticket());
        if (codes_.empty()) {
            return 0;
        }
        const int code = codes_.front();
        if (codes_.size() > 1) {
            codes_.pop_front();
        }
        return code;
    }

private:
    Protokoll& protokoll_;
    std::string name_;
    std::deque<int> codes_;
};

}  // namespace kivo::yel2::testing
