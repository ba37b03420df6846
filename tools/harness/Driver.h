#pragma once

#include <iosfwd>

#include "harness/Harness.h"

namespace qdr {

// Obeys a command a line until the input ends, and answers each with a line of JSON (docs/driver.md).
void drive(Harness& harness, std::istream& commands, std::ostream& answers, std::ostream& log);

}  // namespace qdr
