/*
 * Keeps shared ownership of the payload blocks and reports them as a numbered list, letting each
 * block write its own lines after its heading. A block therefore lives at least as long as its
 * entry here, which is what keeps the plain pointers from at() valid.
 */
#include "kivoyel2/yel_nutzdaten_liste.h"

#include "plugin2/iface/logger.h"
#include "util/text_conversions.h"

namespace kivo::yel2 {

namespace {
const int KENNUNG = 99;
}

YELNutzdatenListe::YELNutzdatenListe() = default;

YELNutzdatenListe::~YELNutzdatenListe() = default;

// Moving takes over the caller's share without another change of the reference count.
void YELNutzdatenListe::add(boost::shared_ptr<YELDaten> block) { bloecke.push_back(std::move(block)); }

int YELNutzdatenListe::size() const { return static_cast<int>(bloecke.size()); }

YELDaten* YELNutzdatenListe::at(unsigned i) const { return bloecke.at(i).get(); }

void YELNutzdatenListe::toString(kivo::plugin2::iface::ILogger* logger) const {
    if (logger != nullptr) {
        logger->report("YELNutzdatenListe", KENNUNG,
                       "Nutzdatenliste mit " + kivo::util::toString(static_cast<unsigned long>(bloecke.size())) +
                           " Nutzdatensaetzen:",
                       KENNUNG);
    }
    unsigned long nummer = 0;
    for (const auto& block : bloecke) {
        // Raised before use, so the report counts from 1 while at() counts from 0.
        ++nummer;
        if (logger != nullptr) {
            logger->report("YELNutzdatenListe", KENNUNG, " - " + kivo::util::toString(nummer) + ". Nutzdatensatz:",
                           KENNUNG);
        }
        block->toString(logger);
    }
}

}  // namespace kivo::yel2
