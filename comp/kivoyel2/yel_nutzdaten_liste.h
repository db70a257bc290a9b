#pragma once
// The blocks of one request in request order, as stored in the request context.

#include <boost/shared_ptr.hpp>
#include <vector>

#include "kivoyel2/yel_daten.h"
#include "plugin2/iface/nutzdaten.h"

namespace kivo::yel2 {

class YELNutzdatenListe : public kivo::plugin2::iface::INutzdaten {
public:
    YELNutzdatenListe();
    ~YELNutzdatenListe() override;

    void add(boost::shared_ptr<YELDaten> block);
    int size() const;
    // Still owned by the list; std::out_of_range for i not below size().
    YELDaten* at(unsigned i) const;

    // The list's head line, then per block its number and the block's lines.
    void toString(kivo::plugin2::iface::ILogger* logger) const override;

private:
    std::vector<boost::shared_ptr<YELDaten>> bloecke;
};

}  // namespace kivo::yel2
