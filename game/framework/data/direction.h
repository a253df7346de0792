/*
 * Four directions, with enumerator names that Boost.Describe can list.
 */
#pragma once

#include <boost/describe.hpp>

namespace Prototypes {

BOOST_DEFINE_ENUM_CLASS(Direction, Left, Right, Top, Down)

}  // namespace Prototypes
