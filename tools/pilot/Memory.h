#pragma once

namespace pilot {

/// The kernel's account of this process, in megabytes; 0 where it keeps none.
double residentMegabytes();
/// The most that the process has held at once.
double peakResidentMegabytes();

} // namespace pilot
