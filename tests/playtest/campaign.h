#pragma once

namespace playtest {

class Driver;

// From the lobby, spends and plays by turns until that many stages have been won, and prints each run with the gear
// that it was played in. A lost stage is played again; it fails when one stage is lost too often.
void PlayCampaign(Driver& _driver, int _stagesToWin);

}  // namespace playtest
