// A game in which the player walks straight into rooms 20 to 22 and
// carries what the cases need.
#pragma once

#include "support/GameFixture.h"

#include <string>

namespace rooms20_22 {

class Fixture : public testing_host::GameTest {
  protected:
    void GiveDeadBattery() {
        Give("batt", "Дохлая батарейка", Room(16).Get<vcl::TImage>("Image8").Picture());
    }
    void GiveCard(const std::string& key) {
        Give(key, "Карточка-ключ", Room(15).Get<vcl::TImage>("Thing").Picture());
    }

    vcl::TImage& Slot(int n) const { return THINGS().Get<vcl::TImage>("Thing", n); }
};

} // namespace rooms20_22
