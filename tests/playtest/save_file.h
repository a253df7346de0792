#pragma once

#include <string>

namespace playtest {

class Driver;

// Puts a value into the save file of the data folder, as an earlier launch would have. Only before the game starts.
void SeedSave(const std::string& _key, const std::string& _value);

// Waits until the file itself, and not just the game's memory, holds the value. Throws Failure.
void ExpectSaved(Driver& _driver, const std::string& _key, const std::string& _value);

}  // namespace playtest
