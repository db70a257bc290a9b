#include "plugin2/standin/logger.h"

namespace kivo::plugin2::standin {

namespace {

const char* stufenwort(LogStufe stufe) {
    switch (stufe) {
        case LogStufe::DEBUG: return "DEBUG";
        case LogStufe::INFO: return "INFO";
        case LogStufe::WARN: return "WARN";
        case LogStufe::ERROR: return "ERROR";
        case LogStufe::FATAL: return "FATAL";
        case LogStufe::AUS: break;
    }
    return "";
}

}  // namespace

StreamLogger::StreamLogger(std::ostream& ausgabe, LogStufe stufe) : ausgabe(ausgabe), stufe(stufe) {}

StreamLogger::~StreamLogger() = default;

void StreamLogger::schreibe(LogStufe an, const std::string& text) {
    if (an >= stufe && stufe != LogStufe::AUS) {
        ausgabe << stufenwort(an) << ": " << text << '\n';
    }
}

void StreamLogger::nachricht(const char* operation, LogStufe an, const std::string& text) {
    aufrufe.push_back({operation, text, std::string(), 0, 0});
    schreibe(an, text);
}

void StreamLogger::info(const std::string& text) { nachricht("info", LogStufe::INFO, text); }
void StreamLogger::debug(const std::string& text) { nachricht("debug", LogStufe::DEBUG, text); }
void StreamLogger::error(const std::string& text) { nachricht("error", LogStufe::ERROR, text); }
void StreamLogger::fatal(const std::string& text) { nachricht("fatal", LogStufe::FATAL, text); }
void StreamLogger::warn(const std::string& text) { nachricht("warn", LogStufe::WARN, text); }

bool StreamLogger::isDebugEnabled() {
    aufrufe.push_back({"isDebugEnabled", "", "", 0, 0});
    return stufe <= LogStufe::DEBUG;
}
bool StreamLogger::isInfoEnabled() {
    aufrufe.push_back({"isInfoEnabled", "", "", 0, 0});
    return stufe <= LogStufe::INFO;
}
bool StreamLogger::isErrorEnabled() {
    aufrufe.push_back({"isErrorEnabled", "", "", 0, 0});
    return stufe <= LogStufe::ERROR;
}
bool StreamLogger::isFatalEnabled() {
    aufrufe.push_back({"isFatalEnabled", "", "", 0, 0});
    return stufe <= LogStufe::FATAL;
}

void StreamLogger::traceMethodEnter(const std::string& name) {
    nachricht("traceMethodEnter", LogStufe::DEBUG, "Methode >> " + name);
}
void StreamLogger::traceMethodLeave(const std::string& name) {
    nachricht("traceMethodLeave", LogStufe::DEBUG, "Methode << " + name);
}
void StreamLogger::traceConstructorEnter(const std::string& name) {
    nachricht("traceConstructorEnter", LogStufe::DEBUG, "Konstruktor >> " + name);
}
void StreamLogger::traceConstructorLeave(const std::string& name) {
    nachricht("traceConstructorLeave", LogStufe::DEBUG, "Konstruktor << " + name);
}
void StreamLogger::traceDestructorEnter(const std::string& name) {
    nachricht("traceDestructorEnter", LogStufe::DEBUG, "Destruktor >> " + name);
}
void StreamLogger::traceDestructorLeave(const std::string& name) {
    nachricht("traceDestructorLeave", LogStufe::DEBUG, "Destruktor << " + name);
}

void StreamLogger::report(const std::string& text, int kennung, const std::string& detail, int nummer) {
    aufrufe.push_back({"report", text, detail, kennung, nummer});
    schreibe(LogStufe::INFO, detail.empty() ? text : text + ": " + detail);
}

void StreamLogger::reportText(const char* text, int kennung, const char* detail, int nummer) {
    const std::string t = text != nullptr ? text : "";
    const std::string d = detail != nullptr ? detail : "";
    aufrufe.push_back({"reportText", t, d, kennung, nummer});
    schreibe(LogStufe::INFO, d.empty() ? t : t + ": " + d);
}

const std::vector<StreamLogger::Aufruf>& StreamLogger::getAufrufe() const { return aufrufe; }

}  // namespace kivo::plugin2::standin
