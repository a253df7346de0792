#pragma once

#include <boost/describe.hpp>

namespace engine {

// The game's heavy lettering, and the console's fixed-width one.
BOOST_DEFINE_ENUM_CLASS(Typeface, Display, Mono)

}  // namespace engine
