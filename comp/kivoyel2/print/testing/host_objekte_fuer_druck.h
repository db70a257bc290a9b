#pragma once
// Host objects for the print tests: settings from a map, and a file-system
// factory over a table of files that records the paths it was given.

#include <map>
#include <string>
#include <vector>

#include "plugin2/iface/einstellungen.h"
#include "plugin2/iface/factory.h"
#include "plugin2/iface/file_system_object.h"

namespace kivo::yel2::testing {

class MapEinstellungen : public kivo::plugin2::iface::IEinstellungen {
public:
    explicit MapEinstellungen(std::map<std::string, std::string> werte = {}) : werte_(std::move(werte)) {}
    int getString(const std::string& schluessel, std::string& wert) override {
        const auto it = werte_.find(schluessel);
        if (it == werte_.end()) {
            return 1;
        }
        wert = it->second;
        return 0;
    }
    int getInt(const std::string& schluessel, int& wert) override {
        const auto it = werte_.find(schluessel);
        if (it == werte_.end()) {
            return 1;
        }
        wert = std::stoi(it->second);
        return 0;
    }

private:
    std::map<std::string, std::string> werte_;
};

// The files the objects of the factory see, and what happened to them.
struct TestDateisystem {
    std::map<std::string, std::string> dateien;
    // Files that exist but whose reading fails, leaving this text behind.
    std::map<std::string, std::string> unlesbar;
    std::vector<std::string> pfade;
    int erzeugt = 0;
    int geloescht = 0;

    static TestDateisystem& aktuell() {
        static TestDateisystem stand;
        return stand;
    }
};

class TestDateisystemObjekt : public kivo::plugin2::iface::IFileSystemObject {
public:
    ~TestDateisystemObjekt() override { ++TestDateisystem::aktuell().geloescht; }
    void setPfad(const std::string& pfad) override {
        pfad_ = pfad;
        TestDateisystem::aktuell().pfade.push_back(pfad);
    }
    int getTyp() override {
        const TestDateisystem& fs = TestDateisystem::aktuell();
        return fs.dateien.count(pfad_) + fs.unlesbar.count(pfad_) > 0 ? TYP_DATEI : TYP_UNBEKANNT;
    }
    bool readInhalt(std::string& inhalt) override {
        const TestDateisystem& fs = TestDateisystem::aktuell();
        if (const auto it = fs.unlesbar.find(pfad_); it != fs.unlesbar.end()) {
            inhalt = it->second;
            return false;
        }
        inhalt = fs.dateien.at(pfad_);
        return true;
    }

    static void* erzeuge() {
        ++TestDateisystem::aktuell().erzeugt;
        return static_cast<kivo::plugin2::iface::IFileSystemObject*>(new TestDateisystemObjekt());
    }

private:
    std::string pfad_;
};

// Installs the test factory under id 3 (or none) for one test, with a fresh
// file table, and removes it again.
class ScopedTestDateisystem {
public:
    explicit ScopedTestDateisystem(bool mitFabrik = true) {
        TestDateisystem::aktuell() = TestDateisystem();
        kivo::plugin2::iface::setFactoryFuncById(kivo::plugin2::iface::FACTORY_FILE_SYSTEM_OBJECT,
                                                 mitFabrik ? &TestDateisystemObjekt::erzeuge : nullptr);
    }
    ~ScopedTestDateisystem() {
        kivo::plugin2::iface::setFactoryFuncById(kivo::plugin2::iface::FACTORY_FILE_SYSTEM_OBJECT, nullptr);
    }
    ScopedTestDateisystem(const ScopedTestDateisystem&) = delete;
    ScopedTestDateisystem& operator=(const ScopedTestDateisystem&) = delete;
    TestDateisystem& operator*() const { return TestDateisystem::aktuell(); }
    TestDateisystem* operator->() const { return &TestDateisystem::aktuell(); }
};

}  // namespace kivo::yel2::testing
