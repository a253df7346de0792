/*
 * Writes a conversion model as indented text, by way of a JSON value.
 */
#include "sdk/networks/house_ads/conversion_model.h"

#include "platform/json/indented.h"
#include "platform/json/records.h"

namespace sdk {

std::string ConversionModel::ToString() const { return platform::ToIndentedJson(platform::ToJsonValue(*this)); }

}  // namespace sdk
