#pragma once

// What nearly every component needs. Drawing, interface, physics, sound and tweens have headers of their own.

#include <fmt/format.h>

#include <boost/describe.hpp>

#include "engine/content/data_asset.h"
#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ui_transform.h"
