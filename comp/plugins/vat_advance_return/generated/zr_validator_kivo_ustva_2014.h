#pragma once
// The validator of the 2014 return: the one object through which the plug-in
// frame checks a payload block, fully or for named fields only.

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include <boost/any.hpp>

#include "plugins/vat_advance_return/generated/r_kivo_ustva_2014.h"
#include "rules/engine/run/zr_validator.h"

namespace palvexrules_21_0 {
class IMetaDataValidierung;
class ValidatorFeldData;
}  // namespace palvexrules_21_0

namespace kivo_ustva_2014 {

class Meta_kivo_ustva_2014;

class ZRValidator_kivo_ustva_2014 : public palvexrules_21_0::IZRValidator {
public:
    // Where the lazy set-up takes the form's meta data from.
    using MetaQuelle = Meta_kivo_ustva_2014* (*)();

    // Builds all format definitions of the form; meta data and dispatcher
    // follow on the first check or meta-data query.
    ZRValidator_kivo_ustva_2014();
    // The same with another source of the meta data, so that a failing
    // set-up can be shown.
    explicit ZRValidator_kivo_ustva_2014(MetaQuelle metaQuelle);
    ~ZRValidator_kivo_ustva_2014() override;
    ZRValidator_kivo_ustva_2014(const ZRValidator_kivo_ustva_2014&) = delete;
    ZRValidator_kivo_ustva_2014& operator=(const ZRValidator_kivo_ustva_2014&) = delete;

    void checkAll(palvexrules_21_0::IDaten& daten, const palvexrules_21_0::Applikationsbedingungen& applikationsbedingungen,
                  palvexrules_21_0::IErgebnis& ergebnis, const palvexrules_21_0::ValidierungsModus& modus,
                  palvexrules_21_0::ILogger& logger) override;
    void check(palvexrules_21_0::IDaten& daten, const std::set<const palvexrules_21_0::IIdentifier*>& felder,
               const palvexrules_21_0::Applikationsbedingungen& applikationsbedingungen,
               palvexrules_21_0::IErgebnis& ergebnis, const palvexrules_21_0::ValidierungsModus& modus,
               palvexrules_21_0::ILogger& logger) override;
    palvexrules_21_0::IMetaDatenartVZApp* getMetaDaten() override;
    bool setFlag(bool flag) override;
    // Answers descriptor keys without building the meta data.
    boost::any getVersionsInfo(const std::string& schluessel) override;

    bool isInitialisiert() const { return initialisiert.load(std::memory_order_acquire); }

private:
    struct Lauf;

    // Takes the meta data, its view and creates the dispatcher, once, also
    // when several threads check at the same time: the first builds under
    // the lock, the others wait for it. The flag is set only after all three
    // exist, so a failed set-up is tried again.
    void initialisiere();
    // The run, recorded as a test case when the logger's debug level is on.
    void pruefe(const Lauf& lauf);
    // The run itself; unexpected exceptions are logged and passed on.
    void fuehreAus(const Lauf& lauf, palvexrules_21_0::IDaten& daten, palvexrules_21_0::IErgebnis& ergebnis);

    // The form's identity, carried as generated code carries it; no operation reads it.
    [[maybe_unused]] const int jahr = 2014;
    const std::string jahrText = "2014";
    const std::string applikation = "kivo";
    const std::string formularFamilie = "ustva";
    const std::string generatorVersion = "2014, 11, 06, 0";
    const std::string formularVersion = "1.2.2.6.1";
    palvexrules_21_0::ValidatorFeldData* feldData;          // generated statics; not owned
    MetaQuelle metaQuelle;
    Meta_kivo_ustva_2014* meta = nullptr;                    // generated statics; not owned
    palvexrules_21_0::IMetaDataValidierung* metaView = nullptr;  // owned by the meta data
    std::unique_ptr<R_kivo_ustva_2014> regeln;
    bool flag = false;
    std::mutex initialisierung;
    std::atomic<bool> initialisiert{false};
};

}  // namespace kivo_ustva_2014
