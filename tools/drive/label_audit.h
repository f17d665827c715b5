#pragma once

#include <string>
#include <vector>

namespace frizo::drive {

// One line for each visible label whose text is cut, breaks a word, is shrunk below a readable size, lies over
// another text drawn with it, or has a glyph that no font has, and for each title or button of a dialog that a toast
// or a lesson's lifted part hides. Empty when every text on the screen reads well.
std::vector<std::string> AuditLabels();

}  // namespace frizo::drive
