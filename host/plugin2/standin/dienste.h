#pragma once
// The stand-in's small host objects: error texts, a recording progress
// callback and the handle a service factory receives.

#include <map>
#include <string>
#include <vector>

#include "plugin2/iface/error_text_provider.h"
#include "plugin2/iface/handle.h"
#include "plugin2/iface/progress_callback.h"

namespace kivo::plugin2::standin {

class ErrorTextProvider : public kivo::plugin2::iface::IErrorTextProvider {
public:
    explicit ErrorTextProvider(std::map<int, std::string> texte);
    ~ErrorTextProvider() override;
    // The empty text for a number without text.
    std::string getFehlertext(int nummer) override;

private:
    std::map<int, std::string> texte;
};

class AufzeichnenderProgressCallback : public kivo::plugin2::iface::IProgressCallback {
public:
    struct Meldung {
        std::string operation;
        std::string text;
        std::string detail;
        std::string zusatz;
        int zahl;
    };
    ~AufzeichnenderProgressCallback() override;
    void beginProgress(const std::string& text, const std::string& detail, const std::string& zusatz,
                       int gesamt) override;
    void reportProgress(const std::string& text, const std::string& detail, const std::string& zusatz,
                        int index) override;

    std::vector<Meldung> meldungen;
};

// A handle that knows nothing; it counts the live handles so a host can see
// that every service deleted its own.
class Handle : public kivo::plugin2::iface::IHandle {
public:
    Handle();
    ~Handle() override;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    static int lebende();
};

}  // namespace kivo::plugin2::standin
