// Short messages drawn over the game for a moment.
#pragma once

#include <string>

namespace orvell {

enum class ToastLength { Short, Long };

/// Takes the place of the toast that is showing.
void showToast(const std::string& text, ToastLength length = ToastLength::Short);

/// One of the host's own texts in the player's language: the text tables' entry "host_<name>".
std::string hostText(const std::string& name);

}  // namespace orvell
