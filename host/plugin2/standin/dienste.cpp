/*
 * Implements small host-side objects: a lookup of error texts, a callback that stores progress
 * messages in order of arrival, and a handle whose constructor and destructor keep a shared count
 * of live handles.
 */
#include "plugin2/standin/dienste.h"

#include <atomic>

namespace kivo::plugin2::standin {

ErrorTextProvider::ErrorTextProvider(std::map<int, std::string> texte) : texte(std::move(texte)) {}
ErrorTextProvider::~ErrorTextProvider() = default;

std::string ErrorTextProvider::getFehlertext(int nummer) {
    const auto text = texte.find(nummer);
    return text == texte.end() ? std::string() : text->second;
}

AufzeichnenderProgressCallback::~AufzeichnenderProgressCallback() = default;

void AufzeichnenderProgressCallback::beginProgress(const std::string& text, const std::string& detail,
                                                   const std::string& zusatz, int gesamt) {
    // The last field carries the total here and the current index in reportProgress, so a reader
    // must look at operation before using zahl.
    meldungen.push_back({"beginProgress", text, detail, zusatz, gesamt});
}

void AufzeichnenderProgressCallback::reportProgress(const std::string& text, const std::string& detail,
                                                    const std::string& zusatz, int index) {
    meldungen.push_back({"reportProgress", text, detail, zusatz, index});
}

namespace {
// Services are made and deleted on several threads at once.
std::atomic<int>& zaehler() {
    // A static inside the function is initialised at its first use, once even with several
    // threads, so a Handle made during program start finds it ready.
    static std::atomic<int> anzahl{0};
    return anzahl;
}
}  // namespace

Handle::Handle() { ++zaehler(); }
Handle::~Handle() { --zaehler(); }
int Handle::lebende() { return zaehler(); }

}  // namespace kivo::plugin2::standin
