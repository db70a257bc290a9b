/*
 * Checks how the assembled pipeline answers when asked to count steps by type name.
 */
#include "plugins/vat_advance_return/common/ustva_processing_steps.h"

#include <typeinfo>

#include <gtest/gtest.h>

#include "kivoyel2/check_nutzdaten_tickets.h"
#include "kivoyel2/yel_validator.h"
#include "plugins/vat_advance_return/common/validator_instanz.h"

namespace kivo::ustva {
namespace {

TEST(UStVAProcessingStepsTest, CountsItselfButNoneOfItsInnerSteps) {
    const UStVAProcessingSteps schritte(nullptr, getValidatorInstanz());
    EXPECT_EQ(schritte.countNamed(typeid(UStVAProcessingSteps).name()), 1);
    // The pipeline does contain this step, as its constructor adds it; the zero shows that the
    // count does not descend into the inner pipeline.
    EXPECT_EQ(schritte.countNamed(typeid(yel2::YelValidator).name()), 0);
    EXPECT_EQ(schritte.countNamed(typeid(yel2::CheckNutzdatenTickets).name()), 0);
}

}  // namespace
}  // namespace kivo::ustva
