// A game in which the player walks straight into rooms 20 to 22 and
// carries what the cases need.
#pragma once

#include "inventory/Items.h"
#include "support/GameFixture.h"

#include <string>

namespace rooms20_22 {

class Fixture : public testing_host::GameTest {
  protected:
    void GiveDeadBattery() { THINGS().Give(items::DeadBattery); }
    void GiveCard(const items::Item& card) { THINGS().Give(card); }

    vcl::TImage& Slot(int n) const { return THINGS().Get<vcl::TImage>("Thing", n); }
};

} // namespace rooms20_22
