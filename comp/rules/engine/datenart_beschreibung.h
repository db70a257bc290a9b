#pragma once
// The description of a data kind from which the meta model builds a transfer
// source without generated tables: its identity values and the field
// occurrences it transfers from. The record owns the occurrences.

#include <set>
#include <string>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class DatenartBeschreibung {
public:
    // The two texts are occurrence lists "Name[1,1];Other[2,1]". A malformed
    // list throws, and nothing read before stays behind.
    DatenartBeschreibung(const std::string& datenart, const std::string& langName, int vz,
                         const std::string& appVersion, const std::string& version,
                         const std::string& branchUrsprung, bool vzBasiert, char dezimaltrenner,
                         const std::string& quellfelder, const std::string& referenzierteQuellfelder);
    ~DatenartBeschreibung();
    DatenartBeschreibung(const DatenartBeschreibung&) = delete;
    DatenartBeschreibung& operator=(const DatenartBeschreibung&) = delete;

    const std::string& getDatenart() const { return datenart; }
    const std::string& getLangName() const { return langName; }
    int getVz() const { return vz; }
    const std::string& getAppVersion() const { return appVersion; }
    const std::string& getVersion() const { return version; }
    const std::string& getBranchUrsprung() const { return branchUrsprung; }
    bool isVzBasiert() const { return vzBasiert; }
    char getDezimaltrenner() const { return dezimaltrenner; }
    const std::set<const IIdentifier*>& getReferenzierteQuellfelder() const { return referenzierteQuellfelder; }
    const std::set<const IIdentifier*>& getQuellfelder() const { return quellfelder; }

private:
    void freigeben();

    std::string datenart;
    std::string langName;
    int vz;
    std::string appVersion;
    std::string version;
    std::string branchUrsprung;
    bool vzBasiert;
    char dezimaltrenner;
    std::set<const IIdentifier*> referenzierteQuellfelder;
    std::set<const IIdentifier*> quellfelder;
};

}  // namespace palvexrules_21_0
