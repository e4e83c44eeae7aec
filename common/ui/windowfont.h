#pragma once
// The font of every window of a program: the shipped family where the system
// lacks its own dialog font (common/ui/shippedfonts.h).

namespace ui {

// Loads the shipped fonts, and where fonts are shipped but the system lacks
// the family of its own dialog font, sets the shipped family for every window
// (the message boxes too) at the system's size. Needs the QApplication.
void useShippedFonts();

} // namespace ui
