#pragma once
// Options that several commands take, declared once: each command appends
// them to its own list. --fs-root is kept with the install paths.

#include "common/cli/commandoption.h"

namespace cli_options {

inline const cli::Option kJsonOption{"json", nullptr, "print JSON instead of text"};

} // namespace cli_options
