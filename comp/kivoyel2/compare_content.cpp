/*
 * Compares one header value of two blocks, both read through the same member-function pointer, and
 * answers code::OK or the code given at construction. The definition provider takes no part.
 */
#include "kivoyel2/compare_content.h"

#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"

namespace kivo::yel2 {

CompareContent::CompareContent(plugin2::iface::ILogger* logger, const std::string& name, Getter getter, int code)
    : logger_(logger), name_(name), getter_(getter), code_(code) {}

std::shared_ptr<CompareContent> CompareContent::create(plugin2::iface::ILogger* logger, const std::string& name,
                                                       Getter getter, int code) {
    return std::make_shared<CompareContent>(logger, name, getter, code);
}

int CompareContent::process(plugin2::iface::IDefinitionProvider*, YELDaten& erster, YELDaten& anderer) {
    const std::string a = (erster.*getter_)();
    const std::string b = (anderer.*getter_)();
    // Byte for byte, without trimming: "10" and "10 " count as different.
    if (a == b) {
        return code::OK;
    }
    // Only the log line depends on fehlerAktiv; a difference answers code_ either way.
    if (fehlerAktiv(logger_)) {
        logger_->error("FEHLER: Die angegebenen Werte \"" + a + "\" und: \"" + b + "\" in " + name_ +
                       " sind nicht einheitlich");
    }
    return code_;
}

}  // namespace kivo::yel2
