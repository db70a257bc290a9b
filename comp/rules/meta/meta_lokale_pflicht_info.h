#ifndef KIVO_RULES_META_META_LOKALE_PFLICHT_INFO_H
#define KIVO_RULES_META_META_LOKALE_PFLICHT_INFO_H

// A form-local mandatory rule as the data kind consults it. The data kind
// keeps four lists of such records; forms that define none (the 2014 return)
// store four empty lists. A record built here names its form page only: it
// requires no further occurrence and accepts no occurrence set.

#include <set>
#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {

class MetaLokalePflichtInfo {
public:
    explicit MetaLokalePflichtInfo(const std::string& feldname = std::string())
        : feldname(feldname) {}

    const std::string& getFeldname() const { return feldname; }
    bool isLeer() const { return true; }

    // Completions: add the occurrences the record requires for the data.
    void pflichtBeiVollerGruppe(const std::set<IdentifierImpl>&, long, std::set<IdentifierImpl>&) const {}
    void pflichtBeiTreffer(const std::set<IdentifierImpl>&, long, std::set<IdentifierImpl>&) const {}
    void pflichtBeiEnthaltensein(const std::set<IdentifierImpl>&, long, std::set<IdentifierImpl>&) const {}

    // Acceptance tests.
    bool istVollstaendig(const std::set<IdentifierImpl>&, long) const { return false; }
    bool hatTreffer(const std::set<IdentifierImpl>&, const std::string&, long) const { return false; }

private:
    std::string feldname;
};

using LokalePflichtInfos = std::vector<MetaLokalePflichtInfo>;

}  // namespace palvexrules_21_0

#endif
