#pragma once

namespace orvalen {

// Introductory texts that two paired areas share.
inline constexpr char europeanIntroduction[] =
    "  This area covers the major conflicts in the European Theater of Orvalen.  Click on the \r\n"
    "buttons to the right.\r\n";

inline constexpr char personalitiesIntroduction[] =
    "  This area covers the major personalities of Orvalen.  Click on the buttons to the right.\r\n";

} // namespace orvalen
