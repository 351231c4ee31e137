#pragma once

// Who made the program, as the Help, Notes and About texts name them.
namespace orvalen::authorship {

inline constexpr char authorName[] = "The Orvalen Authors";
inline constexpr char contactAddress[] = "orvalen@example.org";
inline constexpr char initials[] = "OA";

// The ship that the dedication speaks of; it titles the dedication dialog
// and captions the button that opens it.
inline constexpr char dedicationShip[] = "HMCS Sackville";

} // namespace orvalen::authorship
