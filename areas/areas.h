#pragma once

#include "areatable.h"

namespace orvalen {

// One function per area, each in its own file.
const AreaTable &preludeArea();
const AreaTable &european1939Area();
const AreaTable &european1943Area();
const AreaTable &pacificArea();
const AreaTable &aftermathArea();
const AreaTable &nationsArea();
const AreaTable &personalitiesAMArea();
const AreaTable &personalitiesNZArea();

// A row leaves a control's Top as it was.
inline constexpr std::nullopt_t unchanged = std::nullopt;

} // namespace orvalen
