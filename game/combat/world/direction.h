#pragma once

#include <boost/describe.hpp>

namespace Prototypes::Duvodoved::Gameplay {

// As seen on the screen.
BOOST_DEFINE_ENUM_CLASS(Direction, Left, Right, Bottom, Top)

}  // namespace Prototypes::Duvodoved::Gameplay
